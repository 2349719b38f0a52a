/*
 * Shows a frameless start-up window that gives way to the main window. The constructor builds the
 * labels and the timer, then Form_Load sets the title text and starts the countdown. A tick, a
 * click on the bare window and a click on a label reach Form_Click by three routes: the timer's
 * signal, mouseReleaseEvent and eventFilter. Form_Click lets only its first call through.
 */
#include "editor/shell/frmOpen.h"

#include "editor/shell/BlackWindow.h"
#include "editor/shell/frmMain.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace orvex {

namespace {

// The type is tested first, so the cast to QMouseEvent is reached only for a mouse event. Acting
// on the release lets one click count once.
bool IsLeftClick(const QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

frmOpen::frmOpen(Dialogs& dialogs, std::chrono::milliseconds interval)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(QStringLiteral("Orvex Modifier"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(7065, 4485));
    PaintBlack(this);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), QString(), TerminalFont(18));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Equal margins centre the text: 120 + 6825 = 6945 of the 7065 twips, which leaves 120 at the
    // right too.
    PlaceTwips(Label1, 120, 360, 6825, 780);

    Label4 = MakeLabel(this, QStringLiteral("Label4"),
                       QStringLiteral("This program edits the executable of Orvex itself. The "
                                      "author is not responsible for any damage incurred during "
                                      "the use of this program."),
                       TerminalFont(6, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    PlaceTwips(Label4, 480, 1920, 6105, 480);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Brought to you by:"),
                       TerminalFont(13.5));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PlaceTwips(Label2, 240, 3780, 3000, 360);

    Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("the Varnox project"),
                       TerminalFont(12));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Shares its lower edge with Label2, 3810 + 330 = 3780 + 360 = 4140, so the two bottom-aligned
    // texts end at the same height.
    PlaceTwips(Label3, 3600, 3810, 3225, 330);

    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        label->installEventFilter(this);
    }

    // The timer repeats by default; it is closeEvent that ends it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may tick up to 5% early.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(interval);
    connect(Timer1, &QTimer::timeout, this, &frmOpen::Form_Click);

    CentreOnScreen(this);
    Form_Load();
}

void frmOpen::Form_Load() {
    Label1->setText(QStringLiteral("Orvex Executable Editor\nversion 1.0"));
    Timer1->start();
}

void frmOpen::Form_Click() {
    if (handedOver_) {
        return;
    }
    // Set before close(), so that a call arriving from here on returns at the check above.
    handedOver_ = true;
    // WA_DeleteOnClose defers the deletion to the event loop, so dialogs_ can still be read below.
    close();
    auto* main = new frmMain(dialogs_);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event) {
    if (IsLeftClick(event)) {
        Form_Click();
        // Consumes the release, so it does not travel on from the label to this window's
        // mouseReleaseEvent.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmOpen::mouseReleaseEvent(QMouseEvent* event) {
    if (IsLeftClick(event)) {
        Form_Click();
    }
}

void frmOpen::closeEvent(QCloseEvent* event) {
    // Also covers a close that did not come from Form_Click: without a tick, no main window
    // follows.
    Timer1->stop();
    QWidget::closeEvent(event);
}

} // namespace orvex
