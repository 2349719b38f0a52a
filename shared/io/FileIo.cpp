/*
 * Reads and writes whole files, after finding each path on disk without regard to case.
 * ResolveCase walks a path segment by segment with FindEntry, and ReadWholeFile opens the name it
 * yields. Both write functions hand a single file to StagedWrite and differ only in the naming
 * rule they pass. Failures travel in the returned result, so callers must look at status or ok
 * before using the rest.
 */
#include "shared/io/FileIo.h"

#include "shared/io/StagedWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <new>

namespace orvex::io {

namespace {

const QChar kSep = QDir::separator();

// The entry of folder whose name equals name without regard to case; an exact
// match wins, then the first in sorted order so that the choice is stable.
QString FindEntry(const QString& folder, const QString& name) {
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // asked about as well.
    if (QFileInfo::exists(JoinPath(folder, name)) ||
        QFileInfo(JoinPath(folder, name)).isSymLink()) {
        return name;
    }
    // A relative path starts with no folder at all, which here means the current directory.
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return {};
}

struct Split {
    QString root; // "/" for an absolute path, empty for a relative one
    QStringList segments;
};

Split SplitPath(const QString& path) {
    QString p = QDir::fromNativeSeparators(path);
    Split s;
    if (p.startsWith(QLatin1Char('/'))) {
        s.root = QStringLiteral("/");
    }
    // Dropping empty parts makes "a//b/" the same as "a/b"; it also drops the leading slash, which
    // is why root keeps it.
    s.segments = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return s;
}

QString Join(const QString& root, const QStringList& segments) {
    return QDir::toNativeSeparators(root + segments.join(QLatin1Char('/')));
}

} // namespace

QString JoinPath(const QString& folder, const QString& relative) {
    if (folder.isEmpty()) {
        return QDir::toNativeSeparators(relative);
    }
    QString f = QDir::toNativeSeparators(folder);
    QString rel = QDir::toNativeSeparators(relative);
    if (f.endsWith(kSep) || rel.startsWith(kSep)) {
        return f + rel;
    }
    return f + kSep + rel;
}

QString ResolveCase(const QString& path) {
    Split s = SplitPath(path);
    QStringList done;
    for (qsizetype i = 0; i < s.segments.size(); ++i) {
        const QString& seg = s.segments[i];
        if (seg == QStringLiteral(".") || seg == QStringLiteral("..")) {
            done << seg;
            continue;
        }
        // The search runs in the folder as already resolved, so each step builds on names found on
        // disk. With GEODATA/English.dat on disk, "geodata/english.dat" first becomes GEODATA, and
        // english.dat is then looked up inside that.
        QString found = FindEntry(Join(s.root, done), seg);
        if (found.isEmpty()) {
            // Nothing can exist below a segment that was not found, so the remaining ones are
            // taken over unsearched.
            done << s.segments.mid(i);
            break;
        }
        done << found;
    }
    return Join(s.root, done);
}

ReadResult ReadWholeFile(const QString& path, bool requireWritable, const AcceptLength& accept) {
    // The status starts as CannotOpen, so the early returns below that set only an error already
    // report a failure.
    ReadResult r;
    r.fileName = ResolveCase(path);
    QFileInfo info(r.fileName);
    if (!info.exists()) {
        QFileInfo parent(info.path());
        if (!parent.isDir()) {
            r.error = QStringLiteral("The folder does not exist");
        } else if (!parent.isReadable() || !parent.isExecutable()) {
            // A folder we may not list or search says nothing about what it holds.
            r.error = QStringLiteral("Permission denied: the folder cannot be searched");
        } else {
            r.status = ReadStatus::Missing;
        }
        return r;
    }
    if (info.isDir()) {
        r.error = QStringLiteral("This is a folder, not a file");
        return r;
    }
    // A pipe or device has no length to take and could block the window.
    if (!info.isFile()) {
        r.error = QStringLiteral("This is not a regular file");
        return r;
    }
    QFile file(r.fileName);
    QIODevice::OpenMode mode = requireWritable ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    // Without ExistingOnly, opening for ReadWrite would create a file that vanished since the
    // check above.
    if (!file.open(mode | QIODevice::ExistingOnly)) {
        r.error = file.errorString();
        return r;
    }
    const qint64 size = file.size();
    r.length = size;
    // The caller's test comes before the size limit, so an oversized file of an unwanted length is
    // Refused rather than CannotOpen.
    if (accept && !accept(size)) {
        r.status = ReadStatus::Refused;
        return r;
    }
    if (size > kMaxReadLength) {
        r.error = QStringLiteral("The file is too large to load (%1 bytes)").arg(size);
        return r;
    }
    QByteArray bytes;
    try {
        bytes = QByteArray(size, Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        r.error = QStringLiteral("There is not enough memory to load the file");
        return r;
    }
    const qint64 got = size > 0 ? file.read(bytes.data(), size) : 0;
    if (got != size) {
        r.error =
            got < 0 ? file.errorString() : QStringLiteral("The file changed while it was read");
        return r;
    }
    // A file that grew while it was read is not the file whose length we took.
    char extra = 0;
    // At the end of the file read gives 0; a byte gained (1) or a read error (-1) both discard
    // what was loaded.
    if (file.read(&extra, 1) != 0) {
        r.error = QStringLiteral("The file changed while it was read");
        return r;
    }
    r.status = ReadStatus::Ok;
    r.bytes = std::move(bytes);
    return r;
}

namespace {

WriteResult WriteOne(const QString& path, const QByteArray& bytes, Naming naming) {
    StagedWrite write;
    write.Add(path, bytes, naming);
    WriteResult r = write.WriteAll();
    // On success the name comes from the single entry's resolved target; a failed result is passed
    // on as WriteAll gave it.
    if (r.ok) {
        r.fileName = write.TargetOf(0);
    }
    return r;
}

} // namespace

WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return WriteOne(path, bytes, Naming::AsFound);
}

WriteResult ReplaceFileAs(const QString& path, const QByteArray& bytes) {
    return WriteOne(path, bytes, Naming::Exact);
}

} // namespace orvex::io
