/*
 * Sets radio buttons from code without their signals firing and builds the Yes/No frame.
 */
#include "editor/widgets/Options.h"

#include "shared/ui/Twips.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orvex {

void SelectFromView(QRadioButton* pick, const std::function<void()>& handler) {
    if (pick->isChecked()) {
        return;
    }
    {
        // Silences the button's own signals, so a handler connected to them does not run in
        // addition to the direct call below.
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
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the moment of clearing.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

YesNoOptions MakeYesNoFrame(QWidget* parent, const QString& frameName, const QString& caption,
                            const QString& yesName, const QString& noName, const QFont& font) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    frame->setFont(font);
    // Sharing the frame as parent makes the two options exclude each other and no buttons outside
    // it.
    auto* yes = new QRadioButton(QStringLiteral("Yes"), frame);
    yes->setObjectName(yesName);
    PlaceTwips(yes, 360, 360, 1200, 375);
    auto* no = new QRadioButton(QStringLiteral("No"), frame);
    no->setObjectName(noName);
    PlaceTwips(no, 2040, 360, 1200, 375);
    return {frame, yes, no};
}

} // namespace orvex
