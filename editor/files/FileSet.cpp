/*
 * Picks the working image for a FileId and reads or writes single bytes with the offset checked
 * against the image's size.
 */
#include "editor/files/FileSet.h"

namespace orvex {

QByteArray& FileSet::Image(FileId id) {
    switch (id) {
    case FileId::Exe:
        return ExeImage;
    case FileId::English:
        return EnglishImage;
    case FileId::English2:
        return English2Image;
    case FileId::ObData:
        return ObDataImage;
    }
    // Reached only when id holds a number outside the four enumerators; the executable image is
    // then the fallback.
    return ExeImage;
}

const QByteArray& FileSet::Image(FileId id) const {
    // Shares the switch above; that overload only selects a reference and changes nothing, and the
    // result is const again.
    return const_cast<FileSet*>(this)->Image(id);
}

std::optional<std::uint8_t> ReadByte(const QByteArray& image, std::size_t offset) {
    if (offset >= static_cast<std::size_t>(image.size())) {
        return std::nullopt;
    }
    // The cast matters where char is signed: a stored 0xFF must come back as 255, not as -1.
    return static_cast<std::uint8_t>(image[static_cast<qsizetype>(offset)]);
}

bool WriteByte(QByteArray& image, std::size_t offset, std::uint8_t value) {
    if (offset >= static_cast<std::size_t>(image.size())) {
        return false;
    }
    image[static_cast<qsizetype>(offset)] = static_cast<char>(value);
    return true;
}

} // namespace orvex
