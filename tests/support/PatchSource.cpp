/*
 * Builds a synthetic installation, reads its files back from disk and gives them to BuildPatch,
 * keeping the result both in memory and as a file.
 */
#include "tests/support/PatchSource.h"

#include "shared/core/PatchFile.h"
#include "shared/io/ByteView.h"

namespace orvex::test {

PatchSource::PatchSource(const synth::Options& options) : install(options) {
    const auto read = [&](const char* name) {
        return ReadAll(install.Geodata(QString::fromLatin1(name)));
    };
    const QByteArray exe = ReadAll(install.ExePath());
    // The name must match the case the installation was made with, or a case-sensitive file system
    // finds nothing.
    const QByteArray obdata = read(options.upperCase ? "OBDATA.DAT" : "obdata.dat");
    const QByteArray english = read(options.upperCase ? "ENGLISH.DAT" : "english.dat");
    const QByteArray english2 = read(options.upperCase ? "ENGLISH2.DAT" : "english2.dat");
    bytes = ArrayOf(
        BuildPatch(ViewOf(exe), options.version, ViewOf(obdata), ViewOf(english), ViewOf(english2))
            .bytes);
    path = install.Folder() + QStringLiteral("/patch.qel");
    // Empty bytes are the sign of failure, for a build or a write alike; path is set regardless.
    if (bytes.isEmpty() || !PutFile(path, bytes)) {
        bytes.clear();
    }
}

QByteArray PatchSource::WithTail(const QByteArray& tail) const {
    return bytes.left(static_cast<qsizetype>(kPatchEnglishAt)) + tail;
}

} // namespace orvex::test
