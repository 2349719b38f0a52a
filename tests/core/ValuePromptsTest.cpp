// The byte and 16-bit value prompts: how an answer is read, when it is asked
// again, and that an accepted answer writes exactly its bytes after exactly
// one snapshot. Also the unit record table and the bravery conversions.
#include "editor/records/ValuePrompts.h"
#include "editor/records/UnitLayout.h"

#include "tests/support/ByteDiff.h"
#include "tests/support/ScriptedDialogs.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>

// QString lives in the global namespace, so this printer has to as well: GoogleTest finds PrintTo
// by the argument's namespace, and inside orvex it would be missed for a plain QString.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

using test::DiffOffsets;
using test::ScriptedDialogs;

// The rows fix the reading rule. Blanks, tabs and line breaks are skipped even between digits or
// after the sign, so "1 000" is 1000 and "- 5" is -5. Reading stops at the first character that
// cannot continue the number: the comma in "30,000" leaves 30, the e in "1e3" leaves 1. When
// nothing was read the result is 0, not an error.
TEST(AnswerNumber, ReadsTheNumberAtTheStartOfTheAnswer) {
    const struct {
        const char* answer;
        double number;
    } rows[] = {
        {"30,000", 30}, {" 12abc", 12}, {"2.5", 2.5},   {"1 000", 1000},  {"abc", 0},
        {"   ", 0},     {"", 0},        {"-5", -5},     {"+7", 7},        {".5", 0.5},
        {"1e3", 1},     {"&H10", 0},    {"\t1\n2", 12}, {"- 5", -5},      {"1.2.3", 1.2},
        {"--5", 0},     {".", 0},       {"007", 7},     {"255.1", 255.1}, {"99.5x", 99.5},
        {"-.5", -0.5},  {"0x10", 0},    {"12-3", 12},   {"1\r\n0", 10},
    };
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(AnswerNumber(QLatin1String(r.answer)), r.number) << '"' << r.answer << '"';
    }
}

// The stricter reader: blanks around the number are allowed, but one leftover character rejects
// the whole answer. "12abc" is 12 for AnswerNumber and no number here.
TEST(WholeNumber, AcceptsOnlyAnAnswerThatIsANumberAsAWhole) {
    const struct {
        const char* answer;
        // An empty optional means "not a number", which a caller must be able to tell from a typed
        // 0.
        std::optional<double> number;
    } rows[] = {
        {"1234", 1234}, {" 12 ", 12}, {"-5", -5},    {"+7", 7},
        {"2.5", 2.5},   {".5", 0.5},  {"12abc", {}}, {"abc", {}},
        {"", {}},       {"   ", {}},  {"1.2.3", {}}, {"-", {}},
        {".", {}},      {"1e3", {}},  {"&H10", {}},  {"\t28671\n", 28671},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(WholeNumber(QLatin1String(r.answer)), r.number) << '"' << r.answer << '"';
    }
}

// Only an exact half goes to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.51 gives 3.
// Rounding halves away from zero, as std::round does, would fail the rows 2.5, 78.5 and 254.5.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        double in, out;
    } rows[] = {
        {2.5, 2},   {3.5, 4},     {78.5, 78},       {99.5, 100}, {0.5, 0},
        {1.5, 2},   {254.5, 254}, {255.4, 255},     {0.49, 0},   {2.51, 3},
        {-1.5, -2}, {-2.5, -2},   {28670.5, 28670}, {7, 7},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(RoundHalfEven(r.in), r.out) << r.in;
    }
    // The even neighbour of -0.5 is zero. A negative zero compares equal to 0.0, so this holds
    // whichever sign the result carries.
    EXPECT_EQ(RoundHalfEven(-0.5), 0.0);
}

TEST(PromptTexts, AreTheLinesJoinedByLineFeeds) {
    const QString first = QStringLiteral("Enter the amount you would like to have.\n");
    const struct {
        QStringView text;
        QString expected;
    } rows[] = {
        {kPrompt255, first + QStringLiteral("(Remember, the number cannot exceed 255).")},
        {kPrompt100, first + QStringLiteral("(Remember, the number cannot exceed 100).")},
        {kPrompt100Percent, first + QStringLiteral("(Remember, the number cannot exceed 100%).")},
        {kPromptBravery, first + QStringLiteral("(Remember, the number cannot exceed 110).\n"
                                                "The number must also be divisible by 10.")},
        {kPrompt79,
         first + QStringLiteral("(Remember, the number cannot exceed 79).\n"
                                "This corresponds with the index number displayed below the "
                                "list. An index of 255 means no ammo.\n"
                                "I suggest only changing this for a weapon and only using "
                                "actual ammo indexes.")},
        {kPrompt250, first + QStringLiteral("(Remember, this cannot exceed 250).")},
        {kPrompt16Bit, first + QStringLiteral("(Remember, this cannot exceed 28,671).")},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.text, r.expected);
    }
    EXPECT_EQ(kPromptTitle, QStringLiteral("Change Amount"));
}

// Answers from the queue, after letting a test change the image while the
// box is open (the default must be read again at every showing).
class HookedDialogs : public ScriptedDialogs {
public:
    // The argument is 0 while the first box is open, 1 for the second, and so on.
    std::function<void(std::size_t)> onShow; // with the number of earlier showings
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        // The hook runs before the queued answer is returned, but the default text was already
        // passed in. A change made here can therefore show up only in the default of the next box.
        if (onShow) {
            onShow(shown_);
        }
        ++shown_;
        return ScriptedDialogs::InputBox(prompt, title, defaultText);
    }

private:
    std::size_t shown_ = 0;
};

// Counts how often Save and Undo are switched on; the prompts never switch them off.
class CountingHost : public ShellSwitches {
public:
    int saveOn = 0;
    int undoOn = 0;
    // Shared by Save and Undo; one call to switch either off is enough to make the snapshot checks
    // fail.
    int switchedOff = 0;
    // Both branches are int members, so the conditional yields the member itself and the increment
    // lands on the chosen counter.
    void SetSaveEnabled(bool on) override { ++(on ? saveOn : switchedOff); }
    void SetUndoEnabled(bool on) override { ++(on ? undoOn : switchedOff); }
    void EnableAll() override {}
    void SwitchTabsOn() override {}
};

// A field of one byte at file offset at, as a layout table row gives it.
ValueField Field(FileId image, std::size_t at, int limit, QStringView prompt,
                 const ByteConversion* conversion = nullptr) {
    // Control name and label are the same for every test field. With no conversion the byte is
    // shown and stored as it is.
    return {u"cmdField", u"Field:", image, at, limit, prompt, conversion};
}

// Common ground of the prompt tests: small images, a queue of scripted answers, and counters for
// switches and redraws. A test queues its answers, calls a prompt function, then compares the
// image with a copy taken before the call.
class PromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sizes matter to the tests: offset 64 is the first one outside the executable image,
        // and 4319 is the last byte of the ObData image.
        editor.files.ExeImage = synth::RandomBytes(64, 7);
        editor.files.ObDataImage = synth::RandomBytes(4320, 8);
        editor.files.EnglishImage = "eng";
        editor.files.English2Image = "eng2";
    }
    void Answer(std::initializer_list<const char*> answers) {
        for (const char* a : answers) {
            dialogs.AnswerInput(QLatin1String(a));
        }
    }
    // char may be signed, so without the cast a stored 200 could read as -56.
    std::uint8_t Byte(const QByteArray& image, std::size_t at) const {
        return static_cast<std::uint8_t>(image[static_cast<qsizetype>(at)]);
    }
    // Writing through the non-const operator detaches shared data, so a QByteArray copied earlier
    // as "before" keeps its old bytes.
    void SetByte(QByteArray& image, std::size_t at, std::uint8_t v) {
        image[static_cast<qsizetype>(at)] = static_cast<char>(v);
    }
    // One entry for each box shown, in order, so the length of the list also checks how often the
    // user was asked.
    QStringList Defaults() const {
        QStringList out;
        for (const auto& a : dialogs.Of(test::Asked::Kind::Input)) {
            out << a.defaultText;
        }
        return out;
    }
    // The snapshot the prompt took, and that it took only one.
    void ExpectOneSnapshotOf(FileId id, const QByteArray& before) {
        // A failed ASSERT leaves only this helper, which keeps the reads of slot 0 from running on
        // an empty stack; the calling test goes on.
        ASSERT_EQ(editor.undo.Depth(), 1);
        EXPECT_EQ(editor.undo.FileIdAt(0), id);
        // Compared inside EXPECT_TRUE, so a failure does not print two whole images.
        EXPECT_TRUE(editor.undo.SnapshotAt(0) == before);
        EXPECT_EQ(host.saveOn, 1);
        // The stack starts empty in each test, so a single push must enable Save once and Undo
        // once. A second push would raise saveOn to 2.
        EXPECT_EQ(host.undoOn, 1);
        EXPECT_EQ(host.switchedOff, 0);
    }
    void ExpectNoSnapshot() {
        EXPECT_EQ(editor.undo.Depth(), 0);
        EXPECT_EQ(host.saveOn, 0);
        EXPECT_EQ(host.undoOn, 0);
        EXPECT_EQ(host.switchedOff, 0);
    }

    CountingHost host;
    // The editor is built from host, so host has to stay declared above it: members are
    // constructed in declaration order.
    Editor editor{host};
    HookedDialogs dialogs;
    int viewRuns = 0;
    // Handed to the prompt as the redraw to run after a write; viewRuns tells whether it ran, and
    // how often.
    const std::function<void()> view = [this] { ++viewRuns; };
};

struct ByteRow {
    int limit;
    // Given in the order the boxes are shown. An empty text stands for Cancel and ends the prompt.
    std::vector<const char*> answers;
    std::optional<int> written; // none: nothing written
};

void PrintTo(const ByteRow& r, std::ostream* os) {
    *os << "limit " << r.limit << " answers";
    for (const char* a : r.answers) {
        *os << " \"" << a << '"';
    }
}

// Joins the fixture with the parameter interface, so TEST_P bodies can use the images and helpers
// of PromptTest.
class ChangeByte : public PromptTest, public ::testing::WithParamInterface<ByteRow> {};

TEST_P(ChangeByte, WritesTheRoundedAnswerAfterOneSnapshotOrNothing) {
    const ByteRow& r = GetParam();
    constexpr std::size_t at = 21;
    // A row that wrote 77 would change no byte, and the check for exactly one differing offset
    // would fail.
    constexpr std::uint8_t current = 77; // no row writes 77
    SetByte(editor.files.ExeImage, at, current);
    const QByteArray before = editor.files.ExeImage;
    for (const char* a : r.answers) {
        dialogs.AnswerInput(QLatin1String(a));
    }
    // A prompt text that no table row has: the one passed is the one shown.
    const QString prompt = QStringLiteral("line one\nline two");

    // For limit 100 and the answers 101, 100.4 and 7, the first two are above the limit and bring
    // the box back, and 7 is written. The 0 adds nothing to the field's offset, so the byte at 21
    // is the target.
    ChangeByteAmount(editor, dialogs, Field(FileId::Exe, at, r.limit, prompt), 0, view);

    const auto asked = dialogs.Of(test::Asked::Kind::Input);
    // Every answer is used, and the box never shows once more than answered.
    EXPECT_TRUE(dialogs.Drained());
    // Cancel counts as a showing too, so a row with "256" and "" expects two boxes.
    EXPECT_EQ(asked.size(), r.answers.size());
    for (const auto& a : asked) {
        EXPECT_EQ(a.text, prompt);
        EXPECT_EQ(a.title, QStringLiteral("Change Amount"));
        // The default stays 77 at each showing because a refused answer must leave the byte alone.
        EXPECT_EQ(a.defaultText, QStringLiteral("77"));
    }
    if (r.written) {
        EXPECT_EQ(Byte(editor.files.ExeImage, at), *r.written);
        EXPECT_EQ(DiffOffsets(before, editor.files.ExeImage), std::vector<std::size_t>{at});
        ExpectOneSnapshotOf(FileId::Exe, before);
        EXPECT_EQ(viewRuns, 1);
    } else {
        EXPECT_TRUE(editor.files.ExeImage == before);
        ExpectNoSnapshot();
        EXPECT_EQ(viewRuns, 0);
    }
}

// The limit is checked before rounding: 255.1 is refused although it would round to 255. The lower
// end is checked on the rounded value, as -0.6 becomes -1 and is refused. Only the empty answer
// cancels; three blanks read as 0, and 0 is written. The very long number must be refused as too
// large, not wrap into a small one.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeByte,
    ::testing::Values(
        // The limit itself is accepted; one above it brings the box back.
        ByteRow{255, {"255"}, 255}, ByteRow{255, {"256", ""}, {}}, ByteRow{100, {"100"}, 100},
        ByteRow{100, {"101", "100.4", "7"}, 7}, ByteRow{79, {"79"}, 79},
        ByteRow{79, {"80", "78.5"}, 78}, ByteRow{250, {"251", "250"}, 250},
        ByteRow{255, {"255.1", ""}, {}}, ByteRow{110, {"110"}, 110},
        // Rounding: halves to the even neighbour.
        ByteRow{255, {"2.5"}, 2}, ByteRow{255, {"3.5"}, 4}, ByteRow{100, {"99.5"}, 100},
        ByteRow{255, {"254.5"}, 254}, ByteRow{255, {"0.4"}, 0},
        // Reading: only the number at the start counts.
        ByteRow{255, {" 12abc"}, 12}, ByteRow{255, {"abc"}, 0}, ByteRow{255, {"   "}, 0},
        ByteRow{255, {"30,000"}, 30}, ByteRow{255, {"1 0 0"}, 100}, ByteRow{255, {"1e3"}, 1},
        ByteRow{255, {"&HFF"}, 0}, ByteRow{255, {"+7"}, 7},
        // Numbers the byte cannot hold are asked again; Cancel then writes nothing.
        ByteRow{255, {"-5", "9"}, 9}, ByteRow{255, {"-1", "-0.6", ""}, {}},
        ByteRow{255, {"1000000000000000000000000000000000000000000000000", "3"}, 3},
        ByteRow{255, {""}, {}}));

TEST_F(PromptTest, ByteDefaultIsReadAgainAtEveryShowing) {
    constexpr std::size_t at = 5;
    SetByte(editor.files.ExeImage, at, 12);
    // While the first box is open something else changes the byte.
    dialogs.onShow = [&](std::size_t n) {
        if (n == 0) {
            SetByte(editor.files.ExeImage, at, 200);
        }
    };
    // 300 is above the limit of 255 and forces the second box; 40 is then accepted.
    Answer({"300", "40"});
    ChangeByteAmount(editor, dialogs, Field(FileId::Exe, at, 255, kPrompt255), 0, view);
    EXPECT_EQ(Defaults(), (QStringList{QStringLiteral("12"), QStringLiteral("200")}));
    EXPECT_EQ(Byte(editor.files.ExeImage, at), 40);
    // The snapshot is taken after the last box, so it holds what was there then.
    EXPECT_EQ(Byte(editor.undo.SnapshotAt(0), at), 200);
    // The refused 300 must not have taken a snapshot of its own.
    EXPECT_EQ(editor.undo.Depth(), 1);
}

TEST_F(PromptTest, ByteFieldOfObDataGoesIntoThatImage) {
    constexpr std::size_t last = 4319;
    // A known start value makes 42 a certain change and fixes the default text checked at the end.
    SetByte(editor.files.ObDataImage, last, 0);
    const QByteArray exe = editor.files.ExeImage;
    const QByteArray before = editor.files.ObDataImage;
    Answer({"42"});
    ChangeByteAmount(editor, dialogs, Field(FileId::ObData, last, 100, kPrompt100), 0, view);
    EXPECT_EQ(Byte(editor.files.ObDataImage, last), 42);
    EXPECT_EQ(DiffOffsets(before, editor.files.ObDataImage), std::vector<std::size_t>{last});
    EXPECT_TRUE(editor.files.ExeImage == exe);
    ExpectOneSnapshotOf(FileId::ObData, before);
    EXPECT_EQ(Defaults(), QStringList{QStringLiteral("0")});
}

TEST_F(PromptTest, ByteFieldOutsideTheImageIsLeftAloneWithoutAsking) {
    const QByteArray before = editor.files.ExeImage;
    // Offset 64 is one past the end of the 64-byte image. No answer is queued, since the prompt
    // has to return before it shows a box.
    ChangeByteAmount(editor, dialogs, Field(FileId::Exe, 64, 255, kPrompt255), 0, view);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(editor.files.ExeImage == before);
    ExpectNoSnapshot();
}

struct BraveryRow {
    // The stored byte, not the shown value: 3 is shown as 80.
    std::uint8_t code;
    std::vector<const char*> answers;
    std::optional<int> stored;
};

void PrintTo(const BraveryRow& r, std::ostream* os) {
    *os << "code " << int(r.code) << " answers";
    for (const char* a : r.answers) {
        *os << " \"" << a << '"';
    }
}

class Bravery : public PromptTest, public ::testing::WithParamInterface<BraveryRow> {};

TEST_P(Bravery, ShowsAndStoresThroughTheConversion) {
    const BraveryRow& r = GetParam();
    constexpr std::size_t at = 30;
    SetByte(editor.files.ExeImage, at, r.code);
    const QByteArray before = editor.files.ExeImage;
    for (const char* a : r.answers) {
        dialogs.AnswerInput(QLatin1String(a));
    }
    // The limit of 110 applies to the number the user sees. The conversion then turns the answer
    // into the stored code, so a higher answer gives a lower byte.
    ChangeByteAmount(editor, dialogs,
                     Field(FileId::Exe, at, 110, kPromptBravery, &kBraveryConversion), 0, view);

    EXPECT_TRUE(dialogs.Drained());
    const QString shown = QString::number(110 - 10 * int(r.code));
    // Refused answers do not change the byte, so the same converted default is expected once per
    // answer.
    EXPECT_EQ(Defaults(), QStringList(static_cast<qsizetype>(r.answers.size()), shown));
    if (r.stored) {
        EXPECT_EQ(Byte(editor.files.ExeImage, at), *r.stored);
        // Answering 110 when the code is already 0 stores the same byte. Nothing differs then, yet
        // the snapshot is still taken.
        EXPECT_EQ(DiffOffsets(before, editor.files.ExeImage).size(), r.stored == r.code ? 0u : 1u);
        ExpectOneSnapshotOf(FileId::Exe, before);
    } else {
        EXPECT_TRUE(editor.files.ExeImage == before);
        ExpectNoSnapshot();
    }
}

// The code is (110 - answer) / 10, rounded half to even: 105 gives 0.5 and so 0, 95 gives 1.5 and
// so 2, 85 gives 2.5 and also 2. -2444 gives 255.4 and fits as 255; -2445 gives 255.5, rounds to
// 256 and is asked again. "abc" reads as 0 and becomes 11.
INSTANTIATE_TEST_SUITE_P(Answers, Bravery,
                         ::testing::Values(BraveryRow{0, {"110"}, 0}, BraveryRow{3, {"105"}, 0},
                                           BraveryRow{0, {"104"}, 1}, BraveryRow{0, {"95"}, 2},
                                           BraveryRow{0, {"85"}, 2}, BraveryRow{0, {"0"}, 11},
                                           BraveryRow{0, {"-10"}, 12}, BraveryRow{12, {"100"}, 1},
                                           BraveryRow{11, {"111", ""}, {}},
                                           BraveryRow{0, {"-2445", "-2444"}, 255},
                                           BraveryRow{4, {"-2445", ""}, {}},
                                           BraveryRow{0, {"abc"}, 11}, BraveryRow{1, {""}, {}}));

TEST(BraveryConversion, ShownValueAndStoredCode) {
    EXPECT_EQ(BraveryShown(0), 110);
    EXPECT_EQ(BraveryShown(1), 100);
    EXPECT_EQ(BraveryShown(11), 0);
    EXPECT_EQ(BraveryShown(12), -10);
    EXPECT_EQ(BraveryShown(255), -2440);
    // Every code the editor can show maps back to itself.
    for (int code = 0; code <= 255; ++code) {
        // Writing back an unedited default therefore leaves the byte unchanged, even for codes
        // whose shown value is negative.
        EXPECT_EQ(BraveryStored(BraveryShown(static_cast<std::uint8_t>(code))), code);
    }
    // (110 - 115.1) / 10 is -0.51 and rounds to -1, while 114.9 gives -0.49 and rounds to 0. The
    // conversion itself does not enforce the limit of 110; that check belongs to the prompt.
    EXPECT_EQ(BraveryStored(115.1), std::nullopt); // a code below 0
    EXPECT_EQ(BraveryStored(114.9), 0);
    EXPECT_EQ(BraveryStored(-2445), std::nullopt);
}

struct AmountRow {
    std::uint8_t hi, lo; // stored before
    std::vector<const char*> answers;
    std::optional<int> written;
};

void PrintTo(const AmountRow& r, std::ostream* os) {
    *os << "stored " << int(r.hi) * 256 + int(r.lo) << " answers";
    for (const char* a : r.answers) {
        *os << " \"" << a << '"';
    }
}

class ChangeAmount : public PromptTest, public ::testing::WithParamInterface<AmountRow> {};

// Callers name the higher offset as the high byte (little-endian in the file).
TEST_P(ChangeAmount, WritesHighThenLowByteAfterOneSnapshotOrNothing) {
    const AmountRow& r = GetParam();
    // The two positions are passed separately, high byte first, so the prompt does not assume
    // which one comes first in the file.
    constexpr std::size_t hiAt = 41, loAt = 40;
    SetByte(editor.files.ExeImage, hiAt, r.hi);
    SetByte(editor.files.ExeImage, loAt, r.lo);
    const QByteArray before = editor.files.ExeImage;
    for (const char* a : r.answers) {
        dialogs.AnswerInput(QLatin1String(a));
    }
    ChangeFacilityAmount(editor, dialogs, hiAt, loAt);

    EXPECT_TRUE(dialogs.Drained());
    const auto asked = dialogs.Of(test::Asked::Kind::Input);
    EXPECT_EQ(asked.size(), r.answers.size());
    for (const auto& a : asked) {
        EXPECT_EQ(a.text, kPrompt16Bit);
        EXPECT_EQ(a.title, QStringLiteral("Change Amount"));
        // The default is not held to the limit: stored bytes 0x80 and 0x00 show as 32768, although
        // the user may enter 28671 at most.
        EXPECT_EQ(a.defaultText, QString::number(r.hi * 256 + r.lo));
    }
    if (r.written) {
        // For 28671 the high byte is 111 and the low byte 255, as 111 * 256 + 255 = 28671.
        EXPECT_EQ(Byte(editor.files.ExeImage, hiAt), *r.written / 256);
        EXPECT_EQ(Byte(editor.files.ExeImage, loAt), *r.written % 256);
        // The differing offsets are not compared with a fixed pair, because one byte may keep its
        // value: storing 5 over 9 leaves the high byte at 0.
        for (std::size_t at : DiffOffsets(before, editor.files.ExeImage)) {
            EXPECT_TRUE(at == hiAt || at == loAt) << at;
        }
        ExpectOneSnapshotOf(FileId::Exe, before);
    } else {
        EXPECT_TRUE(editor.files.ExeImage == before);
        ExpectNoSnapshot();
    }
}

// Unlike the byte prompt, this one drops commas and wants the whole answer to be a number.
// "30,000" is thus 30000 and too large, not 30, and blanks or "abc" are asked again instead of
// writing 0. 28671.1 is refused although it would round to 28671.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeAmount,
    ::testing::Values(AmountRow{0x12, 0x34, {"1,234"}, 1234}, AmountRow{0x80, 0x00, {"300"}, 300},
                      AmountRow{0, 0, {"28,671"}, 28671}, AmountRow{0, 0, {"28671"}, 28671},
                      AmountRow{0, 9, {"28,672", ""}, {}}, AmountRow{0, 9, {"30,000", "5"}, 5},
                      AmountRow{0, 9, {"28671.1", ""}, {}}, AmountRow{0, 9, {"2.5"}, 2},
                      AmountRow{0, 9, {"3.5"}, 4}, AmountRow{0, 9, {" 1,000 "}, 1000},
                      AmountRow{0, 9, {"0"}, 0}, AmountRow{0xFF, 0xFF, {"255"}, 255},
                      // Answers that are not a number the field can hold are asked again.
                      AmountRow{0, 9, {"12abc", ""}, {}}, AmountRow{0, 9, {",,,", ""}, {}},
                      AmountRow{0, 9, {"-5", ""}, {}}, AmountRow{0, 9, {"   ", "abc", "7"}, 7},
                      AmountRow{0, 9, {""}, {}}));

TEST_F(PromptTest, AmountDefaultIsTheUnsignedValueReadAgainAtEveryShowing) {
    constexpr std::size_t hiAt = 11, loAt = 10;
    SetByte(editor.files.ExeImage, hiAt, 0x12);
    SetByte(editor.files.ExeImage, loAt, 0x34);
    dialogs.onShow = [&](std::size_t n) {
        if (n == 0) {
            SetByte(editor.files.ExeImage, hiAt, 0x80);
            SetByte(editor.files.ExeImage, loAt, 0x00);
        }
    };
    // One above the limit brings the second box, and the empty answer then cancels it.
    Answer({"28,672", ""});
    ChangeFacilityAmount(editor, dialogs, hiAt, loAt);
    // 0x1234 before the first showing; 0x8000, read as unsigned, at the second.
    EXPECT_EQ(Defaults(), (QStringList{QStringLiteral("4660"), QStringLiteral("32768")}));
    ExpectNoSnapshot();
}

TEST_F(PromptTest, AmountWritesThePositionsAsNamedWhateverTheirOrder) {
    const QByteArray before = editor.files.ExeImage;
    Answer({"1,234"});
    ChangeStoresAmount(editor, dialogs, 2, 3); // high byte at the lower offset
    // 1234 is 4 * 256 + 210, so the high byte 4 goes to offset 2 and the low byte 210 to offset 3.
    // A prompt that sorted its offsets would swap them.
    EXPECT_EQ(Byte(editor.files.ExeImage, 2), 4);
    EXPECT_EQ(Byte(editor.files.ExeImage, 3), 210);
    ExpectOneSnapshotOf(FileId::Exe, before);
}

// Rows are matched to kUnitFields by position, so a field inserted or moved in the table needs the
// same change here.
TEST(UnitLayout, FieldTableAndOffsets) {
    const struct {
        const char* control;
        std::size_t offset;
        int limit;
        QStringView prompt;
    } rows[] = {
        {"cmdTU", 4, 255, kPrompt255},        {"cmdHealth", 5, 255, kPrompt255},
        {"cmdEnrg", 6, 255, kPrompt255},      {"cmdReac", 7, 255, kPrompt255},
        {"cmdStr", 8, 100, kPrompt100},       {"cmdFirA", 9, 100, kPrompt100},
        {"cmdThrA", 10, 100, kPrompt100},     {"cmdFrA", 12, 255, kPrompt255},
        {"cmdLefA", 13, 255, kPrompt255},     {"cmdRigA", 14, 255, kPrompt255},
        {"cmdReaA", 15, 255, kPrompt255},     {"cmdUndA", 16, 255, kPrompt255},
        {"cmdPsiSk", 28, 100, kPrompt100},    {"cmdPsiSt", 29, 100, kPrompt100},
        {"cmdBrav", 30, 110, kPromptBravery},
    };
    // Fatal on purpose of the loop below, which indexes rows by the size of kUnitFields and would
    // read past the end if the sizes differed.
    ASSERT_EQ(std::size(rows), kUnitFields.size());
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        const ValueField& f = kUnitFields[i];
        SCOPED_TRACE(rows[i].control);
        EXPECT_EQ(f.control, QLatin1String(rows[i].control));
        EXPECT_EQ(f.image, FileId::Exe);
        EXPECT_EQ(f.offset, rows[i].offset);
        EXPECT_EQ(f.limit, rows[i].limit);
        EXPECT_EQ(f.prompt, rows[i].prompt);
        // Bravery, at offset 30, is the one field whose shown number is not the stored byte.
        EXPECT_EQ(f.conversion != nullptr, f.offset == 30);
        // An offset at or beyond the record length would write into the next unit's record.
        EXPECT_LT(f.offset, kUnitRecordLength);
    }

    // The last unit's bravery is the highest byte the tab writes, inside region D.
    const struct {
        ReleaseId version;
        std::size_t table;
    } releases[] = {{1, 480144}, {2, 397732}, {4, 379728}};
    for (const auto& r : releases) {
        SCOPED_TRACE(r.version);
        EXPECT_EQ(UnitRecordAt(r.version, 0) + 4, r.table + 4);
        // The second argument is a distance in bytes from the start of the table, not a unit
        // number, hence the multiplication by the record length.
        const std::size_t last = UnitRecordAt(r.version, (kUnitCount - 1) * kUnitRecordLength) + 30;
        // With records of 39 bytes the last unit starts at 32 * 39 = 1248, and adding 30 gives
        // 1278.
        EXPECT_EQ(last, r.table + 1278);
        EXPECT_LT(last, RegionOffset(r.version, Region::D) + RegionLength(Region::D));
        // The sixth unit starts 195 bytes into the table, and its flying byte lies 3 further on,
        // at 198. That byte comes before the first offset in the field table, so it is checked
        // separately.
        EXPECT_EQ(UnitRecordAt(r.version, 5 * kUnitRecordLength) + kUnitFlyingOffset,
                  r.table + 5 * 39 + 3);
    }
}

} // namespace
} // namespace orvex
