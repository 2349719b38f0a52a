/*
 * Locates the starting base's two byte grids in the executable image and turns their codes into
 * text for the grid buttons and the chooser. One table of names feeds both the captions and the
 * first choice list, so a code reads the same in both but for its line breaks. Nothing here keeps
 * state or changes the image.
 */
#include "editor/base/BaseLayout.h"

#include "editor/files/FileSet.h"
#include "editor/files/TextHelpers.h"
#include "editor/records/FacilityLayout.h"

#include <QStringView>

#include <iterator>

namespace orvex {

namespace {

// The codes with a name, in the order of Combo1. Codes 0 to 15 share the
// facility table's names; the two radars break their line on the grid.
struct FacilityTypeName {
    QStringView key;
    int code;
    QStringView name;
};

// Key and code must name the same byte, since captions search by key while the choice list stores
// the code: 16 goes with "10". Row order is list order, so code 0 is entry 0 and "Empty" entry 20.
constexpr FacilityTypeName kFacilityTypeNames[] = {
    {u"0", 0, kFacilityNames[0]},          {u"1", 1, kFacilityNames[1]},
    {u"2", 2, kFacilityNames[2]},          {u"3", 3, kFacilityNames[3]},
    {u"4", 4, u"Small\nRadar System"},     {u"5", 5, u"Large\nRadar System"},
    {u"6", 6, kFacilityNames[6]},          {u"7", 7, kFacilityNames[7]},
    {u"8", 8, kFacilityNames[8]},          {u"9", 9, kFacilityNames[9]},
    {u"A", 10, kFacilityNames[10]},        {u"B", 11, kFacilityNames[11]},
    {u"C", 12, kFacilityNames[12]},        {u"D", 13, kFacilityNames[13]},
    {u"E", 14, kFacilityNames[14]},        {u"F", 15, kFacilityNames[15]},
    {u"10", 16, u"Hangar\n(Top Left)"},    {u"11", 17, u"Hangar\n(Top Right)"},
    {u"12", 18, u"Hangar\n(Bottom Left)"}, {u"13", 19, u"Hangar\n(Bottom Right)"},
    {u"FF", kEmptyCell, u"Empty"},
};

QString OnOneLine(QStringView name) {
    return name.toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

std::size_t BaseLayoutAt(ReleaseId version) {
    return RegionOffset(version, Region::A);
}

std::size_t CellOfButton(int k) {
    // Swaps row and column: button 8 gives i = 7, row 1 and column 1, so cell 7; button 2 gives
    // cell 6. k must be 1 to 36, as 0 would wrap round.
    const auto i = static_cast<std::size_t>(k - 1);
    return (i % kBaseColumns) * kBaseColumns + i / kBaseColumns;
}

int ButtonOfCell(std::size_t cell) {
    return static_cast<int>((cell % kBaseColumns) * kBaseColumns + cell / kBaseColumns) + 1;
}

QString FacilityKey(std::uint8_t type) {
    return HexOfByte(type);
}

QString GetFacilityName(const QString& key) {
    for (const FacilityTypeName& row : kFacilityTypeNames) {
        if (row.key == key) {
            return row.name.toString();
        }
    }
    // Type 20 has the key "14", which no row holds, so its caption is an empty line above the
    // days.
    return {};
}

QString FormatDays(int n) {
    return n == 1 ? QStringLiteral("\n1 Day") : QStringLiteral("\n%1 Days").arg(n);
}

BaseCell ReadCell(const QByteArray& exe, std::size_t baseAt, std::size_t cell) {
    return {ReadByte(exe, baseAt + cell).value_or(0),
            ReadByte(exe, baseAt + kBaseDaysOffset + cell).value_or(0)};
}

QString CellCaption(BaseCell cell) {
    return GetFacilityName(FacilityKey(cell.type)) + FormatDays(cell.days);
}

QString ChooserFacilityText(std::uint8_t type) {
    return OnOneLine(GetFacilityName(FacilityKey(type)));
}

QString ChooserDaysText(std::uint8_t days) {
    return FormatDays(days).mid(1);
}

ChoiceList FacilityChoices() {
    ChoiceList list;
    for (const FacilityTypeName& row : kFacilityTypeNames) {
        list.push_back({OnOneLine(row.name), row.code});
    }
    return list;
}

ChoiceList DaysChoices() {
    ChoiceList list;
    for (int k = 0; k <= 46; ++k) {
        list.push_back({ChooserDaysText(static_cast<std::uint8_t>(k)), k});
    }
    // Entry 47 holds 255, the days of an empty cell; 47 to 254 have no entry.
    list.push_back({ChooserDaysText(255), 255});
    return list;
}

} // namespace orvex
