#pragma once
// A patch made by the format module from a synthetic installation, written
// to a file beside it: the input of the applier's tests.
#include "tests/support/TempInstall.h"

#include <QByteArray>
#include <QString>

namespace orvex::test {

struct PatchSource {
    explicit PatchSource(const synth::Options& options = Release(1, 11));

    TempInstall install;
    QByteArray bytes; // the patch
    QString path;     // where it was written: patch.qel beside the installation

    // The patch's bytes before ENGLISH.DAT, followed by tail.
    QByteArray WithTail(const QByteArray& tail) const;
};

} // namespace orvex::test
