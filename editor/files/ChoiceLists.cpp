/*
 * Builds the choice lists by pairing each text with the number that stands for it. For the names
 * taken from the two tables that number is the position in the table, so the order of the names is
 * data and not a matter of taste. The two facility lists draw on the same table and part ways at
 * the hangar entries. Each call returns a fresh list that the caller owns.
 */
#include "editor/files/ChoiceLists.h"

#include <array>

namespace orvex {

namespace {

// Position is the facility code. The first 16 names serve both facility lists, while the four
// hangar quarters, 16 to 19, appear only in FacilityChoices. A name inserted among the first 16
// would renumber those after it and push "Mind Shield" or a later one out of FacilityTypes.
constexpr std::array<const char*, 20> kFacilityNames{
    "Access Lift",        "Living Quarters",    "Laboratory",           "Workshop",
    "Small Radar System", "Large Radar System", "Missile Defense",      "General Stores",
    "Alien Containment",  "Laser Defense",      "Plasma Defense",       "Fusion Ball Defense",
    "Grav Shield",        "Mind Shield",        "Psionic Laboratory",   "Hyper-wave Decoder",
    "Hangar (Top Left)",  "Hangar (Top Right)", "Hangar (Bottom Left)", "Hangar (Bottom Right)"};

// Position is the record number: "Tank" is 24 and "Hover Tank" is 32. Sorting these names or
// grouping the two tanks together would make a chosen name point at another unit's record.
constexpr std::array<const char*, 33> kUnitNames{"Floater Soldier",
                                                 "Floater Navigator",
                                                 "Floater Medic",
                                                 "Floater Engineer",
                                                 "Floater Leader",
                                                 "Floater Commander",
                                                 "Reaper Terrorist",
                                                 "Sectoid Soldier",
                                                 "Sectoid Navigator",
                                                 "Sectoid Medic",
                                                 "Sectoid Engineer",
                                                 "Sectoid Leader",
                                                 "Sectoid Commander",
                                                 "Snakeman Soldier",
                                                 "Snakeman Navigator",
                                                 "Snakeman Engineer",
                                                 "Snakeman Leader",
                                                 "Snakeman Commander",
                                                 "Ethereal Soldier",
                                                 "Ethereal Leader",
                                                 "Ethereal Commander",
                                                 "Muton Soldier",
                                                 "Muton Navigator",
                                                 "Muton Engineer",
                                                 "Tank",
                                                 "Civilian 1",
                                                 "Civilian 2",
                                                 "Chryssalid Terrorist",
                                                 "Silacoid Terrorist",
                                                 "Celatid Terrorist",
                                                 "Sectopod Terrorist",
                                                 "Cyberdisc Terrorist",
                                                 "Hover Tank"};

} // namespace

std::vector<Choice> FacilityChoices() {
    std::vector<Choice> v;
    for (int i = 0; i < static_cast<int>(kFacilityNames.size()); ++i) {
        v.push_back({QString::fromLatin1(kFacilityNames[static_cast<std::size_t>(i)]), i});
    }
    // Here position and number part: this entry stands at position 20 but carries 255. A selection
    // must therefore be turned into a code through number, not through its index in the list.
    v.push_back({QStringLiteral("Empty"), 255});
    return v;
}

std::vector<Choice> DaysChoices() {
    std::vector<Choice> v;
    // Both ends are included, so this gives 47 entries, 0 to 46, whose position equals their
    // number. Only 1 takes the singular; zero reads "0 Days".
    for (int k = 0; k <= 46; ++k) {
        v.push_back(
            {k == 1 ? QStringLiteral("1 Day") : QString::number(k) + QStringLiteral(" Days"), k});
    }
    // Follows 46 directly, at position 47, so the day counts 47 to 254 have no entry and a search
    // by number can find nothing for them.
    v.push_back({QStringLiteral("255 Days"), 255});
    return v;
}

std::vector<Choice> FacilityTypes() {
    std::vector<Choice> v;
    // Stops short of the four hangar quarters in the table, which the single entry below replaces.
    for (int i = 0; i < 16; ++i) {
        v.push_back({QString::fromLatin1(kFacilityNames[static_cast<std::size_t>(i)]), i});
    }
    // Carries 16, the number that "Hangar (Top Left)" has in FacilityChoices; 17 to 19 do not
    // occur in this list.
    v.push_back({QStringLiteral("Hangar"), 16});
    return v;
}

std::vector<Choice> UnitChoices() {
    std::vector<Choice> v;
    for (int i = 0; i < static_cast<int>(kUnitNames.size()); ++i) {
        v.push_back({QString::fromLatin1(kUnitNames[static_cast<std::size_t>(i)]), i});
    }
    return v;
}

} // namespace orvex
