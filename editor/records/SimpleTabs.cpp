/*
 * Builds tab pages that hold only a few controls, each positioned through the TabPlacer passed to
 * the constructor. The labels lblName and lblStringStuff are created without text, and FacilityTab
 * alone can be switched on and off.
 */
#include "editor/records/SimpleTabs.h"

#include "editor/shell/ChoiceCombo.h"

#include <QLabel>

namespace orvex {

FacilityTab::FacilityTab(const TabPlacer& place, QWidget* parent) : QWidget(parent) {
    lblType = new QLabel(QStringLiteral("Facility Type:"), this);
    lblType->setFont(TerminalFont(9));
    place(lblType, 480, 840, 1935, 300);
    // Created without any entries being added here; whoever fills it does so through the public
    // cmbType.
    cmbType = MakeChoiceCombo(this, QStringLiteral("cmbType"), QString());
    place(cmbType, 2520, 840, 3255, 300);
}

void FacilityTab::EnableAll() {
    cmbType->setEnabled(true);
}

// The list keeps its entries, its choice and its text.
void FacilityTab::DisableAll() {
    cmbType->setEnabled(false);
}

NamesTab::NamesTab(const TabPlacer& place, QWidget* parent) : QWidget(parent) {
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    // Plain text is set explicitly because QLabel otherwise guesses the format and could treat
    // text that looks like markup as rich text.
    lblName->setTextFormat(Qt::PlainText);
    lblName->setFont(TerminalFont(9));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setWordWrap(true);
    place(lblName, 480, 8400, 13200, 855);
}

// Creates no controls, so the placer stays unnamed.
ItemTab::ItemTab(const TabPlacer&, QWidget* parent) : QWidget(parent) {}

StringTab::StringTab(const TabPlacer& place, QWidget* parent) : QWidget(parent) {
    lblStringStuff = new QLabel(this);
    lblStringStuff->setObjectName(QStringLiteral("lblStringStuff"));
    lblStringStuff->setTextFormat(Qt::PlainText);
    lblStringStuff->setFont(TerminalFont(9));
    lblStringStuff->setAlignment(Qt::AlignCenter);
    lblStringStuff->setWordWrap(true);
    place(lblStringStuff, 4800, 5640, 4815, 495);
}

} // namespace orvex
