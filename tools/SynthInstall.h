#pragma once
// Synthetic installations of the game for tests and the demo: files of the
// right sizes and layout, made of pseudo-random bytes from a seed, with
// plausible values in the records that the editor shows. No real game data.
#include "shared/core/ReleaseTable.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace orvex::synth {

struct Options {
    ReleaseId version = 1;
    bool upperCase = false;    // GEODATA/OBDATA.DAT rather than geodata/obdata.dat
    int englishStrings = 200;  // strings in ENGLISH.DAT
    int english2Strings = 200; // strings in ENGLISH2.DAT
    std::uint32_t seed = 1;
    // Exact contents instead of generated ones (e.g. a one-byte string file).
    std::optional<QByteArray> english;
    std::optional<QByteArray> english2;
    std::optional<QByteArray> obdata;
};

struct Installation {
    QString root;    // the game folder
    QString exePath; // the file to choose in the open dialog
    QString geodata; // the data folder
};

// Deterministic pseudo-random bytes.
QByteArray RandomBytes(qsizetype length, std::uint32_t seed);

QByteArray MakeExe(ReleaseId version, std::uint32_t seed);
QByteArray MakeObData(std::uint32_t seed);
// count strings of printable bytes, each ended by 0x00; never a byte 0xFF.
QByteArray MakeStringFile(int count, std::uint32_t seed);

// Writes an installation under root (created if needed). Release 1 keeps its
// executable in the game folder; releases 2 and 4 keep GEOSCAPE.EXE one folder
// below it. Returns none when a file could not be written.
std::optional<Installation> MakeInstallation(const QString& root, const Options& options);

} // namespace orvex::synth
