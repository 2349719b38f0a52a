#pragma once
// What is on disk against what a test expects, file by file, with a short
// account of every difference.
#include <QByteArray>
#include <QString>

#include <map>

namespace orvex::test {

// Files by path relative to a folder, with their bytes (as Snapshot gives).
using Files = std::map<QString, QByteArray>;

// The files missing, differing (with their lengths and how many offsets
// differ) and unexpected; empty when the two are equal.
QString DescribeDifference(const Files& actual, const Files& expected);

} // namespace orvex::test

// For Qt Test functions.
#define COMPARE_FILES(actual, expected)                                                            \
    do {                                                                                           \
        const ::orvex::test::Files a_ = (actual);                                                  \
        const ::orvex::test::Files e_ = (expected);                                                \
        QVERIFY2(a_ == e_, qPrintable(::orvex::test::DescribeDifference(a_, e_)));                 \
    } while (false)
