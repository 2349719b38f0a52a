#pragma once
// The file layer: whole-file reads, whole-file atomic writes, and names matched
// without regard to case at every step of a path. Every failure comes back as
// a value naming the file and the system's reason; nothing here throws or aborts.
#include <QByteArray>
#include <QString>

#include <functional>

namespace orvex::io {

// Joins a folder and a relative name with the native separator, keeping any
// "." or ".." as written.
QString JoinPath(const QString& folder, const QString& relative);

// The path as it stands on disk: each segment that exists under some case is
// replaced by its name on disk (an exact match wins); from the first segment
// that matches nothing on, the rest is kept as written. "." and ".." are kept.
QString ResolveCase(const QString& path);

enum class ReadStatus {
    Ok,         // bytes hold the whole file (possibly empty)
    Refused,    // the length was not accepted; nothing was read
    Missing,    // the folder exists but holds no such file under any case
    CannotOpen, // anything else: no folder, no permission, a folder, a failing
                // read, a file longer than kMaxReadLength
};

struct ReadResult {
    ReadStatus status = ReadStatus::CannotOpen;
    QByteArray bytes;
    qint64 length = 0; // the file's length, with Ok and Refused
    QString fileName;  // the resolved path
    QString error;     // the system's reason when status is CannotOpen
};

// No file longer than this is read: far beyond any game file, and well within
// what one allocation can be trusted to get.
inline constexpr qint64 kMaxReadLength = qint64(256) << 20;

// Whether a file of that length is wanted; a file refused is not read.
using AcceptLength = std::function<bool(qint64 length)>;

// Reads a whole file with one read, after taking its length: a length that
// accept refuses gives Refused, one above kMaxReadLength CannotOpen, in both
// cases without reading or allocating. With requireWritable the file must also
// be open for writing (a file that a later Save could not replace is refused
// at load time); the file is never created and never changed.
ReadResult ReadWholeFile(const QString& path, bool requireWritable = false,
                         const AcceptLength& accept = {});

struct WriteResult {
    bool ok = false;
    QString fileName; // the file written (or that failed)
    QString error;    // the system's reason on failure
    // On failure: whether some file on disk is left changed (nothing could be
    // put back, or everything was written but not synced to the disk).
    bool changed = false;
};

// Writes bytes as the whole of a file by atomic replacement (a StagedWrite of
// one file): killed at any moment, the file is whole, old or new, and a write
// that does not reach the disk in full fails and leaves the old file. An
// existing file of the same name under any case is replaced and keeps its
// name; otherwise the file is created with its name exactly as written.
WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

// Like WriteWholeFile, but the file afterwards bears its name exactly as
// written: the new file is committed first, then any other-cased file of that
// name in the same folder is removed.
WriteResult ReplaceFileAs(const QString& path, const QByteArray& bytes);

} // namespace orvex::io
