#include "editor/base/BaseTab.h"

#include "editor/shell/ChoiceCombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvex {

BaseTab::BaseTab(const TabPlacer& place, QWidget* parent) : QWidget(parent) {
    for (int k = 1; k <= 36; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(k));
        place(b, 120 + 1440 * ((k - 1) / 6), 1020 + 1440 * ((k - 1) % 6), 1335, 1335);
        Command[static_cast<std::size_t>(k - 1)] = b;
    }
    // Only the first half carries the cell font by design; the window's load
    // gives the rest the same one.
    for (int k = 1; k <= 18; ++k) {
        Command[static_cast<std::size_t>(k - 1)]->setFont(TerminalFont(6, true));
    }

    Label1 = new QLabel(
        QStringLiteral("This is the base that will be built when a new game is started. "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(TerminalFont(9));
    Label1->setWordWrap(true);
    place(Label1, 9840, 1260, 3975, 495);

    Label5 = new QLabel(QStringLiteral("Items in General Stores:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(TerminalFont(9));
    place(Label5, 9840, 3540, 3975, 255);

    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->setToolTip(QStringLiteral("A list of every item at the starting base."));
    lstItems->setFont(TerminalFont(9));
    place(lstItems, 9840, 3900, 3855, 2580);

    Label2 = new QLabel(QStringLiteral("Click on an item to edit the amount a player starts with."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(TerminalFont(9));
    Label2->setWordWrap(true);
    place(Label2, 9840, 6540, 3975, 375);

    frmChange = new QGroupBox(this);
    frmChange->setObjectName(QStringLiteral("frmChange"));
    place(frmChange, 8760, 7740, 5415, 1575);
    frmChange->hide();

    Label4 = new QLabel(QStringLiteral("Facility Type:"), frmChange);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(TerminalFont(9));
    PlaceTwips(Label4, 0, 480, 1935, 255);

    Combo1 = MakeChoiceCombo(frmChange, QStringLiteral("Combo1"), QStringLiteral("Access Lift"));
    Combo1->setToolTip(QStringLiteral("Choose Facility Type"));
    PlaceTwips(Combo1, 1680, 480, 2175, 300);

    Label3 = new QLabel(QStringLiteral("Days Left:"), frmChange);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(TerminalFont(9));
    PlaceTwips(Label3, 240, 1080, 1335, 255);

    Combo2 = MakeChoiceCombo(frmChange, QStringLiteral("Combo2"), QStringLiteral("0 Days"));
    Combo2->setToolTip(QStringLiteral("Choose Days To Completion"));
    PlaceTwips(Combo2, 1680, 1080, 2175, 300);

    cmdApply = new QPushButton(QStringLiteral("&Apply"), frmChange);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setFont(TerminalFont(9));
    PlaceTwips(cmdApply, 4080, 360, 1215, 495);

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), frmChange);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setFont(TerminalFont(9));
    PlaceTwips(cmdCancel, 4080, 960, 1215, 495);

    lblVer = new QLabel(this);
    lblVer->setObjectName(QStringLiteral("lblVer"));
    lblVer->setTextFormat(Qt::PlainText);
    lblVer->setFont(TerminalFont(9));
    place(lblVer, 8760, 9360, 5415, 255);
}

void BaseTab::EnableAll() {
    for (QPushButton* b : Command) {
        b->setEnabled(true);
    }
    lstItems->setEnabled(true);
    frmChange->hide();
}

void BaseTab::DisableAll() {
    for (QPushButton* b : Command) {
        b->setEnabled(false);
        b->setText(QString());
    }
    lstItems->setEnabled(false);
    lstItems->clear();
    frmChange->hide();
    lblVer->setText(QString());
}

} // namespace orvex
