#include "editor/records/StringTab.h"

#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QLabel>

namespace orvex {

StringTab::StringTab(const TabContext& context) : EditorTab(context) {
    lblStringStuff = MakeLabel(this, QStringLiteral("lblStringStuff"), QString(), TerminalFont(9));
    lblStringStuff->setAlignment(Qt::AlignCenter);
    lblStringStuff->setWordWrap(true);
    place_(lblStringStuff, 4800, 5640, 4815, 495);
}

void StringTab::FormLoad() {
    lblStringStuff->setText(QStringLiteral(
        "Click on a string to view it's contents.\nDouble click on a string to edit it."));
}

void StringTab::RegisterViews(ViewRegistry&) {}

} // namespace orvex
