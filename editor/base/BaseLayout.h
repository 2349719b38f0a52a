#pragma once
// BaseLayout: the starting base's 6 by 6 grid at the start of region A, 36
// facility-type bytes and then 36 days bytes; and the facility chooser's two
// lists.
#include "editor/files/Choice.h"

#include <cstddef>

namespace orvex {

inline constexpr std::size_t kBaseCells = 36;
inline constexpr std::size_t kBaseDaysOffset = 36; // days byte of cell c at 36 + c

// Combo1: facility codes 0 to 19, then "Empty" with 255.
ChoiceList FacilityChoices();
// Combo2: "0 Days", "1 Day", "2 Days" to "46 Days", then "255 Days".
ChoiceList DaysChoices();

} // namespace orvex
