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

    bool ok() const { return inst_.has_value(); }
    const synth::Installation& inst() const { return *inst_; }
    const QString& exePath() const { return inst_->exePath; }
    QString geodata(const QString& name) const; // path of a file in the data folder
    QString folder() const { return dir_.path(); }

    // Every file under the folder, by path relative to it, with its bytes.
    std::map<QString, QByteArray> Snapshot() const;

private:
    QTemporaryDir dir_;
    std::optional<synth::Installation> inst_;
};

// The options of an installation of a release made from seed.
synth::Options ReleaseOptions(int version, std::uint32_t seed = 1);
// An installation of the release, in lower- or upper-case names.
synth::Options OptionsFor(int version, bool upperCase, std::uint32_t seed = 7);

// The whole file, or an empty array with a failure marked in the test.
QByteArray ReadAll(const QString& path);

// Every file under folder, hidden ones included, by path relative to it,
// with its bytes.
std::map<QString, QByteArray> SnapshotOf(const QString& folder);

// Writes bytes as the whole file at path, creating its folders.
bool PutFile(const QString& path, const QByteArray& bytes);

// Writes the whole file plainly (a fixture's file, not the product's write).
bool WriteFile(const QString& path, const QByteArray& bytes);

// The options of an installation of that release.
synth::Options Release(int version, std::uint32_t seed = 1, bool upperCase = false);

} // namespace orvex::test
