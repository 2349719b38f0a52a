#pragma once
// The two value prompts that every numeric field is changed through: the byte
// prompt and the 16-bit amount prompt. Both ask in an input box titled
// "Change Amount", ask again while the answer exceeds the limit, and on an
// accepted answer take exactly one undo snapshot before the write.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

// Prompt texts, lines joined by a single line feed.
extern const QString kPrompt255;
extern const QString kPrompt100;
extern const QString kPrompt100Percent;
extern const QString kPromptBravery;
extern const QString kPrompt79;
extern const QString kPrompt250;
extern const QString kPrompt16Bit;
extern const QString kPromptTitle; // "Change Amount"

inline constexpr int kLimit16Bit = 28671;

// The answer's number: blanks (space, tab, line feed, carriage return)
// anywhere are skipped, then an optional sign and digits with at most one
// period; it ends at the first character that cannot continue it, and with
// no digits it is 0. No exponent and no hexadecimal or octal prefix: "1e3" is 1.
double AnswerNumber(const QString& answer);

// The whole answer as a number: optional blanks around, an optional sign,
// digits with at most one period, nothing else. None when it is not one.
std::optional<double> WholeNumber(const QString& answer);

// Nearest whole number, halves to the even one.
double RoundHalfEven(double value);

// A byte field that shows and stores something other than its own value
// (the unit editor's bravery).
struct ByteConversion {
    std::function<int(std::uint8_t)> shown;
    // The byte to store for an accepted number, or none when the field
    // cannot hold it (the prompt then asks again).
    std::function<std::optional<std::uint8_t>(double)> stored;
};

// The byte value prompt. Precondition: offset lies inside the image that id
// names (a field outside it is left alone, without asking). view runs after a write.
void ChangeByteAmount(Editor& editor, Dialogs& dialogs, FileId id, std::size_t offset, int limit,
                      const QString& prompt, const std::function<void()>& view,
                      const ByteConversion* conversion = nullptr);

// The 16-bit amount prompt, limit 28,671, in ExeImage: the high byte at
// hiOffset, the low byte at loOffset. It redraws nothing; the caller does.
void ChangeFacilityAmount(Editor& editor, Dialogs& dialogs, std::size_t hiOffset,
                          std::size_t loOffset);
// The same operation under the name the General Stores list uses.
inline void ChangeStoresAmount(Editor& editor, Dialogs& dialogs, std::size_t hiOffset,
                               std::size_t loOffset) {
    ChangeFacilityAmount(editor, dialogs, hiOffset, loOffset);
}

} // namespace orvex
