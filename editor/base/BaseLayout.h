#pragma once
// BaseLayout: the starting base's 6 by 6 grid at the start of region A, 36
// facility-type bytes and then 36 days bytes; the names of the type codes;
// how the 36 grid buttons map onto the cells; and the facility chooser's two
// lists.
#include "editor/files/Choice.h"
#include "shared/core/ReleaseTable.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace orvex {

inline constexpr std::size_t kBaseCells = 36;
inline constexpr std::size_t kBaseColumns = 6;
inline constexpr std::size_t kBaseDaysOffset = 36; // days byte of cell c at 36 + c
// The FacilityType of an empty cell, and the days Apply gives it.
inline constexpr std::uint8_t kEmptyCell = 255;

// File offset of cell 0's type byte. Precondition: version is 1, 2 or 4.
std::size_t BaseLayoutAt(ReleaseId version);

// The cell that button number k (Command1 to Command36) shows: the buttons
// run down the columns, so k - 1 is column * 6 + row.
std::size_t CellOfButton(int k);
// The number of the button that shows cell (row * 6 + column).
int ButtonOfCell(std::size_t cell);

// The key of a type byte: upper-case hexadecimal without leading zeros.
QString FacilityKey(std::uint8_t type);
// The name of the FacilityType with that key ("0" to "F", "10" to "13",
// "FF"), compared exactly; a line feed breaks the longer names. Any other
// key gives empty text.
QString GetFacilityName(const QString& key);
// A line feed, then "1 Day" for 1, else n in decimal and " Days".
QString FormatDays(int n);

// The two bytes of one cell; an image too short for the cell reads as zeros.
struct BaseCell {
    std::uint8_t type = 0;
    std::uint8_t days = 0;
};
BaseCell ReadCell(const QByteArray& exe, std::size_t baseAt, std::size_t cell);

// A grid button's caption: the name and the days, on two or three lines.
QString CellCaption(BaseCell cell);
// What the chooser shows for a cell: the name on one line, as the entry of
// Combo1 for its code reads; the days without the leading line feed.
QString ChooserFacilityText(std::uint8_t type);
QString ChooserDaysText(std::uint8_t days);

// Combo1: facility codes 0 to 19, then "Empty" with 255.
ChoiceList FacilityChoices();
// Combo2: "0 Days", "1 Day", "2 Days" to "46 Days", then "255 Days".
ChoiceList DaysChoices();

} // namespace orvex
