#pragma once
// UnitTable: 33 records of 39 bytes in region D of the executable. The rows
// below are the fields that the Unit Editor tab shows and changes.
#include "editor/files/Choice.h"
#include "editor/records/ValuePrompts.h"
#include "shared/core/ReleaseTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvex {

inline constexpr std::size_t kUnitCount = 33;
inline constexpr std::size_t kUnitRecordLength = 39;
inline constexpr std::size_t kUnitFlyingOffset = 3; // 1 flies; the editor writes 0 or 1

// Bravery is stored as a code b and shown as 110 - 10 b.
int BraveryShown(std::uint8_t code);
// The code for an answer n: (110 - n) / 10, halves to even; none above 255.
std::optional<std::uint8_t> BraveryStored(double answer);
inline constexpr ByteConversion kBraveryConversion{BraveryShown, BraveryStored};

// In the tab's three columns: seven, five and three fields.
inline constexpr std::array<ValueField, 15> kUnitFields{{
    {u"cmdTU", u"Time Units:", FileId::Exe, 4, 255, kPrompt255},
    {u"cmdHealth", u"Health:", FileId::Exe, 5, 255, kPrompt255},
    {u"cmdEnrg", u"Energy:", FileId::Exe, 6, 255, kPrompt255},
    {u"cmdReac", u"Reaction:", FileId::Exe, 7, 255, kPrompt255},
    {u"cmdStr", u"Strength:", FileId::Exe, 8, 100, kPrompt100},
    {u"cmdFirA", u"Firing Accuracy:", FileId::Exe, 9, 100, kPrompt100},
    {u"cmdThrA", u"Throwing Accuracy:", FileId::Exe, 10, 100, kPrompt100},
    {u"cmdFrA", u"Front Armour:", FileId::Exe, 12, 255, kPrompt255},
    {u"cmdLefA", u"Left Armour:", FileId::Exe, 13, 255, kPrompt255},
    {u"cmdRigA", u"Right Armour:", FileId::Exe, 14, 255, kPrompt255},
    {u"cmdReaA", u"Rear Armour:", FileId::Exe, 15, 255, kPrompt255},
    {u"cmdUndA", u"Under Armour:", FileId::Exe, 16, 255, kPrompt255},
    {u"cmdPsiSk", u"Psi Skill:", FileId::Exe, 28, 100, kPrompt100},
    {u"cmdPsiSt", u"Psi Strength:", FileId::Exe, 29, 100, kPrompt100},
    {u"cmdBrav", u"Bravery:", FileId::Exe, 30, 110, kPromptBravery, &kBraveryConversion},
}};

// File offset of a unit record, UnitRecordOffset (unit number times 39) into
// the unit table of an accepted release.
std::size_t UnitRecordAt(ReleaseId version, std::size_t recordOffset);

// cmbUnit: 33 entries numbered by position.
ChoiceList UnitChoices();

} // namespace orvex
