// The real main window, driven by objectName with scripted dialogs: its state
// after start-up, loads through the menu as the progress window shows them,
// Close and Exit, and the round trip of every byte through the widgets that
// show game text.
#include "editor/base/BaseTab.h"
#include "editor/files/TextHelpers.h"
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "editor/widgets/EditorTab.h"
#include "editor/widgets/GameTextList.h"
#include "shared/io/FileIo.h"
#include "shared/ui/TerminalFont.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using orvex::Dialogs;
using orvex::frmMain;
using orvex::test::Asked;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

namespace {

// Scripted dialogs that also let a test look at the windows while the open
// dialog is up, i.e. in the middle of a load.
class ProbeDialogs : public ScriptedDialogs {
public:
    // Runs each time the open dialog is asked for. Left empty, it is skipped. Once set it stays in
    // place for the later loads of the same session, which is how progressWindowIsReused gathers
    // one sample per load.
    std::function<void()> onOpen;
    // The hook runs before the base class gives the scripted answer, so it sees the windows with
    // the load already started but no path chosen yet.
    std::optional<QString> OpenFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override {
        if (onOpen) {
            onOpen();
        }
        return ScriptedDialogs::OpenFile(dialog, filter, startPath);
    }
};

using orvex::test::Release;

// The title before any load. A successful load appends " - " and the path of the executable, and
// Close leaves that longer title in place.
const QString kTitle = u"Orvex Executable Editor"_s;
// Each kLog constant is the whole log at the point where the load works on the last file named in
// it. "DONE!" is added only once a file is finished, so a load that stops at OBDATA.DAT leaves
// kLog1. The runs of spaces are part of the compared text.
const QString kLog0 = u"QEL.EXE...  "_s;
const QString kLog1 = kLog0 + u"DONE!    OBDATA.DAT...  "_s;
const QString kLog2 = kLog1 + u"DONE!    ENGLISH.DAT...  "_s;
const QString kLog3 = kLog2 + u"DONE!    ENGLISH2.DAT...  "_s;
const QString kLogDone = kLog3 + u"DONE!    "_s;

// Disabled while nothing is open and enabled by a load. Save and Undo are kept out of this list
// because a load enables neither; it takes an edit.
const QStringList kFileDependent{u"mnuBack"_s, u"mnuMaster"_s, u"mnuPatch"_s, u"mnuClose"_s};
const QStringList kAlwaysOn{u"mnuOpen"_s, u"mnuExit"_s, u"mnuAbout"_s, u"mnuHelpMe"_s};
// The items Describe records: the two lists above plus Save and Undo. An item left out here could
// change state in a failed load without the before and after comparison noticing.
const QStringList kAllItems{u"mnuOpen"_s,  u"mnuBack"_s,  u"mnuMaster"_s, u"mnuPatch"_s,
                            u"mnuSave"_s,  u"mnuClose"_s, u"mnuExit"_s,   u"mnuUndo"_s,
                            u"mnuAbout"_s, u"mnuHelpMe"_s};

// One main window; the progress window, a top-level window of its own, goes with it.
struct Session : orvex::test::WindowSession<ProbeDialogs> {
    QTabWidget* tabs() const { return Find<QTabWidget>(u"tabFac"_s); }
    // The grid buttons are named from Command1 to Command36, so loops over them run from 1 to 36
    // and not from 0.
    QPushButton* grid(int k) const { return Find<QPushButton>(u"Command%1"_s.arg(k)); }

    // Gives null while there is no progress window. lblComp and lblLoad use the result unchecked,
    // so call them only once a load has begun and not after CloseProgress.
    QLabel* progressLabel(const QString& name) const {
        return w->ProgressWindow() ? w->ProgressWindow()->findChild<QLabel*>(name) : nullptr;
    }
    QString lblComp() const { return progressLabel(u"lblComp"_s)->text(); }
    QString lblLoad() const { return progressLabel(u"lblLoad"_s)->text(); }
    // The OK button shares the object name Command1 with the first grid button, so it is searched
    // for from the progress window. As with the label texts, that window must exist.
    QPushButton* progressOk() const {
        return w->ProgressWindow()->findChild<QPushButton*>(u"Command1"_s);
    }
    // An edit of the executable through the unit tab: Save and Undo on.
    void EditUnit() {
        // Needs an open file set. It leaves the unit tab, index 3, as the current one, so a test
        // that cares about the current tab sets it again afterwards.
        tabs()->setCurrentIndex(3);
        Pick(u"cmbUnit"_s, 3);
        // The answer has to be scripted before the click, because the click itself raises the
        // input dialog and returns only after it is answered.
        dlg.AnswerInput(u"200"_s);
        Find<QPushButton>(u"cmdTU"_s)->click();
    }

    // Open requests are left out on purpose, since each load raises one. Only message boxes and
    // input dialogs count as questions here.
    bool AskedNothing() const {
        return dlg.Of(Asked::Kind::Message).empty() && dlg.Of(Asked::Kind::Input).empty();
    }
};

// What the window shows, one line per control, for comparing a whole state.
QStringList Describe(const Session& s) {
    // Every control's line begins with its object name, so when two descriptions differ the
    // failure message tells which control changed. findChildren walks the object tree in a fixed
    // order, so two descriptions of one session line up as long as that tree stays the same.
    QStringList out;
    out << s.w->windowTitle();
    out << u"tabFac enabled=%1 current=%2"_s.arg(s.tabs()->isEnabled())
               .arg(s.tabs()->currentIndex());
    for (const QString& name : kAllItems) {
        const QAction* a = s.Act(name);
        out << u"%1 enabled=%2 checked=%3"_s.arg(name).arg(a->isEnabled()).arg(a->isChecked());
    }
    for (QPushButton* b : s.w->findChildren<QPushButton*>()) {
        out << u"%1 enabled=%2 text=%3"_s.arg(b->objectName()).arg(b->isEnabled()).arg(b->text());
    }
    for (QLabel* l : s.w->findChildren<QLabel*>()) {
        out << u"%1 text=%2"_s.arg(l->objectName(), l->text());
    }
    for (QWidget* c : s.w->findChildren<QComboBox*>()) {
        out << u"%1 enabled=%2"_s.arg(c->objectName()).arg(c->isEnabled());
    }
    // isHidden reports whether the box itself was hidden. isVisible would be false for all of them
    // while the main window is not shown, and would tell nothing.
    for (QGroupBox* g : s.w->findChildren<QGroupBox*>()) {
        out << u"%1 enabled=%2 hidden=%3"_s.arg(g->objectName())
                   .arg(g->isEnabled())
                   .arg(g->isHidden());
    }
    for (QRadioButton* r : s.w->findChildren<QRadioButton*>()) {
        out << u"%1 checked=%2"_s.arg(r->objectName()).arg(r->isChecked());
    }
    for (QListWidget* l : s.w->findChildren<QListWidget*>()) {
        out << u"%1 enabled=%2 count=%3"_s.arg(l->objectName()).arg(l->isEnabled()).arg(l->count());
    }
    for (orvex::GameTextList* l : s.w->findChildren<orvex::GameTextList*>()) {
        out << u"%1 enabled=%2 count=%3"_s.arg(l->objectName()).arg(l->isEnabled()).arg(l->Count());
    }
    return out;
}

// Compares contents, both the current images and the images as loaded, along with the version and
// the paths. A load that failed halfway but had already replaced just one of the fields makes this
// false.
bool SameFiles(const orvex::FileSet& a, const orvex::FileSet& b) {
    return a.ExeImage == b.ExeImage && a.ExeLoaded == b.ExeLoaded &&
           a.ObDataImage == b.ObDataImage && a.ObDataLoaded == b.ObDataLoaded &&
           a.EnglishImage == b.EnglishImage && a.EnglishLoaded == b.EnglishLoaded &&
           a.English2Image == b.English2Image && a.English2Loaded == b.English2Loaded &&
           a.GameVersion == b.GameVersion && a.ExePath == b.ExePath && a.GameFolder == b.GameFolder;
}

// The state that no open file set leaves: DisableAll's.
void CheckNothingOpen(const Session& s) {
    // A failed check in this helper returns from the helper only. The test is recorded as failed,
    // but the caller carries on with its next statement.
    QVERIFY(!s.tabs()->isEnabled());
    QCOMPARE(s.tabs()->currentIndex(), 0);
    for (const QString& name : kFileDependent + QStringList{u"mnuSave"_s, u"mnuUndo"_s}) {
        QVERIFY2(!s.Act(name)->isEnabled(), qPrintable(name));
    }
    for (const QString& name : kAlwaysOn) {
        QVERIFY2(s.Act(name)->isEnabled(), qPrintable(name));
    }
    // The tick on Make Backups does not depend on an open set: the item is disabled yet still
    // checked. A caller must not have switched it off beforehand.
    QVERIFY(s.Act(u"mnuBack"_s)->isChecked());
    for (int k = 1; k <= 36; ++k) {
        // isEnabled would be false for every child of the disabled tab widget. WA_ForceDisabled is
        // set only on a widget that was disabled itself, so this shows that each button would stay
        // disabled even if the tabs were enabled.
        QVERIFY(s.grid(k)->testAttribute(Qt::WA_ForceDisabled));
        QCOMPARE(s.grid(k)->text(), QString());
    }
    QVERIFY(s.Find<QListWidget>(u"lstItems"_s)->testAttribute(Qt::WA_ForceDisabled));
    QCOMPARE(s.Find<QListWidget>(u"lstItems"_s)->count(), 0);
    QVERIFY(s.Find<QComboBox>(u"cmbType"_s)->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(s.Find<QGroupBox>(u"frmChange"_s)->isHidden());
    QCOMPARE(s.Find<QLabel>(u"lblVer"_s)->text(), QString());
    QCOMPARE(s.w->EditorState().undo.Depth(), 0);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the two names must keep matching. Every test
// that needs a main window makes its own Session, so none depends on the order of the others.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void menuItems_data();
    void menuItems();
    void choiceLists_data();
    void choiceLists();
    void loadSucceeds_data();
    void loadSucceeds();
    void loadFailsLeavesWindow_data();
    void loadFailsLeavesWindow();
    void progressWindowIsReused();
    void openDialogStartsAtLastPath();
    void everyCodeRoundTrips();
    void closeFiles_data();
    void closeFiles();
    void exitAsksNothing();
    void tabsOwnTheirViews();
};

void MainWindowTest::startState() {
    Session s;
    QCOMPARE(s.w->windowTitle(), kTitle);
    QCOMPARE(s.tabs()->count(), 6);
    // The order matters beyond the captions: other tests address tabs by index, such as 3 for the
    // unit tab and 5 for the strings, and tabsOwnTheirViews pairs its list with the tabs by
    // position.
    const QStringList captions{u"Base Editor"_s, u"Facility Editor"_s, u"Soldier Names"_s,
                               u"Unit Editor"_s, u"Item Editor"_s,     u"String Editor"_s};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(s.tabs()->tabText(i), captions[i]);
    }
    CheckNothingOpen(s);

    // The menu bar holds File, Edit and Help in that order, each with its items in order.
    QStringList menus;
    for (QAction* a : s.w->menuBar()->actions()) {
        menus << a->menu()->objectName() + u":"_s + a->text();
    }
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE(menus, (QStringList{u"mnuFile:&File"_s, u"mnuEdit:Edit"_s, u"mnuHelp:&Help"_s}));
    const auto itemsOf = [&](const QString& menu) {
        QStringList names;
        // Separators have object names too, mnuline1 and mnuline2, so their places in the menu are
        // checked along with the items.
        for (QAction* a : s.Find<QMenu>(menu)->actions()) {
            names << a->objectName();
        }
        return names;
    };
    QCOMPARE(itemsOf(u"mnuFile"_s),
             (QStringList{u"mnuOpen"_s, u"mnuline1"_s, u"mnuBack"_s, u"mnuMaster"_s, u"mnuPatch"_s,
                          u"mnuSave"_s, u"mnuClose"_s, u"mnuline2"_s, u"mnuExit"_s}));
    QCOMPARE(itemsOf(u"mnuEdit"_s), QStringList{u"mnuUndo"_s});
    QCOMPARE(itemsOf(u"mnuHelp"_s), (QStringList{u"mnuAbout"_s, u"mnuHelpMe"_s}));

    // The grid buttons all draw in Command1's font: Terminal's stand-in, 6 point, bold.
    const QFont cell = s.grid(1)->font();
    // Only the first button is compared with the expected font. The loop then compares the other
    // 35 with the first.
    QCOMPARE(cell, orvex::TerminalFont(6, true));
    QVERIFY(cell.bold());
    for (int k = 2; k <= 36; ++k) {
        QVERIFY2(s.grid(k)->font() == cell, qPrintable(u"Command%1"_s.arg(k)));
    }

    QCOMPARE(s.Find<QLabel>(u"lblName"_s)->text(),
             u"This is a list of all the default soldier names. Double Click to edit.\n"
             "I suggest using the same sex as the first name already is or you'll have men "
             "with women's names and vice versa."_s);
    QCOMPARE(s.Find<QLabel>(u"lblStringStuff"_s)->text(),
             u"Click on a string to view it's contents.\nDouble click on a string to edit it."_s);
    // The progress window is made by the first load, so none exists after start-up, and starting
    // up raises no dialog of any kind.
    QVERIFY(!s.w->ProgressWindow());
    QVERIFY(s.dlg.asked.empty());
}

void MainWindowTest::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("checkable");
    // The name serves both as the row's label and as the object name to look up. For a separator,
    // menuItems does not compare caption or enabled, so those two values only fill their columns.
    const auto row = [](const char* name, const QString& caption, const QString& shortcut,
                        bool enabled, bool separator = false, bool checkable = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << caption << shortcut << enabled
                            << separator << checkable;
    };
    row("mnuOpen", u"L&oad Files"_s, u"Ctrl+O"_s, true);
    row("mnuline1", QString(), QString(), true, true);
    row("mnuBack", u"&Make Backups"_s, u"Ctrl+M"_s, false, false, true);
    row("mnuMaster", u"Make Master Backup"_s, u"Ctrl+B"_s, false);
    row("mnuPatch", u"Make &Patch Files"_s, u"Ctrl+P"_s, false);
    row("mnuSave", u"&Save"_s, u"Ctrl+S"_s, false);
    row("mnuClose", u"&C&lose files"_s, u"Ctrl+C"_s, false);
    row("mnuline2", QString(), QString(), true, true);
    row("mnuExit", u"E&xit"_s, u"Ctrl+F4"_s, true);
    row("mnuUndo", u"Undo"_s, u"Ctrl+Z"_s, false);
    row("mnuAbout", u"&About"_s, QString(), true);
    row("mnuHelpMe", u"H&elp"_s, u"F1"_s, true);
}

void MainWindowTest::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, separator);
    QFETCH(bool, checkable);
    Session s;
    QAction* a = s.Act(name);
    QCOMPARE(a->isSeparator(), separator);
    if (!separator) {
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->isEnabled(), enabled);
    }
    // PortableText gives the same spelling, such as "Ctrl+O", on every platform and in every
    // language. An item without a shortcut gives an empty string, which equals the QString() in
    // its row.
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(a->isCheckable(), checkable);
    // Only "&Make Backups" carries a tick, from the start.
    QCOMPARE(a->isChecked(), checkable);
    if (checkable) {
        // Its tick stays through a Close.
        TempInstall inst(Release(1));
        QVERIFY(inst.Ok());
        s.Load(inst.ExePath());
        // A disabled action ignores trigger(), so the load must have enabled the item before the
        // tick can be switched.
        QVERIFY(a->isEnabled());
        // Two triggers show that the tick goes off and comes back, and leave it on for the check
        // after Close.
        a->trigger();
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(a->isChecked());
        s.Act(u"mnuClose"_s)->trigger();
        QVERIFY(!a->isEnabled());
        QVERIFY(a->isChecked());
    }
}

void MainWindowTest::choiceLists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers");
    // The text expected in the edit field while no entry is selected. An editable combo box can
    // show text with a current index of -1, as Combo1 does with "Access Lift".
    QTest::addColumn<QString>("designText");

    const QStringList facilities{u"Access Lift"_s,          u"Living Quarters"_s,
                                 u"Laboratory"_s,           u"Workshop"_s,
                                 u"Small Radar System"_s,   u"Large Radar System"_s,
                                 u"Missile Defense"_s,      u"General Stores"_s,
                                 u"Alien Containment"_s,    u"Laser Defense"_s,
                                 u"Plasma Defense"_s,       u"Fusion Ball Defense"_s,
                                 u"Grav Shield"_s,          u"Mind Shield"_s,
                                 u"Psionic Laboratory"_s,   u"Hyper-wave Decoder"_s,
                                 u"Hangar (Top Left)"_s,    u"Hangar (Top Right)"_s,
                                 u"Hangar (Bottom Left)"_s, u"Hangar (Bottom Right)"_s};
    // Gives the numbers from 0 to n - 1, so upTo(3) is 0, 1, 2.
    const auto upTo = [](int n) {
        QList<int> v;
        for (int i = 0; i < n; ++i) {
            v << i;
        }
        return v;
    };

    // Texts and numbers pair up by position: the 20 names get 0 to 19 and "Empty" gets 255, which
    // makes 21 entries. The number is the entry's item data, so it need not equal the index.
    QTest::newRow("Combo1") << u"Combo1"_s << facilities + QStringList{u"Empty"_s}
                            << upTo(20) + QList<int>{255} << u"Access Lift"_s;

    QStringList days;
    // Produces 47 texts, "0 Days" to "46 Days", with the singular only for 1. The row below adds
    // "255 Days" with the number 255 as the 48th entry.
    for (int k = 0; k <= 46; ++k) {
        days << (k == 1 ? u"1 Day"_s : u"%1 Days"_s.arg(k));
    }
    QTest::newRow("Combo2") << u"Combo2"_s << days + QStringList{u"255 Days"_s}
                            << upTo(47) + QList<int>{255} << u"0 Days"_s;

    // The first 16 names, up to "Hyper-wave Decoder", are shared with Combo1. The four hangar
    // quarters are replaced by a single "Hangar" with the number 16, giving 17 entries.
    QTest::newRow("cmbType") << u"cmbType"_s << facilities.mid(0, 16) + QStringList{u"Hangar"_s}
                             << upTo(17) << QString();

    const QStringList units{u"Floater Soldier"_s,
                            u"Floater Navigator"_s,
                            u"Floater Medic"_s,
                            u"Floater Engineer"_s,
                            u"Floater Leader"_s,
                            u"Floater Commander"_s,
                            u"Reaper Terrorist"_s,
                            u"Sectoid Soldier"_s,
                            u"Sectoid Navigator"_s,
                            u"Sectoid Medic"_s,
                            u"Sectoid Engineer"_s,
                            u"Sectoid Leader"_s,
                            u"Sectoid Commander"_s,
                            u"Snakeman Soldier"_s,
                            u"Snakeman Navigator"_s,
                            u"Snakeman Engineer"_s,
                            u"Snakeman Leader"_s,
                            u"Snakeman Commander"_s,
                            u"Ethereal Soldier"_s,
                            u"Ethereal Leader"_s,
                            u"Ethereal Commander"_s,
                            u"Muton Soldier"_s,
                            u"Muton Navigator"_s,
                            u"Muton Engineer"_s,
                            u"Tank"_s,
                            u"Civilian 1"_s,
                            u"Civilian 2"_s,
                            u"Chryssalid Terrorist"_s,
                            u"Silacoid Terrorist"_s,
                            u"Celatid Terrorist"_s,
                            u"Sectopod Terrorist"_s,
                            u"Cyberdisc Terrorist"_s,
                            u"Hover Tank"_s};
    QTest::newRow("cmbUnit") << u"cmbUnit"_s << units << upTo(33) << QString();
}

void MainWindowTest::choiceLists() {
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, designText);
    Session s;
    // Found by its base class QComboBox, so the checks use only what any combo box offers.
    auto* combo = s.Find<QComboBox>(name);
    QStringList shownTexts;
    QList<int> shownNumbers;
    for (int i = 0; i < combo->count(); ++i) {
        shownTexts << combo->itemText(i);
        shownNumbers << combo->itemData(i).toInt();
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownNumbers, numbers);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), designText);
    QVERIFY(combo->isEditable());

    // Typing an entry's text selects nothing and adds nothing, whether the
    // typing ends with Return or by leaving the field.
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    // With nothing open the tabs are disabled and a field in them could not take the focus. The
    // main window is also shown and made active below, since hasFocus holds only in the active
    // window.
    s.Load(inst.ExePath());
    s.CloseProgress();
    s.w->show();
    QVERIFY(QTest::qWaitForWindowActive(s.w.get()));
    // Climbs from the combo box through its parents until it meets a widget that is a page of the
    // tab widget; indexOf gives -1 for all others. That page is then made current, because a field
    // on a hidden page cannot take the focus.
    QWidget* page = combo;
    while (page && s.tabs()->indexOf(page) < 0) {
        page = page->parentWidget();
    }
    s.tabs()->setCurrentWidget(page);
    if (auto* frame = qobject_cast<QGroupBox*>(combo->parentWidget())) {
        frame->show(); // the base grid's chooser
    }
    // An editable QComboBox by default selects a matching entry, or adds the typed text as a new
    // one, when Return is pressed. The spy shows that typing is not taken as a choice made by the
    // user.
    QSignalSpy activated(combo, &QComboBox::activated);
    // Return is tried with the last entry and leaving the field with the second. For Combo1 these
    // are "Empty" and "Living Quarters", so neither text equals the "Access Lift" shown at the
    // start.
    for (bool byReturn : {true, false}) {
        combo->lineEdit()->setFocus();
        QVERIFY(combo->lineEdit()->hasFocus());
        // The field may already hold text, such as the design text or what the first round typed.
        // The keys would be added to it and no longer spell an entry.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), byReturn ? texts.last() : texts[1]);
        if (byReturn) {
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        } else {
            // Moving the focus to the tab widget ends the editing without Return, which is the
            // other way a typed text could be taken over.
            s.tabs()->setFocus();
            QVERIFY(!combo->lineEdit()->hasFocus());
        }
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->count(), texts.size());
        QCOMPARE(activated.count(), 0);
    }
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty());
}

void MainWindowTest::loadSucceeds_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QString>("version");
    QTest::newRow("release 1") << 1 << false << u"Version: Collector's Edition"_s;
    QTest::newRow("release 2") << 2 << false << u"Version: DOS version 1.2"_s;
    QTest::newRow("release 4") << 4 << false << u"Version: DOS version 1.4"_s;
    // These rows write the install's files under upper-case names, which a case-sensitive file
    // system keeps apart from the lower-case ones. The load must find them and reach the same
    // result.
    QTest::newRow("release 1, upper-case names") << 1 << true << u"Version: Collector's Edition"_s;
    QTest::newRow("release 2, upper-case names") << 2 << true << u"Version: DOS version 1.2"_s;
}

void MainWindowTest::loadSucceeds() {
    QFETCH(int, release);
    QFETCH(bool, upperCase);
    QFETCH(QString, version);
    TempInstall inst(Release(release, 5, upperCase));
    QVERIFY(inst.Ok());
    Session s;
    bool hiddenDuringLoad = false;
    // Sampled while the open dialog is up, the one moment in which the test can look at a load in
    // progress. OK must be hidden then and visible once the load has ended.
    s.dlg.onOpen = [&] { hiddenDuringLoad = s.progressOk()->isHidden(); };

    s.Load(inst.ExePath());

    const auto opened = s.dlg.Of(Asked::Kind::Open);
    QCOMPARE(int(opened.size()), 1);
    // For an open request the record holds the filter in text and the start path in title.
    QCOMPARE(opened[0].text, u"QEL Executable (qel.exe)|*.exe"_s);
    QCOMPARE(opened[0].title, QString()); // no start path the first time
    QVERIFY(hiddenDuringLoad);

    QCOMPARE(s.w->windowTitle(), kTitle + u" - "_s + inst.ExePath());
    QCOMPARE(s.Find<QLabel>(u"lblVer"_s)->text(), version);
    QVERIFY(s.tabs()->isEnabled());
    QCOMPARE(s.tabs()->currentIndex(), 0);
    for (const QString& name : kFileDependent + kAlwaysOn) {
        QVERIFY2(s.Act(name)->isEnabled(), qPrintable(name));
    }
    // A load switches neither Save nor Undo.
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(!s.Act(u"mnuUndo"_s)->isEnabled());
    for (int k = 1; k <= 36; ++k) {
        // isEnabled is true only when the button and all its parents are enabled, so this covers
        // both the buttons and the tabs around them.
        QVERIFY(s.grid(k)->isEnabled());
    }
    QVERIFY(s.Find<QListWidget>(u"lstItems"_s)->isEnabled());
    QVERIFY(s.Find<QComboBox>(u"cmbType"_s)->isEnabled());

    const orvex::FileSet& files = s.w->EditorState().files;
    QCOMPARE(int(files.GameVersion), release);
    QCOMPARE(files.ExePath, inst.ExePath());
    QVERIFY(files.ExeImage == orvex::test::ReadAll(inst.ExePath()));
    // Right after a load the working image and the image as loaded are equal. Only later edits
    // make them differ.
    QVERIFY(files.ExeLoaded == files.ExeImage);
    // Geodata is given the name as it is spelled on disk, so the test has to follow the case the
    // install was written with.
    const QString data = upperCase ? u"OBDATA.DAT"_s : u"obdata.dat"_s;
    QVERIFY(files.ObDataImage == orvex::test::ReadAll(inst.Geodata(data)));
    // The only size the load accepts for this file. The failure rows below try 4319 and 4321
    // bytes, one to either side.
    QCOMPARE(files.ObDataImage.size(), 4320);
    QVERIFY(!files.EnglishImage.isEmpty() && !files.English2Image.isEmpty());
    // The two text files differ, so reading the same file into both fields would be caught here.
    QVERIFY(files.EnglishImage != files.English2Image);

    orvex::frmLoad* progress = s.w->ProgressWindow();
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), u"Loading Files..."_s);
    QVERIFY(progress->isVisible());
    QCOMPARE(s.lblComp(), u"All files loaded successfully!"_s);
    QCOMPARE(s.lblLoad(), kLogDone);
    QVERIFY(s.progressOk()->isVisible());
    QCOMPARE(s.progressOk()->text(), u"OK"_s);
    QVERIFY(s.AskedNothing());

    s.CloseProgress();
    // From here on there is no progress window, so lblComp, lblLoad and progressOk must not be
    // called.
    QVERIFY(!s.w->ProgressWindow());
    // Closing the progress window changes nothing else.
    QCOMPARE(s.w->windowTitle(), kTitle + u" - "_s + inst.ExePath());
    QVERIFY(s.tabs()->isEnabled());
}

namespace {
// Ways to end a load early, in the order in which the load meets them: choosing the path, the
// executable, the geodata folder, then the three data files. The table carries them as int, so the
// type need not be registered with Qt's meta-type system.
enum class Failure {
    Cancel,
    ExeThroughFile,
    ExeMissing,
    ExeEmpty,
    ExeOneByteLonger,
    GeodataMissing,
    ObDataShort,
    ObDataLong,
    ObDataMissing,
    EnglishEmpty,
    English2Missing,
};
} // namespace

void MainWindowTest::loadFailsLeavesWindow_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("openBefore"); // a set is open when the load starts
    // status is the text of lblComp after the failure, and log shows how far the load came. With
    // the geodata folder missing, for example, the log is kLog1: the executable was accepted and
    // the load stopped at OBDATA.DAT.
    const struct {
        const char* name;
        Failure failure;
        QString status;
        QString log;
    } rows[] = {
        {"Cancel", Failure::Cancel, QString(), kLog0},
        {"exe path through a file", Failure::ExeThroughFile, QString(), kLog0},
        {"exe missing", Failure::ExeMissing, u"Unable to load qel.exe"_s, kLog0},
        {"exe empty", Failure::ExeEmpty, u"Unable to load qel.exe"_s, kLog0},
        {"exe one byte longer", Failure::ExeOneByteLonger,
         u"Not correct executable file version."_s, kLog0},
        {"geodata missing", Failure::GeodataMissing, u"Go back a directory if DOS"_s, kLog1},
        {"obdata 4319 bytes", Failure::ObDataShort, u"The file obdata.dat is not the right size"_s,
         kLog1},
        {"obdata 4321 bytes", Failure::ObDataLong, u"The file obdata.dat is not the right size"_s,
         kLog1},
        {"obdata missing", Failure::ObDataMissing, u"Unable to load obdata.dat"_s, kLog1},
        {"english empty", Failure::EnglishEmpty, u"Unable to load english.dat"_s, kLog2},
        {"english2 missing", Failure::English2Missing, u"Unable to load english2.dat"_s, kLog3},
    };
    for (const auto& r : rows) {
        // Each of the 11 failures runs twice, with and without a set already open, which makes 22
        // rows.
        for (bool openBefore : {false, true}) {
            QTest::addRow("%s, %s", r.name, openBefore ? "after a load" : "at start")
                << int(r.failure) << r.status << r.log << openBefore;
        }
    }
}

// A failing load reports in the progress window only, and leaves the set
// that was open (or none) and the whole main window exactly as they were.
void MainWindowTest::loadFailsLeavesWindow() {
    QFETCH(int, failure);
    QFETCH(QString, status);
    QFETCH(QString, log);
    QFETCH(bool, openBefore);
    TempInstall good(Release(4, 21));
    TempInstall bad(Release(2, 22));
    QVERIFY(good.Ok() && bad.Ok());
    // Only the bad install is damaged below. The good one stays untouched, so its files can still
    // be compared with the set that stays open.
    QString path = bad.ExePath();
    switch (static_cast<Failure>(failure)) {
    case Failure::Cancel:
        // A null path stands for Cancel and is turned into std::nullopt when the load is started.
        path = QString();
        break;
    case Failure::ExeThroughFile:
        // Uses the executable as if it were a folder, so the path can never name a file. The
        // expected result is the same as for Cancel: an empty status and the first log line only.
        path = orvex::io::JoinPath(bad.ExePath(), u"qel.exe"_s);
        break;
    case Failure::ExeMissing:
        path = orvex::io::JoinPath(QFileInfo(bad.ExePath()).path(), u"nothere.exe"_s);
        break;
    case Failure::ExeEmpty:
        QVERIFY(orvex::io::WriteWholeFile(bad.ExePath(), {}).ok);
        break;
    case Failure::ExeOneByteLonger:
        // The original bytes stay in place and one is added, so nothing but the length or the
        // added byte can make the load refuse the file.
        QVERIFY(
            orvex::io::WriteWholeFile(bad.ExePath(), orvex::test::ReadAll(bad.ExePath()) + "x").ok);
        break;
    case Failure::GeodataMissing:
        // Removing the whole folder has its own message, different from the one for a folder that
        // lacks only obdata.dat.
        QVERIFY(QDir(bad.Inst().geodata).removeRecursively());
        break;
    case Failure::ObDataShort:
    case Failure::ObDataLong:
        // Both sizes share this branch. The file exists and can be read, so the load can refuse it
        // only for what it contains or how long it is.
        QVERIFY(orvex::io::WriteWholeFile(
                    bad.Geodata(u"obdata.dat"_s),
                    QByteArray(static_cast<Failure>(failure) == Failure::ObDataShort ? 4319 : 4321,
                               '\x11'))
                    .ok);
        break;
    case Failure::ObDataMissing:
        QVERIFY(QFile::remove(bad.Geodata(u"obdata.dat"_s)));
        break;
    case Failure::EnglishEmpty:
        QVERIFY(orvex::io::WriteWholeFile(bad.Geodata(u"english.dat"_s), {}).ok);
        break;
    case Failure::English2Missing:
        QVERIFY(QFile::remove(bad.Geodata(u"english2.dat"_s)));
        break;
    }

    Session s;
    if (openBefore) {
        // Builds a state with much to lose: a loaded set, an edit, Save and Undo enabled, and a
        // tab other than the first. If the failing load reset any of these, the comparison below
        // would show it.
        s.Load(good.ExePath());
        s.EditUnit();
        QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
        s.tabs()->setCurrentIndex(3);
        s.CloseProgress();
    }
    const QStringList windowBefore = Describe(s);
    // A copy, not a reference into the editor state, so it keeps the old values whatever the load
    // does.
    const orvex::FileSet filesBefore = s.w->EditorState().files;
    const int depthBefore = s.w->EditorState().undo.Depth();
    // Kept separately because Describe reads only the widgets, and this flag lives in the editor
    // state.
    const bool unitSelected = s.w->EditorState().UnitSelected;
    // Drops the input request that EditUnit raised and the earlier open request, so AskedNothing
    // judges the failing load alone.
    s.dlg.asked.clear();

    s.Load(path.isNull() ? std::nullopt : std::optional<QString>(path));

    QCOMPARE(s.lblComp(), status);
    QCOMPARE(s.lblLoad(), log);
    QVERIFY(s.progressOk()->isVisible());
    QVERIFY(s.AskedNothing());
    QCOMPARE(Describe(s), windowBefore);
    QVERIFY(SameFiles(s.w->EditorState().files, filesBefore));
    QCOMPARE(int(s.w->EditorState().undo.Depth()), depthBefore);
    QCOMPARE(s.w->EditorState().UnitSelected, unitSelected);

    if (openBefore) {
        // Undo still puts back the snapshot of the set that stayed open.
        s.Act(u"mnuUndo"_s)->trigger();
        // EditUnit changed only the image in memory and nothing was saved, so the file on disk
        // still holds the bytes from before the edit. One Undo has to bring the image back to
        // them.
        QVERIFY(s.w->EditorState().files.ExeImage == orvex::test::ReadAll(good.ExePath()));
    }
}

void MainWindowTest::progressWindowIsReused() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    // What one load shows while its open dialog is up. The window pointer is kept for comparing
    // identity only and must not be followed later, since the window may be closed by then.
    struct Seen {
        const orvex::frmLoad* window;
        QString comp, load;
        bool okHidden;
    };
    std::vector<Seen> seen;
    s.dlg.onOpen = [&] {
        seen.push_back(
            {s.w->ProgressWindow(), s.lblComp(), s.lblLoad(), s.progressOk()->isHidden()});
    };

    s.Load(inst.ExePath()); // a new window
    QCOMPARE(s.lblComp(), u"All files loaded successfully!"_s);
    s.Load(inst.ExePath()); // the same window, labels emptied, OK still shown
    QCOMPARE(s.lblLoad(), kLogDone);
    s.Load(std::nullopt); // again the same, ended by Cancel
    QCOMPARE(s.lblComp(), QString());
    QCOMPARE(s.lblLoad(), kLog0);
    s.CloseProgress();
    s.Load(inst.ExePath()); // closed before: created anew with OK hidden

    QCOMPARE(int(seen.size()), 4);
    for (const Seen& v : seen) {
        QVERIFY(v.window);
        QCOMPARE(v.comp, QString());
        // Holds for the second and third loads too, although the load before each of them left a
        // full log and a success message: a reused window has its labels reset before the dialog
        // opens.
        QCOMPARE(v.load, kLog0);
    }
    QVERIFY(seen[0].okHidden);
    QVERIFY(!seen[1].okHidden);
    QVERIFY(!seen[2].okHidden);
    QVERIFY(seen[3].okHidden);
    QCOMPARE(seen[1].window, seen[0].window);
    QCOMPARE(seen[2].window, seen[0].window);
    // Compared with the current window and not required to differ from the first, because a new
    // window may be placed at the address of the one that was closed.
    QCOMPARE(seen[3].window, s.w->ProgressWindow());
    QVERIFY(s.progressOk()->isVisible());
    QCOMPARE(s.lblLoad(), kLogDone);
}

void MainWindowTest::openDialogStartsAtLastPath() {
    TempInstall first(Release(1));
    TempInstall second(Release(4));
    QVERIFY(first.Ok() && second.Ok());
    Session s;
    s.Load(first.ExePath());
    // Cancels in between show that the start path survives them. The four requests start at
    // nothing, the first path, the first path again, and the second path.
    s.Load(std::nullopt);
    s.Load(second.ExePath());
    s.Load(std::nullopt);
    const auto opened = s.dlg.Of(Asked::Kind::Open);
    QCOMPARE(int(opened.size()), 4);
    QStringList starts;
    for (const Asked& a : opened) {
        QCOMPARE(a.text, u"QEL Executable (qel.exe)|*.exe"_s);
        starts << a.title;
    }
    // Cancel keeps the last path chosen.
    QCOMPARE(starts, (QStringList{QString(), first.ExePath(), first.ExePath(), second.ExePath()}));
    // The title follows the last load that succeeded, so the Cancel after it changes nothing.
    QCOMPARE(s.w->windowTitle(), kTitle + u" - "_s + second.ExePath());
}

// Every code from 1 to 255 shown in the widgets that show game text reads back
// as the same bytes, each as a visible character of its own.
void MainWindowTest::everyCodeRoundTrips() {
    // Holds the codes in order, so the byte at index i is code i + 1. Code 0 is not part of the
    // range.
    QByteArray all;
    for (int code = 1; code <= 255; ++code) {
        all.append(static_cast<char>(code));
    }
    const QString shown = orvex::DisplayOfBytes(all);
    // One UTF-16 unit per byte, so a position in the shown text is also the position in the bytes.
    QCOMPARE(shown.size(), 255);
    QSet<QChar> distinct;
    for (QChar ch : shown) {
        // The ordinary space is allowed by name because isSpace would refuse it. Other white
        // space, such as a no-break space, fails, since it could not be told apart from an
        // ordinary space on screen.
        QVERIFY2(ch == u' ' || (ch.isPrint() && !ch.isSpace()),
                 qPrintable(u"U+%1"_s.arg(int(ch.unicode()), 4, 16, QChar(u'0'))));
        distinct.insert(ch);
    }
    // If two codes shared a character, the way back from text to bytes could not tell them apart.
    QCOMPARE(distinct.size(), 255);
    // Each has a glyph in the fonts the windows draw with (a missing one would
    // show as the same empty box for every control code).
    for (QChar ch : shown) {
        // Lays out a single character to learn which glyphs Qt would really draw, including those
        // taken from fallback fonts.
        QTextLayout layout(QString(ch), orvex::TerminalFont(9));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        bool drawn = !runs.isEmpty();
        for (const QGlyphRun& run : runs) {
            // Glyph index 0 is the font's missing-glyph box. A character counts as drawn only if
            // there is at least one run and none of them contains that index.
            drawn = drawn && !run.glyphIndexes().contains(0);
        }
        QVERIFY2(drawn,
                 qPrintable(u"no glyph for U+%1"_s.arg(int(ch.unicode()), 4, 16, QChar(u'0'))));
    }

    QListWidget list;
    list.addItem(shown);
    list.addItem(orvex::DisplayOfBytes(QByteArrayLiteral("A\nB")));
    // The plain line that the heights of the other two are measured against.
    list.addItem(u"AB"_s);
    QPushButton button;
    button.setText(shown);
    QLabel label;
    // Without this the label guesses the format from the text, and text containing "<" may be
    // taken for markup.
    label.setTextFormat(Qt::PlainText);
    label.setText(shown);
    QInputDialog input;
    input.setTextValue(shown);

    QCOMPARE(orvex::BytesOfDisplay(list.item(0)->text()), all);
    QCOMPARE(orvex::BytesOfDisplay(button.text()), all);
    QCOMPARE(orvex::BytesOfDisplay(label.text()), all);
    QCOMPARE(orvex::BytesOfDisplay(input.textValue()), all);
    // The dialog's value and the field the user types in are read separately, so a change made by
    // the line edit itself would show up as well.
    QCOMPARE(orvex::BytesOfDisplay(input.findChild<QLineEdit*>()->text()), all);

    // A line holding a line feed stays one line, as tall as any other.
    const QString withFeed = list.item(1)->text();
    // "A", one character for the line feed, and "B". The line feed becomes a visible character and
    // not a break, and it turns back into the byte when the text is converted.
    QCOMPARE(withFeed.size(), 3);
    for (QChar ch : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator),
                     QChar(QChar::ParagraphSeparator)}) {
        QVERIFY(!withFeed.contains(ch));
        QVERIFY(!shown.contains(ch));
    }
    QCOMPARE(orvex::BytesOfDisplay(withFeed), QByteArrayLiteral("A\nB"));
    // The list is shown so that its items are laid out before their rectangles are measured.
    list.show();
    QCOMPARE(list.visualItemRect(list.item(1)).height(),
             list.visualItemRect(list.item(2)).height());
    QCOMPARE(list.visualItemRect(list.item(0)).height(),
             list.visualItemRect(list.item(2)).height());
}

void MainWindowTest::closeFiles_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QStringList>("messages"); // titles of the message boxes, in order
    QTest::addColumn<bool>("closed");
    // With no edit Save is disabled and Close asks nothing. The answer in this row is scripted but
    // not needed.
    QTest::newRow("Save disabled")
        << false << int(Dialogs::Answer::No) << false << QStringList{} << true;
    QTest::newRow("edited, No") << true << int(Dialogs::Answer::No) << false
                                << QStringList{u"Save?"_s} << true;
    QTest::newRow("edited, Yes") << true << int(Dialogs::Answer::Yes) << false
                                 << QStringList{u"Save?"_s, u"Files saved."_s} << true;
    // A Save that fails keeps the set open, so the edits are not lost.
    QTest::newRow("edited, Yes, Save fails")
        << true << int(Dialogs::Answer::Yes) << true
        << QStringList{u"Save?"_s, u"Files not saved."_s} << false;
}

void MainWindowTest::closeFiles() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(QStringList, messages);
    QFETCH(bool, closed);
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst.ExePath());
    s.CloseProgress();
    if (edited) {
        // Enables Save, which is what makes Close ask its question.
        s.EditUnit();
        QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    }
    if (saveFails) {
        // A folder where the executable should be written.
        QVERIFY(QFile::remove(inst.ExePath()));
        QVERIFY(QDir().mkdir(inst.ExePath()));
    }
    // Index 5 tells the two outcomes apart: a Close that goes through moves back to tab 0, while
    // one that is given up leaves tab 5 current.
    s.tabs()->setCurrentIndex(5);
    // Taken after the executable may have been replaced by a folder, so a difference later on can
    // come only from Close.
    const auto disk = inst.Snapshot();
    const orvex::FileSet files = s.w->EditorState().files;
    s.dlg.asked.clear();

    // Scripted before the trigger, since Close asks its question while the trigger is still
    // running.
    s.dlg.AnswerMessage(static_cast<Dialogs::Answer>(answer));
    s.Act(u"mnuClose"_s)->trigger();

    const auto asked = s.dlg.Of(Asked::Kind::Message);
    QStringList titles;
    for (const Asked& a : asked) {
        titles << a.title;
    }
    // On a mismatch QCOMPARE ends the test here, so asked[0] and asked[1] below are read only when
    // those messages exist.
    QCOMPARE(titles, messages);
    if (edited) {
        QCOMPARE(asked[0].text, u"Would you like to save your progress first?"_s);
        QCOMPARE(asked[0].buttons, Dialogs::Buttons::YesNo);
    }
    // Three outcomes: after a successful save the file holds the edited image, after a failed one
    // the message names the path that could not be written, and without a save the disk is
    // unchanged.
    if (answer == int(Dialogs::Answer::Yes) && !saveFails) {
        QCOMPARE(asked[1].text, u"All files saved."_s);
        QCOMPARE(asked[1].buttons, Dialogs::Buttons::Ok);
        QVERIFY(orvex::test::ReadAll(inst.ExePath()) == files.ExeImage);
    } else if (saveFails) {
        // The message shows the path with the platform's own separators, which are backslashes on
        // Windows.
        QVERIFY2(asked[1].text.contains(QDir::toNativeSeparators(inst.ExePath())),
                 qPrintable(asked[1].text));
    } else {
        QVERIFY(inst.Snapshot() == disk);
    }
    // Close keeps the images, the paths and the title.
    QVERIFY(SameFiles(s.w->EditorState().files, files));
    QCOMPARE(s.w->windowTitle(), kTitle + u" - "_s + inst.ExePath());
    if (closed) {
        CheckNothingOpen(s);
    } else {
        QVERIFY(s.tabs()->isEnabled());
        QCOMPARE(s.tabs()->currentIndex(), 5);
        QVERIFY(s.Act(u"mnuClose"_s)->isEnabled());
        QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
        QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());
        // The single edit can still be undone: neither the failed save nor the Close that was
        // given up empties the undo list.
        QCOMPARE(s.w->EditorState().undo.Depth(), 1);
        QVERIFY(s.Find<QPushButton>(u"cmdTU"_s)->isEnabled());
    }
}

void MainWindowTest::exitAsksNothing() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    // The window must be visible first, otherwise the check that Exit hides it would pass without
    // Exit doing anything.
    s.w->show();
    s.Load(inst.ExePath());
    // Creates the unsaved state in which Close would ask whether to save. Exit must neither ask
    // nor write.
    s.EditUnit();
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    const auto disk = inst.Snapshot();
    s.dlg.asked.clear();

    s.Act(u"mnuExit"_s)->trigger();

    QVERIFY(!s.w->isVisible());
    QVERIFY(s.dlg.asked.empty());
    QVERIFY(inst.Snapshot() == disk);
    // The progress window is a window of its own and stays open.
    QVERIFY(s.w->ProgressWindow() && s.w->ProgressWindow()->isVisible());
}

// Load and Undo run views by name; each tab registers the ones it owns, and a
// view that no tab draws would be a silent gap.
void MainWindowTest::tabsOwnTheirViews() {
    using orvex::View;
    // Each inner list belongs to the tab at the same position, so moving a tab means moving its
    // list here too.
    const QList<QList<View>> owned{
        {View::ShowRelease, View::UpdateBase, View::UpdateItemsList},   // Base Editor
        {View::UpdateFacility},                                         // Facility Editor
        {View::UpdateFirstNames, View::UpdateLastNames},                // Soldier Names
        {View::UpdateUnit},                                             // Unit Editor
        {View::UpdateItem, View::UpdateItemNames, View::ClearItemList}, // Item Editor
        {View::UpdateStringLists, View::ClearStringLists},              // String Editor
    };
    Session s;
    // Stops the test on a different number of tabs, before the loop uses one index for both lists.
    QCOMPARE(qsizetype(s.w->Tabs().size()), owned.size());
    for (qsizetype i = 0; i < owned.size(); ++i) {
        // A fresh registry for each tab, so that what is set in it came from that tab alone.
        orvex::ViewRegistry mine;
        s.w->Tabs()[static_cast<std::size_t>(i)]->RegisterViews(mine);
        for (std::size_t v = 0; v < orvex::kViewCount; ++v) {
            const View view = static_cast<View>(v);
            // Comparing the two sides catches both directions: a view the tab should register but
            // does not, and one it registers although it belongs elsewhere. For the Facility
            // Editor only UpdateFacility may be set.
            QVERIFY2(mine.IsSet(view) == owned[i].contains(view),
                     qPrintable(s.tabs()->tabText(int(i)) + u": "_s + orvex::ViewName(view)));
        }
    }
    // Every view that Load and Undo run has its tab.
    for (std::size_t v = 0; v < orvex::kViewCount; ++v) {
        // Relies on the View values running from 0 to kViewCount - 1 without gaps.
        const View view = static_cast<View>(v);
        QVERIFY2(s.w->EditorState().views.IsSet(view), qPrintable(orvex::ViewName(view)));
    }
}

// The Q_OBJECT class is declared in a .cpp file, so the matching .moc has to be included below,
// after the class is complete.
ORVEX_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
