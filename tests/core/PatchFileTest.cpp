// The patch format on memory: where building puts each byte, what cutting
// gives back and what it refuses, and where a string file holds a byte.
#include "shared/core/PatchFile.h"
#include "tests/support/KnownOffsets.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvex {
namespace {

// The two iterators pick the range constructor, so zeros are copied like any other byte and bytes
// above 0x7F arrive as 128 to 255.
Bytes B(const QByteArray& a) {
    return {a.begin(), a.end()};
}
// Takes ints so that a row can mix character literals with FF. The cast keeps the low eight bits:
// 'A' becomes 0x41 and FF becomes 255.
Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}
// The first argument is taken by value and grown, so the caller's bytes stay as they were and the
// result of Head() can be passed straight in.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What BuildPatch reads. The executable has to be the one of the release in version; changing one
// without the other ends in ExeNotOfRelease.
struct Source {
    ReleaseId version;
    Bytes exe, obdata, english, english2;
};

// The seed settles the executable and OBDATA.DAT. The string files come from the caller, since the
// separator rules turn on their exact bytes.
Source MakeSource(ReleaseId version, Bytes english, Bytes english2, std::uint32_t seed = 3) {
    return {version, B(synth::MakeExe(version, seed)), B(synth::MakeObData(seed)),
            std::move(english), std::move(english2)};
}

// Hands the refusal on unchecked. A refused build has empty bytes, so a caller must look at the
// refusal before it indexes them.
BuiltPatch Build(const Source& s) {
    return BuildPatch(s.exe, s.version, s.obdata, s.english, s.english2);
}

// The bytes of a patch before ENGLISH.DAT: 0x01, four blocks, OBDATA.DAT.
Bytes Head() {
    // An empty string file is refused, so both get one byte here. The resize below drops them
    // again together with the separator, which leaves room for a row's own tail.
    const Source s = MakeSource(1, B({'A'}), B({'B'}));
    Bytes patch = Build(s).bytes;
    patch.resize(kPatchEnglishAt);
    return patch;
}

const int FF = 0xFF;

// ---------------------------------------------------------------------------

TEST(PatchFile, OneByteInEachStringFileGivesTheShortestPatchWithEveryByteInPlace) {
    for (int v : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "release " << v);
        const test::KnownRelease& k = test::Known(v);
        const Source s = MakeSource(static_cast<ReleaseId>(v), B({'E'}), B({'F'}));
        const BuiltPatch built = Build(s);
        // This has to end the test on failure: a refused build has no bytes, and the indexing
        // below would run past the end.
        ASSERT_EQ(built.refusal, BuildRefusal::None);
        const Bytes& p = built.bytes;
        // 1 leading byte + 4585 bytes of blocks + 4320 of OBDATA.DAT + 1 + 3 separator bytes + 1 =
        // 8911.
        ASSERT_EQ(p.size(), 8911u);
        EXPECT_EQ(p[0], 0x01);
        // Blocks A, B, C, D from the release's own offsets, written out here.
        const struct {
            // Running sums of the lengths: 1 + 266 = 267, 267 + 272 = 539, 539 + 2760 = 3299. The
            // blocks lie in the order A to D in the patch, whatever their order in the executable.
            std::size_t patchAt;
            qsizetype exeAt;
            std::size_t length;
        } blocks[] = {{1, k.baseAt, 266},
                      {267, k.facilitiesAt, 272},
                      {539, k.namesAt, 2760},
                      {3299, k.unitsAt, 1287}};
        for (const auto& b : blocks) {
            for (std::size_t i = 0; i < b.length; ++i) {
                // ASSERT ends the test at the first wrong byte, as a block taken from a wrong
                // offset would otherwise report hundreds of them.
                ASSERT_EQ(p[b.patchAt + i], s.exe[static_cast<std::size_t>(b.exeAt) + i])
                    << "patch offset " << b.patchAt + i;
            }
        }
        // The last byte of block D: 3299 + 1286 = 4585, right before OBDATA.DAT, which fills 4586
        // up to 8905.
        EXPECT_EQ(p[4585], s.exe[static_cast<std::size_t>(k.unitsAt) + 1286]);
        EXPECT_EQ(Bytes(p.begin() + 4586, p.begin() + 8906), s.obdata);
        EXPECT_EQ(p[8906], 'E');
        // Three 0xFF bytes part the string files. No length is stored, so cutting has to find the
        // end of ENGLISH.DAT by these bytes alone.
        EXPECT_EQ(p[8907], 0xFF);
        EXPECT_EQ(p[8908], 0xFF);
        EXPECT_EQ(p[8909], 0xFF);
        EXPECT_EQ(p[8910], 'F');
    }
}

TEST(PatchFile, BuildRefusesWhatTheFormatCannotCarry) {
    // Cutting stops counting at the third 0xFF and takes the rest of the patch as ENGLISH2.DAT,
    // which is why that file may hold the byte and ENGLISH.DAT may not.
    const Source good = MakeSource(2, B({'a', 0, 'b', 0}), B({'c', 0xFF, 0}));
    ASSERT_EQ(Build(good).refusal, BuildRefusal::None) << "0xFF in ENGLISH2.DAT is carried";
    const struct {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*spoil)(Source&);
        BuildRefusal expected;
    } rows[] = {
        {"executable one byte long", [](Source& s) { s.exe.push_back(0); },
         BuildRefusal::ExeNotOfRelease},
        {"executable of another release", [](Source& s) { s.version = 4; },
         BuildRefusal::ExeNotOfRelease},
        {"OBDATA.DAT of 4319 bytes", [](Source& s) { s.obdata.pop_back(); },
         BuildRefusal::ObDataLength},
        {"empty ENGLISH.DAT", [](Source& s) { s.english.clear(); }, BuildRefusal::EmptyStringFile},
        {"empty ENGLISH2.DAT", [](Source& s) { s.english2.clear(); },
         BuildRefusal::EmptyStringFile},
        {"0xFF in ENGLISH.DAT",
         [](Source& s) {
             // Here the 0xFF forms a string of its own, in the next row it follows the last zero.
             // Both are refused, so a check that walks only the finished strings would not do.
             s.english = B({'a', 0, 0xFF, 0});
         },
         BuildRefusal::CodeFFInEnglish},
        {"0xFF after ENGLISH.DAT's last string", [](Source& s) { s.english.push_back(0xFF); },
         BuildRefusal::CodeFFInEnglish},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh copy for each row, so that one row's damage does not carry over and cause the
        // next row's refusal.
        Source s = good;
        row.spoil(s);
        const BuiltPatch built = Build(s);
        EXPECT_EQ(built.refusal, row.expected);
        EXPECT_TRUE(built.bytes.empty());
    }
}

// A patch cut back gives what was built, for every release, and its blocks
// put into another release's executable land at that release's offsets and
// change nothing else.
TEST(PatchFile, CutGivesBackWhatWasBuiltAndBlocksMoveBetweenReleases) {
    for (int from : {1, 2, 4}) {
        // The string files must be free of 0xFF for the build to accept them. Using the release
        // number as seed gives each source release other block contents.
        const Source s =
            MakeSource(static_cast<ReleaseId>(from), B(synth::MakeStringFile(300, 9)),
                       B(synth::MakeStringFile(5, 10)), static_cast<std::uint32_t>(from));
        // The build's refusal needs no check of its own: it would leave empty bytes, which
        // CutPatch refuses, and the next line would fail.
        const CutPatchResult cut = CutPatch(Build(s).bytes);
        ASSERT_TRUE(cut.images.has_value()) << "release " << from;
        // Put together from the sources and not from the patch, so a fault that building and
        // cutting share would still show.
        const PatchImages expected{*TakeBlocks(s.exe, s.version), s.obdata, s.english, s.english2};
        EXPECT_TRUE(*cut.images == expected) << "release " << from;

        for (int to : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "release " << from << " to " << to);
            // Seed 77 is none of the source seeds 1, 2 and 4, so the target holds other bytes, and
            // a PutBlocks that wrote nothing would be noticed.
            const Bytes before = B(synth::MakeExe(static_cast<ReleaseId>(to), 77));
            Bytes exe = before;
            ASSERT_TRUE(PutBlocks(exe, static_cast<ReleaseId>(to), cut.images->blocks));
            const test::KnownRelease& k = test::Known(to);
            const struct {
                qsizetype at;
                std::size_t length;
                // Used as an index into the blocks below, which relies on A to D having the values
                // 0 to 3.
                Region region;
            } regions[] = {{k.baseAt, 266, Region::A},
                           {k.facilitiesAt, 272, Region::B},
                           {k.namesAt, 2760, Region::C},
                           {k.unitsAt, 1287, Region::D}};
            Bytes outside = exe;
            Bytes outsideBefore = before;
            for (const auto& r : regions) {
                const auto at = static_cast<std::size_t>(r.at);
                EXPECT_EQ(Bytes(exe.begin() + at, exe.begin() + at + r.length),
                          expected.blocks[static_cast<std::size_t>(r.region)]);
                // The same ranges are zeroed in both copies, so whatever still differs afterwards
                // was changed outside the four regions.
                std::fill_n(outside.begin() + at, r.length, 0);
                std::fill_n(outsideBefore.begin() + at, r.length, 0);
            }
            EXPECT_TRUE(outside == outsideBefore) << "a byte outside the regions changed";
        }
    }
}

TEST(PatchFile, PutBlocksRefusesAnotherLengthAndChangesNothing) {
    const ExeBlocks blocks = *TakeBlocks(B(synth::MakeExe(1, 1)), 1);
    Bytes shortExe = B(synth::MakeExe(4, 2));
    shortExe.pop_back();
    const Bytes before = shortExe;
    EXPECT_FALSE(PutBlocks(shortExe, 4, blocks));
    EXPECT_EQ(shortExe, before);
    EXPECT_FALSE(TakeBlocks(shortExe, 4).has_value());
    ExeBlocks wrong = blocks;
    // Block C becomes 2759 bytes long while A and B stay right. Lengths must therefore be checked
    // before the first copy, or A and B would already be written when C is refused.
    wrong[2].pop_back();
    Bytes exe = B(synth::MakeExe(4, 2));
    const Bytes exeBefore = exe;
    EXPECT_FALSE(PutBlocks(exe, 4, wrong));
    EXPECT_EQ(exe, exeBefore);
}

// ---------------------------------------------------------------------------
// Cutting by the counting rule: every refusal, and what an accepted patch
// gives, 0xFF bytes inside ENGLISH.DAT included.

struct CutRow {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    Bytes tail; // the bytes from offset 8906 on (or the whole file for short ones)
    bool wholeFile;
    CutRefusal refusal;
    // Read only if refusal is None; the refusing rows leave them empty.
    Bytes english, english2;
};

// Without this GoogleTest would print the row's contents itself; the name is enough to find it.
void PrintTo(const CutRow& row, std::ostream* os) {
    *os << row.name;
}

class CutPatchTest : public ::testing::TestWithParam<CutRow> {};

TEST_P(CutPatchTest, FollowsTheCountingRule) {
    const CutRow& row = GetParam();
    // Rows with wholeFile set skip the head, because a tail can only make a patch longer and never
    // shorter than 8906 bytes.
    const Bytes patch = row.wholeFile ? row.tail : Cat(Head(), row.tail);
    const CutPatchResult cut = CutPatch(patch);
    EXPECT_EQ(cut.refusal, row.refusal);
    if (row.refusal != CutRefusal::None) {
        EXPECT_FALSE(cut.images.has_value());
        return;
    }
    ASSERT_TRUE(cut.images.has_value());
    EXPECT_EQ(cut.images->english, row.english);
    EXPECT_EQ(cut.images->english2, row.english2);
    EXPECT_EQ(cut.images->obdata, Bytes(patch.begin() + 4586, patch.begin() + 8906));
    EXPECT_EQ(cut.images->blocks[3].back(), patch[4585]);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CutPatchTest,
    ::testing::Values(
        CutRow{"Empty", {}, true, CutRefusal::TooShort, {}, {}},
        CutRow{"ShorterThanObData", Bytes(8905, 0x20), true, CutRefusal::TooShort, {}, {}},
        CutRow{"NothingAfterObData", {}, false, CutRefusal::NoSeparator, {}, {}},
        CutRow{"Of8910Bytes", B({'A', FF, FF, FF}), false, CutRefusal::EmptyEnglish2, {}, {}},
        CutRow{"NoThirdFF", B({'A', FF, FF, 'B', 'C'}), false, CutRefusal::NoSeparator, {}, {}},
        CutRow{"EOf0", B({FF, FF, FF, 'B'}), false, CutRefusal::EmptyEnglish, {}, {}},
        CutRow{"E2Of0", B({'A', 'B', FF, FF, FF}), false, CutRefusal::EmptyEnglish2, {}, {}},
        CutRow{"Shortest", B({'A', FF, FF, FF, 'B'}), false, CutRefusal::None, B({'A'}), B({'B'})},
        CutRow{"English2MayHoldFF", B({'A', 0, FF, FF, FF, FF, 'B', 0}), false, CutRefusal::None,
               B({'A', 0}), B({FF, 'B', 0})},
        // 0xFF inside ENGLISH.DAT: each one makes it a byte shorter and its
        // bytes end up at the front of ENGLISH2.DAT, or are lost.
        CutRow{"OneFFInEnglishShortensIt", B({'a', FF, 'b', FF, FF, FF, 'c'}), false,
               CutRefusal::None, B({'a', FF}), B({FF, 'c'})},
        CutRow{"ThirdFFInsideEnglish", B({'a', FF, 'b', FF, FF, 'c', FF, FF, FF, 'd'}), false,
               CutRefusal::None, B({'a', FF}), B({'c', FF, FF, FF, 'd'})}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

TEST(FindStringHolding, NamesTheFirstStringWithTheCode) {
    // A spot holds the string's number from 1, whether a zero ends it, its start and its length
    // without that zero. In A 0 B FF C 0 FF 0 string 2 starts at 2 and is 3 long; the later 0xFF
    // is not reported.
    const struct {
        const char* name;
        Bytes file;
        std::optional<StringSpot> expected;
    } rows[] = {
        {"none", B({'A', 0, 'B', 0}), std::nullopt},
        {"first string", B({FF, 0, 'B', FF, 0}), StringSpot{1, true, 0, 1}},
        {"second string", B({'A', 0, 'B', FF, 'C', 0, FF, 0}), StringSpot{2, true, 2, 3}},
        {"after an empty string", B({0, 0, 'x', FF, 0}), StringSpot{3, true, 2, 2}},
        {"after the last string", B({'A', 0, 'B', FF}), StringSpot{2, false, 2, 2}},
        {"no string at all", B({FF}), StringSpot{1, false, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<StringSpot> spot = FindStringHolding(row.file, 0xFF);
        // Once both sides agree, the check on spot below also covers reading row.expected.
        ASSERT_EQ(spot.has_value(), row.expected.has_value());
        if (spot) {
            EXPECT_EQ(spot->number, row.expected->number);
            EXPECT_EQ(spot->inString, row.expected->inString);
            EXPECT_EQ(spot->start, row.expected->start);
            EXPECT_EQ(spot->length, row.expected->length);
        }
    }
}

} // namespace
} // namespace orvex
