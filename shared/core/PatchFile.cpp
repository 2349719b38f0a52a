/*
 * Moves the four executable regions and the three data files into one flat patch and back, all in
 * memory. BuildPatch and CutPatch mirror each other: blocks and OBDATA.DAT sit at fixed offsets,
 * and only the end of the first string file has to be searched for. TakeBlocks and PutBlocks work
 * on the executable alone, with offsets looked up by release. Sizes are checked before any cutting
 * or copying, because the span and iterator arithmetic does no checking itself.
 */
#include "shared/core/PatchFile.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr std::array<Region, 4> kRegions{Region::A, Region::B, Region::C, Region::D};

bool IsOfRelease(std::size_t exeLength, ReleaseId release) {
    return exeLength == ExeLength(release);
}

} // namespace

std::optional<ExeBlocks> TakeBlocks(ByteView exe, ReleaseId release) {
    if (!IsOfRelease(exe.size(), release)) {
        return std::nullopt;
    }
    ExeBlocks blocks;
    for (Region r : kRegions) {
        const ByteView region = exe.subspan(RegionOffset(release, r), RegionLength(r));
        blocks[static_cast<std::size_t>(r)].assign(region.begin(), region.end());
    }
    return blocks;
}

bool PutBlocks(std::span<std::uint8_t> exe, ReleaseId release, const ExeBlocks& blocks) {
    if (!IsOfRelease(exe.size(), release)) {
        return false;
    }
    // All blocks are measured before the first is copied, so a wrong length in block D cannot
    // leave A to C already written.
    for (Region r : kRegions) {
        if (blocks[static_cast<std::size_t>(r)].size() != RegionLength(r)) {
            return false;
        }
    }
    for (Region r : kRegions) {
        const Bytes& block = blocks[static_cast<std::size_t>(r)];
        std::copy(block.begin(), block.end(), exe.begin() + RegionOffset(release, r));
    }
    return true;
}

BuiltPatch BuildPatch(ByteView exe, ReleaseId release, ByteView obdata, ByteView english,
                      ByteView english2) {
    if (!IsOfRelease(exe.size(), release)) {
        return {{}, BuildRefusal::ExeNotOfRelease};
    }
    // CutPatch looks for ENGLISH.DAT at the fixed offset 8906, so an OBDATA.DAT of another length
    // would shift everything behind it.
    if (obdata.size() != kPatchObDataLength) {
        return {{}, BuildRefusal::ObDataLength};
    }
    if (english.empty() || english2.empty()) {
        return {{}, BuildRefusal::EmptyStringFile};
    }
    // ENGLISH2.DAT needs no such search: it runs to the end of the patch, and CutPatch stops
    // counting at the third 0xFF.
    if (std::find(english.begin(), english.end(), kPatchSeparatorByte) != english.end()) {
        return {{}, BuildRefusal::CodeFFInEnglish};
    }
    Bytes out;
    out.reserve(kPatchEnglishAt + english.size() + kPatchSeparatorLength + english2.size());
    out.push_back(0x01);
    // This order is the patch's own, not the executable's: in release 1 region C (452328) lies
    // before A (455134). The lengths 266 + 272 + 2760 + 1287 make 4585, which puts OBDATA.DAT at
    // 4586.
    for (Region r : kRegions) {
        const ByteView region = exe.subspan(RegionOffset(release, r), RegionLength(r));
        out.insert(out.end(), region.begin(), region.end());
    }
    out.insert(out.end(), obdata.begin(), obdata.end());
    out.insert(out.end(), english.begin(), english.end());
    out.insert(out.end(), kPatchSeparatorLength, kPatchSeparatorByte);
    out.insert(out.end(), english2.begin(), english2.end());
    return {std::move(out), BuildRefusal::None};
}

CutPatchResult CutPatch(ByteView patch) {
    if (patch.size() < kPatchEnglishAt) {
        return {std::nullopt, CutRefusal::TooShort};
    }
    // E: the bytes other than 0xFF met before the third 0xFF, wherever the
    // three stand. A byte 0xFF inside ENGLISH.DAT makes it one shorter.
    std::size_t e = 0;
    int separators = 0;
    for (std::size_t at = kPatchEnglishAt; at < patch.size() && separators < 3; ++at) {
        if (patch[at] == kPatchSeparatorByte) {
            ++separators;
        } else {
            ++e;
        }
    }
    if (separators < 3) {
        return {std::nullopt, CutRefusal::NoSeparator};
    }
    if (e == 0) {
        return {std::nullopt, CutRefusal::EmptyEnglish};
    }
    // The third 0xFF lies at 8908 + E at the latest, so E2 cannot be negative.
    const std::size_t english2At = kPatchEnglishAt + kPatchSeparatorLength + e;
    // With E = 5 the second file starts at 8906 + 3 + 5 = 8914: a patch of 8914 bytes leaves it
    // empty, one of 8915 gives it a single byte.
    if (patch.size() == english2At) {
        return {std::nullopt, CutRefusal::EmptyEnglish2};
    }
    PatchImages images;
    std::size_t at = kPatchBlocksAt;
    for (Region r : kRegions) {
        const ByteView block = patch.subspan(at, RegionLength(r));
        images.blocks[static_cast<std::size_t>(r)].assign(block.begin(), block.end());
        at += RegionLength(r);
    }
    const ByteView obdata = patch.subspan(kPatchObDataAt, kPatchObDataLength);
    const ByteView english = patch.subspan(kPatchEnglishAt, e);
    const ByteView english2 = patch.subspan(english2At);
    images.obdata.assign(obdata.begin(), obdata.end());
    images.english.assign(english.begin(), english.end());
    images.english2.assign(english2.begin(), english2.end());
    return {std::move(images), CutRefusal::None};
}

std::optional<StringSpot> FindStringHolding(ByteView stringFile, std::uint8_t code) {
    const auto hit = std::find(stringFile.begin(), stringFile.end(), code);
    if (hit == stringFile.end()) {
        return std::nullopt;
    }
    // Searches backwards from the hit for the 0x00 before it; base() then points just past that
    // 0x00, or at the file's start when there is none. In 41 00 42 43 00 with code 43, start is 2,
    // end is 4, one 0x00 precedes start, so the result is string 2 of length 2.
    const auto start = std::find(std::make_reverse_iterator(hit), stringFile.rend(), 0x00).base();
    const auto end = std::find(hit, stringFile.end(), 0x00);
    StringSpot spot{};
    spot.number = 1 + static_cast<std::size_t>(std::count(stringFile.begin(), start, 0x00));
    spot.inString = end != stringFile.end();
    spot.start = static_cast<std::size_t>(start - stringFile.begin());
    spot.length = static_cast<std::size_t>(end - start);
    return spot;
}

} // namespace orvex
