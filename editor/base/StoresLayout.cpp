/*
 * Turns the bytes of the stores record into readable lines. A fixed table gives each line its
 * label, its width and its place; StoresValue uses the last two to fetch one byte or two from the
 * executable image, and StoresLineText sets the number behind the label. The table holds no file
 * offsets: the caller gets the record's start from StoresAt for the open release and passes it in
 * with each line.
 */
#include "editor/base/StoresLayout.h"

#include "editor/base/BaseLayout.h"
#include "editor/files/FileSet.h"

namespace orvex {

// The index in this table is not the slot number. The first two lines are byte lines, and slots 43
// to 48, 62 to 64, 76 to 79 and 82 have no line, so "Heavy Plasma" is index 45 but slot 49. Code
// that goes from a chosen line to its bytes must read place, and adding or moving a line shifts
// the index of those after it. The labels end in a blank because the value is appended with
// nothing between.
const std::array<StoresLine, 84> GeneralStoresLines{{
    {u"Engineers - ", StoresWidth::Byte, 0},
    {u"Scientists - ", StoresWidth::Byte, 1},
    {u"Stingray Launchers - ", StoresWidth::Word, 0},
    {u"Avalanche Launchers - ", StoresWidth::Word, 1},
    {u"Cannons - ", StoresWidth::Word, 2},
    {u"Fusion Ball Launchers - ", StoresWidth::Word, 3},
    {u"Laser Cannons - ", StoresWidth::Word, 4},
    {u"Plasma Beams - ", StoresWidth::Word, 5},
    {u"Stingray Missiles - ", StoresWidth::Word, 6},
    {u"Avalanche Missiles - ", StoresWidth::Word, 7},
    {u"Cannon Rounds(x50) - ", StoresWidth::Word, 8},
    {u"Fusion Balls - ", StoresWidth::Word, 9},
    {u"Tank/Cannons - ", StoresWidth::Word, 10},
    {u"Tank/Rocket Launchers - ", StoresWidth::Word, 11},
    {u"Tank/Laser Cannons - ", StoresWidth::Word, 12},
    {u"Tank/Plasmas - ", StoresWidth::Word, 13},
    {u"Tank/Launchers - ", StoresWidth::Word, 14},
    {u"Pistols - ", StoresWidth::Word, 15},
    {u"Pistol Clips - ", StoresWidth::Word, 16},
    {u"Rifles - ", StoresWidth::Word, 17},
    {u"Rifle Clips - ", StoresWidth::Word, 18},
    {u"Heavy Cannons - ", StoresWidth::Word, 19},
    {u"HC-AP Ammo - ", StoresWidth::Word, 20},
    {u"HC-HE Ammo - ", StoresWidth::Word, 21},
    {u"HC-IN Ammo - ", StoresWidth::Word, 22},
    {u"Auto Cannons - ", StoresWidth::Word, 23},
    {u"AC-AP Ammo - ", StoresWidth::Word, 24},
    {u"AC-HE Ammo - ", StoresWidth::Word, 25},
    {u"AC-IN Ammo - ", StoresWidth::Word, 26},
    {u"Rocket Launchers - ", StoresWidth::Word, 27},
    {u"Small Rockets - ", StoresWidth::Word, 28},
    {u"Large Rockets - ", StoresWidth::Word, 29},
    {u"Incendiary Rockets - ", StoresWidth::Word, 30},
    {u"Laser Pistols - ", StoresWidth::Word, 31},
    {u"Laser Rifles - ", StoresWidth::Word, 32},
    {u"Heavy Lasers - ", StoresWidth::Word, 33},
    {u"Grenades - ", StoresWidth::Word, 34},
    {u"Smoke Grenades - ", StoresWidth::Word, 35},
    {u"Proximity Grenades - ", StoresWidth::Word, 36},
    {u"High Explosives - ", StoresWidth::Word, 37},
    {u"Motion Scanners - ", StoresWidth::Word, 38},
    {u"Medi-Kits - ", StoresWidth::Word, 39},
    {u"Psi-Amps - ", StoresWidth::Word, 40},
    {u"Stun Rods - ", StoresWidth::Word, 41},
    {u"Electro Flares - ", StoresWidth::Word, 42},
    {u"Heavy Plasma - ", StoresWidth::Word, 49},
    {u"Heavy Plasma Clips - ", StoresWidth::Word, 50},
    {u"Plasma Rifles - ", StoresWidth::Word, 51},
    {u"Plasma Rifle Clips - ", StoresWidth::Word, 52},
    {u"Plasma Pistols - ", StoresWidth::Word, 53},
    {u"Plasma Pistol Clips - ", StoresWidth::Word, 54},
    {u"Blaseter Launchers - ", StoresWidth::Word, 55},
    {u"Blaseter Bombs - ", StoresWidth::Word, 56},
    {u"Small Launchers - ", StoresWidth::Word, 57},
    {u"Stun Bombs - ", StoresWidth::Word, 58},
    {u"Alien Grenades - ", StoresWidth::Word, 59},
    {u"Elerium-115 - ", StoresWidth::Word, 60},
    {u"Mind Probes - ", StoresWidth::Word, 61},
    {u"Sectoid Corpses - ", StoresWidth::Word, 65},
    {u"Snakeman Corpses - ", StoresWidth::Word, 66},
    {u"Ethereal Corpses - ", StoresWidth::Word, 67},
    {u"Muton Corpses - ", StoresWidth::Word, 68},
    {u"Floater Corpses - ", StoresWidth::Word, 69},
    {u"Celatid Corpses - ", StoresWidth::Word, 70},
    {u"Silacoid Corpses - ", StoresWidth::Word, 71},
    {u"Chryssalid Corpses - ", StoresWidth::Word, 72},
    {u"Reaper Corpses - ", StoresWidth::Word, 73},
    {u"Sectopod Corpses - ", StoresWidth::Word, 74},
    {u"Cyberdisc Corpses - ", StoresWidth::Word, 75},
    {u"QEL Power Sources - ", StoresWidth::Word, 80},
    {u"QEL Navigations - ", StoresWidth::Word, 81},
    {u"Alien Food - ", StoresWidth::Word, 83},
    {u"Alien Reproductions - ", StoresWidth::Word, 84},
    {u"Alien Entertainments - ", StoresWidth::Word, 85},
    {u"Alien Surgeries - ", StoresWidth::Word, 86},
    {u"Examination Rooms - ", StoresWidth::Word, 87},
    {u"Alien Alloys - ", StoresWidth::Word, 88},
    {u"Alien Habitats - ", StoresWidth::Word, 89},
    {u"Personal Armour - ", StoresWidth::Word, 90},
    {u"Power Suits - ", StoresWidth::Word, 91},
    {u"Flying Suits - ", StoresWidth::Word, 92},
    {u"HWP Cannon Shells - ", StoresWidth::Word, 93},
    {u"HWP Rockets - ", StoresWidth::Word, 94},
    {u"HWP Fusion Bombs - ", StoresWidth::Word, 95},
}};

// The release matters only through BaseLayoutAt; the distance of 72 bytes from there to the stores
// record is the same for each release.
std::size_t StoresAt(ReleaseId version) {
    return BaseLayoutAt(version) + kStoresOffset;
}

// Fits byte lines alone, because place is passed on unchanged as an offset in the record. For a
// word line place is a slot number: slot 5 begins at byte 12 of the record, not at byte 5.
ValueField PeopleField(const StoresLine& line) {
    return {u"lstItems", line.label, FileId::Exe, line.place, kPeopleLimit, kPrompt250};
}

int StoresValue(const QByteArray& exe, std::size_t storesAt, const StoresLine& line) {
    const auto byteAt = [&](std::size_t offset) {
        // ReadByte yields an unsigned byte, so a stored 0xC8 becomes 200 and not a negative
        // number. An offset past the end of the image counts as 0, which makes an empty image show
        // zeros instead of failing.
        return static_cast<int>(ReadByte(exe, storesAt + offset).value_or(0));
    };
    if (line.width == StoresWidth::Byte) {
        return byteAt(line.place);
    }
    // Pistols, slot 15, have their low byte at 2 + 2 * 15 = 32 and their high byte at 33. With 44
    // in the low byte and 1 in the high byte the value is 1 * 256 + 44 = 300. The two bytes are
    // fetched separately, so the result does not depend on the byte order of the host.
    return byteAt(SlotHiOffset(line.place)) * 256 + byteAt(SlotLoOffset(line.place));
}

// Reads the image anew on each call, so a line has to be built again after its bytes change. A
// count of 300 pistols gives "Pistols - 300".
QString StoresLineText(const QByteArray& exe, std::size_t storesAt, const StoresLine& line) {
    return line.label.toString() + QString::number(StoresValue(exe, storesAt, line));
}

} // namespace orvex
