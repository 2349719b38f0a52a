#pragma once
// PatchFile: the one file that carries everything the editor changes from one
// installation to another, of any release. Raw bytes, no header, no lengths:
//
//   0      1     the byte 0x01 (never read)
//   1      4585  the executable's regions A, B, C, D one after another
//   4586   4320  OBDATA.DAT
//   8906   E     ENGLISH.DAT
//   +E     3     three bytes 0xFF
//   +3     E2    ENGLISH2.DAT, to the end of the file
//
// E is not stored: a reader counts the bytes other than 0xFF from 8906 on
// until it has met three bytes 0xFF. ENGLISH.DAT therefore comes back intact
// only when it holds no byte 0xFF, and BuildPatch refuses one that does.
// Everything here works on memory: bytes in, bytes or a reason out.
#include "shared/core/ReleaseTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvex {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kPatchBlocksAt = 1;
inline constexpr std::size_t kPatchObDataAt = 4586;
inline constexpr std::size_t kPatchObDataLength = 4320;
inline constexpr std::size_t kPatchEnglishAt = kPatchObDataAt + kPatchObDataLength; // 8906
inline constexpr std::size_t kPatchSeparatorLength = 3;
inline constexpr std::uint8_t kPatchSeparatorByte = 0xFF;
// Both string files hold at least one byte.
inline constexpr std::size_t kPatchMinLength = kPatchEnglishAt + kPatchSeparatorLength + 2;

// The four executable regions, indexed by Region, each RegionLength long.
using ExeBlocks = std::array<Bytes, 4>;

// What a patch carries.
struct PatchImages {
    ExeBlocks blocks;
    Bytes obdata;
    Bytes english;
    Bytes english2;

    bool operator==(const PatchImages&) const = default;
};

// The regions of an executable of that release, or none when the image is
// not as long as the release's executable. Precondition: release is 1, 2 or 4.
std::optional<ExeBlocks> TakeBlocks(ByteView exe, ReleaseId release);

// Copies the blocks into the release's regions of exe; nothing else changes.
// Returns false, changing nothing, when exe is not as long as the release's
// executable or a block is not its region's length.
bool PutBlocks(std::span<std::uint8_t> exe, ReleaseId release, const ExeBlocks& blocks);

enum class BuildRefusal {
    None,
    ExeNotOfRelease, // the executable is not as long as its release's
    ObDataLength,    // OBDATA.DAT is not 4320 bytes
    EmptyStringFile, // ENGLISH.DAT or ENGLISH2.DAT holds no byte
    CodeFFInEnglish, // ENGLISH.DAT holds a byte 0xFF, which the format cannot carry
};

struct BuiltPatch {
    Bytes bytes; // the whole file; empty when refused
    BuildRefusal refusal = BuildRefusal::None;
};

// The patch of an executable of that release and the three data files.
// Precondition: release is 1, 2 or 4.
BuiltPatch BuildPatch(ByteView exe, ReleaseId release, ByteView obdata, ByteView english,
                      ByteView english2);

enum class CutRefusal {
    None,
    TooShort,      // shorter than OBDATA.DAT's end (an empty file included)
    NoSeparator,   // fewer than three bytes 0xFF from offset 8906 on
    EmptyEnglish,  // E is 0
    EmptyEnglish2, // E2 is 0
};

struct CutPatchResult {
    std::optional<PatchImages> images; // none when refused
    CutRefusal refusal = CutRefusal::None;
};

// Cuts a patch into what it carries, by the rule above.
CutPatchResult CutPatch(ByteView patch);

// Where a byte of the given code first stands in a string file (strings
// each ended by 0x00, counted from 1; bytes after the last 0x00 form none).
// Precondition: code is not 0x00.
struct StringSpot {
    std::size_t number; // the string that holds it, from 1; one past the last for the rest
    bool inString;      // false: in the bytes after the last 0x00
    std::size_t start;  // the string's (or the rest's) first offset
    std::size_t length; // its length, without the 0x00
};
std::optional<StringSpot> FindStringHolding(ByteView stringFile, std::uint8_t code);

} // namespace orvex
