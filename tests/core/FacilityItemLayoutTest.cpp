// The facility and item record tables and their rules: the signed,
// thousands-separated display, the standard-to-build pairs, the bytes each
// table may write, the option groups, the name prompt, and the synthetic
// installations filled from these tables. Expected rows are written out here
// from the game's layout, not taken from the tables under test.
#include "editor/files/TextHelpers.h"
#include "editor/records/FacilityLayout.h"
#include "editor/records/ItemLayout.h"
#include "editor/records/NamePrompt.h"

#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/ScriptedDialogs.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <ostream>
#include <set>
#include <vector>

// Checks layout tables and the functions that use them, first as plain lookups, then through a
// whole rename. The table tests hold no shared state and loop over expected rows or over a byte's
// full range of values. The rename tests put an Editor on top of a NoSwitches host, plant an item
// image, queue answers in ScriptedDialogs and call ChangeNameField. The image, the answers and the
// copy for comparison must be ready before that call, since the checks afterwards compare bytes,
// undo entries and the save counter against them. The PrintTo overloads make failed comparisons
// readable.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

using test::Asked;
using test::DiffOffsets;
using test::ScriptedDialogs;

// Opens the byte-field prompts of both tables; the tests join it to a second line with a single
// line feed, so a change in the wording or the break fails there.
const QString kFirstLine = QStringLiteral("Enter the amount you would like to have.");
const QString kLine255 = QStringLiteral("(Remember, the number cannot exceed 255).");
const QString kLine100 = QStringLiteral("(Remember, the number cannot exceed 100).");

// Grouping depends on the count of characters, minus sign included, and not on digits. Four
// characters get a comma only when the value is positive: "1000" becomes "1,000", while "-999" and
// "0000" are also four long and stay as they are. From five characters on the sign no longer
// matters, so "-0001" becomes "-0,001" and even "abcde" is split.
TEST(FormatThousands, GoesByLengthAndSignAlone) {
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"28671", "28,671"},
        {"32767", "32,767"},
        {"-1", "-1"},
        {"-999", "-999"},
        {"-1000", "-1,000"},
        {"-32768", "-32,768"},
        {"-0001", "-0,001"},
        {"1234567890", "1,234,567,890"},
        {"12345678901", "12345678901"},    // eleven positive characters: unchanged
        {"-1234567890", "-1,234,567,890"}, // eleven with the sign
        {"-12345678901", "-12345678901"},
        {"0000", "0000"}, // not positive and only four long
        {"abcde", "ab,cde"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FormatThousands(QLatin1String(r.text)), QLatin1String(r.shown)) << r.text;
    }
}

// Rows list the low byte first, as the record stores it, but ShownWord takes the high byte first.
// 0x18, 0xFC is 0xFC18 = 64536, which is 64536 - 65536 = -1000 as a signed word and is then shown
// with its comma.
TEST(ShownWord, ReadsTheWordAsSigned) {
    const struct {
        std::uint8_t lo, hi;
        const char* shown;
    } rows[] = {
        {0xE8, 0x03, "1,000"}, {0xFF, 0x7F, "32,767"}, {0x00, 0x80, "-32,768"},
        {0xFF, 0xFF, "-1"},    {0xE7, 0x03, "999"},    {0xFF, 0x6F, "28,671"},
        {0x00, 0x00, "0"},     {0x18, 0xFC, "-1,000"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ShownWord(r.hi, r.lo), QLatin1String(r.shown)) << r.shown;
    }
    // The sign flips between 32767 and 32768: from there on 65536 is subtracted, so 65535 gives
    // -1.
    EXPECT_EQ(ToSignedWord(32767), 32767);
    EXPECT_EQ(ToSignedWord(32768), -32768);
    EXPECT_EQ(ToSignedWord(65535), -1);
    EXPECT_EQ(ToSignedWord(0), 0);
}

// No and Yes per record, from the game's layout.
constexpr std::uint8_t kPairs[17][2] = {{1, 5},  {0, 4},  {0, 4},  {0, 4},   {1, 5},   {0, 4},
                                        {1, 5},  {0, 4},  {0, 4},  {10, 14}, {10, 14}, {10, 14},
                                        {9, 13}, {9, 13}, {8, 12}, {9, 13},  {0, 4}};

// Running through all 256 values shows that neither the row's own No value nor another row's Yes
// value passes. Record 0 accepts 5 and refuses 4, while record 1 accepts 4 and refuses 5.
TEST(StandardBuild, OnlyTheYesValueOfItsOwnRowIsYes) {
    for (int r = 0; r < 17; ++r) {
        EXPECT_EQ(StandardBuildValues[std::size_t(r)].no, kPairs[r][0]) << r;
        EXPECT_EQ(StandardBuildValues[std::size_t(r)].yes, kPairs[r][1]) << r;
        for (int v = 0; v <= 255; ++v) {
            EXPECT_EQ(IsStandardBuild(r, v), v == kPairs[r][1]) << "record " << r << " value " << v;
        }
    }
    // A record index outside 0 to 16 must give false and not read past the table. The values tried
    // include each Yes value found in kPairs, so a match with a neighbouring row would show.
    for (int outside : {-1, 17, 1000}) {
        for (int v : {0, 4, 5, 12, 13, 14}) {
            EXPECT_FALSE(IsStandardBuild(outside, v));
        }
    }
}

TEST(FacilityTable, FieldsAreTheOnesOfTheRecord) {
    const struct {
        const char* control;
        std::size_t offset;
        int limit;
        QString second;
    } bytes[] = {
        {"cmdDays", 4, 255, kLine255},
        {"cmdUpkeep", 5, 255, kLine255},
        {"cmdRatio", 10, 100, QStringLiteral("(Remember, the number cannot exceed 100%).")},
    };
    // Equal sizes together with a lookup of each name below mean that a row added to the table
    // fails here until it is listed too.
    ASSERT_EQ(kFacilityByteFields.size(), std::size(bytes));
    for (const auto& b : bytes) {
        // Rows are found by control name, so their order in the table is free. The pointer stays
        // null when no row matches.
        const ValueField* f = nullptr;
        for (const ValueField& row : kFacilityByteFields) {
            if (row.control == QLatin1String(b.control)) {
                f = &row;
            }
        }
        // Has to stop the test, since the next lines dereference f.
        ASSERT_NE(f, nullptr) << b.control;
        EXPECT_EQ(f->image, FileId::Exe);
        EXPECT_EQ(f->offset, b.offset) << b.control;
        EXPECT_EQ(f->limit, b.limit) << b.control;
        EXPECT_EQ(f->prompt.toString(), kFirstLine + u'\n' + b.second) << b.control;
        EXPECT_EQ(f->conversion, nullptr);
    }
    // Words are stored low byte first, so the high byte lies one offset further on: price in bytes
    // 2 and 3, strength in 8 and 9.
    EXPECT_EQ(kFacilityWordFields[0].control, u"cmdPrice");
    EXPECT_EQ(kFacilityWordFields[0].loOffset, 2u);
    EXPECT_EQ(kFacilityWordFields[0].hiOffset, 3u);
    EXPECT_EQ(kFacilityWordFields[1].control, u"cmdStrength");
    EXPECT_EQ(kFacilityWordFields[1].loOffset, 8u);
    EXPECT_EQ(kFacilityWordFields[1].hiOffset, 9u);
    EXPECT_EQ(kStandardBuildOffset, 12u);
    // The second argument counts bytes from the start of the table, not records: 16 * 16 = 256 is
    // where record 16 begins, and its 16 bytes bring the end to 272 = 17 * 16.
    for (const test::KnownRelease& k : test::kKnownReleases) {
        const auto v = static_cast<ReleaseId>(k.version);
        EXPECT_EQ(FacilityRecordAt(v, 0), std::size_t(k.facilitiesAt));
        // The last record ends where the table does, inside the executable.
        EXPECT_EQ(FacilityRecordAt(v, 16 * 16) + 16, std::size_t(k.facilitiesAt + 272));
    }
}

// Here the order of the table counts, because row i is compared with kItemFields[i]. The second
// half adds up every offset the fields, the name and the option groups claim, and checks it
// against the record's 54 bytes.
TEST(ItemTable, FieldsAreTheOnesOfTheRecord) {
    const QString ammo = QStringLiteral(
        "(Remember, the number cannot exceed 79).\nThis corresponds with the index number "
        "displayed below the list. An index of 255 means no ammo.\nI suggest only changing "
        "this for a weapon and only using actual ammo indexes.");
    const struct {
        const char* control;
        const char* label;
        std::size_t offset;
        int limit;
        QString second;
    } rows[] = {
        {"cmdDamage", "Damage:", 22, 255, kLine255},
        {"cmdAmmo1", "Ammo Type 1:", 26, 79, ammo},
        {"cmdAmmo2", "Ammo Type 2:", 27, 79, ammo},
        {"cmdAmmo3", "Ammo Type 3:", 28, 79, ammo},
        {"cmdAutoA", "Autoshot Accuracy:", 32, 255, kLine255},
        {"cmdSnapA", "Snap Shot Accuracy:", 33, 255, kLine255},
        {"cmdAimA", "Aimed Shot Accuracy:", 34, 255, kLine255},
        {"cmdAutoT", "Autoshot TU%:", 35, 100, kLine100},
        {"cmdSnapT", "Snap Shot TU%:", 36, 100, kLine100},
        {"cmdAimT", "Aimed Shot TU%:", 37, 100, kLine100},
        {"cmdAmount", "Ammo Amount/ Melee Damage:", 38, 100, kLine100},
        {"cmdMelT", "Melee  TU%:", 41, 100, kLine100},
        {"cmdWeight", "Weight:", 43, 100, kLine100},
    };
    // Guards the indexing below: with fewer fields than rows the loop would read past the table.
    ASSERT_EQ(kItemFields.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const ValueField& f = kItemFields[i];
        EXPECT_EQ(f.control, QLatin1String(rows[i].control));
        EXPECT_EQ(f.label, QLatin1String(rows[i].label));
        EXPECT_EQ(f.image, FileId::ObData);
        EXPECT_EQ(f.offset, rows[i].offset) << rows[i].control;
        EXPECT_EQ(f.limit, rows[i].limit) << rows[i].control;
        EXPECT_EQ(f.prompt.toString(), kFirstLine + u'\n' + rows[i].second) << rows[i].control;
    }
    EXPECT_EQ(kItemName.image, FileId::ObData);
    EXPECT_EQ(kItemName.width, 20u);
    EXPECT_EQ(kItemName.limit, 20u);
    EXPECT_EQ(kItemName.prompt.toString(),
              QStringLiteral("What would you like the new name to be?\n(remember it cannot "
                             "exceed 20 characters)"));

    // What the tab may write is exactly what the record leaves to the editor.
    std::set<std::size_t> written;
    // The name takes bytes 0 to 19, matching the width of 20 checked above.
    for (std::size_t k = 0; k < 20; ++k) {
        written.insert(k);
    }
    for (const ValueField& f : kItemFields) {
        // insert reports false for an offset already in the set, so two fields that share a byte,
        // or one that lies inside the name, fail here.
        EXPECT_TRUE(written.insert(f.offset).second) << f.offset;
    }
    for (const ItemOptionGroup& g : kItemOptionGroups) {
        EXPECT_TRUE(written.insert(g.offset).second) << g.offset;
    }
    // These 18 offsets and the 36 written ones (20 for the name, 13 fields, 3 option groups) make
    // up the 54 bytes of a record. A new field must have its offset removed from this list.
    const std::set<std::size_t> neverWritten{20, 21, 23, 24, 25, 29, 30, 39, 40,
                                             42, 45, 46, 47, 48, 50, 51, 52, 53};
    // Each offset has to be in exactly one of the two sets; being in both or in neither fails.
    for (std::size_t at = 0; at < 54; ++at) {
        EXPECT_NE(written.count(at) == 1, neverWritten.count(at) == 1) << at;
    }
}

// OptionOfByte answers with the position of an option in its group, not with its value. For the
// damage type, byte 255 is optNone at position 6, while bytes 6 to 254 have no option.
TEST(ItemOptions, EachByteSelectsItsOptionOrNone) {
    const struct {
        const char* frame;
        const char* title;
        std::size_t offset;
        std::vector<std::pair<const char*, int>> options; // control, value
    } groups[] = {
        {"Frame2",
         "Damage Type",
         31,
         {{"optAP", 0},
          {"optIN", 1},
          {"optHE", 2},
          {"optLaser", 3},
          {"optPlasma", 4},
          {"optStun", 5},
          {"optNone", 255}}},
        {"frmGren",
         "Grenade?",
         44,
         {{"optNoG", 0}, {"optGren", 1}, {"optProx", 2}, {"optSmoke", 3}}},
        {"frmClip", "Is it a clip?", 49, {{"optNoClip", 0}, {"optClip", 1}}},
    };
    ASSERT_EQ(kItemOptionGroups.size(), std::size(groups));
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        const ItemOptionGroup& group = kItemOptionGroups[g];
        EXPECT_EQ(group.frame, QLatin1String(groups[g].frame));
        EXPECT_EQ(group.title, QLatin1String(groups[g].title));
        EXPECT_EQ(group.offset, groups[g].offset);
        ASSERT_EQ(group.options.size(), groups[g].options.size());
        for (int byte = 0; byte <= 255; ++byte) {
            // Stays empty when no listed value equals the byte, which is the expected answer for a
            // byte that selects nothing.
            std::optional<std::size_t> expected;
            for (std::size_t o = 0; o < groups[g].options.size(); ++o) {
                if (groups[g].options[o].second == byte) {
                    expected = o;
                }
            }
            EXPECT_EQ(OptionOfByte(group, static_cast<std::uint8_t>(byte)), expected)
                << groups[g].frame << " byte " << byte;
        }
        for (std::size_t o = 0; o < group.options.size(); ++o) {
            EXPECT_EQ(group.options[o].control, QLatin1String(groups[g].options[o].first));
        }
    }
}

// Lines run from 0 to 79, and the values just outside on both sides give no offset. The last
// record starts at 79 * 54 = 4266 and ends at 4266 + 54 = 4320.
TEST(ItemRecordOffset, OnlyLinesOfRecords) {
    EXPECT_EQ(ItemRecordOffsetOf(-1), std::nullopt);
    EXPECT_EQ(ItemRecordOffsetOf(0), 0u);
    EXPECT_EQ(ItemRecordOffsetOf(1), 54u);
    EXPECT_EQ(ItemRecordOffsetOf(79), 79u * 54u);
    EXPECT_EQ(ItemRecordOffsetOf(80), std::nullopt);
    // The last record ends with the file.
    EXPECT_EQ(*ItemRecordOffsetOf(79) + kItemRecordLength, kObDataLength);
}

// Stands in for the window that an Editor reports to, so the tests need no user interface. Only
// the save switch leaves a trace.
class NoSwitches : public ShellSwitches {
public:
    // Counts the calls that turn saving on; calls that turn it off leave it unchanged, so 1 means
    // it was enabled exactly once.
    int saveOn = 0;
    void SetSaveEnabled(bool on) override { saveOn += on ? 1 : 0; }
    void SetUndoEnabled(bool) override {}
    void EnableAll() override {}
    void SwitchTabsOn() override {}
};

// Taking ints lets rows write codes such as 0xA0 without a narrowing error where char is signed.
// The length comes from the number of codes, so a 0 among them would be kept.
QByteArray Bytes(std::initializer_list<int> codes) {
    QByteArray b;
    for (int c : codes) {
        b.append(static_cast<char>(c));
    }
    return b;
}

// Gives exactly 20 bytes: a shorter name is filled with 0x00, and a longer one would be cut.
QByteArray Padded(const QByteArray& name) {
    QByteArray b = name;
    b.resize(20, '\0');
    return b;
}

struct NameRow {
    const char* what;
    QByteArray current;  // the record's 20 name bytes
    QStringList answers; // an empty queue answers as Cancel
    // Input boxes expected, including the one the empty queue cancels: one refused answer with
    // nothing after it counts as 2.
    int asked;
    std::optional<QByteArray> written; // the 20 bytes, or none
};

// GoogleTest finds this by argument lookup and names a failing row by its description instead of
// dumping the struct's bytes.
void PrintTo(const NameRow& r, std::ostream* os) {
    *os << r.what;
}

QString Text(const char* latin1) {
    return QLatin1String(latin1);
}

// "Pistol" ends at byte 6, and XYZ sits in bytes 10 to 12, behind the first 0x00. Those leftovers
// are never offered as part of the name, and they reveal whether an accepted answer clears the
// rest of the field.
const QByteArray kPistol = Padded("Pistol").replace(10, 3, "XYZ");

// A refused answer, being too long or holding a character the field cannot store, brings the box
// up again; an empty one or Cancel ends the prompt without writing. Typing the unchanged default
// still counts as a name: "Pistol" over kPistol writes 14 zeros after it and so removes XYZ. The
// control code row answers with the displayed form of its own bytes and must get those same bytes
// back.
std::vector<NameRow> NameRows() {
    const QString twenty = Text("ABCDEFGHIJKLMNOPQRST");
    return {
        {"twenty characters fill the field", kPistol, {twenty}, 1, twenty.toLatin1()},
        {"twenty-one asked again, then Cancel", kPistol, {twenty + u'U'}, 2, std::nullopt},
        {"twenty-one asked again, then a name",
         kPistol,
         {twenty + u'U', Text("Gun")},
         2,
         Padded("Gun")},
        {"empty answer", kPistol, {QString()}, 1, std::nullopt},
        {"the default taken rewrites the tail", kPistol, {Text("Pistol")}, 1, Padded("Pistol")},
        {"blanks are characters", kPistol, {Text(" a b ")}, 1, Padded(" a b ")},
        {"a character without a code is refused",
         kPistol,
         {QStringLiteral(u"A\u4E00B"), Text("AB")},
         2,
         Padded("AB")},
        {"a NUL character is refused",
         kPistol,
         {Text("A") + QChar(0) + Text("B")},
         2,
         std::nullopt},
        {"& is kept", kPistol, {Text("A&B")}, 1, Padded("A&B")},
        {"control codes shown and typed back",
         Padded(Bytes({1, 'A', 0x0A, 0xA0, 0xAD, 0x81})),
         {DisplayOfBytes(Bytes({1, 'A', 0x0A, 0xA0, 0xAD, 0x81}))},
         1,
         Padded(Bytes({1, 'A', 0x0A, 0xA0, 0xAD, 0x81}))},
        {"a raw control character typed", kPistol, {Text("A\tB")}, 1, Padded("A\tB")},
    };
}

class ItemNamePrompt : public ::testing::TestWithParam<NameRow> {};

// Works on record 5, so the name lies in bytes 270 to 289 with other records on both sides, where
// a stray write would show up in the comparison.
TEST_P(ItemNamePrompt, WritesTwentyBytesAfterOneSnapshotOrNothing) {
    const NameRow& r = GetParam();
    NoSwitches host;
    Editor editor{host};
    editor.files.ObDataImage = synth::RandomBytes(4320, 3);
    const std::size_t at = 5 * 54;
    editor.files.ObDataImage.replace(qsizetype(at), 20, r.current);
    // QByteArray shares its data until one side is changed, so this copy keeps the old bytes when
    // the prompt writes to the image.
    const QByteArray before = editor.files.ObDataImage;
    ScriptedDialogs dialogs;
    for (const QString& a : r.answers) {
        dialogs.AnswerInput(a);
    }

    const bool wrote = ChangeNameField(editor, dialogs, kItemName, at);

    const auto asked = dialogs.Of(Asked::Kind::Input);
    // Checked before the contents, so that a wrong number of boxes ends the test at once.
    ASSERT_EQ(int(asked.size()), r.asked);
    for (const Asked& a : asked) {
        EXPECT_EQ(a.title, QStringLiteral("New Name"));
        EXPECT_EQ(a.text, kItemName.prompt.toString());
        // The current name each time, up to its first 0x00; never the refused answer.
        EXPECT_EQ(a.defaultText, DisplayOfBytes(r.current));
    }
    // The return value, the bytes, the undo depth and the save switch have to agree: a cancelled
    // or empty answer leaves no snapshot behind and does not enable saving.
    EXPECT_EQ(wrote, r.written.has_value());
    if (!r.written) {
        EXPECT_TRUE(editor.files.ObDataImage == before);
        EXPECT_EQ(editor.undo.Depth(), 0);
        EXPECT_EQ(host.saveOn, 0);
        return;
    }
    EXPECT_TRUE(editor.files.ObDataImage.mid(qsizetype(at), 20) == *r.written);
    for (std::size_t d : DiffOffsets(before, editor.files.ObDataImage)) {
        EXPECT_TRUE(d >= at && d < at + 20) << d;
    }
    // Stops the test when there is no entry, because the lines below read entry 0.
    ASSERT_EQ(editor.undo.Depth(), 1);
    EXPECT_EQ(editor.undo.FileIdAt(0), FileId::ObData);
    // Equality with the old image shows that the snapshot was taken before the name was written,
    // and that it holds the whole file and not just the field.
    EXPECT_TRUE(editor.undo.SnapshotAt(0) == before);
    EXPECT_EQ(host.saveOn, 1);
}

// No name generator is given, so the cases are numbered and the text from PrintTo tells which row
// failed.
INSTANTIATE_TEST_SUITE_P(Answers, ItemNamePrompt, ::testing::ValuesIn(NameRows()));

TEST(ChangeNameEdges, FirstByteZeroOffersAnEmptyDefaultAndTheLastRecordStaysInside) {
    NoSwitches host;
    Editor editor{host};
    editor.files.ObDataImage = synth::RandomBytes(4320, 4);
    // With 0x00 in front the name is empty whatever the other 19 bytes hold, so the box must offer
    // an empty default.
    editor.files.ObDataImage[0] = '\0';
    ScriptedDialogs dialogs;
    dialogs.AnswerInput(QString()); // the empty default accepted
    EXPECT_FALSE(ChangeNameField(editor, dialogs, kItemName, 0));
    EXPECT_EQ(dialogs.Of(Asked::Kind::Input).at(0).defaultText, QString());
    EXPECT_EQ(editor.undo.Depth(), 0);

    // Taken after the first prompt, so the differences below come from the second rename alone.
    const QByteArray before = editor.files.ObDataImage;
    dialogs.AnswerInput(QStringLiteral("Last"));
    EXPECT_TRUE(ChangeNameField(editor, dialogs, kItemName, 79 * 54));
    const auto diff = DiffOffsets(before, editor.files.ObDataImage);
    // front and back need at least one element. Testing just those two bounds the whole list as
    // long as DiffOffsets returns its offsets in ascending order.
    ASSERT_FALSE(diff.empty());
    EXPECT_GE(diff.front(), 79u * 54u);
    EXPECT_LT(diff.back(), 79u * 54u + 20u);

    // A field that does not fit the image is left alone, without asking.
    ScriptedDialogs none;
    // The field would cover bytes 4301 to 4320, one more than the image of 4320 bytes has, so even
    // a single missing byte rules it out.
    EXPECT_FALSE(ChangeNameField(editor, none, kItemName, 4320 - 19));
    EXPECT_TRUE(none.asked.empty());
}

// Synthetic installations hold records the tabs show sensibly, and random
// bytes everywhere else.
TEST(SynthRecords, FacilityAndItemRecordsArePlausible) {
    for (const test::KnownRelease& k : test::kKnownReleases) {
        for (std::uint32_t seed : {1u, 7u, 99u}) {
            const QByteArray exe = synth::MakeExe(static_cast<ReleaseId>(k.version), seed);
            // Reads byte o of record r as unsigned; a plain char may be signed, and values from
            // 0x80 up would then compare as negative.
            const auto at = [&](std::size_t r, std::size_t o) {
                return static_cast<std::uint8_t>(exe[k.facilitiesAt + qsizetype(16 * r + o)]);
            };
            for (std::size_t r = 0; r < 17; ++r) {
                // Byte 12 is the standard build byte; only the No or Yes value of the record's own
                // row may appear there.
                EXPECT_TRUE(at(r, 12) == kPairs[r][0] || at(r, 12) == kPairs[r][1]) << r;
                // 28671 is 0x6FFF, below 32768, so these words are displayed without a minus sign.
                EXPECT_LE(at(r, 3) * 256 + at(r, 2), 28671) << r;
                EXPECT_LE(at(r, 9) * 256 + at(r, 8), 28671) << r;
                EXPECT_LE(at(r, 10), 100) << r;
            }
        }
    }
    // Filled over both seeds, 160 records in all, and compared once after the loops.
    std::set<int> damageTypes, grenades, clips, nameLengths;
    int differing = 0; // bytes the editor never writes, compared across two seeds
    // Uses a seed that the loop does not, so that equal bytes are coincidences and not the same
    // file compared with itself.
    const QByteArray other = synth::MakeObData(8);
    for (std::uint32_t seed : {1u, 7u}) {
        const QByteArray ob = synth::MakeObData(seed);
        // The loops read through a raw pointer up to 80 * 54 = 4320 bytes, so any other size must
        // end the test first.
        ASSERT_EQ(ob.size(), 4320);
        for (int n = 0; n < 80; ++n) {
            const char* r = ob.constData() + n * 54;
            const auto byte = [&](int o) { return static_cast<std::uint8_t>(r[o]); };
            int length = 0;
            // The length is tested before the byte is read, so a name that fills all 20 bytes
            // stops there and does not run on into byte 20.
            while (length < 20 && r[length] != '\0') {
                EXPECT_GE(byte(length), 0x20);
                EXPECT_LT(byte(length), 0x7F);
                ++length;
            }
            EXPECT_GE(length, 1);
            for (int k = length; k < 20; ++k) {
                EXPECT_EQ(r[k], '\0') << "record " << n << " byte " << k;
            }
            nameLengths.insert(length);
            // The ammo bytes keep to the limit of 79, so 255 for no ammo does not occur in
            // synthetic records.
            for (int o : {26, 27, 28}) {
                EXPECT_LE(byte(o), 79);
            }
            // Offsets whose limit in the item table is 100.
            for (int o : {35, 36, 37, 38, 41, 43}) {
                EXPECT_LE(byte(o), 100);
            }
            damageTypes.insert(byte(31));
            grenades.insert(byte(44));
            clips.insert(byte(49));
            // The same 18 offsets as neverWritten in the item table test; the two lists have to be
            // changed together.
            for (int o : {20, 21, 23, 24, 25, 29, 30, 39, 40, 42, 45, 46, 47, 48, 50, 51, 52, 53}) {
                differing += r[o] != other[n * 54 + o] ? 1 : 0;
            }
        }
    }
    // Comparing whole sets asks for two things: each option turns up at least once, and no value
    // without an option does.
    EXPECT_EQ(damageTypes, (std::set<int>{0, 1, 2, 3, 4, 5, 255}));
    EXPECT_EQ(grenades, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(clips, (std::set<int>{0, 1}));
    EXPECT_GT(nameLengths.size(), 5u);
    // 2 * 80 * 18 = 2880 bytes are compared, and 2592 of them, nine tenths, must be exceeded.
    // Random bytes agree about once in 256, roughly 11 times here, so fixed or zeroed bytes fail
    // while chance matches do not.
    EXPECT_GT(differing, 2 * 80 * 18 * 9 / 10);
}

} // namespace
} // namespace orvex
