#include "editor/records/UnitLayout.h"

#include "editor/records/ValuePrompts.h"
#include "shared/core/ReleaseTable.h"

namespace orvex {

const QString& UnitPromptText(UnitPrompt prompt) {
    switch (prompt) {
    case UnitPrompt::Limit255:
        return kPrompt255;
    case UnitPrompt::Limit100:
        return kPrompt100;
    case UnitPrompt::Bravery:
        return kPromptBravery;
    }
    return kPrompt255;
}

int BraveryShown(std::uint8_t code) {
    return 110 - 10 * code;
}

std::optional<std::uint8_t> BraveryStored(double answer) {
    const double code = RoundHalfEven((110.0 - answer) / 10.0);
    if (code < 0 || code > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(code);
}

std::size_t UnitFieldOffset(std::int16_t gameVersion, std::size_t recordOffset,
                            std::size_t fieldOffset) {
    return RegionOffset(gameVersion, Region::D) + recordOffset + fieldOffset;
}

} // namespace orvex
