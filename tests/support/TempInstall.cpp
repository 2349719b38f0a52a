/*
 * Makes a synthetic installation in a temporary folder and offers the plain reads and writes that
 * tests use on it. Snapshot covers the whole temporary folder, so files written beside the game
 * are seen as well as those in it.
 */
#include "tests/support/TempInstall.h"

#include "shared/io/FileIo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace orvex::test {

TempInstall::TempInstall(const synth::Options& options) {
    // Without a temporary folder inst_ stays empty, so Ok() has to be checked before the accessors
    // that dereference it.
    if (dir_.isValid()) {
        inst_ = synth::MakeInstallation(io::JoinPath(dir_.path(), QStringLiteral("game")), options);
    }
}

QString TempInstall::Geodata(const QString& name) const {
    return io::JoinPath(inst_->geodata, name);
}

std::map<QString, QByteArray> TempInstall::Snapshot() const {
    return SnapshotOf(dir_.path());
}

std::map<QString, QByteArray> SnapshotOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the folder and its slash: for "/tmp/a", "/tmp/a/game/x" becomes "game/x". The
        // folder must therefore come without a trailing slash.
        files[path.mid(folder.size() + 1)] = ReadAll(path);
    }
    return files;
}

bool PutFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    QFile f(path);
    // QFile buffers writes, so an error such as a full disk may only appear at the flush.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() &&
           f.flush();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

synth::Options Release(int version, std::uint32_t seed, bool upperCase) {
    synth::Options o;
    o.version = static_cast<ReleaseId>(version);
    o.seed = seed;
    o.upperCase = upperCase;
    return o;
}

synth::Options LargeRelease1(std::uint32_t seed) {
    synth::Options o = Release(1, seed);
    o.englishStrings = 50000;
    o.english2Strings = 50000;
    return o;
}

} // namespace orvex::test
