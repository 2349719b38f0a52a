#pragma once
// A synthetic installation in a temporary folder that is removed afterwards,
// with helpers to read back what is on disk.
#include "tools/SynthInstall.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

namespace orvex::test {

class TempInstall {
public:
    explicit TempInstall(const synth::Options& options = {});

    bool Ok() const { return inst_.has_value(); }
    const synth::Installation& Inst() const { return *inst_; }
    const QString& ExePath() const { return inst_->exePath; }
    QString Geodata(const QString& name) const; // path of a file in the data folder
    QString Folder() const { return dir_.path(); }

    // Every file under the folder, by path relative to it, with its bytes.
    std::map<QString, QByteArray> Snapshot() const;

private:
    QTemporaryDir dir_;
    std::optional<synth::Installation> inst_;
};

// The whole file, or an empty array with a failure marked in the test.
QByteArray ReadAll(const QString& path);

// Every file under folder, hidden ones included, by path relative to it,
// with its bytes.
std::map<QString, QByteArray> SnapshotOf(const QString& folder);

// Writes bytes as the whole file at path, creating its folders (plainly: a
// fixture's file, not the product's write).
bool PutFile(const QString& path, const QByteArray& bytes);

// The options of an installation of that release, made from seed, in lower-
// or upper-case names.
synth::Options Release(int version, std::uint32_t seed = 1, bool upperCase = false);
// Release 1 with 50,000 strings in each string file: the installation the
// speed figures are measured on.
synth::Options LargeRelease1(std::uint32_t seed = 1);

} // namespace orvex::test
