#include "editor/records/FacilityTab.h"

#include "editor/records/FacilityLayout.h"
#include "editor/widgets/ChoiceCombo.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QLabel>

namespace orvex {

FacilityTab::FacilityTab(const TabContext& context) : EditorTab(context) {
    lblType = MakeLabel(this, QString(), QStringLiteral("Facility Name:"), TerminalFont(9));
    place_(lblType, 480, 840, 1935, 300);
    cmbType = MakeChoiceCombo(this, QStringLiteral("cmbType"), QString());
    place_(cmbType, 2520, 840, 3255, 300);
}

void FacilityTab::FormLoad() {
    cmbType->Fill(FacilityTypes());
}

void FacilityTab::EnableAll() {
    cmbType->setEnabled(true);
}

// The list keeps its entries, its choice and its text.
void FacilityTab::DisableAll() {
    cmbType->setEnabled(false);
}

void FacilityTab::RegisterViews(ViewRegistry&) {}

} // namespace orvex
