#include "shared/io/WriteTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

namespace orvex::io {

namespace {

struct Check {
    bool ok = true;
    QString fileName;
    QString error;
};

Check Refused(const QString& fileName, const QString& error) {
    return {false, fileName, error};
}

// A new file can be made in the folder, as the atomic write needs beside its target.
Check FolderTakesFiles(const QString& folder, const QString& target) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return Refused(target, info.exists()
                                   ? QStringLiteral("A file stands where its folder should be")
                                   : QStringLiteral("The folder does not exist"));
    }
    QTemporaryFile probe(JoinPath(folder, QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open()) {
        return Refused(target, probe.errorString());
    }
    return {};
}

Check CheckTarget(const Target& t, QSet<QString>& foldersChecked) {
    const QString asked = QDir::toNativeSeparators(t.path);
    const QString folder = ResolveCase(QFileInfo(asked).path());
    if (!foldersChecked.contains(folder)) {
        if (Check c = FolderTakesFiles(folder, asked); !c.ok) {
            return c;
        }
        foldersChecked.insert(folder);
    }
    const QString onDisk = ResolveCase(asked);
    const QFileInfo info(onDisk);
    if (!info.exists() && !info.isSymLink()) {
        if (t.mustExist) {
            return Refused(asked, QStringLiteral("The file is no longer where it was found"));
        }
        return {};
    }
    if (info.isDir()) {
        return Refused(onDisk, QStringLiteral("A folder stands where the file should be"));
    }
    if (!info.isFile()) {
        return Refused(onDisk, QStringLiteral("This is not a regular file"));
    }
    // Opened, never truncated: the atomic write refuses a file it may not
    // write, and so does this, before anything is written.
    QFile file(onDisk);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        return Refused(onDisk, file.errorString());
    }
    return {};
}

} // namespace

TargetsResult WriteTargets(const std::vector<Target>& targets) {
    TargetsResult r;
    QSet<QString> foldersChecked;
    for (const Target& t : targets) {
        if (const Check c = CheckTarget(t, foldersChecked); !c.ok) {
            r.fileName = c.fileName;
            r.error = c.error;
            return r;
        }
    }
    for (const Target& t : targets) {
        const WriteResult w = t.name == Target::Name::Exact ? ReplaceFileAs(t.path, t.bytes)
                                                            : WriteWholeFile(t.path, t.bytes);
        if (!w.ok) {
            r.fileName = w.fileName;
            r.error = w.error;
            return r;
        }
        ++r.committed;
    }
    r.ok = true;
    return r;
}

} // namespace orvex::io
