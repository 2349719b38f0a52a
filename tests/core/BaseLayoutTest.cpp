// The starting base grid without widgets: which cell each button shows, the
// names of the type codes and the captions and chooser texts made of them,
// the chooser's lists, and the base that synthetic installations hold.
#include "editor/base/BaseLayout.h"

#include "tests/support/KnownOffsets.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace, where
// QString is declared. Failed comparisons then print the text itself.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

// Cells count along the rows and buttons down the columns, so each numbering is the other one
// transposed. Button 8 is second in the second column: row 1, column 1, cell 1 * 6 + 1 = 7.
TEST(BaseGrid, ButtonsRunDownTheColumns) {
    const struct {
        int button;
        std::size_t cell;
    } rows[] = {{1, 0}, {2, 6}, {6, 30}, {7, 1}, {8, 7}, {13, 2}, {31, 5}, {32, 11}, {36, 35}};
    for (const auto& r : rows) {
        EXPECT_EQ(CellOfButton(r.button), r.cell) << "Command" << r.button;
        EXPECT_EQ(ButtonOfCell(r.cell), r.button) << "cell " << r.cell;
    }
    // Row r, column q is button 6q + r + 1, and every cell has one button.
    std::set<std::size_t> cells;
    for (std::size_t row = 0; row < 6; ++row) {
        for (std::size_t column = 0; column < 6; ++column) {
            const int k = static_cast<int>(6 * column + row + 1);
            EXPECT_EQ(CellOfButton(k), row * 6 + column);
            EXPECT_EQ(ButtonOfCell(CellOfButton(k)), k);
            cells.insert(CellOfButton(k));
        }
    }
    // The set drops duplicates, so its size shows whether two buttons shared a cell; its last
    // element is the largest, so no cell lies beyond 35.
    EXPECT_EQ(cells.size(), kBaseCells);
    EXPECT_EQ(*cells.rbegin(), 35u);
}

TEST(BaseGrid, StandsAtTheStartOfTheBaseRegion) {
    for (const auto& known : test::kKnownReleases) {
        // The expected offsets come from the test support's own table, one row for each release.
        const auto version = static_cast<ReleaseId>(known.version);
        EXPECT_EQ(BaseLayoutAt(version), static_cast<std::size_t>(known.baseAt));
    }
}

// A key is the code in upper-case hexadecimal without leading zeros or spaces, so "a", "0A" and "
// 1" find nothing. "14" and "C8" are well formed but belong to codes without a name, and give an
// empty text too.
TEST(FacilityNames, AreFoundByTheirExactKey) {
    const struct {
        const char* key;
        QString name;
    } rows[] = {
        {"0", QStringLiteral("Access Lift")},
        {"4", QStringLiteral("Small\nRadar System")},
        {"5", QStringLiteral("Large\nRadar System")},
        {"9", QStringLiteral("Laser Defense")},
        {"A", QStringLiteral("Plasma Defense")},
        {"F", QStringLiteral("Hyper-wave Decoder")},
        {"10", QStringLiteral("Hangar\n(Top Left)")},
        {"11", QStringLiteral("Hangar\n(Top Right)")},
        {"12", QStringLiteral("Hangar\n(Bottom Left)")},
        {"13", QStringLiteral("Hangar\n(Bottom Right)")},
        {"FF", QStringLiteral("Empty")},
        {"a", {}},
        {"0A", {}},
        {"ff", {}},
        {"14", {}},
        {"C8", {}},
        {"FE", {}},
        {"", {}},
        {" 1", {}},
    };
    for (const auto& r : rows) {
        // QString compares a null string equal to an empty one, so the rows with {} accept either.
        EXPECT_EQ(GetFacilityName(QLatin1String(r.key)), r.name) << '"' << r.key << '"';
    }
    const struct {
        std::uint8_t type;
        const char* key;
    } keys[] = {{0, "0"},   {9, "9"},   {10, "A"},   {15, "F"},
                {16, "10"}, {19, "13"}, {200, "C8"}, {255, "FF"}};
    // Every byte has a key, named or not: 15 gives "F", 16 needs a second digit and gives "10",
    // and 200 gives "C8" although no facility bears it.
    for (const auto& k : keys) {
        EXPECT_EQ(FacilityKey(k.type), QLatin1String(k.key)) << int(k.type);
    }
}

// Only 1 takes the singular; 0 is plural. The line break in front lets the result be appended
// directly to a facility name.
TEST(FacilityNames, DaysAreFormattedOnALineOfTheirOwn) {
    EXPECT_EQ(FormatDays(0), QStringLiteral("\n0 Days"));
    EXPECT_EQ(FormatDays(1), QStringLiteral("\n1 Day"));
    EXPECT_EQ(FormatDays(2), QStringLiteral("\n2 Days"));
    EXPECT_EQ(FormatDays(100), QStringLiteral("\n100 Days"));
    EXPECT_EQ(FormatDays(255), QStringLiteral("\n255 Days"));
}

// The caption is the name followed by the formatted days. The chooser shows the same parts singly,
// with the name's inner line break as a space and the days without their leading one: type 4 with
// 1 day gives "Small Radar System" and "1 Day". A code without a name, such as 200, leaves only
// the days in the caption and no facility text.
TEST(FacilityNames, MakeTheCaptionAndWhatTheChooserShows) {
    const struct {
        std::uint8_t type, days;
        QString caption, facility, daysText;
    } rows[] = {
        {4, 1, QStringLiteral("Small\nRadar System\n1 Day"), QStringLiteral("Small Radar System"),
         QStringLiteral("1 Day")},
        {10, 12, QStringLiteral("Plasma Defense\n12 Days"), QStringLiteral("Plasma Defense"),
         QStringLiteral("12 Days")},
        {16, 0, QStringLiteral("Hangar\n(Top Left)\n0 Days"), QStringLiteral("Hangar (Top Left)"),
         QStringLiteral("0 Days")},
        {19, 46, QStringLiteral("Hangar\n(Bottom Right)\n46 Days"),
         QStringLiteral("Hangar (Bottom Right)"), QStringLiteral("46 Days")},
        {200, 0, QStringLiteral("\n0 Days"), QString(), QStringLiteral("0 Days")},
        {20, 3, QStringLiteral("\n3 Days"), QString(), QStringLiteral("3 Days")},
        {0, 100, QStringLiteral("Access Lift\n100 Days"), QStringLiteral("Access Lift"),
         QStringLiteral("100 Days")},
        {255, 0, QStringLiteral("Empty\n0 Days"), QStringLiteral("Empty"),
         QStringLiteral("0 Days")},
        {255, 255, QStringLiteral("Empty\n255 Days"), QStringLiteral("Empty"),
         QStringLiteral("255 Days")},
    };
    for (const auto& r : rows) {
        // The casts to int make a failure print the number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(CellCaption({r.type, r.days}), r.caption) << int(r.type) << ", " << int(r.days);
        EXPECT_EQ(ChooserFacilityText(r.type), r.facility) << int(r.type);
        EXPECT_EQ(ChooserDaysText(r.days), r.daysText) << int(r.days);
    }
}

// A cell click shows, for every code and day count the lists offer, exactly
// the text of that list's entry; every code without an entry shows nothing.
TEST(FacilityNames, ChooserTextsAreTheEntriesOfTheLists) {
    std::set<int> named;
    for (const Choice& c : FacilityChoices()) {
        EXPECT_EQ(ChooserFacilityText(static_cast<std::uint8_t>(c.number)), c.text);
        // Collected in a set, so a code listed twice counts once towards the 21 and the loop below
        // knows which codes have no entry.
        named.insert(c.number);
    }
    EXPECT_EQ(named.size(), 21u);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int type = 0; type <= 255; ++type) {
        if (!named.count(type)) {
            EXPECT_EQ(ChooserFacilityText(static_cast<std::uint8_t>(type)), QString()) << type;
        }
    }
    for (const Choice& c : DaysChoices()) {
        EXPECT_EQ(ChooserDaysText(static_cast<std::uint8_t>(c.number)), c.text);
    }
}

TEST(FacilityNames, CellsReadTheirTwoBytes) {
    QByteArray exe(100, '\0');
    // The types of all 36 cells come first and their days follow in a second block of 36 bytes.
    // With the base at 10, cell 7 has its type at 17 and its days at 53.
    exe[10 + 7] = 19;
    // 200 does not fit a signed char and is stored as a negative value where char is signed; the
    // cell must still read 200.
    exe[10 + 36 + 7] = char(200);
    const BaseCell cell = ReadCell(exe, 10, 7);
    EXPECT_EQ(cell.type, 19);
    EXPECT_EQ(cell.days, 200);
    // Past the end of the image: zeros, nothing read out of bounds.
    const BaseCell outside = ReadCell(exe, 90, 5);
    // With the base at 90, cell 5 has its type at 95, a zero byte within the 100, and its days
    // would be at 131, beyond the end.
    EXPECT_EQ(outside.type, 0);
    EXPECT_EQ(outside.days, 0);
}

// Synthetic installations hold a base the chooser could have made.
TEST(SynthInstall, HoldsAPlausibleBase) {
    // The lists are turned into sets of allowed numbers, so that every generated byte can be
    // looked up.
    std::set<int> types, days;
    for (const Choice& c : FacilityChoices()) {
        types.insert(c.number);
    }
    for (const Choice& c : DaysChoices()) {
        days.insert(c.number);
    }
    std::set<int> seenTypes;
    for (const auto& known : test::kKnownReleases) {
        // Several seeds for each release, so the checks do not rest on one generated layout.
        for (std::uint32_t seed : {1u, 2u, 99u}) {
            const QByteArray exe = synth::MakeExe(static_cast<ReleaseId>(known.version), seed);
            for (qsizetype c = 0; c < 36; ++c) {
                // Without the cast a byte of 255 would read as -1 where char is signed, and would
                // not be found in the set.
                const int type = static_cast<quint8>(exe[known.baseAt + c]);
                const int left = static_cast<quint8>(exe[known.baseAt + 36 + c]);
                EXPECT_TRUE(types.count(type)) << type;
                EXPECT_TRUE(days.count(left)) << left;
                // An empty cell has no construction left to count and must carry 255 in its days
                // byte, not 0.
                if (type == kEmptyCell) {
                    EXPECT_EQ(left, 255);
                }
                seenTypes.insert(type);
            }
        }
    }
    // Counted over all releases and seeds together: at least 16 different codes must turn up, so a
    // generator that repeats a few valid ones fails here even though each cell passes above.
    EXPECT_GT(seenTypes.size(), 15u);
}

} // namespace
} // namespace orvex
