/*
 * Splits a file of zero-terminated strings by a table of start offsets and replaces one string by
 * cutting the file around it and joining it again. A start table fits only the bytes it was read
 * from, so it must be read anew after a rebuild.
 */
#include "editor/records/StringFile.h"

#include <cstring>

namespace orvex {

StringStarts ReadStringStarts(QByteArrayView file) {
    // Braces make one element of value 0. The bytes a, b, 0, c, 0 then give 0, 3, 5.
    StringStarts starts{0};
    const char* const begin = file.data();
    const char* const end = begin + file.size();
    for (const char* p = begin; p < end;) {
        const void* zero = std::memchr(p, 0, static_cast<std::size_t>(end - p));
        if (!zero) {
            break;
        }
        p = static_cast<const char*>(zero) + 1;
        starts.push_back(p - begin);
    }
    return starts;
}

namespace {
bool IsString(QByteArrayView file, const StringStarts& starts, std::size_t n) {
    // The count is tested first because starts[n + 1] exists only for a valid n.
    return n < StringCount(starts) && starts[n + 1] <= file.size() && starts[n] < starts[n + 1];
}
} // namespace

QByteArrayView StringBytes(QByteArrayView file, const StringStarts& starts, std::size_t n) {
    if (!IsString(file, starts, n)) {
        return {};
    }
    // In that example string 1 is sliced(3, 5 - 1 - 3), the single byte c.
    return file.sliced(starts[n], starts[n + 1] - 1 - starts[n]);
}

std::optional<StringCut> CutString(QByteArrayView file, const StringStarts& starts, std::size_t n) {
    if (!IsString(file, starts, n)) {
        return std::nullopt;
    }
    // Both parts are copies, so the cut stays valid after file is gone.
    return StringCut{file.first(starts[n]).toByteArray(), file.sliced(starts[n + 1]).toByteArray()};
}

std::optional<QByteArray> RebuildStringFile(const StringCut& cut, QByteArrayView text) {
    if (text.contains('\0')) {
        return std::nullopt;
    }
    QByteArray file;
    file.reserve(cut.StringHead.size() + text.size() + 1 + cut.StringTail.size());
    file.append(cut.StringHead);
    file.append(text);
    file.append('\0');
    file.append(cut.StringTail);
    return file;
}

} // namespace orvex
