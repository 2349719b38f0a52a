#include "tests/support/PatchSource.h"

#include "shared/core/PatchFile.h"
#include "shared/io/ByteView.h"

#include <QFile>

namespace orvex::test {

synth::Options PatchSource::Release1() {
    synth::Options o;
    o.version = 1;
    o.seed = 11;
    return o;
}

PatchSource::PatchSource(const synth::Options& options) : install(options) {
    const auto read = [&](const char* name) {
        return ReadAll(install.geodata(QString::fromLatin1(name)));
    };
    const QByteArray exe = ReadAll(install.exePath());
    const QByteArray obdata = read(options.upperCase ? "OBDATA.DAT" : "obdata.dat");
    const QByteArray english = read(options.upperCase ? "ENGLISH.DAT" : "english.dat");
    const QByteArray english2 = read(options.upperCase ? "ENGLISH2.DAT" : "english2.dat");
    bytes = ArrayOf(
        BuildPatch(ViewOf(exe), options.version, ViewOf(obdata), ViewOf(english), ViewOf(english2))
            .bytes);
    path = install.folder() + QStringLiteral("/patch.qel");
    if (bytes.isEmpty() || !WriteFile(path, bytes)) {
        bytes.clear();
    }
}

QByteArray PatchSource::WithTail(const QByteArray& tail) const {
    return bytes.left(static_cast<qsizetype>(kPatchEnglishAt)) + tail;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace orvex::test
