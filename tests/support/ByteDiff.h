#pragma once
// The offsets at which two byte arrays differ, so a test can state exactly
// which bytes an edit changed and that nothing else did.
#include <QByteArray>
#include <QList>

#include <cstddef>
#include <vector>

namespace orvex::test {

// Offsets where a and b differ; a length difference adds every offset past
// the shorter end.
std::vector<std::size_t> DiffOffsets(const QByteArray& a, const QByteArray& b);
// The same as a list, for QCOMPARE against a list of offsets.
QList<qsizetype> DiffList(const QByteArray& a, const QByteArray& b);

} // namespace orvex::test
