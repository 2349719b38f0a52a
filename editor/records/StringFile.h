#pragma once
// GameStringFile: ENGLISH.DAT and ENGLISH2.DAT. No header, count or index:
// a run of strings, each ended by one 0x00 byte; bytes after the last 0x00
// form no string but stay in the file through every edit. Any length and any
// content are taken. Everything here works on bytes alone: bytes in, bytes
// and offsets out, no state and no failure beyond what the results say.
#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvex {

// The start table of a file (EnglishStarts, English2Starts), numbered from
// 0 here: element 0 is 0, and each 0x00 at offset p adds p + 1. A file of N
// strings gives N + 1 elements; string n (from 0) occupies the offsets from
// element n up to element n + 1 minus 2, and its 0x00 lies at element n + 1
// minus 1. The last element is the offset just after the last 0x00.
using StringStarts = std::vector<qsizetype>;

StringStarts ReadStringStarts(QByteArrayView file);

inline std::size_t StringCount(const StringStarts& starts) {
    return starts.empty() ? 0 : starts.size() - 1;
}

// The bytes of string n without its 0x00; empty when n is no string of the
// table. starts must be the table of file.
QByteArrayView StringBytes(QByteArrayView file, const StringStarts& starts, std::size_t n);

// An edit of one string cut out of its file: the bytes before it
// (StringHead) and those after its 0x00 (StringTail).
struct StringCut {
    QByteArray StringHead;
    QByteArray StringTail;
};

// Cuts string n out of file; none when n is no string of the table.
std::optional<StringCut> CutString(QByteArrayView file, const StringStarts& starts, std::size_t n);

// The rebuilt file: StringHead, the new bytes, one 0x00, StringTail. None
// when text holds a 0x00, which would split the string in two.
std::optional<QByteArray> RebuildStringFile(const StringCut& cut, QByteArrayView text);

} // namespace orvex
