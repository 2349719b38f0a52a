// The string-file parser of the string editor under libFuzzer. Any bytes
// parse; the start table matches the file's 0x00 bytes; cutting a string out
// and putting it back gives the file back byte for byte; replacing it with
// other text keeps every byte before it and after its 0x00.
//
// Input: byte 0 picks the string, byte 1 the length of the new text, which
// follows (its 0x00 bytes turned into 0x01); the rest is the file.
#include "editor/records/StringFile.h"

#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvex;
    if (size < 2) {
        return 0;
    }
    const std::size_t pick = data[0];
    const std::size_t textLength = std::min<std::size_t>(data[1], size - 2);
    QByteArray text(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(textLength));
    text.replace('\0', '\1');
    const QByteArray file(reinterpret_cast<const char*>(data + 2 + textLength),
                          static_cast<qsizetype>(size - 2 - textLength));

    const StringStarts starts = ReadStringStarts(file);
    Check(!starts.empty() && starts.front() == 0);
    Check(static_cast<qsizetype>(StringCount(starts)) == file.count('\0'));
    for (std::size_t k = 1; k < starts.size(); ++k) {
        Check(starts[k] > starts[k - 1] && starts[k] <= file.size());
        Check(file[starts[k] - 1] == '\0');
    }

    const std::size_t count = StringCount(starts);
    const std::size_t n = count == 0 ? pick : pick % count;
    const std::optional<StringCut> cut = CutString(file, starts, n);
    if (n >= count) {
        Check(!cut.has_value() && StringBytes(file, starts, n).isEmpty());
        return 0;
    }
    Check(cut.has_value());
    const QByteArrayView old = StringBytes(file, starts, n);
    Check(!old.contains('\0'));
    const std::optional<QByteArray> same = RebuildStringFile(*cut, old);
    Check(same.has_value() && *same == file);

    const std::optional<QByteArray> edited = RebuildStringFile(*cut, text);
    Check(edited.has_value());
    const qsizetype head = starts[n];
    const qsizetype tail = file.size() - starts[n + 1];
    Check(edited->size() == head + text.size() + 1 + tail);
    Check(edited->first(head) == file.first(head));
    Check(edited->sliced(head, text.size()) == text);
    Check(edited->at(head + text.size()) == '\0');
    Check(edited->last(tail) == file.last(tail));
    // A text holding a 0x00 would split the string: refused.
    Check(!RebuildStringFile(*cut, QByteArrayLiteral("a\0b")).has_value());
    return 0;
}
