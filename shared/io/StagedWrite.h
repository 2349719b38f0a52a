#pragma once
// Several whole files written as one: either every file is replaced, or
// (barring a failure of the restore itself, which is reported) every file is
// left as it was.
//
// StageAll checks every target, then writes each file in full beside its
// target under a temporary name, syncs it and checks its length; nothing is
// replaced yet. CommitAll then renames the staged files over their targets in
// the order they were added and syncs the folders. A failure while staging
// removes every temporary; a failure while committing puts back the files
// already replaced, from hard links to the old files taken while staging.
//
// The files are written with plain system calls so that every failing
// write, sync and close is seen (a buffered write would fail only at a flush
// that nothing checks). Where the file system has no hard links, a file
// already replaced cannot be put back; the result then says so.
//
// Renames of several files cannot be made atomic together: a process killed
// between the first and the last rename of CommitAll leaves the files before
// that point new and the rest old, each of them whole. The temporaries it
// leaves are recognised and removed by the next StagedWrite in that folder.
#include "shared/io/FileIo.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orvex::io {

// How a staged file is named once it is in place.
enum class Naming {
    // An existing file of the name under any case is replaced and keeps its
    // name; otherwise the file is created with its name exactly as written.
    AsFound,
    // The file bears its name exactly as written; every other-cased file of
    // that name in the folder is removed right after it is in place.
    Exact,
};

// Whether the target must already be there.
enum class Presence {
    MayCreate,
    MustExist, // as a regular file, under any case
};

// Called after each file is in place, with its path.
using AfterCommit = std::function<void(const QString& fileName)>;

// Whether fileName (a name without folder) is one of the temporaries that a
// StagedWrite makes: "." + target name + ".varnox-tmp-" + six letters or digits.
bool IsStagedTemporary(const QString& fileName);

class StagedWrite {
public:
    StagedWrite() = default;
    // Removes whatever temporaries are still staged.
    ~StagedWrite();
    StagedWrite(const StagedWrite&) = delete;
    StagedWrite& operator=(const StagedWrite&) = delete;

    // Adds a file to write; files are committed in the order added.
    // copyOf names a file that may hold exactly bytes already (the file that a
    // backup is a copy of). Where the target itself holds them already (a
    // backup from an earlier Save), it is left as it is; where copyOf does,
    // the staged file is a second name for it instead of a new copy, so its
    // bytes need not be written and synced again, and once the original's
    // name is given a new file the backup is the old file. Otherwise, or where
    // links are not possible, the bytes are written as for any other file.
    void Add(const QString& path, const QByteArray& bytes, Naming naming = Naming::AsFound,
             Presence presence = Presence::MayCreate, const QString& copyOf = {});

    // Checks that every target can be written, removes temporaries that an
    // earlier write left in the target folders, and stages every file. On
    // failure nothing on disk is changed and the result names the file.
    WriteResult StageAll();

    // Precondition: StageAll succeeded. Puts every staged file in place, in
    // order, running after once for each. On failure the result names the
    // file, and changed tells whether any file could not be put back.
    WriteResult CommitAll(const AfterCommit& after = {});

    // StageAll, then CommitAll.
    WriteResult WriteAll(const AfterCommit& after = {});

    // The path that the file added index-th ends at, once StageAll has
    // checked it (the name on disk where one was found under another case).
    const QString& TargetOf(std::size_t index) const { return entries_.at(index).target; }

private:
    // A file on disk that the write replaces or removes, with the hard link
    // that keeps its content until the write is done (empty: none could be
    // made, so the file cannot be put back).
    struct Old {
        QString name;
        QString keep;
        bool gone = false; // replaced or removed by CommitAll
    };

    struct Entry {
        QString asked;
        QByteArray bytes;
        Naming naming;
        Presence presence;
        QString copyOf;
        QString target; // the path it ends at
        QString temp;   // the staged file while there is one
        int fd = -1;    // open while it is being staged
        bool placed = false;
        bool asIs = false; // the target holds the bytes already: nothing to replace
        unsigned mode = 0, uid = 0, gid = 0; // of the file replaced
        std::optional<Old> replaced;
        std::vector<Old> twins; // other-cased names that Exact removes
    };

    WriteResult Check(Entry& e);
    // Stage creates and writes the temporary, Finish syncs, checks and closes it.
    WriteResult Stage(Entry& e);
    WriteResult Finish(Entry& e);
    bool StageAsLink(Entry& e);
    WriteResult Commit(Entry& e);
    // Puts back what entries_[0..count) replaced and removed; whether every
    // file is as it was.
    bool RollBack(std::size_t count);
    // Removes the temporaries, and the kept links that are no longer needed
    // (all of them once done).
    void RemoveStaged(bool done = false);
    std::optional<WriteResult> SyncFolders();

    std::vector<Entry> entries_;
    std::vector<QString> folders_; // the distinct target folders
};

} // namespace orvex::io
