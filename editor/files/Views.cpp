/*
 * Holds one runner per view, so that a redraw can be asked for by name without knowing the tab
 * that draws it.
 */
#include "editor/files/Views.h"

#include <QtGlobal>

namespace orvex {

QString ViewName(View view) {
    // Indexed by the enumerator's value, so the order must follow View; the assertion below checks
    // only the count.
    static constexpr const char* kNames[] = {
        "ShowRelease",     "UpdateBase",        "UpdateItemsList",  "UpdateItemNames",
        "ClearItemList",   "UpdateStringLists", "ClearStringLists", "UpdateFirstNames",
        "UpdateLastNames", "UpdateUnit",        "UpdateFacility",   "UpdateItem"};
    static_assert(std::size(kNames) == kViewCount);
    return QString::fromLatin1(kNames[static_cast<std::size_t>(view)]);
}

void ViewRegistry::Set(View view, std::function<void()> run) {
    Q_ASSERT_X(!IsSet(view), "ViewRegistry::Set", "a view has one owner");
    views_[Index(view)] = std::move(run);
}

void ViewRegistry::Run(View view) const {
    // An empty std::function tests false; calling it would throw.
    if (const auto& run = views_[Index(view)]) {
        run();
        return;
    }
    qWarning("The view %s has no tab to draw it", qPrintable(ViewName(view)));
}

} // namespace orvex
