/*
 * Turns a unit number into a name and a file offset, and a bravery code into the number shown and
 * back. The number chosen from UnitChoices, times the record length, is what UnitRecordAt expects;
 * the two bravery functions are paired in kBraveryConversion for drawing and for the prompt.
 */
#include "editor/records/UnitLayout.h"

namespace orvex {

// A higher code means lower bravery: code 0 shows 110, 5 shows 60 and 11 shows 0. The byte is
// widened to int, so codes above 11 give negative numbers instead of wrapping.
int BraveryShown(std::uint8_t code) {
    return 110 - 10 * code;
}

// An answer halfway between two steps goes to the even code: 65 gives 4.5, stored as 4 and then
// shown as 70, while 55 gives 5.5, stored as 6 and shown as 50. The range test must precede the
// cast, because converting a double that does not fit a byte is undefined.
std::optional<std::uint8_t> BraveryStored(double answer) {
    const double code = RoundHalfEven((110.0 - answer) / 10.0);
    if (code < 0 || code > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(code);
}

// recordOffset is added as it stands, with no range check. The last unit, number 32, has 32 * 39 =
// 1248.
std::size_t UnitRecordAt(ReleaseId version, std::size_t recordOffset) {
    return RegionOffset(version, Region::D) + recordOffset;
}

ChoiceList UnitChoices() {
    // The position of a name is the number of its record, so the order must follow the table in
    // the executable. Tank, at position 24, leads to record offset 24 * 39 = 936.
    static constexpr QStringView kNames[kUnitCount] = {u"Floater Soldier",
                                                       u"Floater Navigator",
                                                       u"Floater Medic",
                                                       u"Floater Engineer",
                                                       u"Floater Leader",
                                                       u"Floater Commander",
                                                       u"Reaper Terrorist",
                                                       u"Sectoid Soldier",
                                                       u"Sectoid Navigator",
                                                       u"Sectoid Medic",
                                                       u"Sectoid Engineer",
                                                       u"Sectoid Leader",
                                                       u"Sectoid Commander",
                                                       u"Snakeman Soldier",
                                                       u"Snakeman Navigator",
                                                       u"Snakeman Engineer",
                                                       u"Snakeman Leader",
                                                       u"Snakeman Commander",
                                                       u"Ethereal Soldier",
                                                       u"Ethereal Leader",
                                                       u"Ethereal Commander",
                                                       u"Muton Soldier",
                                                       u"Muton Navigator",
                                                       u"Muton Engineer",
                                                       u"Tank",
                                                       u"Civilian 1",
                                                       u"Civilian 2",
                                                       u"Chryssalid Terrorist",
                                                       u"Silacoid Terrorist",
                                                       u"Celatid Terrorist",
                                                       u"Sectopod Terrorist",
                                                       u"Cyberdisc Terrorist",
                                                       u"Hover Tank"};
    ChoiceList list;
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        list.push_back({kNames[i].toString(), static_cast<int>(i)});
    }
    return list;
}

} // namespace orvex
