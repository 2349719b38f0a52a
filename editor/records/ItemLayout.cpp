/*
 * Locates item records, reads their names for display and matches a record byte to its option.
 */
#include "editor/records/ItemLayout.h"

#include "editor/files/TextHelpers.h"

namespace orvex {

std::optional<std::size_t> OptionOfByte(const ItemOptionGroup& group, std::uint8_t byte) {
    for (std::size_t i = 0; i < group.options.size(); ++i) {
        if (group.options[i].value == byte) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ItemRecordOffsetOf(int line) {
    if (line < 0 || line >= static_cast<int>(kItemCount)) {
        return std::nullopt;
    }
    // The last line, 79, gives 79 * 54 = 4266.
    return static_cast<std::size_t>(line) * kItemRecordLength;
}

QString ItemNameText(const QByteArray& obdata, std::size_t recordOffset) {
    // The whole name field must fit, because QByteArray::mid would otherwise return a shortened
    // piece without any sign of it.
    if (recordOffset + kItemNameLength > static_cast<std::size_t>(obdata.size())) {
        return {};
    }
    return DisplayOfBytes(
        obdata.mid(static_cast<qsizetype>(recordOffset), static_cast<qsizetype>(kItemNameLength)));
}

} // namespace orvex
