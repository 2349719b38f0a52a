#include "tools/SynthInstall.h"

#include "editor/base/BaseLayout.h"
#include "editor/base/StoresLayout.h"
#include "editor/records/FacilityLayout.h"
#include "editor/records/ItemLayout.h"
#include "editor/records/NamesLayout.h"
#include "editor/records/UnitLayout.h"
#include "shared/io/FileIo.h"

#include <QDir>
#include <QFileInfo>

namespace orvex::synth {

namespace {

struct Rng {
    std::uint64_t state;
    explicit Rng(std::uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ seed) {}
    std::uint32_t Next() {
        // xorshift64*
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// A plausible value for a field: a number the field's prompt would accept,
// stored as the field stores it.
std::uint8_t Plausible(const ValueField& f, Rng& rng) {
    const int answer = rng.Below(f.limit + 1);
    if (f.conversion) {
        return f.conversion->stored(answer).value_or(0);
    }
    return static_cast<std::uint8_t>(answer);
}

// Unit records hold values in the editor's ranges, so the tab shows
// something sensible; the bytes it does not edit stay random.
void FillUnits(QByteArray& exe, std::size_t at, Rng& rng) {
    for (std::size_t u = 0; u < kUnitCount; ++u) {
        char* r = exe.data() + at + u * kUnitRecordLength;
        r[kUnitFlyingOffset] = static_cast<char>(rng.Below(2));
        for (const ValueField& f : kUnitFields) {
            r[f.offset] = static_cast<char>(Plausible(f, rng));
        }
    }
}

// Every soldier name entry holds a printable name padded with 0x00 to the
// entry's end: a capital, then small letters, now and then a blank.
void FillNames(QByteArray& exe, ReleaseId version, Rng& rng) {
    for (const NameTable* table : kNameTables) {
        for (int k = 0; k < static_cast<int>(kNameCount); ++k) {
            const int length = 2 + rng.Below(static_cast<int>(table->field.limit) - 1);
            QByteArray name;
            for (int i = 0; i < length; ++i) {
                const bool blank = i > 1 && i < length - 2 && rng.Below(12) == 0;
                name.append(blank ? ' ' : static_cast<char>((i == 0 ? 'A' : 'a') + rng.Below(26)));
            }
            WriteNameField(exe, table->field, *NameEntryAt(version, *table, k), name);
        }
    }
}

// Facility records: byte 12 one of its row's pair, 16-bit fields in the
// prompt's range, bytes in their limits; the other bytes stay random.
void FillFacilities(QByteArray& exe, std::size_t at, Rng& rng) {
    for (std::size_t r = 0; r < kFacilityCount; ++r) {
        char* record = exe.data() + at + r * kFacilityRecordLength;
        const StandardBuildPair pair = StandardBuildValues[r];
        record[kStandardBuildOffset] = static_cast<char>(rng.Below(2) ? pair.yes : pair.no);
        for (const ValueField& f : kFacilityByteFields) {
            record[f.offset] = static_cast<char>(Plausible(f, rng));
        }
        for (const WordField& f : kFacilityWordFields) {
            const int value = rng.Below(kLimit16Bit + 1);
            record[f.loOffset] = static_cast<char>(value % 256);
            record[f.hiOffset] = static_cast<char>(value / 256);
        }
    }
}

// Item records: names of printable characters padded with 0x00, every
// option byte one of its group's values, values in their limits.
void FillItems(QByteArray& obdata, Rng& rng) {
    for (std::size_t n = 0; n < kItemCount; ++n) {
        char* record = obdata.data() + n * kItemRecordLength;
        const int length = 1 + rng.Below(static_cast<int>(kItemNameLength));
        for (std::size_t k = 0; k < kItemNameLength; ++k) {
            record[k] =
                static_cast<char>(static_cast<int>(k) < length ? 0x20 + rng.Below(0x5F) : 0);
        }
        for (const ValueField& f : kItemFields) {
            record[f.offset] = static_cast<char>(Plausible(f, rng));
        }
        for (const ItemOptionGroup& g : kItemOptionGroups) {
            const auto pick =
                static_cast<std::size_t>(rng.Below(static_cast<int>(g.options.size())));
            record[g.offset] = static_cast<char>(g.options[pick].value);
        }
    }
}

// The starting base: every cell a code and a day count from the chooser's
// lists, an empty cell with 255 days as Apply writes it; the stores with
// amounts their prompts accept on the lines that the list shows. The unused
// slots and the bytes after the record stay random.
void FillBase(QByteArray& exe, std::size_t at, Rng& rng) {
    const ChoiceList types = FacilityChoices();
    const ChoiceList days = DaysChoices();
    for (std::size_t c = 0; c < kBaseCells; ++c) {
        const auto type = static_cast<std::uint8_t>(
            types[static_cast<std::size_t>(rng.Below(static_cast<int>(types.size())))].number);
        const auto left = static_cast<std::uint8_t>(
            days[static_cast<std::size_t>(rng.Below(static_cast<int>(days.size())))].number);
        exe[static_cast<qsizetype>(at + c)] = static_cast<char>(type);
        exe[static_cast<qsizetype>(at + kBaseDaysOffset + c)] =
            static_cast<char>(type == kEmptyCell ? kEmptyCell : left);
    }
    char* stores = exe.data() + at + kStoresOffset;
    for (const StoresLine& line : GeneralStoresLines) {
        if (line.width == StoresWidth::Byte) {
            stores[line.place] = static_cast<char>(rng.Below(kPeopleLimit + 1));
            continue;
        }
        const int amount = rng.Below(kLimit16Bit + 1);
        stores[SlotLoOffset(line.place)] = static_cast<char>(amount % 256);
        stores[SlotHiOffset(line.place)] = static_cast<char>(amount / 256);
    }
}

} // namespace

QByteArray RandomBytes(qsizetype length, std::uint32_t seed) {
    Rng rng(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(rng.Next() & 0xFF);
    }
    return bytes;
}

QByteArray MakeExe(ReleaseId version, std::uint32_t seed) {
    QByteArray exe = RandomBytes(static_cast<qsizetype>(ExeLength(version)), seed);
    Rng rng(seed ^ 0xA5A5A5A5u);
    FillUnits(exe, RegionOffset(version, Region::D), rng);
    Rng facilities(seed ^ 0xFAC1FAC1u);
    FillFacilities(exe, RegionOffset(version, Region::B), facilities);
    Rng baseRng(seed ^ 0x3C3C3C3Cu);
    FillBase(exe, RegionOffset(version, Region::A), baseRng);
    Rng names(seed ^ 0x4E4E4E4Eu);
    FillNames(exe, version, names);
    return exe;
}

QByteArray MakeObData(std::uint32_t seed) {
    QByteArray obdata = RandomBytes(static_cast<qsizetype>(kObDataLength), seed ^ 0x0B0B0B0Bu);
    Rng rng(seed ^ 0x17E317E3u);
    FillItems(obdata, rng);
    return obdata;
}

QByteArray MakeStringFile(int count, std::uint32_t seed) {
    Rng rng(seed ^ 0x51515151u);
    QByteArray bytes;
    bytes.reserve(count * 16);
    for (int s = 0; s < count; ++s) {
        const int length = 1 + rng.Below(24);
        for (int i = 0; i < length; ++i) {
            bytes.append(static_cast<char>(0x20 + rng.Below(0x5F)));
        }
        bytes.append('\0');
    }
    return bytes;
}

std::optional<Installation> MakeInstallation(const QString& root, const Options& o) {
    const auto name = [&](const char* lower) {
        QString n = QString::fromLatin1(lower);
        return o.upperCase ? n.toUpper() : n;
    };
    Installation inst;
    inst.root = root;
    inst.geodata = io::JoinPath(root, name("geodata"));
    if (o.version == 1) {
        inst.exePath = io::JoinPath(root, name("qel.exe"));
    } else {
        inst.exePath = io::JoinPath(io::JoinPath(root, name("qelexe")), name("geoscape.exe"));
    }
    if (!QDir().mkpath(inst.geodata) || !QDir().mkpath(QFileInfo(inst.exePath).path())) {
        return std::nullopt;
    }
    const struct {
        QString path;
        QByteArray bytes;
    } files[] = {
        {inst.exePath, MakeExe(o.version, o.seed)},
        {io::JoinPath(inst.geodata, name("obdata.dat")), o.obdata.value_or(MakeObData(o.seed))},
        {io::JoinPath(inst.geodata, name("english.dat")),
         o.english.value_or(MakeStringFile(o.englishStrings, o.seed))},
        {io::JoinPath(inst.geodata, name("english2.dat")),
         o.english2.value_or(MakeStringFile(o.english2Strings, o.seed + 1))},
    };
    for (const auto& f : files) {
        if (!io::ReplaceFileAs(f.path, f.bytes).ok) {
            return std::nullopt;
        }
    }
    return inst;
}

} // namespace orvex::synth
