#pragma once
// FacilityTable: 17 records of 16 bytes in region B of the executable, one per
// facility type in the order of cmbType.
#include "editor/files/Choice.h"

#include <QStringView>

#include <array>
#include <cstddef>

namespace orvex {

inline constexpr std::size_t kFacilityCount = 17;
inline constexpr std::size_t kFacilityRecordLength = 16;

// The names of facility types 0 to 15, which the base grid's codes share.
inline constexpr std::array<QStringView, 16> kFacilityNames{
    u"Access Lift",        u"Living Quarters",    u"Laboratory",         u"Workshop",
    u"Small Radar System", u"Large Radar System", u"Missile Defense",    u"General Stores",
    u"Alien Containment",  u"Laser Defense",      u"Plasma Defense",     u"Fusion Ball Defense",
    u"Grav Shield",        u"Mind Shield",        u"Psionic Laboratory", u"Hyper-wave Decoder"};

// cmbType: the sixteen facilities and "Hangar", numbered by record.
ChoiceList FacilityTypes();

} // namespace orvex
