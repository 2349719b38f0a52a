#pragma once
// Where things are in each release's executable, written out here once from
// the game's layout rather than taken from the product's own tables, so that
// a wrong entry there shows up in a test.
#include <QtGlobal>

namespace orvex::test {

struct KnownRelease {
    int version;
    qsizetype exeLength;
    qsizetype baseAt;       // region A: BaseLayout then StartingStores
    qsizetype facilitiesAt; // region B
    qsizetype namesAt;      // region C: LastNameTable then FirstNameTable
    qsizetype unitsAt;      // region D
};

inline constexpr KnownRelease kKnownReleases[] = {
    {1, 495616, 455134, 460352, 452328, 480144},
    {2, 415271, 391894, 374240, 389104, 397732},
    {4, 382957, 373886, 356232, 371096, 379728},
};

inline constexpr const KnownRelease& Known(int version) {
    return version == 1 ? kKnownReleases[0] : version == 2 ? kKnownReleases[1] : kKnownReleases[2];
}

inline constexpr qsizetype StoresAt(int version) {
    return Known(version).baseAt + 72;
}
inline constexpr qsizetype FirstNamesAt(int version) {
    return Known(version).namesAt + 1440;
}

} // namespace orvex::test
