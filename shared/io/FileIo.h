#pragma once
// The file layer: whole-file reads, whole-file atomic writes, and names matched
// without regard to case at every step of a path. Every failure comes back as
// a value naming the file and the system's reason; nothing here throws or aborts.
#include <QByteArray>
#include <QString>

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
    Missing,    // the folder exists but holds no such file under any case
    CannotOpen, // anything else: no folder, no permission, a folder, a failing read
};

struct ReadResult {
    ReadStatus status = ReadStatus::CannotOpen;
    QByteArray bytes;
    QString fileName; // the resolved path
    QString error;    // the system's reason when status is CannotOpen
};

// Reads a whole file with one read. With requireWritable the file must also
// be open for writing (a file that a later Save could not replace is refused
// at load time); the file is never created and never changed.
ReadResult ReadWholeFile(const QString& path, bool requireWritable = false);

struct WriteResult {
    bool ok = false;
    QString fileName; // the file written (or that failed)
    QString error;    // the system's reason on failure
};

// Writes bytes as the whole of a file by atomic replacement: killed at any
// moment, the file is whole, old or new. An existing file of the same name
// under any case is replaced and keeps its name; otherwise the file is created
// with its name exactly as written.
WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

// Like WriteWholeFile, but the file afterwards bears its name exactly as
// written: the new file is committed first, then any other-cased file of that
// name in the same folder is removed.
WriteResult ReplaceFileAs(const QString& path, const QByteArray& bytes);

} // namespace orvex::io
