// The string files: the start table, the strings and the rebuild of one
// string's edit, on small files written out byte by byte, on random bytes of
// every kind, and on a file of more strings than 16-bit line numbers hold.
#include "editor/records/StringFile.h"

#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <QList>

#include <cctype>
#include <ostream>

namespace orvex {
namespace {

// Built from a list of codes because a plain string literal would end at its first zero when
// turned into a QByteArray.
QByteArray Bytes(std::initializer_list<int> codes) {
    QByteArray out;
    for (int c : codes) {
        out.append(static_cast<char>(c));
    }
    return out;
}

// Copies each string out of the file without its closing zero, so that the result can be compared
// with a row's list as a whole.
std::vector<QByteArray> Lines(QByteArrayView file, const StringStarts& starts) {
    std::vector<QByteArray> out;
    for (std::size_t n = 0; n < StringCount(starts); ++n) {
        out.push_back(StringBytes(file, starts, n).toByteArray());
    }
    return out;
}

struct FileRow {
    const char* name;
    QByteArray file;
    // Holds one entry more than there are strings. The last is the offset after the last zero,
    // where bytes that belong to no string begin; without any zero the table is just {0}.
    StringStarts starts;
    std::vector<QByteArray> lines;
    // May equal the number of strings; the cut is then expected to give nothing.
    std::size_t edited; // the string replaced, from 0
    QByteArray text;
    QByteArray rebuilt; // empty: the file has no string to edit
};

void PrintTo(const FileRow& r, std::ostream* os) {
    *os << r.name;
}

class SmallFile : public ::testing::TestWithParam<FileRow> {};

// Takes a row through the whole path of an edit: read the starts, list the strings, cut one out,
// and join head, new text and tail again.
TEST_P(SmallFile, ListsItsStringsAndRebuildsOneEdit) {
    const FileRow& r = GetParam();
    const StringStarts starts = ReadStringStarts(r.file);
    EXPECT_EQ(starts, r.starts);
    EXPECT_EQ(Lines(r.file, starts), r.lines);
    const std::optional<StringCut> cut = CutString(r.file, starts, r.edited);
    // The row's empty rebuilt file says that no cut is expected, so the test ends below before it
    // reads one.
    ASSERT_EQ(cut.has_value(), !r.rebuilt.isEmpty());
    if (!cut) {
        return;
    }
    // Neither part keeps the old string's zero. For Hello, W with starts 0, 6, 8 and string 0 the
    // head is empty and the tail begins at 6, so the rebuild must add the zero after Bye itself.
    EXPECT_EQ(cut->StringHead, r.file.first(starts[r.edited]));
    EXPECT_EQ(cut->StringTail, r.file.sliced(starts[r.edited + 1]));
    EXPECT_EQ(RebuildStringFile(*cut, r.text), r.rebuilt);
}

// The texts are longer, shorter or empty in turn, so the tail has to move. In A, empty, B the
// second string runs from 2 to 3; putting xy there makes the file grow from 5 to 7 bytes.
INSTANTIATE_TEST_SUITE_P(
    Rows, SmallFile,
    ::testing::Values(
        FileRow{"AB",
                Bytes({0x41, 0, 0x42, 0}),
                {0, 2, 4},
                {"A", "B"},
                1,
                "C",
                Bytes({0x41, 0, 0x43, 0})},
        FileRow{"AB, line 2 emptied",
                Bytes({0x41, 0, 0x42, 0}),
                {0, 2, 4},
                {"A", "B"},
                1,
                "",
                Bytes({0x41, 0, 0})},
        FileRow{"empty then A",
                Bytes({0, 0x41, 0}),
                {0, 1, 3},
                {"", "A"},
                0,
                "Z",
                Bytes({0x5A, 0, 0x41, 0})},
        FileRow{"A, empty, B",
                Bytes({0x41, 0, 0, 0x42, 0}),
                {0, 2, 3, 5},
                {"A", "", "B"},
                1,
                "xy",
                Bytes({0x41, 0, 0x78, 0x79, 0, 0x42, 0})},
        FileRow{"bytes after the last zero stay",
                Bytes({0x41, 0, 0x42, 0x43}),
                {0, 2},
                {"A"},
                0,
                "X",
                Bytes({0x58, 0, 0x42, 0x43})},
        FileRow{"Hello W to Bye",
                Bytes({0x48, 0x65, 0x6C, 0x6C, 0x6F, 0, 0x57, 0}),
                {0, 6, 8},
                {"Hello", "W"},
                0,
                "Bye",
                Bytes({0x42, 0x79, 0x65, 0, 0x57, 0})},
        FileRow{"no zero lists nothing", "ABC", {0}, {}, 0, "X", {}},
        FileRow{"one byte, no zero", "A", {0}, {}, 0, "X", {}},
        FileRow{"one zero byte", Bytes({0}), {0, 1}, {""}, 0, "Q", Bytes({0x51, 0})},
        FileRow{"control bytes are string bytes",
                Bytes({0x0A, 0x0D, 0xFF, 0, 0xA0, 0}),
                {0, 4, 6},
                {Bytes({0x0A, 0x0D, 0xFF}), Bytes({0xA0})},
                1,
                Bytes({0x09, 0xAD}),
                Bytes({0x0A, 0x0D, 0xFF, 0, 0x09, 0xAD, 0})},
        FileRow{"a string past the last is none", Bytes({0x41, 0}), {0, 2}, {"A"}, 1, "X", {}}),
    [](const ::testing::TestParamInfo<FileRow>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "empty then A"
        // becomes empty_then_A. Two rows must not end up with the same name.
        std::string n = info.param.name;
        for (char& c : n) {
            // isalnum is undefined for negative values other than EOF, which a signed char could
            // hand it, hence the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return n;
    });

TEST(StringFile, TextWithAZeroIsNotRebuilt) {
    // A zero in the text would split the string in two and raise the number of every string after
    // it. The length 3 is given because the literal would otherwise be read only up to its zero.
    const StringCut cut{"A", "B"};
    EXPECT_FALSE(RebuildStringFile(cut, QByteArrayView("x\0y", 3)));
    EXPECT_EQ(RebuildStringFile(cut, "xy"), QByteArray("Axy\0B", 5));
}

TEST(StringFile, EmptyFileAndForeignTablesStayInBounds) {
    // Even an empty file has the start 0, so starts.back() is there to use. A table without
    // entries must count as 0 strings, where size less one would wrap round to a huge number.
    EXPECT_EQ(ReadStringStarts({}), StringStarts{0});
    EXPECT_EQ(StringCount({}), 0u);
    EXPECT_TRUE(StringBytes("A\0", StringStarts{}, 0).isEmpty());
    // A table that is not the file's never reaches outside it.
    const StringStarts foreign{0, 5, 9};
    // By this table string 0 would reach up to offset 5 in a file of 3 bytes; it reads as empty
    // instead, and string 1 cannot be cut at all.
    EXPECT_TRUE(StringBytes(QByteArrayView("AB\0", 3), foreign, 0).isEmpty());
    EXPECT_FALSE(CutString(QByteArrayView("AB\0", 3), foreign, 1));
}

// Every kind of byte, zeros in runs or none at all: the table marks each zero,
// the strings and zeros and the unlisted end make the file again, and each
// string rebuilt unchanged gives the file byte for byte.
TEST(StringFile, RandomFilesComeBackWhole) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // Lengths run from 0 to 96, and seeds 97, 194 and 291 give an empty file.
        QByteArray file = synth::RandomBytes(qsizetype(seed % 97), seed);
        for (qsizetype i = 0; i < file.size(); ++i) {
            // The divisor runs from 1 to 7 with the seed. With 1, as for seed 7, every byte
            // becomes zero and the strings are all empty; with 7, about one byte in seven does.
            if ((static_cast<unsigned char>(file[i]) % (1 + seed % 7)) == 0) {
                file[i] = '\0';
            }
        }
        const StringStarts starts = ReadStringStarts(file);
        ASSERT_EQ(qsizetype(StringCount(starts)), file.count('\0')) << seed;
        QByteArray joined;
        for (std::size_t n = 0; n < StringCount(starts); ++n) {
            EXPECT_EQ(file.at(starts[n + 1] - 1), '\0');
            joined += StringBytes(file, starts, n).toByteArray();
            joined += '\0';
        }
        // Adds the bytes after the last zero, or nothing if the file ends in one. With no zero at
        // all this is the whole file.
        joined += file.sliced(starts.back());
        ASSERT_EQ(joined, file) << seed;
        for (std::size_t n = 0; n < StringCount(starts); ++n) {
            const auto cut = CutString(file, starts, n);
            // Ends the test on failure, since the next line reads through the cut.
            ASSERT_TRUE(cut);
            EXPECT_EQ(RebuildStringFile(*cut, StringBytes(file, starts, n)), file)
                << seed << " string " << n;
        }
    }
}

TEST(StringFile, StringFiftyThousandOfMoreThanSixteenBitsOfStrings) {
    // 70000 is more than the 65535 that 16 bits hold, and the added end without a zero must not
    // count as a string.
    const QByteArray file = synth::MakeStringFile(70000, 5) + "tail";
    const StringStarts starts = ReadStringStarts(file);
    ASSERT_EQ(StringCount(starts), 70000u);
    // Already too large for a signed 16-bit number, whose limit is 32767.
    const std::size_t n = 49999; // line 50,000
    const auto cut = CutString(file, starts, n);
    ASSERT_TRUE(cut);
    const QByteArray rebuilt = *RebuildStringFile(*cut, "Changed");
    const StringStarts after = ReadStringStarts(rebuilt);
    ASSERT_EQ(StringCount(after), 70000u);
    // The first, the last and both neighbours of the edited string. Index 69999 cut to 16 bits
    // would be 4463 and so name another string.
    for (std::size_t k : {std::size_t(0), n - 1, n + 1, std::size_t(69999)}) {
        EXPECT_EQ(StringBytes(rebuilt, after, k), StringBytes(file, starts, k)) << k;
    }
    EXPECT_EQ(StringBytes(rebuilt, after, n), QByteArrayView("Changed"));
    EXPECT_TRUE(rebuilt.endsWith("tail"));
    // The 7 is the length of Changed. The closing zero is replaced by another, so it does not
    // alter the size.
    EXPECT_EQ(rebuilt.size(), file.size() - StringBytes(file, starts, n).size() + 7);
}

} // namespace
} // namespace orvex
