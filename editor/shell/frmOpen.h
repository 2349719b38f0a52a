#pragma once
// The start-up window, the first window of every run. Whichever comes first,
// the first tick of Timer1 or a click on the window or on any of its labels,
// closes it and shows the main window; closing it stops the timer, so the
// main window is shown once.
#include "shared/io/Dialogs.h"

#include <QWidget>

#include <chrono>

class QLabel;
class QTimer;

namespace orvex {

inline constexpr std::chrono::milliseconds kStartupInterval{3500};

class frmOpen : public QWidget {
    Q_OBJECT
public:
    // dialogs: for the main window that this one shows. interval: how long
    // the window stays without a click, counted from its construction.
    explicit frmOpen(Dialogs& dialogs, std::chrono::milliseconds interval = kStartupInterval);

    // The one action of the window's click, its labels' clicks and the
    // timer's tick: closes this window, then shows a new main window that
    // is deleted when it closes. Does nothing after the first time.
    void Form_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    Dialogs& dialogs_;
    bool handedOver_ = false;
};

} // namespace orvex
