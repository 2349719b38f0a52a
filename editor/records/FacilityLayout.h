#pragma once
// FacilityTable: 17 records of 16 bytes in region B of the executable, one per
// facility type in the order of cmbType. The rows below are the fields that
// the Facility Editor tab shows and changes; bytes 0-1, 6-7, 11 and 13-15 of a
// record are never written.
#include "editor/files/Choice.h"
#include "editor/records/ValuePrompts.h"
#include "shared/core/ReleaseTable.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvex {

inline constexpr std::size_t kFacilityCount = 17;
inline constexpr std::size_t kFacilityRecordLength = 16;
inline constexpr std::size_t kStandardBuildOffset = 12; // the standard-to-build mark

// The names of facility types 0 to 15, which the base grid's codes share.
inline constexpr std::array<QStringView, 16> kFacilityNames{
    u"Access Lift",        u"Living Quarters",    u"Laboratory",         u"Workshop",
    u"Small Radar System", u"Large Radar System", u"Missile Defense",    u"General Stores",
    u"Alien Containment",  u"Laser Defense",      u"Plasma Defense",     u"Fusion Ball Defense",
    u"Grav Shield",        u"Mind Shield",        u"Psionic Laboratory", u"Hyper-wave Decoder"};

// cmbType: the sixteen facilities and "Hangar", numbered by record.
ChoiceList FacilityTypes();

// The three byte fields, each through the byte value prompt.
inline constexpr std::array<ValueField, 3> kFacilityByteFields{{
    {u"cmdUpkeep", u"Monthly Cost/$k:", FileId::Exe, 5, 255, kPrompt255},
    {u"cmdDays", u"Construction Time:", FileId::Exe, 4, 255, kPrompt255},
    {u"cmdRatio", u"Hit Ratio (%):", FileId::Exe, 10, 100, kPrompt100Percent},
}};

// The two 16-bit fields, each through the 16-bit amount prompt.
inline constexpr std::array<WordField, 2> kFacilityWordFields{{
    {u"cmdPrice", u"Construction Cost/$k:", 2, 3},
    {u"cmdStrength", u"Defense Strength:", 8, 9},
}};

// The byte-12 values that "No" and "Yes" stand for, per record; the same in
// every release.
struct StandardBuildPair {
    std::uint8_t no;
    std::uint8_t yes;
};
inline constexpr std::array<StandardBuildPair, kFacilityCount> StandardBuildValues{{
    {1, 5},
    {0, 4},
    {0, 4},
    {0, 4},
    {1, 5},
    {0, 4},
    {1, 5},
    {0, 4},
    {0, 4},
    {10, 14},
    {10, 14},
    {10, 14},
    {9, 13},
    {9, 13},
    {8, 12},
    {9, 13},
    {0, 4},
}};

// Whether value is exactly the Yes value of facility type facilityIndex;
// false for every other value and for an index outside 0 to 16.
bool IsStandardBuild(int facilityIndex, int value);

// "," between groups of three characters counted from the right, going by
// the text's length and the sign of the number it begins with alone: a
// positive number of 4 to 10 characters, or a non-positive one of 5 to 11
// (its sign then stays with the leftmost group); any other text is returned
// as it is. "28671" gives "28,671", "-32768" gives "-32,768".
QString FormatThousands(const QString& text);

// An unsigned 16-bit value read as signed: above 32767 it gives the value
// minus 65536; any other value is returned unchanged.
std::int32_t ToSignedWord(std::int32_t value);

// The caption of a 16-bit field: its signed value, thousands separated.
QString ShownWord(std::uint8_t hi, std::uint8_t lo);

// File offset of a facility record, FacilityRecordOffset (record number
// times 16) into the facility table of an accepted release.
std::size_t FacilityRecordAt(ReleaseId version, std::size_t recordOffset);

} // namespace orvex
