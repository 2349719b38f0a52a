// The General Stores without widgets: the 84 lines and the places they
// show, their texts (unsigned, the same in every release), and the stores
// that synthetic installations hold.
#include "editor/base/StoresLayout.h"

#include "tests/support/KnownOffsets.h"
#include "tools/SynthInstall.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <set>

// Stands outside orvex because GoogleTest looks for PrintTo in the namespace of the argument's
// type, and QString lives in the global one.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

// The slots that no line shows, written out here from the game's layout.
const std::set<std::size_t> kHidden{43, 44, 45, 46, 47, 48, 62, 63, 64, 76, 77, 78, 79, 82};

TEST(GeneralStoresLines, TellingRowsShowTheirPlaces) {
    const struct {
        std::size_t line;
        const char* label;
        qsizetype low, high; // offsets in the record; high -1 for a byte
    } rows[] = {
        {0, "Engineers - ", 0, -1},
        {1, "Scientists - ", 1, -1},
        {2, "Stingray Launchers - ", 2, 3},
        {5, "Fusion Ball Launchers - ", 8, 9},
        {10, "Cannon Rounds(x50) - ", 18, 19},
        {44, "Electro Flares - ", 86, 87},
        {45, "Heavy Plasma - ", 100, 101},
        {57, "Mind Probes - ", 124, 125},
        {58, "Sectoid Corpses - ", 132, 133},
        {68, "Cyberdisc Corpses - ", 152, 153},
        {69, "QEL Power Sources - ", 162, 163},
        {70, "QEL Navigations - ", 164, 165},
        {71, "Alien Food - ", 168, 169},
        {83, "HWP Fusion Bombs - ", 192, 193},
    };
    // Has to end the test on failure, as the rows index lines up to 83.
    ASSERT_EQ(GeneralStoresLines.size(), 84u);
    for (const auto& r : rows) {
        const StoresLine& line = GeneralStoresLines[r.line];
        EXPECT_EQ(line.label, QLatin1String(r.label)) << "line " << r.line;
        // place means two things: for a byte line it is the offset in the record, for a word line
        // the slot number, which SlotLoOffset and SlotHiOffset turn into offsets.
        if (r.high < 0) {
            EXPECT_EQ(line.width, StoresWidth::Byte) << "line " << r.line;
            EXPECT_EQ(line.place, static_cast<std::size_t>(r.low));
        } else {
            EXPECT_EQ(line.width, StoresWidth::Word) << "line " << r.line;
            EXPECT_EQ(SlotLoOffset(line.place), static_cast<std::size_t>(r.low));
            EXPECT_EQ(SlotHiOffset(line.place), static_cast<std::size_t>(r.high));
        }
    }
    // Release 1's file offsets of the first and the last byte used.
    EXPECT_EQ(StoresAt(1), 455206u);
    // Region A of release 1 starts at 455134 and the stores follow its 72 bytes of base layout,
    // which gives 455206. Slot 95 has its high byte at 193, and 455206 + 193 = 455399.
    EXPECT_EQ(StoresAt(1) + SlotHiOffset(GeneralStoresLines[83].place), 455399u);
    for (const auto& known : test::kKnownReleases) {
        EXPECT_EQ(StoresAt(static_cast<ReleaseId>(known.version)),
                  static_cast<std::size_t>(test::StoresAt(known.version)));
    }
}

TEST(GeneralStoresLines, ShowEverySlotOnceInRisingOrderButTheHiddenOnes) {
    std::set<std::size_t> shown;
    std::size_t previous = 0;
    for (std::size_t k = 0; k < GeneralStoresLines.size(); ++k) {
        const StoresLine& line = GeneralStoresLines[k];
        EXPECT_TRUE(line.label.endsWith(u" - ")) << "line " << k;
        EXPECT_EQ(line.width, k < 2 ? StoresWidth::Byte : StoresWidth::Word) << "line " << k;
        // The two byte lines hold offsets and not slots, so they stay out of the set; counted in,
        // they would pass for slots 0 and 1.
        if (k < 2) {
            EXPECT_EQ(line.place, k);
            continue;
        }
        if (k > 2) {
            EXPECT_GT(line.place, previous) << "line " << k;
        }
        previous = line.place;
        EXPECT_LT(line.place, kStoresSlots);
        shown.insert(line.place);
    }
    // The set drops duplicates, so 82 entries from 84 - 2 word lines prove that no slot is shown
    // twice. It also equals 96 slots less the 14 hidden ones.
    EXPECT_EQ(shown.size(), 82u);
    for (std::size_t slot = 0; slot < kStoresSlots; ++slot) {
        // Both counts are 0 or 1, so unequal means that a slot is either shown or hidden, never
        // both and never neither.
        EXPECT_NE(shown.count(slot), kHidden.count(slot)) << "slot " << slot;
    }
    // Two bytes for the people and 96 slots of two bytes: 2 + 192 = 194.
    EXPECT_EQ(kStoresLength, 194u);
}

// The value is high * 256 + low, so 0x10 0x01 gives 256 + 16 = 272. Rows with 0xFF or 0x80 would
// come out wrong or negative if a byte or the word were read as signed.
TEST(StoresValue, ReadsBothBytesUnsigned) {
    const struct {
        quint8 low, high;
        int value;
    } rows[] = {{0x01, 0x00, 1},     {0x10, 0x01, 272}, {0xFF, 0x00, 255},   {0x00, 0x80, 32768},
                {0xFF, 0xFF, 65535}, {0x00, 0x00, 0},   {0xFF, 0x6F, 28671}, {0x34, 0x12, 4660}};
    const StoresLine& line5 = GeneralStoresLines[5]; // slot 3
    for (const auto& r : rows) {
        // The filler 0x55 makes a read from a neighbouring byte show up as a wrong value, and a
        // record at 100 instead of 0 shows whether its start is added.
        QByteArray exe(300, '\x55');
        exe[100 + 8] = static_cast<char>(r.low);
        exe[100 + 9] = static_cast<char>(r.high);
        EXPECT_EQ(StoresValue(exe, 100, line5), r.value);
        EXPECT_EQ(StoresLineText(exe, 100, line5),
                  QStringLiteral("Fusion Ball Launchers - ") + QString::number(r.value));
    }
    // The people lines read one byte each, unsigned: 255 must not become -1, though it is above
    // what the prompt accepts.
    QByteArray exe(300, '\0');
    exe[100] = char(255);
    exe[101] = char(250);
    EXPECT_EQ(StoresLineText(exe, 100, GeneralStoresLines[0]), QStringLiteral("Engineers - 255"));
    EXPECT_EQ(StoresLineText(exe, 100, GeneralStoresLines[1]), QStringLiteral("Scientists - 250"));
    // A record past the image's end reads as zeros.
    EXPECT_EQ(StoresValue(exe, 290, GeneralStoresLines[83]), 0);
}

TEST(StoresValue, SameBytesGiveTheSameTextsInEveryRelease) {
    const QByteArray record = synth::RandomBytes(194, 5);
    QStringList first;
    for (const auto& known : test::kKnownReleases) {
        QByteArray exe = synth::MakeExe(static_cast<ReleaseId>(known.version), 3);
        // Replaces as many bytes as it inserts, so the image keeps its length and nothing behind
        // the record moves.
        exe.replace(test::StoresAt(known.version), record.size(), record);
        QStringList texts;
        for (const StoresLine& line : GeneralStoresLines) {
            texts << StoresLineText(exe, StoresAt(static_cast<ReleaseId>(known.version)), line);
        }
        // The first release sets the texts that the later ones must match; its own comparison
        // passes by itself.
        if (first.isEmpty()) {
            first = texts;
        }
        EXPECT_EQ(texts, first) << "release " << known.version;
    }
    EXPECT_EQ(first.size(), 84);
    EXPECT_TRUE(first.front().startsWith(u"Engineers - "));
    EXPECT_TRUE(first.back().startsWith(u"HWP Fusion Bombs - "));
}

TEST(PeopleField, AsksWithTheLimitOf250) {
    // Built from the line alone, without a release, so the offset is the one in the record; the
    // record's place in the executable has to be added elsewhere.
    const ValueField f = PeopleField(GeneralStoresLines[1]);
    EXPECT_EQ(f.image, FileId::Exe);
    EXPECT_EQ(f.offset, 1u);
    EXPECT_EQ(f.limit, 250);
    EXPECT_EQ(f.prompt, QStringLiteral("Enter the amount you would like to have.\n"
                                       "(Remember, this cannot exceed 250)."));
    EXPECT_EQ(f.conversion, nullptr);
}

// Synthetic installations hold stores that the prompts would accept on the
// lines shown; the hidden slots and the bytes after the record stay random.
TEST(SynthInstall, HoldsPlausibleStores) {
    for (const auto& known : test::kKnownReleases) {
        for (std::uint32_t seed : {1u, 8u}) {
            const auto version = static_cast<ReleaseId>(known.version);
            const QByteArray exe = synth::MakeExe(version, seed);
            // The same length and seed as the executable's, as the checks below rely on MakeExe
            // leaving these very bytes wherever it writes nothing of its own.
            const QByteArray random = synth::RandomBytes(exe.size(), seed);
            const qsizetype at = test::StoresAt(known.version);
            // The step through quint8 matters: as a signed char, a byte of 251 would read as -5
            // and slip through the limit of 250.
            const auto byte = [&](const QByteArray& a, qsizetype offset) {
                return static_cast<int>(static_cast<quint8>(a[at + offset]));
            };
            EXPECT_LE(byte(exe, 0), 250);
            EXPECT_LE(byte(exe, 1), 250);
            int amounts = 0;
            for (qsizetype slot = 0; slot < 96; ++slot) {
                const int value = byte(exe, 3 + 2 * slot) * 256 + byte(exe, 2 + 2 * slot);
                if (kHidden.count(static_cast<std::size_t>(slot))) {
                    EXPECT_EQ(exe.mid(at + 2 + 2 * slot, 2), random.mid(at + 2 + 2 * slot, 2));
                } else {
                    // 28671 is 0x6FFF, a high byte of at most 0x6F: 111 * 256 + 255.
                    EXPECT_LE(value, 28671) << "slot " << slot;
                    amounts += value;
                }
            }
            // Stores of nothing but zeros would pass the upper limits above, so the sum has to
            // show that something was put in.
            EXPECT_GT(amounts, 0);
            // The bytes after offset 193.
            EXPECT_EQ(exe.mid(at + 194, 64), random.mid(at + 194, 64));
        }
    }
}

} // namespace
} // namespace orvex
