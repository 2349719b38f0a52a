// The About and Help windows as the main window's Help menu opens them: their
// texts, at most one of each, created anew after a close, modeless, and
// outliving the main window; the Help answer following the chosen question.
#include "editor/shell/frmAbout.h"
#include "editor/shell/frmHelp.h"
#include "editor/shell/frmMain.h"
#include "shared/ui/Twips.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TopWindows.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

using namespace Qt::StringLiterals;
using orvex::frmAbout;
using orvex::frmHelp;
using orvex::frmMain;
using orvex::test::OnlyWindow;
using orvex::test::TextFits;
using orvex::test::TopWindows;

namespace {

// Entry i here belongs to entry i of kAnswers, and both follow the rows of the list. A new
// question needs its answer at the same place.
const QStringList kQuestions{
    u"What does this program do?"_s,
    u"What do I need to use this program?"_s,
    u"Why can't I load my DOS executable?"_s,
    u"Why doesn't the 'standard to build' function work?"_s,
    u"How do I load my backup files?"_s,
};

// The pieces of each answer are joined into one literal, to which the _s applies as a whole. The
// texts are compared exactly, so the blanks at the ends and at the joins count.
const QStringList kAnswers{
    u"This program allows you to edit many things about the way Orvex Qel Defense / Zandrel "
    "works. "_s,
    u"You need a full copy of Orvex Qel Defence / Zandrel. I suggest making backups of the files "
    "with the 'make master backup' (ctrl+b) function."_s,
    u"There could be two reasons for this. Both of which are easy to fix. You may be trying to "
    "load DOS version 1.0 which this program does not support yet. You could also be attempting "
    "to load the wrong executable. Make sure you are loading 'GEOSCAPE.EXE' in your 'QELEXE' "
    "directory. The load window should give you an error message of some sort if the problem "
    "is with the loading of the files. "_s,
    u"That feature adjusts a variable which should lead to the desired effect but for some "
    "reason does not. I left it in the program because I plan on fixing it and wanted to make "
    "sure I kept what I had so far."_s,
    u"The backup files are just copies of the files that were opened. So, you can simply rename "
    "the files to the original name and they should work. "_s,
};

} // namespace

// Windows are reached as a user reaches them, through the menu actions of a fresh main window, and
// are then looked up among the top-level windows. No test keeps a window for the next one.
class HelpWindowsTest : public QObject {
    Q_OBJECT
    orvex::test::ScriptedDialogs dlg_;
    // Built on dlg_ and declared after it: members are destroyed in reverse order, so the dialogs
    // outlive the window that uses them.
    std::unique_ptr<frmMain> main_;

    // Each call triggers the menu action again. With the window already open, that is exactly the
    // "shown again" case, so a test that only needs the window should keep the pointer.
    frmAbout* About() {
        main_->mnuAbout->trigger();
        return OnlyWindow<frmAbout>();
    }
    frmHelp* Help() {
        main_->mnuHelpMe->trigger();
        return OnlyWindow<frmHelp>();
    }

private slots:
    // Qt Test runs this before each test function, and once for every data row.
    void init() {
        main_ = std::make_unique<frmMain>(dlg_);
        main_->show();
    }
    // Runs after a failed test as well. About and Help have no parent, so destroying the main
    // window does not remove them; they are deleted by type, or the next test would find them
    // still open.
    void cleanup() {
        main_.reset();
        orvex::test::DeleteWindows<frmAbout, frmHelp>();
    }

    void aboutShowsItsTexts();
    void aboutCloses_data();
    void aboutCloses();
    void aboutOnceThenAnew();
    void helpShowsQuestions();
    void answersFollowTheChoice();
    void helpOnceThenAnew();
    void openOneComesForward_data();
    void openOneComesForward();
    void windowsOutliveMain();
};

void HelpWindowsTest::aboutShowsItsTexts() {
    frmAbout* about = About();
    QVERIFY(about && about->isVisible());
    // Modeless, and a window of its own.
    QVERIFY(!about->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // Having no parent is what lets the window live on when the main window is destroyed.
    QVERIFY(!about->parentWidget());
    QVERIFY(main_->isEnabled());
    QCOMPARE(about->windowTitle(), u"About Orvex Executable Editor"_s);
    QCOMPARE(about->size(), orvex::TwipsSize(5730, 3555));

    const QList<std::pair<QString, QString>> texts{
        {u"lblTitle"_s, u"Orvex Executable Editor"_s},
        {u"lblVersion"_s, u"Version: 1.0"_s},
        {u"lblDescription"_s, u"This should work for all versions of Orvex, except the dos "
                              "version 1.0. Load geoscape.exe for dos versions."_s},
        {u"lblDisclaimer"_s, u"Warning: This edits the files that are integral for running the "
                             "game Orvex. The author accepts no responsibility if your files "
                             "are permanently damaged."_s},
    };
    for (const auto& [name, text] : texts) {
        auto* label = about->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
        // A correct text can still be cut off in its label, so the fit is checked apart from the
        // wording.
        QVERIFY2(TextFits(label), qPrintable(name));
    }
    auto* icon = about->findChild<QLabel*>(u"picIcon"_s);
    QVERIFY(icon && !icon->pixmap().isNull());
    QVERIFY(!main_->windowIcon().isNull());
    // The pattern matches exactly the names Line1 and Line2, so both separators must be there.
    QCOMPARE(about->findChildren<QFrame*>(QRegularExpression(u"^Line[12]$"_s)).size(), 2);
    auto* ok = about->findChild<QPushButton*>(u"cmdOK"_s);
    QVERIFY(ok);
    QCOMPARE(ok->text(), u"OK"_s);
    QVERIFY(ok->isDefault());
}

void HelpWindowsTest::aboutCloses_data() {
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void HelpWindowsTest::aboutCloses() {
    QFETCH(int, key);
    // QPointer turns null when its object is destroyed. That lets the test tell a deleted window
    // from one that is merely hidden.
    QPointer<frmAbout> about = About();
    QVERIFY(about);
    if (key == 0) {
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    } else {
        // The key is sent to the window itself, not to the button, so the window has to turn Enter
        // and Esc into a close.
        QTest::keyClick(about, static_cast<Qt::Key>(key));
    }
    QVERIFY(TopWindows<frmAbout>().isEmpty());
    QVERIFY(!about);
    QVERIFY(main_->isVisible());
}

void HelpWindowsTest::aboutOnceThenAnew() {
    QPointer<frmAbout> first = About();
    QVERIFY(first);
    // The second request must give the very same object, and the count below rules out a second
    // window beside it.
    QCOMPARE(About(), first.data());
    QCOMPARE(TopWindows<frmAbout>().size(), 1);

    first->cmdOK->click();
    frmAbout* again = About();
    // The first window must be gone by now, so the one just opened is a new object and not the old
    // one shown again.
    QVERIFY(!first);
    QVERIFY(again && again->isVisible());
}

void HelpWindowsTest::helpShowsQuestions() {
    frmHelp* help = Help();
    QVERIFY(help && help->isVisible());
    QVERIFY(!help->parentWidget());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(help->windowTitle(), u"Help"_s);
    QCOMPARE(help->size(), orvex::TwipsSize(12780, 7125));

    QStringList questions;
    for (int i = 0; i < help->lstHelp->count(); ++i) {
        questions << help->lstHelp->item(i)->text();
        // Every question stands whole in the list.
        const QRect entry = help->lstHelp->visualItemRect(help->lstHelp->item(i));
        QVERIFY2(help->lstHelp->viewport()->rect().contains(entry), qPrintable(questions.back()));
        // The row may lie fully in view and still be too narrow for its text, so the width of the
        // text is measured too.
        QVERIFY(help->lstHelp->fontMetrics().horizontalAdvance(questions.back()) < entry.width());
    }
    QCOMPARE(questions, kQuestions);
    QVERIFY(help->lstHelp->selectedItems().isEmpty());

    QVERIFY(help->txtHelp->toPlainText().isEmpty());
    QVERIFY(help->txtHelp->isReadOnly());
    QCOMPARE(help->txtHelp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The text is still empty at this point, so the bar is visible because of its policy and not
    // because there is something to scroll.
    QVERIFY(help->txtHelp->verticalScrollBar()->isVisible());

    const QList<std::pair<QString, QString>> texts{
        {u"Label1"_s, u"Questions:"_s},
        {u"Label2"_s, u"Answers:"_s},
        {u"lblInfo"_s, u"Click on a question to have the answer appear."_s},
    };
    for (const auto& [name, text] : texts) {
        auto* label = help->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
        QVERIFY2(TextFits(label), qPrintable(name));
    }
    QCOMPARE(help->Command1->text(), u"OK"_s);
    QTest::mouseClick(help->Command1, Qt::LeftButton);
    QVERIFY(TopWindows<frmHelp>().isEmpty());
}

// As a user goes through the list: the window comes up with the focus in
// the list, the first Down chooses the first question, and every move by
// key or mouse shows the answer of the question it lands on.
void HelpWindowsTest::answersFollowTheChoice() {
    frmHelp* help = Help();
    QVERIFY(help);
    QListWidget* list = help->lstHelp;
    // There is no focus widget until the window is active, so the focus can be checked only after
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(help->txtHelp->toPlainText().isEmpty());

    for (int i = 0; i < kAnswers.size(); ++i) {
        // No row is current at first, so the first Down lands on row 0 and the row number keeps
        // step with i.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), i);
        QCOMPARE(help->txtHelp->toPlainText(), kAnswers[i]);
    }
    QTest::keyClick(list, Qt::Key_Down); // at the last entry: it stays
    QCOMPARE(help->txtHelp->toPlainText(), kAnswers[4]);
    // Starts at 3 because the list stands on row 4, the last one. It ends on row 0.
    for (int i = 3; i >= 0; --i) {
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(help->txtHelp->toPlainText(), kAnswers[i]);
    }
    // The list stands on row 0 and neighbours in this order differ, so each click really moves the
    // choice.
    for (int i : {2, 4, 1}) {
        const QRect entry = list->visualItemRect(list->item(i));
        // An item view takes its mouse events through the viewport, in whose coordinates the
        // entry's centre is given.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(help->txtHelp->toPlainText(), kAnswers[i]);
    }
}

void HelpWindowsTest::helpOnceThenAnew() {
    QPointer<frmHelp> first = Help();
    QVERIFY(first);
    first->lstHelp->setCurrentRow(3);
    QCOMPARE(first->txtHelp->toPlainText(), kAnswers[3]);

    // Shown again while open: the same window, loaded once.
    QCOMPARE(Help(), first.data());
    QCOMPARE(TopWindows<frmHelp>().size(), 1);
    // Still five entries: showing the window again must not fill the list a second time. The
    // chosen row and its answer stay as well.
    QCOMPARE(first->lstHelp->count(), 5);
    QCOMPARE(first->lstHelp->currentRow(), 3);
    QCOMPARE(first->txtHelp->toPlainText(), kAnswers[3]);

    first->Command1->click();
    frmHelp* again = Help();
    QVERIFY(!first);
    QVERIFY(again && again->isVisible());
    QCOMPARE(again->lstHelp->count(), 5);
    // A new window starts without a choice; row 3 of the closed one is not remembered.
    QVERIFY(again->lstHelp->selectedItems().isEmpty());
    QVERIFY(again->txtHelp->toPlainText().isEmpty());
}

void HelpWindowsTest::openOneComesForward_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("About") << true;
    QTest::newRow("Help") << false;
}

// Shown again while behind the main window, or minimised: it comes forward.
void HelpWindowsTest::openOneComesForward() {
    QFETCH(bool, about);
    // The two window types differ, so one branch is cast to their common base to give the
    // conditional a single type.
    QWidget* window = about ? static_cast<QWidget*>(About()) : Help();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Puts the main window in front and waits for it. Otherwise the window under test would still
    // be active and the next check would prove nothing.
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));

    QCOMPARE(about ? static_cast<QWidget*>(About()) : Help(), window);
    // Activation arrives through the window system a little later, so the comparison is retried
    // instead of made once.
    QTRY_COMPARE(QApplication::activeWindow(), window);

    window->showMinimized();
    // The menu action must bring back the same object and also undo the minimising, which the next
    // two checks confirm.
    QCOMPARE(about ? static_cast<QWidget*>(About()) : Help(), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
}

void HelpWindowsTest::windowsOutliveMain() {
    QPointer<frmAbout> about = About();
    QPointer<frmHelp> help = Help();
    QVERIFY(about && help);
    // Both windows leave the main window usable.
    QVERIFY(main_->isEnabled() && main_->mnuOpen->isEnabled());

    // Destroys the main window while both others are open. The reset in cleanup then finds an
    // empty pointer and does nothing.
    main_.reset();
    QVERIFY(about && about->isVisible());
    QVERIFY(help && help->isVisible());
    // Being visible is not enough: the Help window must still answer a choice without the main
    // window.
    help->lstHelp->setCurrentRow(0);
    QCOMPARE(help->txtHelp->toPlainText(), kAnswers[0]);
}

ORVEX_QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
