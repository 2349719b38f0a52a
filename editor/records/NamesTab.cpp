#include "editor/records/NamesTab.h"

#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QLabel>

namespace orvex {

NamesTab::NamesTab(const TabContext& context) : EditorTab(context) {
    lblName = MakeLabel(this, QStringLiteral("lblName"), QString(), TerminalFont(9));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setWordWrap(true);
    place_(lblName, 480, 8400, 13200, 855);
}

void NamesTab::FormLoad() {
    lblName->setText(
        QStringLiteral("This is a list of all the default soldier names. Double Click to edit.\n"
                       "I suggest using the same sex as the first name already is or you'll have "
                       "men with women's names and vice versa."));
}

void NamesTab::RegisterViews(ViewRegistry&) {}

} // namespace orvex
