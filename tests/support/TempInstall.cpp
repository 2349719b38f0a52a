#include "tests/support/TempInstall.h"

#include "shared/io/FileIo.h"

#include <QDirIterator>
#include <QFile>

namespace orvex::test {

TempInstall::TempInstall(const synth::Options& options) {
    if (dir_.isValid()) {
        inst_ = synth::MakeInstallation(io::JoinPath(dir_.path(), QStringLiteral("game")), options);
    }
}

QString TempInstall::geodata(const QString& name) const {
    return io::JoinPath(inst_->geodata, name);
}

std::map<QString, QByteArray> TempInstall::Snapshot() const {
    std::map<QString, QByteArray> files;
    QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(dir_.path().size() + 1)] = ReadAll(path);
    }
    return files;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

synth::Options Release(int version, std::uint32_t seed, bool upperCase) {
    synth::Options o;
    o.version = static_cast<ReleaseId>(version);
    o.seed = seed;
    o.upperCase = upperCase;
    return o;
}

} // namespace orvex::test
