#pragma once
// What the save_child helper writes, shared with the tests that check its
// files afterwards: every working image changed, the executable and OBDATA.DAT
// in place, ENGLISH.DAT shorter and ENGLISH2.DAT longer, so that each file on
// disk is plainly either the old or the new one.
#include <QByteArray>

namespace orvex::test {

inline QByteArray Inverted(const QByteArray& bytes) {
    QByteArray out = bytes;
    for (char& c : out) {
        c = static_cast<char>(~c);
    }
    return out;
}

inline QByteArray ChangedExe(const QByteArray& loaded) {
    return Inverted(loaded);
}
inline QByteArray ChangedObData(const QByteArray& loaded) {
    return Inverted(loaded);
}
inline QByteArray ChangedEnglish(const QByteArray& loaded) {
    return Inverted(loaded.left(loaded.size() > 1 ? loaded.size() / 2 : 1));
}
inline QByteArray ChangedEnglish2(const QByteArray& loaded) {
    return Inverted(loaded) + QByteArray(97, '\x7F');
}

} // namespace orvex::test
