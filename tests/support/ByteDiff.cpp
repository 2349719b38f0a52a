#include "tests/support/ByteDiff.h"

#include <QStringList>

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

QString DescribeDiff(const FileTree& actual, const FileTree& expected) {
    QStringList out;
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            out << QStringLiteral("missing ") + name;
        } else if (it->second != bytes) {
            out << QStringLiteral("%1 differs (%2 bytes, expected %3, %4 offsets differ)")
                       .arg(name)
                       .arg(it->second.size())
                       .arg(bytes.size())
                       .arg(DiffOffsets(it->second, bytes).size());
        }
    }
    for (const auto& [name, bytes] : actual) {
        if (expected.count(name) == 0) {
            out << QStringLiteral("unexpected ") + name;
        }
    }
    return out.join(QStringLiteral("; "));
}

} // namespace orvex::test
