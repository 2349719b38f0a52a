#pragma once
// UnitTable: 33 records of 39 bytes in region D of the executable. The rows
// below are the fields that the Unit Editor tab shows and changes.
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvex {

inline constexpr std::size_t kUnitCount = 33;
inline constexpr std::size_t kUnitRecordLength = 39;
inline constexpr std::size_t kUnitFlyingOffset = 3;

enum class UnitPrompt { Limit255, Limit100, Bravery };

struct UnitField {
    const char* control; // the button's name
    const char* label;
    std::size_t offset; // within the record
    int limit;
    UnitPrompt prompt;
    int column; // 0, 1 or 2 on the tab
};

inline constexpr std::array<UnitField, 15> kUnitFields{{
    {"cmdTU", "Time Units:", 4, 255, UnitPrompt::Limit255, 0},
    {"cmdHealth", "Health:", 5, 255, UnitPrompt::Limit255, 0},
    {"cmdEnrg", "Energy:", 6, 255, UnitPrompt::Limit255, 0},
    {"cmdReac", "Reaction:", 7, 255, UnitPrompt::Limit255, 0},
    {"cmdStr", "Strength:", 8, 100, UnitPrompt::Limit100, 0},
    {"cmdFirA", "Firing Accuracy:", 9, 100, UnitPrompt::Limit100, 0},
    {"cmdThrA", "Throwing Accuracy:", 10, 100, UnitPrompt::Limit100, 0},
    {"cmdFrA", "Front Armour:", 12, 255, UnitPrompt::Limit255, 1},
    {"cmdLefA", "Left Armour:", 13, 255, UnitPrompt::Limit255, 1},
    {"cmdRigA", "Right Armour:", 14, 255, UnitPrompt::Limit255, 1},
    {"cmdReaA", "Rear Armour:", 15, 255, UnitPrompt::Limit255, 1},
    {"cmdUndA", "Under Armour:", 16, 255, UnitPrompt::Limit255, 1},
    {"cmdPsiSk", "Psi Skill:", 28, 100, UnitPrompt::Limit100, 2},
    {"cmdPsiSt", "Psi Strength:", 29, 100, UnitPrompt::Limit100, 2},
    {"cmdBrav", "Bravery:", 30, 110, UnitPrompt::Bravery, 2},
}};

// The prompt text of a field.
const QString& UnitPromptText(UnitPrompt prompt);

// Bravery is stored as a code b and shown as 110 - 10 b.
int BraveryShown(std::uint8_t code);
// The code for an answer n: (110 - n) / 10, halves to even; none above 255.
std::optional<std::uint8_t> BraveryStored(double answer);

// File offset of a field of a unit record, for an accepted release.
std::size_t UnitFieldOffset(std::int16_t gameVersion, std::size_t recordOffset,
                            std::size_t fieldOffset);

} // namespace orvex
