/*
 * Puts three buttons in front of a Patcher, which does the work and shows its own messages. The
 * window keeps no state of its own about the patch: after each action it sets the Apply button
 * from Ready().
 */
#include "patcher/ui/frmPatch.h"

#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace orvex {

frmPatch::frmPatch(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), patcher_(dialogs) {
    setObjectName(QStringLiteral("frmPatch"));
    setWindowTitle(QStringLiteral("Orvex Patcher v1"));
    setFixedSize(TwipsSize(4830, 2490));
    const QFont font = TerminalFont(9);
    setFont(font);

    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("Click open to select the patch file (.qel). Then click "
                                      "apply to apply the patch."),
                       font);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    PlaceTwips(Label1, 75, 120, 4695, 855);

    cmdOpen = MakeButton(this, QStringLiteral("cmdOpen"), QStringLiteral("&Open"), font);
    // The three buttons are spaced evenly: 248 + 1215 = 1463, and the gap to 1808 is 345, as is
    // the one from 3023 to 3368. The last ends at 4583 of 4830, which leaves 247 at the right.
    PlaceTwips(cmdOpen, 248, 1440, 1215, 615);
    cmdPatch = MakeButton(this, QStringLiteral("cmdPatch"), QStringLiteral("&Apply"), font);
    PlaceTwips(cmdPatch, 1808, 1440, 1215, 615);
    // Nothing is prepared yet, so Apply waits for a successful Open.
    cmdPatch->setEnabled(false);
    cmdExit = MakeButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), font);
    PlaceTwips(cmdExit, 3368, 1440, 1215, 615);
    setTabOrder(cmdOpen, cmdPatch);
    setTabOrder(cmdPatch, cmdExit);

    connect(cmdOpen, &QPushButton::clicked, this, &frmPatch::cmdOpen_Click);
    connect(cmdPatch, &QPushButton::clicked, this, &frmPatch::cmdPatch_Click);
    // The program's only window: closing it ends the program.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    CentreOnScreen(this);
}

void frmPatch::cmdOpen_Click() {
    // Disabled while the dialogs run, because Open drops the earlier readiness at its start. A
    // cancelled Open therefore leaves the button disabled.
    cmdPatch->setEnabled(false);
    patcher_.Open();
    cmdPatch->setEnabled(patcher_.Ready());
}

void frmPatch::cmdPatch_Click() {
    patcher_.Apply();
    // Greys the button after a success and leaves it enabled after a failure, so the user can try
    // again.
    cmdPatch->setEnabled(patcher_.Ready());
}

} // namespace orvex
