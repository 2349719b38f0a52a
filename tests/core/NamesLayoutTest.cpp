// The soldier name tables and the name prompt: where each entry lies in every
// release, what the prompt asks, and that an accepted answer writes exactly
// its entry after exactly one snapshot.
#include "editor/records/NamesLayout.h"

#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/ScriptedDialogs.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cctype>
#include <ostream>

// Checks where soldier names lie in the executable image and what a rename does to them. The table
// tests compare computed offsets with known ones and read planted entries back. The rename test
// takes one NameRow at a time and repeats it for each known release with a new Editor, host and
// image, so undo depth and save count start from zero. Within a pass the old entry is planted
// first, then the image is copied and the answers are queued, and only then does ChangeNameField
// run; the checks rely on that order.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

using test::DiffOffsets;
using test::Known;
using test::ScriptedDialogs;

// A host without a window that records only the enabling of saving. The unnamed namespace keeps it
// apart from the class of the same name in FacilityItemLayoutTest.cpp; the same goes for NameRow
// and Padded.
class NoSwitches : public ShellSwitches {
public:
    int saveOn = 0;
    void SetSaveEnabled(bool on) override { saveOn += on ? 1 : 0; }
    void SetUndoEnabled(bool) override {}
    void EnableAll() override {}
    void SwitchTabsOn() override {}
};

// Last names come first, 120 entries of 12 bytes, or 1440 bytes; first names follow directly with
// 120 entries of 11, or 1320. Together that is 2760, so first entry 119 starts at 1440 + 119 * 11
// = 2749 = 2760 - 11.
TEST(NameTables, LieInRegionCOfEveryRelease) {
    for (const test::KnownRelease& r : test::kKnownReleases) {
        const auto v = static_cast<ReleaseId>(r.version);
        EXPECT_EQ(NameTableAt(v, kLastNameTable), std::size_t(r.namesAt));
        EXPECT_EQ(NameTableAt(v, kFirstNameTable), std::size_t(test::FirstNamesAt(r.version)));
        EXPECT_EQ(*NameEntryAt(v, kLastNameTable, 1), std::size_t(r.namesAt + 12));
        // The end of the last entry in one table is the start of the other, with no gap between
        // them, so a write one byte too long would damage a first name.
        EXPECT_EQ(*NameEntryAt(v, kLastNameTable, 119) + 12,
                  std::size_t(test::FirstNamesAt(r.version)));
        EXPECT_EQ(*NameEntryAt(v, kFirstNameTable, 119), std::size_t(r.namesAt + 2760 - 11));
        for (const NameTable* t : kNameTables) {
            // Entries run from 0 to 119; the index on either side gives an empty optional, which
            // is why a caller must test the result before dereferencing it.
            EXPECT_FALSE(NameEntryAt(v, *t, -1));
            EXPECT_FALSE(NameEntryAt(v, *t, 120));
        }
    }
    // The widths differ although both prompts allow 11 characters: a first name of 11 fills its
    // entry without a closing 0x00, while a last name of 11 still has one in its twelfth byte.
    EXPECT_EQ(kFirstNameTable.field.width, 11u);
    EXPECT_EQ(kLastNameTable.field.width, 12u);
    EXPECT_EQ(kFirstNameTable.list, u"lstFirst");
    EXPECT_EQ(kLastNameTable.list, u"lstLast");
    EXPECT_EQ(kFirstNameTable.field.prompt.toString(),
              QStringLiteral("What would you like the new first name to be?\n"
                             "(remember it cannot exceed 11 characters)"));
    EXPECT_EQ(kLastNameTable.field.prompt.toString(),
              QStringLiteral("What would you like the new last name to be?\n"
                             "(remember it cannot exceed 11 characters)"));
    EXPECT_EQ(kNameTitle, u"New Name");
}

TEST(NameTables, ReadEachEntryUpToItsFirstZero) {
    QByteArray exe = synth::MakeExe(1, 3);
    const std::size_t last0 = *NameEntryAt(1, kLastNameTable, 0);
    const std::size_t last5 = *NameEntryAt(1, kLastNameTable, 5);
    const std::size_t first7 = *NameEntryAt(1, kFirstNameTable, 7);
    // Each replacement is as long as the entry it covers; a different length would shift
    // everything behind it and make the offsets computed above wrong.
    exe.replace(qsizetype(last0), 12, "ABCDEFGHIJKL"); // no 0x00: all twelve
    // The explicit length is needed because a QByteArray made from a plain literal ends at the
    // first 0x00, here at once. The entry reads as empty although "xyz" follows.
    exe.replace(qsizetype(last5), 12, QByteArray("\0xyz\0\0\0\0\0\0\0\0", 12));
    // Only "Al" counts; "junk" after the 0x00 is left over in the entry and must not show up in
    // the name.
    exe.replace(qsizetype(first7), 11, QByteArray("Al\0junk\0\0\0\0", 11));
    const auto last = ReadNames(exe, 1, kLastNameTable);
    const auto first = ReadNames(exe, 1, kFirstNameTable);
    EXPECT_EQ(last[0], QByteArray("ABCDEFGHIJKL"));
    EXPECT_EQ(last[5], QByteArray());
    EXPECT_EQ(first[7], QByteArray("Al"));
    // The synthetic names are printable and padded with 0x00.
    for (const auto* names : {&last, &first}) {
        // Starts at 8 to pass over the planted entries 0, 5 and 7, one of which is empty on
        // purpose.
        for (std::size_t k = 8; k < kNameCount; ++k) {
            EXPECT_GE((*names)[k].size(), 2) << k;
        }
    }
}

// One rename: which entry, what is typed and what must be in the file afterwards. A row names no
// release, so its expectations have to hold in all of them.
struct NameRow {
    // Doubles as the source of the test's name, so it has to be different in each row.
    const char* name;
    const NameTable* table;
    int entry;
    QByteArray oldEntry;               // planted before the prompt; empty: the synthetic name
    std::vector<QString> answers;      // in order; the queue then answers Cancel
    std::optional<QByteArray> written; // the whole entry afterwards; none: untouched
    int asked;                         // input boxes shown
};

// Lets GoogleTest print the row's name in a failure instead of its raw bytes.
void PrintTo(const NameRow& r, std::ostream* os) {
    *os << r.name;
}

class SoldierNamePrompt : public ::testing::TestWithParam<NameRow> {};

TEST_P(SoldierNamePrompt, WritesItsWholeEntryOnlyAfterOneSnapshot) {
    const NameRow& r = GetParam();
    for (const test::KnownRelease& release : test::kKnownReleases) {
        const auto v = static_cast<ReleaseId>(release.version);
        NoSwitches host;
        Editor editor{host};
        editor.files.GameVersion = v;
        editor.files.ExeImage = synth::MakeExe(v, 11);
        const std::size_t at = *NameEntryAt(v, *r.table, r.entry);
        const qsizetype width = qsizetype(r.table->field.width);
        if (!r.oldEntry.isEmpty()) {
            // oldEntry has to be exactly as wide as the table's entry, 11 or 12 bytes, or the
            // image would change its length.
            editor.files.ExeImage.replace(qsizetype(at), width, r.oldEntry);
        }
        const QByteArray before = editor.files.ExeImage;
        // Read from the copy before the prompt runs, since afterwards the entry may already hold
        // the new name.
        const QByteArray oldName = ReadNameField(before, r.table->field, at);
        ScriptedDialogs dialogs;
        for (const QString& a : r.answers) {
            dialogs.AnswerInput(a);
        }

        const bool wrote = ChangeNameField(editor, dialogs, r.table->field, at);

        const auto asked = dialogs.Of(test::Asked::Kind::Input);
        // A wrong count leaves the whole test, not just this pass, so the message names the
        // release that was being tried.
        ASSERT_EQ(int(asked.size()), r.asked) << "release " << v;
        for (const test::Asked& a : asked) {
            EXPECT_EQ(a.text, r.table->field.prompt.toString());
            EXPECT_EQ(a.title, QStringLiteral("New Name"));
            // The current name every time, never the refused answer.
            EXPECT_EQ(a.defaultText, QString::fromLatin1(oldName));
        }
        EXPECT_EQ(wrote, r.written.has_value());
        if (!r.written) {
            EXPECT_TRUE(editor.files.ExeImage == before);
            EXPECT_EQ(editor.undo.Depth(), 0);
            EXPECT_EQ(host.saveOn, 0);
            // Goes on with the next release; a return would leave the later ones untested for rows
            // that write nothing.
            continue;
        }
        // Compares the full width, so the zeros after a short name are checked as well as its
        // letters.
        EXPECT_EQ(editor.files.ExeImage.mid(qsizetype(at), width), *r.written);
        for (std::size_t d : DiffOffsets(before, editor.files.ExeImage)) {
            EXPECT_TRUE(d >= at && d < at + std::size_t(width)) << "stray write at " << d;
        }
        // The entries read below exist only if the depth is 1, so this check must end the test
        // when it fails.
        ASSERT_EQ(editor.undo.Depth(), 1);
        EXPECT_EQ(editor.undo.FileIdAt(0), FileId::Exe);
        // The snapshot has to equal the image from before the call, which holds only if it was
        // taken ahead of the write.
        EXPECT_TRUE(editor.undo.SnapshotAt(0) == before);
        EXPECT_EQ(host.saveOn, 1);
    }
}

// Fills up with 0x00 to the table's width; the name must not be longer than that, since the
// difference is used as a count.
QByteArray Padded(QByteArray name, int width) {
    name.append(width - name.size(), '\0');
    return name;
}

// One character over the limit of both prompts, so it is refused even for last names, whose
// entries are 12 bytes wide.
const QString kTwelve = QStringLiteral("Abcdefghijkl");
const QString kEleven = QStringLiteral("Abcdefghijk");

// Rows whose answers run out after a refusal expect a second box, which the queue cancels. Byte
// arrays that end in or contain 0x00 are given a length so the zeros are kept. U+240A, the symbol
// for a line feed, is stored as 0x0A. In the euro row the literal is split after \x80, because a 5
// directly behind it would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, SoldierNamePrompt,
    ::testing::Values(
        NameRow{"first Jo", &kFirstNameTable, 3, {}, {QStringLiteral("Jo")}, Padded("Jo", 11), 1},
        NameRow{"first of eleven fills the entry",
                &kFirstNameTable,
                0,
                {},
                {kEleven},
                QByteArray("Abcdefghijk"),
                1},
        NameRow{"first of twelve asked again, then Cancel",
                &kFirstNameTable,
                4,
                {},
                {kTwelve},
                std::nullopt,
                2},
        NameRow{"first of twelve, then Al",
                &kFirstNameTable,
                4,
                {},
                {kTwelve, QStringLiteral("Al")},
                Padded("Al", 11),
                2},
        NameRow{"blanks are characters",
                &kFirstNameTable,
                9,
                {},
                {QStringLiteral(" A b ")},
                Padded(" A b ", 11),
                1},
        NameRow{"Cancel writes nothing", &kFirstNameTable, 2, {}, {}, std::nullopt, 1},
        NameRow{"the default confirmed clears the bytes after it",
                &kFirstNameTable,
                6,
                QByteArray("Ed\0rest\0\0\0\0", 11),
                {QStringLiteral("Ed")},
                Padded("Ed", 11),
                1},
        NameRow{"an empty entry offers an empty default",
                &kFirstNameTable,
                8,
                QByteArray(11, '\0'),
                {QStringLiteral("Bo")},
                Padded("Bo", 11),
                1},
        NameRow{"a character without a code is asked again",
                &kFirstNameTable,
                1,
                {},
                {QStringLiteral("Jo\u4E00"), QStringLiteral("Jo")},
                Padded("Jo", 11),
                2},
        NameRow{"a stand-in is its control code",
                &kFirstNameTable,
                1,
                {},
                {QStringLiteral("A\u240AB")},
                Padded("A\nB", 11),
                1},
        NameRow{"the euro sign is code 128",
                &kFirstNameTable,
                1,
                {},
                {QStringLiteral("\u20AC5")},
                Padded("\x80"
                       "5",
                       11),
                1},
        NameRow{"first entry 119, the last bytes of region C",
                &kFirstNameTable,
                119,
                {},
                {kEleven},
                QByteArray("Abcdefghijk"),
                1},
        NameRow{"last of eleven ends with a zero",
                &kLastNameTable,
                0,
                {},
                {kEleven},
                QByteArray("Abcdefghijk\0", 12),
                1},
        NameRow{"last Jo pads all twelve bytes",
                &kLastNameTable,
                5,
                {},
                {QStringLiteral("Jo")},
                Padded("Jo", 12),
                1},
        NameRow{"last of twelve asked again",
                &kLastNameTable,
                5,
                {},
                {kTwelve, kEleven},
                QByteArray("Abcdefghijk\0", 12),
                2},
        // A name of twelve already in the file is offered whole and must be shortened.
        NameRow{"last of twelve in the file",
                &kLastNameTable,
                7,
                QByteArray("ABCDEFGHIJKL"),
                {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("ABCDEFGHIJK")},
                QByteArray("ABCDEFGHIJK\0", 12),
                2},
        NameRow{"last entry 119 stops before the first names",
                &kLastNameTable,
                119,
                {},
                {kEleven},
                QByteArray("Abcdefghijk\0", 12),
                1}),
    [](const ::testing::TestParamInfo<NameRow>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "first Jo" becomes
        // "first_Jo". Names that differ just in punctuation would become equal, and duplicates are
        // not allowed.
        std::string n = info.param.name;
        for (char& c : n) {
            // isalnum is undefined for negative values other than EOF, which a signed char can
            // hold, hence the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return n;
    });

TEST(ChangeName, AFieldOutsideItsImageAsksNothing) {
    NoSwitches host;
    Editor editor{host};
    editor.files.ExeImage = QByteArray(20, 'x');
    ScriptedDialogs dialogs;
    // This answer would be accepted if a box appeared, so a missing range check could not hide
    // behind a Cancel.
    dialogs.AnswerInput(QStringLiteral("Jo"));
    // A last name needs 12 bytes, and 9 + 12 = 21 is one more than the image has.
    EXPECT_FALSE(ChangeNameField(editor, dialogs, kLastNameTable.field, 9));
    // Converted to an unsigned size, -4 is close to the maximum, and adding the width of 12 wraps
    // round to 8. The range check must refuse the offset itself and not rely on that sum.
    EXPECT_FALSE(ChangeNameField(editor, dialogs, kLastNameTable.field, std::size_t(-4)));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(editor.files.ExeImage, QByteArray(20, 'x'));
    // The offset fits the image here, but the name has 12 bytes and the field 11, so the write is
    // refused for its length alone.
    EXPECT_FALSE(WriteNameField(editor.files.ExeImage, kFirstNameTable.field, 0,
                                QByteArray("TwelveChars!")));
    // A field that runs over the end reads as empty, not as the 11 bytes that are still there.
    EXPECT_EQ(ReadNameField(editor.files.ExeImage, kLastNameTable.field, 9), QByteArray());
}

} // namespace
} // namespace orvex
