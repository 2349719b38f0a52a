#include "editor/shell/frmMain.h"

#include "editor/base/BaseTab.h"
#include "editor/files/ChoiceLists.h"
#include "editor/files/Saver.h"
#include "editor/records/SimpleTabs.h"
#include "editor/records/UnitTab.h"
#include "editor/shell/ChoiceCombo.h"
#include "editor/shell/TabPlacer.h"
#include "editor/shell/Twips.h"
#include "editor/shell/frmLoad.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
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

} // namespace

frmMain::frmMain(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kMainTitle);
    editor_.host = this;
    BuildMenus();
    BuildTabs();
    setFixedSize(TwipsSize(14265, 9840) + QSize(0, menuBar()->sizeHint().height()));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    Form_Load();
}

frmMain::~frmMain() = default;

frmLoad* frmMain::progressWindow() const {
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
    connect(mnuClose, &QAction::triggered, this, &frmMain::mnuClose_Click);
    // Exit asks nothing and writes nothing, like closing the window by its frame.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
}

void frmMain::BuildTabs() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    tabFac = new QTabWidget(client);
    tabFac->setObjectName(QStringLiteral("tabFac"));
    tabFac->tabBar()->setFont(TerminalFont(6, true));
    PlaceTwips(tabFac, 0, 0, 14295, 9855);

    // The pages' twips count from the tab control's top, headers included.
    const QStringList captions{QStringLiteral("Base Editor"),   QStringLiteral("Facility Editor"),
                               QStringLiteral("Soldier Names"), QStringLiteral("Unit Editor"),
                               QStringLiteral("Item Editor"),   QStringLiteral("String Editor")};
    for (const QString& caption : captions) {
        tabFac->addTab(new QWidget, caption);
    }
    TabPlacer place{tabFac->tabBar()->sizeHint().height()};
    while (tabFac->count() > 0) {
        QWidget* page = tabFac->widget(0);
        tabFac->removeTab(0);
        delete page;
    }
    baseTab = new BaseTab(place);
    facilityTab = new FacilityTab(place);
    namesTab = new NamesTab(place);
    unitTab = new UnitTab(editor_, dialogs_, place);
    itemTab = new ItemTab(place);
    stringTab = new StringTab(place);
    const QList<QWidget*> pages{baseTab, facilityTab, namesTab, unitTab, itemTab, stringTab};
    for (qsizetype i = 0; i < pages.size(); ++i) {
        tabFac->addTab(pages[i], captions[i]);
    }

    views_.Set(View::UpdateUnit, [this] { unitTab->UpdateUnit(); });
}

void frmMain::Form_Load() {
    DisableAll();
    baseTab->Combo1->Fill(FacilityChoices());
    baseTab->Combo2->Fill(DaysChoices());
    for (std::size_t k = 1; k < baseTab->Command.size(); ++k) {
        baseTab->Command[k]->setFont(baseTab->Command[0]->font());
    }
    facilityTab->cmbType->Fill(FacilityTypes());
    namesTab->lblName->setText(
        QStringLiteral("This is a list of all the default soldier names. Double Click to edit.\n"
                       "I suggest using the same sex as the first name already is or you'll have "
                       "men with women's names and vice versa."));
    unitTab->cmbUnit->Fill(UnitChoices());
    editor_.ItemRecordOffset = 0;
    stringTab->lblStringStuff->setText(QStringLiteral(
        "Click on a string to view it's contents.\nDouble click on a string to edit it."));
}

void frmMain::EnableAll() {
    for (QAction* a : {mnuBack, mnuMaster, mnuPatch, mnuClose}) {
        a->setEnabled(true);
    }
    baseTab->EnableAll();
    facilityTab->EnableAll();
}

void frmMain::DisableAll() {
    for (QAction* a : {mnuBack, mnuMaster, mnuPatch, mnuClose, mnuSave, mnuUndo}) {
        a->setEnabled(false);
    }
    tabFac->setCurrentIndex(0);
    tabFac->setEnabled(false);
    baseTab->DisableAll();
    facilityTab->DisableAll();
    unitTab->DisableAll();
}

void frmMain::mnuOpen_Click() {
    LoadFiles({editor_.files, editor_.undo, editor_.UnitSelected, editor_.FacilitySelected},
              dialogs_, cdlg, *this);
}

void frmMain::mnuUndo_Click() {
    editor_.PopUndo();
}

void frmMain::ReportWriteFailure(const io::WriteResult& r) {
    const QString outcome =
        r.changed ? QStringLiteral("Some files were replaced and could not be put back.")
                  : QStringLiteral("No file was changed.");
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
    if (!r.ok) {
        ReportWriteFailure(r);
    }
}

void frmMain::mnuClose_Click() {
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
    editor_.undo.Reset();
}

void frmMain::SetSaveEnabled(bool enabled) {
    mnuSave->setEnabled(enabled);
}

void frmMain::SetUndoEnabled(bool enabled) {
    mnuUndo->setEnabled(enabled);
}

void frmMain::RunView(View view) {
    views_.Run(view);
}

void frmMain::BeginProgress() {
    if (!frmLoad_) {
        frmLoad_ = new frmLoad;
    }
    frmLoad_->show();
    frmLoad_->raise();
    frmLoad_->lblComp->setText(QString());
    frmLoad_->lblLoad->setText(QString());
}

void frmMain::SetStatus(const QString& text) {
    frmLoad_->lblComp->setText(text);
}

void frmMain::AppendLog(const QString& text) {
    frmLoad_->lblLoad->setText(frmLoad_->lblLoad->text() + text);
}

void frmMain::ShowOk() {
    frmLoad_->Command1->show();
}

void frmMain::SetReleaseLabel(const QString& text) {
    baseTab->lblVer->setText(text);
}

void frmMain::SwitchTabsOn() {
    tabFac->setEnabled(true);
}

void frmMain::SetTitle(const QString& text) {
    setWindowTitle(text);
}

} // namespace orvex
