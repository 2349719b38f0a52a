#include "tools/SynthInstall.h"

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
    Rng names(seed ^ 0x4E4E4E4Eu);
    FillNames(exe, version, names);
    return exe;
}

QByteArray MakeObData(std::uint32_t seed) {
    return RandomBytes(4320, seed ^ 0x0B0B0B0Bu);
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
