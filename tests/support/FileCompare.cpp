/*
 * Two passes over the name-sorted maps put every difference into one line for a test's failure
 * message: the first walks the expected files, the second looks for names only the actual set has.
 */
#include "tests/support/FileCompare.h"

#include "tests/support/ByteDiff.h"

#include <QStringList>

namespace orvex::test {

using namespace Qt::StringLiterals;

QString DescribeDifference(const Files& actual, const Files& expected) {
    QStringList out;
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            out << u"missing "_s + name;
        } else if (it->second != bytes) {
            out << QStringLiteral("%1 differs (%2 bytes, expected %3, %4 offsets differ)")
                       .arg(name)
                       .arg(it->second.size())
                       .arg(bytes.size())
                       .arg(DiffOffsets(it->second, bytes).size());
        }
    }
    // Shared names had their bytes compared above, so only absence counts here.
    for (const auto& [name, bytes] : actual) {
        if (expected.count(name) == 0) {
            out << u"unexpected "_s + name;
        }
    }
    return out.join(u"; ");
}

} // namespace orvex::test
