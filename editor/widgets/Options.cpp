#include "editor/widgets/Options.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace orvex {

void SelectFromView(QRadioButton* pick, const std::function<void()>& handler) {
    if (pick->isChecked()) {
        return;
    }
    {
        const QSignalBlocker block(pick);
        pick->setChecked(true);
    }
    if (handler) {
        handler();
    }
}

void UnselectAll(std::span<QRadioButton* const> options) {
    for (QRadioButton* r : options) {
        const QSignalBlocker block(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

} // namespace orvex
