#pragma once
// The offsets at which two byte arrays differ, and what differs between two
// folders, so a test can state exactly which bytes an edit changed and that
// nothing else did.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <map>
#include <vector>

namespace orvex::test {

// Offsets where a and b differ; a length difference adds every offset past
// the shorter end.
std::vector<std::size_t> DiffOffsets(const QByteArray& a, const QByteArray& b);
// The same as a list, for QCOMPARE against a list of offsets.
QList<qsizetype> DiffList(const QByteArray& a, const QByteArray& b);

// Every file under a folder, by relative path, with its bytes.
using FileTree = std::map<QString, QByteArray>;

// What differs between two trees, one line a file: missing, unexpected, or
// differing (with both lengths and how many offsets differ).
QString DescribeDiff(const FileTree& actual, const FileTree& expected);

} // namespace orvex::test

// In a Qt test: the two trees are equal, or the test fails saying how not.
#define COMPARE_FILES(actual, expected)                                                            \
    do {                                                                                           \
        const ::orvex::test::FileTree a_ = (actual);                                               \
        const ::orvex::test::FileTree e_ = (expected);                                             \
        QVERIFY2(a_ == e_, qPrintable(::orvex::test::DescribeDiff(a_, e_)));                       \
    } while (false)
