#pragma once
// The installation that the editor has open: the eight file images, the
// release and the two paths. Load fills it; the editors change the working
// images in place; undo, Save, the backups and the patch writer copy and write them.
#include "shared/core/ReleaseTable.h"
#include "shared/io/GameFolder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvex {

// Which working image an edit changes.
enum class FileId : std::int16_t { Exe = 1, English = 2, English2 = 3, ObData = 4 };

inline constexpr std::size_t kObDataLength = 4320;

// The names Save gives the string files. Load asks for exactly these, and an
// exact name wins over other-cased ones: a Save stopped between putting
// "ENGLISH.dat" in place and removing "english.dat" leaves both, and the one
// under this name is the newer.
inline constexpr char kEnglishFileName[] = "ENGLISH.dat";
inline constexpr char kEnglish2FileName[] = "ENGLISH2.dat";

struct FileSet {
    QByteArray ExeImage, ExeLoaded;
    QByteArray ObDataImage, ObDataLoaded;
    QByteArray EnglishImage, EnglishLoaded;
    QByteArray English2Image, English2Loaded;
    ReleaseId GameVersion = 0;
    QString ExePath;
    QString GameFolder;

    // The working image that id names.
    QByteArray& Image(FileId id);
    const QByteArray& Image(FileId id) const;

    // Whether a complete installation is held (all four files read by one Load).
    bool IsComplete() const { return GameVersion != 0; }
};

// The one bounds-checked accessor for bytes of an image.
std::optional<std::uint8_t> ReadByte(const QByteArray& image, std::size_t offset);
// Writes nothing and returns false when offset lies outside the image.
bool WriteByte(QByteArray& image, std::size_t offset, std::uint8_t value);

} // namespace orvex
