/*
 * Lays out a black progress window and offers it to a loader through the LoadProgress overrides.
 * Begin shows it with empty labels; after that each status text replaces the one before, while log
 * texts add up, and ShowOk reveals the button.
 */
#include "editor/shell/frmLoad.h"

#include "editor/shell/BlackWindow.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace orvex {

frmLoad::frmLoad(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Loading Files..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(4620, 2205));
    PaintBlack(this);

    lblComp = MakeLabel(this, QStringLiteral("lblComp"), QString(), TerminalFont(9));
    lblComp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblComp->setWordWrap(true);
    PlaceTwips(lblComp, 120, 120, 4380, 495);

    lblLoad = MakeLabel(this, QStringLiteral("lblLoad"), QString(), TerminalFont(6, true));
    lblLoad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLoad->setWordWrap(true);
    PlaceTwips(lblLoad, 120, 660, 4380, 855);

    Command1 = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), TerminalFont(9));
    PlaceTwips(Command1, 1710, 1620, 1200, 435);
    // Hidden explicitly, since a child widget otherwise appears together with its parent when
    // Begin shows the window.
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    CentreOnScreen(this);
}

void frmLoad::Begin() {
    show();
    raise();
    lblComp->setText(QString());
    lblLoad->setText(QString());
}

void frmLoad::SetStatus(const QString& text) {
    lblComp->setText(text);
}

void frmLoad::AppendLog(const QString& text) {
    // The text is joined on as given, so the caller supplies any line breaks: "a" and then "b"
    // gives "ab".
    lblLoad->setText(lblLoad->text() + text);
}

void frmLoad::ShowOk() {
    Command1->show();
}

} // namespace orvex
