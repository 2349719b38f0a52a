// The start-up window: its texts, the hand-over to the main window by the
// timer or by a click (once, whichever comes first), and a run that ends
// only with its last window.
#include "editor/shell/frmAbout.h"
#include "editor/shell/frmHelp.h"
#include "editor/shell/frmMain.h"
#include "editor/shell/frmOpen.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TopWindows.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using orvex::frmAbout;
using orvex::frmHelp;
using orvex::frmMain;
using orvex::frmOpen;
using orvex::test::OnlyWindow;
using orvex::test::TopWindows;

namespace {

// Windows the code under test made: visible ones, by objectName.
QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->parentWidget()) {
            names << w->objectName();
        }
    }
    names.sort();
    return names;
}

} // namespace

class OpenWindowTest : public QObject {
    Q_OBJECT
    orvex::test::ScriptedDialogs dlg_;

    // A start-up window as the editor starts with it, shown.
    frmOpen* Start(std::chrono::milliseconds interval) {
        auto* open = new frmOpen(dlg_, interval);
        open->show();
        return open;
    }

private slots:
    void cleanup() { orvex::test::DeleteWindows<frmOpen, frmMain, frmAbout, frmHelp>(); }

    void labels_data();
    void labels();
    void timerShowsMainOnce();
    void clickShowsMainAtOnce_data();
    void clickShowsMainAtOnce();
    void closingStopsTheTimer();
    void realInterval();
    // Runs the application's event loop to its end: last, so that no later
    // test runs after the application has quit once.
    void runEndsWithLastWindow();
};

void OpenWindowTest::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << u"Label1"_s << u"Orvex Executable Editor\nversion 1.0"_s << 18.0
                            << false;
    QTest::newRow("Label4") << u"Label4"_s
                            << u"This program edits the executable of Orvex itself. The author is "
                               "not responsible for any damage incurred during the use of this "
                               "program."_s
                            << 6.0 << true;
    QTest::newRow("Label2") << u"Label2"_s << u"Brought to you by:"_s << 13.5 << false;
    // The credit line is ours to choose: any text, so long as there is one.
    QTest::newRow("Label3") << u"Label3"_s << QString() << 12.0 << false;
}

void OpenWindowTest::labels() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    frmOpen* open = Start(1h);
    QCOMPARE(open->windowTitle(), u"Orvex Modifier"_s);
    QVERIFY(open->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(open->size(), orvex::TwipsSize(7065, 4485));

    auto* label = open->findChild<QLabel*>(name);
    QVERIFY(label);
    if (text.isNull()) {
        QVERIFY(!label->text().trimmed().isEmpty());
    } else {
        QCOMPARE(label->text(), text);
    }
    QCOMPARE(label->font(), orvex::TerminalFont(points, bold));
    // Button face on black.
    QCOMPARE(open->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Button));
    QVERIFY2(orvex::test::TextFits(label), qPrintable(label->text()));
    QVERIFY(open->rect().contains(label->geometry()));
}

void OpenWindowTest::timerShowsMainOnce() {
    const auto interval = 50ms;
    QPointer<frmOpen> open = Start(interval);
    // The start-up window alone; the main window does not exist yet.
    QCOMPARE(VisibleWindows(), QStringList{u"frmOpen"_s});
    QVERIFY(TopWindows<frmMain>().isEmpty());
    QVERIFY(open->Timer1->isActive());

    QTRY_VERIFY(OnlyWindow<frmMain>() && OnlyWindow<frmMain>()->isVisible());
    QVERIFY(!open);
    QPointer<frmMain> main = OnlyWindow<frmMain>();
    // It ran its load: the tabs are switched off until files are loaded.
    QVERIFY(!main->tabFac->isEnabled());

    QTest::qWait(static_cast<int>(4 * interval.count()));
    QCOMPARE(TopWindows<frmMain>(), QList<frmMain*>{main.data()});
    QCOMPARE(VisibleWindows(), QStringList{u"frmMain"_s});
}

void OpenWindowTest::clickShowsMainAtOnce_data() {
    QTest::addColumn<QString>("target"); // empty: the window itself, off its labels
    QTest::newRow("window") << QString();
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
        QTest::newRow(label) << QString::fromLatin1(label);
    }
}

void OpenWindowTest::clickShowsMainAtOnce() {
    QFETCH(QString, target);
    const auto interval = 200ms;
    QPointer<frmOpen> open = Start(interval);
    QWidget* widget =
        target.isEmpty() ? static_cast<QWidget*>(open.data()) : open->findChild<QLabel*>(target);
    QVERIFY(widget);
    const QPoint at = target.isEmpty() ? QPoint(3, 3) : widget->rect().center();
    if (target.isEmpty()) {
        QVERIFY(!open->childAt(at));
    }

    QTest::mouseClick(widget, Qt::LeftButton, {}, at);

    // At once, without waiting for anything.
    QVERIFY(!open->isVisible());
    QVERIFY(!open->Timer1->isActive());
    QPointer<frmMain> main = OnlyWindow<frmMain>();
    QVERIFY(main && main->isVisible());
    QVERIFY(!open);

    // When the timer would have run, nothing more happens.
    QTest::qWait(static_cast<int>(interval.count() + 100));
    QCOMPARE(TopWindows<frmMain>(), QList<frmMain*>{main.data()});
}

void OpenWindowTest::closingStopsTheTimer() {
    const auto interval = 50ms;
    QPointer<frmOpen> open = Start(interval);
    open->close();
    QTest::qWait(static_cast<int>(4 * interval.count()));
    QVERIFY(!open);
    QVERIFY(TopWindows<frmMain>().isEmpty());
}

void OpenWindowTest::realInterval() {
    QPointer<frmOpen> open = new frmOpen(dlg_);
    open->show();
    QCOMPARE(open->Timer1->interval(), 3500);
    QTest::qWait(3400);
    QVERIFY(open && open->isVisible());
    QVERIFY(TopWindows<frmMain>().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(OnlyWindow<frmMain>() && OnlyWindow<frmMain>()->isVisible(), 1000);
    QVERIFY(!open);
}

// The whole run: start-up window, main window, About and Help; the main
// window closed first, the application ends when the last of them closes,
// and not before.
void OpenWindowTest::runEndsWithLastWindow() {
    QStringList reached;
    QPointer<frmAbout> about;
    QPointer<frmHelp> help;
    const auto then = [](std::function<void()> step) { QTimer::singleShot(100ms, step); };
    const auto stop = [] { QCoreApplication::exit(1); };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, stop);
    watchdog.start(10s);

    Start(20ms);
    then([&] {
        frmMain* main = OnlyWindow<frmMain>();
        if (!main || !main->isVisible()) {
            return stop();
        }
        reached << u"main"_s;
        main->mnuAbout->trigger();
        main->mnuHelpMe->trigger();
        main->close();
        then([&] {
            about = OnlyWindow<frmAbout>();
            help = OnlyWindow<frmHelp>();
            if (!TopWindows<frmMain>().isEmpty() || !about || !help || !about->isVisible() ||
                !help->isVisible()) {
                return stop();
            }
            reached << u"main closed"_s;
            about->cmdOK->click();
            then([&] {
                reached << u"About closed"_s;
                help->Command1->click();
            });
        });
    });
    const int code = QApplication::exec();

    QCOMPARE(reached, (QStringList{u"main"_s, u"main closed"_s, u"About closed"_s}));
    QCOMPARE(code, 0);
    QVERIFY(!about && !help);
}

ORVEX_QTEST_MAIN(OpenWindowTest)
#include "OpenWindowTest.moc"
