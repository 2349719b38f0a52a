// The release table: which executable lengths are accepted, where the four
// regions lie in each release, and where the data files are looked up.
#include "shared/core/ReleaseTable.h"
#include "editor/files/FileSet.h"
#include "shared/io/FileIo.h"
#include "tests/support/TempInstall.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

// Readable failure messages for paths.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

using namespace std::string_view_literals;

// In the order of the rows in ExeBlockTable, which HasOneRowPerRelease compares index by index.
constexpr std::array<ReleaseId, 3> kVersions{1, 2, 4};
// Sets the order of the offsets in a ReleaseCase: offsets[i] belongs to kRegions[i]. Reordering
// one means reordering the other.
constexpr std::array<Region, 4> kRegions{Region::A, Region::B, Region::C, Region::D};

// ---------------------------------------------------------------------------
// Recognition from the length alone.

struct LengthCase {
    std::size_t length;
    // No value means that a file of this length is refused.
    std::optional<ReleaseId> expected;
};

// Shows the length when a row fails; GoogleTest finds the function through the namespace of
// LengthCase.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "length " << c.length;
}

class ReleaseFromLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ReleaseFromLengthTest, RecognisesOnlyTheExactLength) {
    const LengthCase& c = GetParam();
    // Compares two optionals, so a release found where none is expected fails just as a wrong
    // release does.
    EXPECT_EQ(ReleaseFromLength(c.length), c.expected) << "length " << c.length;
}

// The three lengths are 495616, 415271 and 382957 in decimal. 481431, 399019 and 381015 are where
// region D ends in releases 1, 2 and 4: a file cut off there would still hold all four regions,
// yet its length is refused. The last row is the largest value the type can hold.
INSTANTIATE_TEST_SUITE_P(Lengths, ReleaseFromLengthTest,
                         ::testing::Values(
                             // Each release at its exact length and one byte either side.
                             LengthCase{0x79000 - 1, std::nullopt}, LengthCase{0x79000, 1},
                             LengthCase{0x79000 + 1, std::nullopt},
                             LengthCase{0x65627 - 1, std::nullopt}, LengthCase{0x65627, 2},
                             LengthCase{0x65627 + 1, std::nullopt},
                             LengthCase{0x5D7ED - 1, std::nullopt}, LengthCase{0x5D7ED, 4},
                             LengthCase{0x5D7ED + 1, std::nullopt},
                             // Nothing else is a release, however close to a region's end.
                             LengthCase{0, std::nullopt}, LengthCase{1, std::nullopt},
                             LengthCase{481431, std::nullopt}, LengthCase{399019, std::nullopt},
                             LengthCase{381015, std::nullopt},
                             LengthCase{static_cast<std::size_t>(-1), std::nullopt}));

// ---------------------------------------------------------------------------
// The release rows.

struct ReleaseCase {
    // One release as the tests expect it, written out as numbers so that nothing here is worked
    // out by the code under test.
    ReleaseId version;
    std::size_t exeLength;
    std::string_view text;
    std::array<std::size_t, 4> offsets; // A, B, C, D
    // The offset of D plus its length less one. For release 1 that is 0x75390 = 480144, and 480144
    // + 1287 - 1 = 481430.
    std::size_t lastByteOfD;
    std::array<Region, 4> order; // the regions by ascending offset
};

// No release's offsets follow from another's by one shift: from release 4 to release 2 regions A,
// B and C move by 0x4658, but D by 0x4654. The order changes too, as release 1 has C first and the
// others B.
const ReleaseCase kReleases[] = {
    {1,
     495616,
     "Version: Collector's Edition"sv,
     {0x6F1DE, 0x70640, 0x6E6E8, 0x75390},
     481430,
     {Region::C, Region::A, Region::B, Region::D}},
    {2,
     415271,
     "Version: DOS version 1.2"sv,
     {0x5FAD6, 0x5B5E0, 0x5EFF0, 0x611A4},
     399018,
     {Region::B, Region::C, Region::A, Region::D}},
    {4,
     382957,
     "Version: DOS version 1.4"sv,
     {0x5B47E, 0x56F88, 0x5A998, 0x5CB50},
     381014,
     {Region::B, Region::C, Region::A, Region::D}},
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << "release " << c.version;
}

class ReleaseRowTest : public ::testing::TestWithParam<ReleaseCase> {};

// The length is checked both ways, from release to length and back, so the two lookups cannot
// drift apart.
TEST_P(ReleaseRowTest, LengthAndTextAreExact) {
    const ReleaseCase& c = GetParam();
    EXPECT_EQ(ExeLength(c.version), c.exeLength);
    EXPECT_EQ(ReleaseFromLength(c.exeLength), c.version);
    EXPECT_EQ(ReleaseText(c.version), c.text);
}

TEST_P(ReleaseRowTest, RegionOffsetsAreTheReleasesOwn) {
    const ReleaseCase& c = GetParam();
    // Goes through RegionOffset first and the raw table afterwards, as callers may use either.
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        EXPECT_EQ(RegionOffset(c.version, kRegions[i]), c.offsets[i]) << "region " << i;
    }
    // The table that both programs share holds the same row.
    const auto row = std::find_if(ExeBlockTable.begin(), ExeBlockTable.end(),
                                  [&](const ReleaseRow& r) { return r.version == c.version; });
    // Has to end the test if the release has no row, since the lines below read through the
    // iterator.
    ASSERT_NE(row, ExeBlockTable.end());
    EXPECT_EQ(row->regionOffsets, c.offsets);
    EXPECT_EQ(row->exeLength, c.exeLength);
    EXPECT_EQ(row->label, c.text);
}

TEST_P(ReleaseRowTest, RegionsLieInsideTheExecutableInOrderWithoutOverlap) {
    const ReleaseCase& c = GetParam();
    // Sorted by the offsets the code returns and only then compared with the expected order, so
    // the overlap check below walks the regions as they really lie.
    std::array<Region, 4> byOffset = kRegions;
    std::sort(byOffset.begin(), byOffset.end(), [&](Region a, Region b) {
        return RegionOffset(c.version, a) < RegionOffset(c.version, b);
    });
    EXPECT_EQ(byOffset, c.order);

    for (std::size_t i = 0; i < byOffset.size(); ++i) {
        const std::size_t begin = RegionOffset(c.version, byOffset[i]);
        // One past the region's last byte, so a region may end exactly where the next begins. In
        // release 1, C ends at 0x6E6E8 + 2760 = 0x6F1B0, which is 46 bytes before A at 0x6F1DE.
        const std::size_t end = begin + RegionLength(byOffset[i]);
        EXPECT_LE(end, ExeLength(c.version)) << "region " << static_cast<int>(byOffset[i]);
        // The last region has no neighbour; the check against the executable's length above is its
        // only upper bound.
        if (i + 1 < byOffset.size()) {
            EXPECT_LE(end, RegionOffset(c.version, byOffset[i + 1]))
                << "region " << static_cast<int>(byOffset[i]) << " overlaps the next";
        }
    }
    // The byte after region D is the first that no region covers.
    EXPECT_EQ(RegionOffset(c.version, Region::D) + RegionLength(Region::D) - 1, c.lastByteOfD);
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseRowTest, ::testing::ValuesIn(kReleases),
                         [](const auto& info) {
                             // Names the tests Release1, Release2 and Release4; by default they
                             // would carry the row's index, and index 2 would stand for release 4.
                             return "Release" + std::to_string(info.param.version);
                         });

// The lengths come to 266, 272, 2760 and 1287 bytes. RegionLength takes no release, and this is
// what lets a block taken from one release fit into another.
TEST(ReleaseTable, RegionLengthsAreTheTablesTheyHold) {
    EXPECT_EQ(RegionLength(Region::A), 72u + 194u);       // base layout, starting stores
    EXPECT_EQ(RegionLength(Region::B), 17u * 16u);        // facility records
    EXPECT_EQ(RegionLength(Region::C), 120u * (12 + 11)); // last names, first names
    EXPECT_EQ(RegionLength(Region::D), 33u * 39u);        // unit records
}

TEST(ReleaseTable, HasOneRowPerRelease) {
    // Has to hold before the loop, which indexes ExeBlockTable by the positions in kVersions.
    ASSERT_EQ(ExeBlockTable.size(), kVersions.size());
    for (std::size_t i = 0; i < kVersions.size(); ++i) {
        EXPECT_EQ(ExeBlockTable[i].version, kVersions[i]);
    }
}

// ---------------------------------------------------------------------------
// The game folder and the data files' paths.

TEST(GameFolder, KeepsTheParentStepLiterallyForTheDosReleases) {
    // These are checks on text alone, and the folder need not exist. The ".." is not folded into
    // /games/orvex, because if exe were a symbolic link, folding the text and following the step
    // on disk could lead to different places.
    const QString exeFolder = QStringLiteral("/games/orvex/exe");
    EXPECT_EQ(MakeGameFolder(exeFolder, 1), exeFolder);
    EXPECT_EQ(MakeGameFolder(exeFolder, 2), QStringLiteral("/games/orvex/exe/.."));
    EXPECT_EQ(MakeGameFolder(exeFolder, 4), QStringLiteral("/games/orvex/exe/.."));
    EXPECT_EQ(DataFilePath(QStringLiteral("/games/orvex/exe/.."), QStringLiteral("obdata.dat")),
              QStringLiteral("/games/orvex/exe/../geodata/obdata.dat"));
}

// From the chosen executable to the data files on disk, for every release and
// for installations whose names are upper or lower case.
TEST(GameFolder, LeadsFromTheExecutableToTheDataFilesOnDisk) {
    for (ReleaseId version : kVersions) {
        for (bool upper : {false, true}) {
            SCOPED_TRACE(testing::Message() << "release " << version << " upper " << upper);
            synth::Options options;
            options.version = version;
            // With upper case names the paths asked for below, which are in lower case, match no
            // file name exactly, so on a case-sensitive file system ResolveCase has to find the
            // real one.
            options.upperCase = upper;
            test::TempInstall install(options);
            ASSERT_TRUE(install.Ok());

            // path() drops the file name, which leaves the folder MakeGameFolder expects.
            const QString gameFolder = MakeGameFolder(QFileInfo(install.ExePath()).path(), version);
            for (const char* name : {"obdata.dat", "english.dat", "english2.dat"}) {
                const QString asked = DataFilePath(gameFolder, QString::fromLatin1(name));
                const QString onDisk = io::ResolveCase(asked);
                EXPECT_TRUE(QFileInfo(onDisk).isFile()) << onDisk.toStdString();
                // Where the installation says it put the file, for example OBDATA.DAT for an upper
                // case one, found without MakeGameFolder or DataFilePath.
                const QString expected = install.Geodata(upper ? QString::fromLatin1(name).toUpper()
                                                               : QString::fromLatin1(name));
                // The canonical form resolves the ".." that releases 2 and 4 leave in the path. It
                // is empty for a missing file, so two missing files would compare equal; the
                // isFile check above rules that out.
                EXPECT_EQ(QFileInfo(onDisk).canonicalFilePath(),
                          QFileInfo(expected).canonicalFilePath());
            }
        }
    }
}

} // namespace
} // namespace orvex
