/*
 * Holds one row of facts per release and answers lookups by exact file length or by release id.
 * ReleaseFromLength is the way in for an unknown file and may find nothing; the other lookups go
 * through RowOf, which aborts on an id without a row.
 */
#include "shared/core/ReleaseTable.h"

#include <cstdlib>

namespace orvex {

const std::array<ReleaseRow, 3> ExeBlockTable{{
    {1, 495616, "Version: Collector's Edition", {455134, 460352, 452328, 480144}},
    {2, 415271, "Version: DOS version 1.2", {391894, 374240, 389104, 397732}},
    {4, 382957, "Version: DOS version 1.4", {373886, 356232, 371096, 379728}},
}};

namespace {
// Searches by id instead of indexing, since the ids skip 3 and do not match row positions.
const ReleaseRow& RowOf(ReleaseId version) {
    for (const auto& row : ExeBlockTable) {
        if (row.version == version) {
            return row;
        }
    }
    // Callers only ask for accepted releases; anything else is a programming error.
    std::abort();
}
} // namespace

std::optional<ReleaseId> ReleaseFromLength(std::size_t length) {
    // One byte more or less is no match: 415271 gives release 2, 415270 gives none.
    for (const auto& row : ExeBlockTable) {
        if (row.exeLength == length) {
            return row.version;
        }
    }
    return std::nullopt;
}

std::string_view ReleaseText(ReleaseId version) {
    return RowOf(version).label;
}

std::size_t RegionOffset(ReleaseId version, Region region) {
    return RowOf(version).regionOffsets[static_cast<std::size_t>(region)];
}

std::size_t ExeLength(ReleaseId version) {
    return RowOf(version).exeLength;
}

} // namespace orvex
