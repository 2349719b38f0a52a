// The patch cutter under libFuzzer. Any bytes cut as a patch never crash it;
// what it accepts adds up, and with no 0xFF in the ENGLISH.DAT it gives, the
// pieces build back into the same patch. Images built into a patch cut back
// into the same images (BuildPatch refuses an ENGLISH.DAT holding 0xFF, and
// the string it names holds one), and the blocks land at any release's offsets.
//
// The first input byte picks the case: bit 0 clear, the rest of the input is
// the patch from offset 8906 on, after a fixed head (bit 1 set: the whole
// patch); bit 0 set, the rest describes the images.
#include "shared/core/PatchFile.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

using namespace orvex;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

Bytes Filler(std::size_t length, std::uint32_t seed) {
    Bytes out(length);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return out;
}

constexpr ReleaseId kReleases[] = {1, 2, 4};

// One executable of each release, kept for the whole run.
Bytes& ExeOf(ReleaseId release) {
    static std::map<ReleaseId, Bytes> exes;
    Bytes& exe = exes[release];
    if (exe.empty()) {
        exe = Filler(ExeLength(release), static_cast<std::uint32_t>(release));
    }
    return exe;
}

bool HoldsFF(const Bytes& bytes) {
    return std::find(bytes.begin(), bytes.end(), kPatchSeparatorByte) != bytes.end();
}

void CutRaw(ByteView rest, bool whole) {
    static const Bytes head = Filler(kPatchEnglishAt, 99);
    Bytes patch = whole ? Bytes(rest.begin(), rest.end()) : head;
    if (!whole) {
        patch.insert(patch.end(), rest.begin(), rest.end());
    }
    const CutPatchResult cut = CutPatch(patch);
    Check(cut.images.has_value() == (cut.refusal == CutRefusal::None));
    if (!cut.images) {
        return;
    }
    const PatchImages& im = *cut.images;
    Check(im.obdata.size() == kPatchObDataLength);
    Check(!im.english.empty() && !im.english2.empty());
    Check(kPatchEnglishAt + im.english.size() + kPatchSeparatorLength + im.english2.size() ==
          patch.size());
    for (Region r : {Region::A, Region::B, Region::C, Region::D}) {
        Check(im.blocks[static_cast<std::size_t>(r)].size() == RegionLength(r));
    }
    if (HoldsFF(im.english)) {
        return;
    }
    Bytes& exe = ExeOf(1);
    Check(PutBlocks(exe, 1, im.blocks));
    const BuiltPatch rebuilt = BuildPatch(exe, 1, im.obdata, im.english, im.english2);
    Check(rebuilt.refusal == BuildRefusal::None);
    patch[0] = 0x01;
    Check(rebuilt.bytes == patch);
}

void BuildAndCut(ByteView in) {
    if (in.size() < 3) {
        return;
    }
    const ReleaseId from = kReleases[in[0] % 3];
    const ReleaseId to = kReleases[(in[0] / 3) % 3];
    const ByteView rest = in.subspan(3);
    const std::size_t split = (in[1] | (in[2] << 8)) % (rest.size() + 1);
    const Bytes english(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
    const Bytes english2(rest.begin() + static_cast<std::ptrdiff_t>(split), rest.end());
    const std::uint32_t seed = static_cast<std::uint32_t>(in[0] | (in[1] << 8) | (in[2] << 16));
    const Bytes obdata = Filler(kPatchObDataLength, seed);

    Bytes& exe = ExeOf(from);
    ExeBlocks blocks;
    for (Region r : {Region::A, Region::B, Region::C, Region::D}) {
        blocks[static_cast<std::size_t>(r)] =
            Filler(RegionLength(r), seed + static_cast<std::uint32_t>(r));
    }
    Check(PutBlocks(exe, from, blocks));

    const BuiltPatch built = BuildPatch(exe, from, obdata, english, english2);
    if (english.empty() || english2.empty()) {
        Check(built.refusal == BuildRefusal::EmptyStringFile && built.bytes.empty());
        return;
    }
    if (HoldsFF(english)) {
        Check(built.refusal == BuildRefusal::CodeFFInEnglish && built.bytes.empty());
        const std::optional<StringSpot> spot = FindStringHolding(english, kPatchSeparatorByte);
        Check(spot.has_value());
        Check(spot->start + spot->length <= english.size());
        const auto first = english.begin() + static_cast<std::ptrdiff_t>(spot->start);
        const auto last = first + static_cast<std::ptrdiff_t>(spot->length);
        Check(std::find(first, last, kPatchSeparatorByte) != last);
        Check(std::find(english.begin(), first, kPatchSeparatorByte) == first);
        Check(spot->start == 0 || english[spot->start - 1] == 0x00);
        Check(std::find(first, last, 0x00) == last);
        return;
    }
    Check(built.refusal == BuildRefusal::None);
    Check(built.bytes.size() == 8909 + english.size() + english2.size());
    const CutPatchResult cut = CutPatch(built.bytes);
    Check(cut.images.has_value());
    Check(*cut.images == PatchImages{blocks, obdata, english, english2});

    Bytes& target = ExeOf(to);
    Check(PutBlocks(target, to, cut.images->blocks));
    Check(TakeBlocks(target, to) == std::optional<ExeBlocks>(blocks));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ByteView in(data, size);
    if (in[0] & 1) {
        BuildAndCut(in.subspan(1));
    } else {
        CutRaw(in.subspan(1), (in[0] & 2) != 0);
    }
    return 0;
}
