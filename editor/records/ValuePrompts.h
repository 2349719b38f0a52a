#pragma once
// The two value prompts that every numeric field is changed through: the byte
// prompt and the 16-bit amount prompt. Both ask in an input box titled
// "Change Amount", ask again while the answer exceeds the limit, and on an
// accepted answer take exactly one undo snapshot before the write.
//
// A field is a row of its layout's table (ValueField): the tab names the row
// and the record, and the prompt does the rest.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvex {

// Prompt texts, lines joined by a single line feed.
inline constexpr QStringView kPrompt255 =
    u"Enter the amount you would like to have.\n(Remember, the number cannot exceed 255).";
inline constexpr QStringView kPrompt100 =
    u"Enter the amount you would like to have.\n(Remember, the number cannot exceed 100).";
inline constexpr QStringView kPrompt100Percent =
    u"Enter the amount you would like to have.\n(Remember, the number cannot exceed 100%).";
inline constexpr QStringView kPromptBravery =
    u"Enter the amount you would like to have.\n(Remember, the number cannot exceed 110).\n"
    u"The number must also be divisible by 10.";
inline constexpr QStringView kPrompt79 =
    u"Enter the amount you would like to have.\n(Remember, the number cannot exceed 79).\n"
    u"This corresponds with the index number displayed below the list. An index of 255 means "
    u"no ammo.\nI suggest only changing this for a weapon and only using actual ammo indexes.";
inline constexpr QStringView kPrompt250 =
    u"Enter the amount you would like to have.\n(Remember, this cannot exceed 250).";
inline constexpr QStringView kPrompt16Bit =
    u"Enter the amount you would like to have.\n(Remember, this cannot exceed 28,671).";
inline constexpr QStringView kPromptTitle = u"Change Amount";

inline constexpr int kLimit16Bit = 28671;

// A byte field that shows and stores something other than its own value
// (the unit editor's bravery).
struct ByteConversion {
    int (*shown)(std::uint8_t stored);
    // The byte to store for an accepted number, or none when the field
    // cannot hold it (the prompt then asks again).
    std::optional<std::uint8_t> (*stored)(double answer);
};

// One byte field of a record, as its layout table gives it.
struct ValueField {
    QStringView control; // objectName of its button
    QStringView label;   // the label at the button's left
    FileId image;
    std::size_t offset; // within the record
    int limit;          // the largest answer accepted
    QStringView prompt;
    const ByteConversion* conversion = nullptr;
};

// One 16-bit amount of a record, little-endian: low byte first in the file.
struct WordField {
    QStringView control;
    QStringView label;
    std::size_t loOffset; // within the record
    std::size_t hiOffset;
};

// The number a field shows for its stored byte: the caption and the prompt's default.
int ShownValue(const ValueField& field, std::uint8_t stored);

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

// The byte value prompt for field of the record that starts at file offset
// recordAt of the field's image. view runs after a write. A field outside
// its image is left alone, without asking.
void ChangeByteAmount(Editor& editor, Dialogs& dialogs, const ValueField& field,
                      std::size_t recordAt, const std::function<void()>& view);

// The 16-bit amount prompt, limit 28,671, in ExeImage: the high byte at file
// offset hiOffset, the low byte at loOffset. It redraws nothing; the caller does.
void ChangeFacilityAmount(Editor& editor, Dialogs& dialogs, std::size_t hiOffset,
                          std::size_t loOffset);
// The same operation under the name the General Stores list uses.
inline void ChangeStoresAmount(Editor& editor, Dialogs& dialogs, std::size_t hiOffset,
                               std::size_t loOffset) {
    ChangeFacilityAmount(editor, dialogs, hiOffset, loOffset);
}

} // namespace orvex
