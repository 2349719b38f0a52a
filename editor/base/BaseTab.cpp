#include "editor/base/BaseTab.h"

#include "editor/base/BaseLayout.h"
#include "editor/widgets/ChoiceCombo.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvex {

BaseTab::BaseTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    for (int k = 1; k <= 36; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(k));
        place_(b, 120 + 1440 * ((k - 1) / 6), 1020 + 1440 * ((k - 1) % 6), 1335, 1335);
        Command[static_cast<std::size_t>(k - 1)] = b;
    }
    // Only the first half carries the cell font by design; the window's load
    // gives the rest the same one.
    for (int k = 1; k <= 18; ++k) {
        Command[static_cast<std::size_t>(k - 1)]->setFont(TerminalFont(6, true));
    }

    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("This is the base that will be built when a new game is "
                                      "started. "),
                       font);
    Label1->setWordWrap(true);
    place_(Label1, 9840, 1260, 3975, 495);

    Label5 =
        MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Items in General Stores:"), font);
    place_(Label5, 9840, 3540, 3975, 255);

    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->setToolTip(QStringLiteral("A list of every item at the starting base."));
    lstItems->setFont(font);
    place_(lstItems, 9840, 3900, 3855, 2580);

    Label2 = MakeLabel(this, QStringLiteral("Label2"),
                       QStringLiteral("Click on an item to edit the amount a player starts with."),
                       font);
    Label2->setWordWrap(true);
    place_(Label2, 9840, 6540, 3975, 375);

    frmChange = new QGroupBox(this);
    frmChange->setObjectName(QStringLiteral("frmChange"));
    frmChange->setFont(font);
    place_(frmChange, 8760, 7740, 5415, 1575);
    frmChange->hide();

    Label4 = MakeLabel(frmChange, QStringLiteral("Label4"), QStringLiteral("Facility Type:"), font);
    PlaceTwips(Label4, 0, 480, 1935, 255);

    Combo1 = MakeChoiceCombo(frmChange, QStringLiteral("Combo1"), QStringLiteral("Access Lift"));
    Combo1->setToolTip(QStringLiteral("Choose Facility Type"));
    PlaceTwips(Combo1, 1680, 480, 2175, 300);

    Label3 = MakeLabel(frmChange, QStringLiteral("Label3"), QStringLiteral("Days Left:"), font);
    PlaceTwips(Label3, 240, 1080, 1335, 255);

    Combo2 = MakeChoiceCombo(frmChange, QStringLiteral("Combo2"), QStringLiteral("0 Days"));
    Combo2->setToolTip(QStringLiteral("Choose Days To Completion"));
    PlaceTwips(Combo2, 1680, 1080, 2175, 300);

    cmdApply = MakeButton(frmChange, QStringLiteral("cmdApply"), QStringLiteral("&Apply"), font);
    PlaceTwips(cmdApply, 4080, 360, 1215, 495);

    cmdCancel = MakeButton(frmChange, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), font);
    PlaceTwips(cmdCancel, 4080, 960, 1215, 495);

    lblVer = MakeLabel(this, QStringLiteral("lblVer"), QString(), font);
    place_(lblVer, 8760, 9360, 5415, 255);
}

void BaseTab::FormLoad() {
    Combo1->Fill(FacilityChoices());
    Combo2->Fill(DaysChoices());
    for (std::size_t k = 1; k < Command.size(); ++k) {
        Command[k]->setFont(Command[0]->font());
    }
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

void BaseTab::RegisterViews(ViewRegistry& views) {
    views.Set(View::ShowRelease, [this] {
        lblVer->setText(QString::fromLatin1(ReleaseText(editor_.files.GameVersion)));
    });
}

} // namespace orvex
