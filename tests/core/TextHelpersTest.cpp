// The two text helpers and the rule by which game bytes are shown as text and
// typed text goes back to bytes.
#include "editor/files/TextHelpers.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

// Readable failure messages and test names: printable ASCII as itself, every
// other character as its code point, bytes in hex.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"';
    for (QChar ch : s) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F && ch != u'\\' && ch != u'"') {
            *os << static_cast<char>(ch.unicode());
        } else {
            *os << "\\u" << QString::number(ch.unicode(), 16).rightJustified(4, u'0').toStdString();
        }
    }
    *os << '"';
}
static void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '[' << b.toHex(' ').toStdString() << ']';
}

namespace orvex {
namespace {

// A lone high surrogate: half of a character, never a character of the set.
constexpr char16_t kLoneSurrogate[] = {0xD800, 0};

// ---------------------------------------------------------------------------
// PadHex2

struct PadCase {
    const char16_t* in;
    const char16_t* out;
};

void PrintTo(const PadCase& c, std::ostream* os) {
    PrintTo(QString::fromUtf16(c.in), os);
}

class PadHex2Test : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadHex2Test, PadsOnlyEmptyAndOneCharacterTexts) {
    const QString in = QString::fromUtf16(GetParam().in);
    const QString original = in;
    EXPECT_EQ(PadHex2(in), QString::fromUtf16(GetParam().out));
    EXPECT_EQ(in, original);
}

INSTANTIATE_TEST_SUITE_P(Texts, PadHex2Test,
                         ::testing::Values(PadCase{u"", u"00"}, PadCase{u"7", u"07"},
                                           PadCase{u"A", u"0A"}, PadCase{u"a", u"0a"},
                                           PadCase{u"FF", u"FF"}, PadCase{u"100", u"100"},
                                           PadCase{u"G", u"0G"}, PadCase{u" ", u"0 "}));

// The views pass HexOfByte to PadHex2; together they must give two upper-case
// digits for every byte.
TEST(PadHex2, OfHexOfByteIsTwoUpperCaseDigitsForEveryByte) {
    for (unsigned v = 0; v <= 255; ++v) {
        EXPECT_EQ(PadHex2(HexOfByte(static_cast<std::uint8_t>(v))), QString::asprintf("%02X", v))
            << "byte " << v;
    }
}

// ---------------------------------------------------------------------------
// GetCharCode and the 8-bit set

struct CodeCase {
    const char16_t* text;
    int length; // in UTF-16 units; lets a row hold a NUL
    std::int16_t code;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    PrintTo(QString::fromUtf16(c.text, c.length), os);
}

class GetCharCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(GetCharCodeTest, GivesTheCodeOfOneCharacterOfTheSetElseZero) {
    const QString text = QString::fromUtf16(GetParam().text, GetParam().length);
    EXPECT_EQ(GetCharCode(text), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GetCharCodeTest,
    ::testing::Values(
        CodeCase{u"A", 1, 65}, CodeCase{u"a", 1, 97}, CodeCase{u"", 0, 0}, CodeCase{u"AB", 2, 0},
        CodeCase{u"\0", 1, 0}, CodeCase{u"\n", 1, 10}, CodeCase{u"\u007F", 1, 127},
        // Windows-1252 above 0x7F, its unassigned codes as the C1 controls.
        CodeCase{u"\u20AC", 1, 128}, CodeCase{u"\u0081", 1, 129}, CodeCase{u"\u201A", 1, 130},
        CodeCase{u"\u0160", 1, 138}, CodeCase{u"\u0161", 1, 154}, CodeCase{u"\u008D", 1, 141},
        CodeCase{u"\u008F", 1, 143}, CodeCase{u"\u0090", 1, 144}, CodeCase{u"\u009D", 1, 157},
        CodeCase{u"\u0178", 1, 159}, CodeCase{u"\u00A0", 1, 160}, CodeCase{u"\u00E9", 1, 233},
        CodeCase{u"\u00FF", 1, 255},
        // Characters the set does not hold: Latin-1 controls that
        // Windows-1252 replaced, other scripts, a lone surrogate.
        CodeCase{u"\u0080", 1, 0}, CodeCase{u"\u0082", 1, 0}, CodeCase{u"\u009F", 1, 0},
        CodeCase{u"\u0100", 1, 0}, CodeCase{u"\u4E00", 1, 0}, CodeCase{kLoneSurrogate, 1, 0},
        // The display stand-ins are not characters of the set.
        CodeCase{u"\u240A", 1, 0},
        // Two characters never give the first one's code.
        CodeCase{u"\u20AC\u20AC", 2, 0}, CodeCase{u"\U0001F600", 2, 0}));

TEST(CharacterSet, EveryCodeRoundTripsThroughItsCharacter) {
    EXPECT_EQ(CharOfCode(0), QChar(u'\0'));
    for (unsigned b = 0; b <= 255; ++b) {
        const QChar ch = CharOfCode(static_cast<std::uint8_t>(b));
        EXPECT_EQ(GetCharCode(QString(ch)), static_cast<std::int16_t>(b)) << "code " << b;
        EXPECT_EQ(IsInSet(ch), b != 0) << "code " << b;
    }
}

TEST(CharacterSet, AsciiAndLatin1RangesAreTheirOwnCodes) {
    for (unsigned b = 1; b <= 255; ++b) {
        if (b >= 0x80 && b <= 0x9F) {
            continue;
        }
        EXPECT_EQ(CharOfCode(static_cast<std::uint8_t>(b)).unicode(), b) << "code " << b;
    }
}

// The set is Windows-1252 as the system's own converter knows it, the five
// unassigned codes included.
TEST(CharacterSet, IsWindows1252) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        GTEST_SKIP() << "this Qt has no Windows-1252 converter to compare with";
    }
    for (unsigned b = 1; b <= 255; ++b) {
        const char byte = static_cast<char>(b);
        const QString expected = decoder.decode(QByteArrayView(&byte, 1));
        EXPECT_EQ(QString(CharOfCode(static_cast<std::uint8_t>(b))), expected) << "code " << b;
    }
}

// Exactly 255 characters of the whole 16-bit range belong to the set, so no
// two codes share one and nothing else slips in.
TEST(CharacterSet, HoldsExactly255Characters) {
    int inSet = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const QChar ch(static_cast<char16_t>(u));
        if (IsInSet(ch)) {
            ++inSet;
            EXPECT_NE(GetCharCode(QString(ch)), 0) << "U+" << std::hex << u;
        } else {
            EXPECT_EQ(GetCharCode(QString(ch)), 0) << "U+" << std::hex << u;
        }
    }
    EXPECT_EQ(inSet, 255);
}

// ---------------------------------------------------------------------------
// Showing bytes and reading them back

bool IsInvisibleOrBreaking(QChar ch) {
    switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

TEST(Display, EveryNonZeroCodeShowsAsAVisibleCharacterOfItsOwn) {
    std::map<char16_t, unsigned> codeOfShown;
    for (unsigned b = 1; b <= 255; ++b) {
        const QByteArray byte(1, static_cast<char>(b));
        const QString shown = DisplayOfBytes(byte);
        ASSERT_EQ(shown.size(), 1) << "code " << b;
        EXPECT_EQ(shown, ToDisplay(QString(CharOfCode(static_cast<std::uint8_t>(b)))));

        const QChar ch = shown.at(0);
        EXPECT_FALSE(IsInvisibleOrBreaking(ch))
            << "code " << b << " shows as U+" << std::hex << unsigned{ch.unicode()};
        EXPECT_NE(ch, QChar(u'\0'));

        const auto [it, fresh] = codeOfShown.emplace(ch.unicode(), b);
        EXPECT_TRUE(fresh) << "codes " << it->second << " and " << b << " show alike";

        EXPECT_EQ(FromDisplay(shown), QString(CharOfCode(static_cast<std::uint8_t>(b))))
            << "code " << b;
        EXPECT_EQ(BytesOfDisplay(shown), byte) << "code " << b;
    }
}

// Characters with a glyph of their own are not replaced.
TEST(Display, VisibleCharactersShowAsThemselves) {
    const QString text = QStringLiteral(u"Ab 9~\u20AC\u0160\u00E9\u00FF\u2122");
    EXPECT_EQ(ToDisplay(text), text);
    EXPECT_EQ(FromDisplay(text), text);
}

TEST(Display, AllCodesInOneRunRoundTrip) {
    QByteArray run;
    for (unsigned b = 1; b <= 255; ++b) {
        run.append(static_cast<char>(b));
    }
    for (unsigned b = 255; b >= 1; --b) {
        run.append(static_cast<char>(b));
    }
    const QString shown = DisplayOfBytes(run);
    EXPECT_EQ(shown.size(), run.size()); // nothing dropped, escaped or split
    EXPECT_EQ(BytesOfDisplay(shown), run);
    EXPECT_EQ(BytesOfDisplay(ToDisplay(TextOfBytes(run))), run);
}

struct FieldCase {
    QByteArray bytes;
    QString text; // TextOfBytes
    qsizetype shownLength;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    PrintTo(c.bytes, os);
}

class DisplayOfBytesTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DisplayOfBytesTest, StopsAtTheFirstNul) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(TextOfBytes(c.bytes), c.text);
    const QString shown = DisplayOfBytes(c.bytes);
    EXPECT_EQ(shown.size(), c.shownLength);
    EXPECT_EQ(FromDisplay(shown), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DisplayOfBytesTest,
    ::testing::Values(FieldCase{QByteArray("AB\0\0", 4), QStringLiteral("AB"), 2},
                      FieldCase{QByteArray("\0AB", 3), QString(), 0},
                      FieldCase{QByteArray(), QString(), 0},
                      FieldCase{QByteArray("A\0B\0", 4), QStringLiteral("A"), 1},
                      FieldCase{QByteArray("A\nB\r", 4), QStringLiteral(u"A\nB\r"), 4},
                      FieldCase{QByteArray("\x80\xFF", 2), QStringLiteral(u"\u20AC\u00FF"), 2}));

// A fixed-width field is written back by asking for the character at every
// position; past the end of the text that is the empty text, giving 0x00.
TEST(Display, NameFieldWrittenBackIsPaddedWithZeroBytes) {
    const QByteArray field("AB\0\0", 4);
    const QString shown = DisplayOfBytes(field);
    ASSERT_EQ(shown, QStringLiteral("AB"));
    QByteArray written;
    for (qsizetype i = 0; i < field.size(); ++i) {
        written.append(static_cast<char>(GetCharCode(shown.mid(i, 1))));
    }
    EXPECT_EQ(written, field);
    EXPECT_EQ(BytesOfDisplay(shown), QByteArray("AB"));
}

TEST(Display, TypedTextGoesBackOneBytePerCharacter) {
    // A control typed as itself or as its stand-in gives the same byte.
    EXPECT_EQ(BytesOfDisplay(ToDisplay(QStringLiteral(u"A\nB"))), QByteArray("A\nB"));
    EXPECT_EQ(BytesOfDisplay(QStringLiteral(u"A\nB")), QByteArray("A\nB"));
    // A character outside the set becomes 0x00 in its place; nothing shifts.
    EXPECT_EQ(BytesOfDisplay(QStringLiteral(u"A\u4E00B")), QByteArray("A\0B", 3));
}

} // namespace
} // namespace orvex
