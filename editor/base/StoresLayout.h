#pragma once
// StartingStores: the starting base's General Stores, directly after
// BaseLayout in region A: engineers, scientists and 96 item slots of 16 bits,
// little-endian. GeneralStoresLines are the 84 lines of lstItems, the same in
// every release; the 14 slots that no line shows are never written.
#include "editor/records/ValuePrompts.h"
#include "shared/core/ReleaseTable.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

namespace orvex {

inline constexpr std::size_t kStoresOffset = 72; // within region A
inline constexpr std::size_t kStoresSlots = 96;
inline constexpr std::size_t kStoresLength = 2 + 2 * kStoresSlots; // the bytes ever used
inline constexpr int kPeopleLimit = 250;

enum class StoresWidth { Byte, Word };

struct StoresLine {
    QStringView label; // the value follows it directly
    StoresWidth width;
    std::size_t place; // a byte line's offset in the record; a word line's slot
};

extern const std::array<StoresLine, 84> GeneralStoresLines;

// File offset of StartingStores. Precondition: version is 1, 2 or 4.
std::size_t StoresAt(ReleaseId version);

// Offsets in the record of a slot's two bytes.
inline constexpr std::size_t SlotLoOffset(std::size_t slot) {
    return 2 + 2 * slot;
}
inline constexpr std::size_t SlotHiOffset(std::size_t slot) {
    return 3 + 2 * slot;
}

// The byte prompt's row for a byte line (engineers, scientists).
ValueField PeopleField(const StoresLine& line);

// The line's value, unsigned: the byte, or high * 256 + low (0 to 65535).
// Bytes outside the image read as 0.
int StoresValue(const QByteArray& exe, std::size_t storesAt, const StoresLine& line);
// The label followed directly by the value in decimal.
QString StoresLineText(const QByteArray& exe, std::size_t storesAt, const StoresLine& line);

} // namespace orvex
