#include "editor/shell/frmLoad.h"

#include "editor/shell/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace orvex {

frmLoad::frmLoad(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Loading Files..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(4620, 2205));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    // Button-face colour on black, as the labels are drawn.
    pal.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    lblComp = new QLabel(this);
    lblComp->setObjectName(QStringLiteral("lblComp"));
    lblComp->setTextFormat(Qt::PlainText);
    lblComp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblComp->setFont(TerminalFont(9));
    lblComp->setWordWrap(true);
    PlaceTwips(lblComp, 120, 120, 4380, 495);

    lblLoad = new QLabel(this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    lblLoad->setTextFormat(Qt::PlainText);
    lblLoad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLoad->setFont(TerminalFont(6, true));
    lblLoad->setWordWrap(true);
    PlaceTwips(lblLoad, 120, 660, 4380, 855);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(TerminalFont(9));
    PlaceTwips(Command1, 1710, 1620, 1200, 435);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

} // namespace orvex
