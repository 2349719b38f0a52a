/*
 * Joins the menus, the tabs and the editor state. The constructor builds the menus, then the tabs,
 * and ends in the state with no files open. Opening files hands the editor, the dialogs and the
 * progress window to LoadFiles. The editor is constructed with this window as its ShellSwitches,
 * the interface through which Save, Undo and the tab control are switched. An enabled Save command
 * also serves as the sign of unsaved work, which closing the files consults.
 */
#include "editor/shell/frmMain.h"

#include "editor/files/Loader.h"
#include "editor/files/PatchWriter.h"
#include "editor/files/Saver.h"
#include "editor/shell/EditorIcon.h"
#include "editor/shell/TabTable.h"
#include "editor/shell/frmAbout.h"
#include "editor/shell/frmHelp.h"
#include "editor/shell/frmLoad.h"
#include "editor/widgets/EditorTab.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

namespace orvex {

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
    QAction* line = menu->addSeparator();
    line->setObjectName(name);
    return line;
}

// A window that exists at most once: brought forward as it is while open,
// else made anew. A closed one is deleted, but only once the event loop
// runs again, so until then it counts as closed by being hidden.
template <class W> void ShowOnce(QPointer<W>& window) {
    // The null test covers a window already deleted, the visibility test one that is closed but
    // still awaiting deletion. A minimised window counts as visible to Qt, so it is reused and
    // then restored below.
    if (!window || !window->isVisible()) {
        window = new W;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

frmMain::frmMain(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kMainTitle);
    setWindowIcon(EditorIcon());
    BuildMenus();
    BuildTabs();
    // The twips give the area below the menu bar, 951 by 656 pixels at 96 DPI. A main window's
    // size includes its menu bar, so that height is added, and the menus must be built before it
    // is measured.
    setFixedSize(TwipsSize(14265, 9840) + QSize(0, menuBar()->sizeHint().height()));
    CentreOnScreen(this);
    // Uses the menu actions and the tabs, so it has to follow BuildMenus and BuildTabs.
    Form_Load();
}

frmMain::~frmMain() = default;

frmLoad* frmMain::ProgressWindow() const {
    return frmLoad_.data();
}

void frmMain::BuildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = AddItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("L&oad Files"),
                      QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuline1 = AddSeparator(mnuFile, QStringLiteral("mnuline1"));
    mnuBack = AddItem(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Make Backups"),
                      QKeySequence(Qt::CTRL | Qt::Key_M));
    // A click toggles the tick and does nothing else.
    mnuBack->setCheckable(true);
    // Save passes the state of this tick to SaveFiles, so backups are asked for unless the user
    // clears it.
    mnuBack->setChecked(true);
    mnuMaster = AddItem(mnuFile, QStringLiteral("mnuMaster"), QStringLiteral("Make Master Backup"),
                        QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuPatch = AddItem(mnuFile, QStringLiteral("mnuPatch"), QStringLiteral("Make &Patch Files"),
                       QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuSave = AddItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"),
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuClose = AddItem(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&C&lose files"),
                       QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuline2 = AddSeparator(mnuFile, QStringLiteral("mnuline2"));
    mnuExit = AddItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"),
                      QKeySequence(Qt::CTRL | Qt::Key_F4));

    mnuEdit = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUndo = AddItem(mnuEdit, QStringLiteral("mnuUndo"), QStringLiteral("Undo"),
                      QKeySequence(Qt::CTRL | Qt::Key_Z));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = AddItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About"));
    mnuHelpMe = AddItem(mnuHelp, QStringLiteral("mnuHelpMe"), QStringLiteral("H&elp"),
                        QKeySequence(Qt::Key_F1));

    connect(mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
    connect(mnuUndo, &QAction::triggered, this, &frmMain::mnuUndo_Click);
    connect(mnuSave, &QAction::triggered, this, &frmMain::mnuSave_Click);
    connect(mnuMaster, &QAction::triggered, this, &frmMain::mnuMaster_Click);
    connect(mnuPatch, &QAction::triggered, this, &frmMain::mnuPatch_Click);
    connect(mnuClose, &QAction::triggered, this, &frmMain::mnuClose_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuHelpMe, &QAction::triggered, this, &frmMain::mnuHelpMe_Click);
    // Exit asks nothing and writes nothing, like closing the window by its frame.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
}

void frmMain::BuildTabs() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    tabFac = new QTabWidget(client);
    tabFac->setObjectName(QStringLiteral("tabFac"));
    tabFac->tabBar()->setFont(TerminalFont(6, true));
    // The tab control is 30 twips wider and 15 taller than the area given to it, so at 96 DPI its
    // last two columns and last row of pixels fall outside the window.
    PlaceTwips(tabFac, 0, 0, 14295, 9855);

    // The pages' twips count from the tab control's top, headers included.
    const TabContext context{editor_, dialogs_, PlacerFor(tabFac)};
    for (const TabRow& row : kTabs) {
        EditorTab* tab = row.make(context);
        // Adding the page makes the tab control responsible for deleting it; tabs_ only borrows
        // the pointer.
        tabFac->addTab(tab, row.caption.toString());
        tab->RegisterViews(editor_.views);
        // Lets a tab bring itself to the front. With tabFac as the context object, the connection
        // ends when the tab control is destroyed.
        connect(tab, &EditorTab::ShowRequested, tabFac,
                [this, tab] { tabFac->setCurrentWidget(tab); });
        tabs_.push_back(tab);
    }
}

void frmMain::Form_Load() {
    DisableAll();
    for (EditorTab* tab : tabs_) {
        tab->FormLoad();
    }
}

void frmMain::EnableAll() {
    // Save and Undo are left out because they follow the editing state, through SetSaveEnabled and
    // SetUndoEnabled. The tab control is not switched on here either.
    for (QAction* a : {mnuBack, mnuMaster, mnuPatch, mnuClose}) {
        a->setEnabled(true);
    }
    for (EditorTab* tab : tabs_) {
        tab->EnableAll();
    }
}

void frmMain::DisableAll() {
    for (QAction* a : {mnuBack, mnuMaster, mnuPatch, mnuClose, mnuSave, mnuUndo}) {
        a->setEnabled(false);
    }
    tabFac->setCurrentIndex(0);
    // Disabling the tab control disables its pages with it, so whatever a tab enables for itself
    // stays out of reach until SwitchTabsOn.
    tabFac->setEnabled(false);
    for (EditorTab* tab : tabs_) {
        tab->DisableAll();
    }
}

void frmMain::mnuOpen_Click() {
    if (!frmLoad_) {
        frmLoad_ = new frmLoad;
    }
    frmLoad_->Begin();
    // The title takes the new path only when the load succeeds; after a failed one it stays as it
    // was.
    if (LoadFiles(editor_, dialogs_, cdlg, *frmLoad_)) {
        setWindowTitle(kMainTitle + QStringLiteral(" - ") + editor_.files.ExePath);
    }
}

void frmMain::mnuUndo_Click() {
    editor_.PopUndo();
}

void frmMain::ReportWriteFailure(const io::WriteResult& r) {
    const QString outcome =
        r.changed ? QStringLiteral("Some files were replaced and could not be put back.")
                  : QStringLiteral("No file was changed.");
    // The arg() call with several strings fills the places in one pass, so a "%2" inside a file
    // name is not mistaken for a place to fill.
    dialogs_.MessageBox(QStringLiteral("This file could not be written:\n%1\n\n%2\n\n%3")
                            .arg(QDir::toNativeSeparators(r.fileName), r.error, outcome),
                        QStringLiteral("Files not saved."), Dialogs::Buttons::Ok);
}

bool frmMain::mnuSave_Click() {
    const SaveResult r = SaveFiles(editor_.files, mnuBack->isChecked());
    if (!r.ok) {
        // Save stays enabled so that the user can try again.
        ReportWriteFailure(r);
        return false;
    }
    dialogs_.MessageBox(QStringLiteral("All files saved."), QStringLiteral("Files saved."),
                        Dialogs::Buttons::Ok);
    // With Save off, mnuClose_Click asks nothing until SetSaveEnabled turns it on again.
    mnuSave->setEnabled(false);
    return true;
}

void frmMain::mnuMaster_Click() {
    const auto answer = dialogs_.MessageBox(
        QStringLiteral("Are you sure you want to make a master back up? This will overwrite any "
                       "other master backup of your executable."),
        QStringLiteral("Make master backup?"), Dialogs::Buttons::YesNo);
    if (answer != Dialogs::Answer::Yes) {
        return;
    }
    const SaveResult r = WriteMasterBackups(editor_.files);
    // Only a failure is reported here; unlike Save, a master backup that works ends without a
    // message.
    if (!r.ok) {
        ReportWriteFailure(r);
    }
}

void frmMain::mnuPatch_Click() {
    MakePatchFiles(editor_.files, dialogs_, cdlg2);
}

void frmMain::mnuClose_Click() {
    // With Save off, the files close without a question. Answering No closes them without saving,
    // and answering Yes closes them only after a save that worked.
    if (mnuSave->isEnabled()) {
        const auto answer =
            dialogs_.MessageBox(QStringLiteral("Would you like to save your progress first?"),
                                QStringLiteral("Save?"), Dialogs::Buttons::YesNo);
        // A Save that failed keeps the files open, so the edits are not lost.
        if (answer == Dialogs::Answer::Yes && !mnuSave_Click()) {
            return;
        }
    }
    DisableAll();
    // The undo steps belong to the files being closed; left in place, they could be applied to the
    // next set.
    editor_.undo.Reset();
}

void frmMain::mnuAbout_Click() {
    ShowOnce(frmAbout_);
}

void frmMain::mnuHelpMe_Click() {
    ShowOnce(frmHelp_);
}

void frmMain::SetSaveEnabled(bool enabled) {
    // Turning Save on also makes mnuClose_Click offer to save before it closes the files.
    mnuSave->setEnabled(enabled);
}

void frmMain::SetUndoEnabled(bool enabled) {
    mnuUndo->setEnabled(enabled);
}

void frmMain::SwitchTabsOn() {
    // EnableAll leaves the tab control off, so this call is needed as well before the pages can be
    // used.
    tabFac->setEnabled(true);
}

} // namespace orvex
