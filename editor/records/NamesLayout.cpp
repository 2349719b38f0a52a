/*
 * Computes where the name tables and their entries lie in the executable and reads a whole table
 * through ReadNameField.
 */
#include "editor/records/NamesLayout.h"

namespace orvex {

std::size_t NameTableAt(ReleaseId version, const NameTable& table) {
    return RegionOffset(version, Region::C) + table.at;
}

std::optional<std::size_t> NameEntryAt(ReleaseId version, const NameTable& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kNameCount) {
        return std::nullopt;
    }
    // Entry 3 of the first names lies 1440 + 3 * 11 = 1473 bytes into region C.
    return NameTableAt(version, table) + static_cast<std::size_t>(index) * table.field.width;
}

std::array<QByteArray, kNameCount> ReadNames(const QByteArray& exe, ReleaseId version,
                                             const NameTable& table) {
    std::array<QByteArray, kNameCount> names;
    for (std::size_t k = 0; k < kNameCount; ++k) {
        // Dereferencing is valid because k stays below kNameCount.
        names[k] =
            ReadNameField(exe, table.field, *NameEntryAt(version, table, static_cast<int>(k)));
    }
    return names;
}

} // namespace orvex
