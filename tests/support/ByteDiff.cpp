#include "tests/support/ByteDiff.h"

#include <algorithm>

namespace orvex::test {

std::vector<std::size_t> DiffOffsets(const QByteArray& a, const QByteArray& b) {
    std::vector<std::size_t> out;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            out.push_back(static_cast<std::size_t>(i));
        }
    }
    return out;
}

QList<qsizetype> DiffList(const QByteArray& a, const QByteArray& b) {
    QList<qsizetype> out;
    for (std::size_t at : DiffOffsets(a, b)) {
        out.append(static_cast<qsizetype>(at));
    }
    return out;
}

} // namespace orvex::test
