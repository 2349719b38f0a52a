#pragma once
// Region C of the executable: LastNameTable, 120 last names of 12 bytes, then
// FirstNameTable, 120 first names of 11 bytes. The rows below are what the
// Soldier Names tab, the tests and the installation maker read.
//
// Last names: the prompt says 11 characters, so 11 is the longest answer
// accepted, and a new last name is written padded with 0x00 over all 12
// bytes of its entry: it always ends inside the entry. A name of 12
// characters already in the file is shown whole.
#include "editor/records/NamePrompt.h"
#include "shared/core/ReleaseTable.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace orvex {

inline constexpr std::size_t kNameCount = 120;

struct NameTable {
    QStringView list; // objectName of the list that shows it
    std::size_t at;   // offset of the table within region C
    NameField field;  // one entry
};

inline constexpr NameTable kLastNameTable{
    u"lstLast",
    0,
    {FileId::Exe, 12, 11,
     u"What would you like the new last name to be?\n(remember it cannot exceed 11 characters)"}};
inline constexpr NameTable kFirstNameTable{
    u"lstFirst",
    1440,
    {FileId::Exe, 11, 11,
     u"What would you like the new first name to be?\n(remember it cannot exceed 11 characters)"}};
// In region C's order.
inline constexpr std::array<const NameTable*, 2> kNameTables{&kLastNameTable, &kFirstNameTable};

// File offset of the table's first entry. Precondition: version is 1, 2 or 4.
std::size_t NameTableAt(ReleaseId version, const NameTable& table);

// File offset of entry index (0 to 119), or none for any other index.
std::optional<std::size_t> NameEntryAt(ReleaseId version, const NameTable& table, int index);

// The 120 names of the table in entry order, bytes up to each entry's first 0x00.
std::array<QByteArray, kNameCount> ReadNames(const QByteArray& exe, ReleaseId version,
                                             const NameTable& table);

} // namespace orvex
