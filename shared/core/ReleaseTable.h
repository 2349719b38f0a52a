#pragma once
// The three releases of the game, told apart by the executable's exact length,
// and the file offsets of the four executable regions that both programs edit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvex {

// 0 until an executable is accepted; otherwise 1, 2 or 4 (there is no 3).
using ReleaseId = std::int16_t;

enum class Region { A = 0, B = 1, C = 2, D = 3 };

struct ReleaseRow {
    ReleaseId version;
    std::size_t exeLength;
    std::string_view label;                   // the text of lblVer
    std::array<std::size_t, 4> regionOffsets; // A, B, C, D
};

// Region lengths are the same in every release.
inline constexpr std::array<std::size_t, 4> kRegionLengths{266, 272, 2760, 1287};

// ExeBlockTable: one row per release.
extern const std::array<ReleaseRow, 3> ExeBlockTable;

// Release from length: the matching release, or none.
std::optional<ReleaseId> ReleaseFromLength(std::size_t length);

// Release text for lblVer. Precondition: version is 1, 2 or 4.
std::string_view ReleaseText(ReleaseId version);

// File offset of a region's first byte. Precondition: version is 1, 2 or 4.
std::size_t RegionOffset(ReleaseId version, Region region);

inline std::size_t RegionLength(Region region) {
    return kRegionLengths[static_cast<std::size_t>(region)];
}

// Executable length of a release. Precondition: version is 1, 2 or 4.
std::size_t ExeLength(ReleaseId version);

} // namespace orvex
