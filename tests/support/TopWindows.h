#pragma once
// The editor's windows of their own (start-up, main, progress, About, Help),
// as a test finds them once no window holds them: by type among the
// top-level widgets. And whether a label shows its whole text.
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QWidget>

namespace orvex::test {

// The windows of type T that exist, closed ones already deleted.
template <class T> QList<T*> TopWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<T*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w)) {
            found << t;
        }
    }
    return found;
}

// The one open window of type T, else null.
template <class T> T* OnlyWindow() {
    const QList<T*> all = TopWindows<T>();
    return all.size() == 1 ? all.front() : nullptr;
}

// Deletes every window of the given types, for a test to leave none behind;
// each type's windows are looked up after the previous type's are gone.
template <class... T> void DeleteWindows() {
    (qDeleteAll(TopWindows<T>()), ...);
}

// Whether the label's text, laid out as the label lays it out, stands whole
// inside the label: nothing cut off at any side.
inline bool TextFits(const QLabel* label) {
    const QRect box = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
    return box.contains(needed);
}

} // namespace orvex::test
