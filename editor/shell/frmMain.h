#pragma once
// The editor's main window: the menus, the tab control with its six editors,
// EnableAll and DisableAll, and the handlers of the File and Edit menus.
#include "editor/files/Editor.h"
#include "editor/files/Loader.h"
#include "editor/files/Views.h"
#include "shared/io/Dialogs.h"
#include "shared/io/FileIo.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QTabWidget;

namespace orvex {

class BaseTab;
class FacilityTab;
class ItemTab;
class NamesTab;
class StringTab;
class UnitTab;
class frmLoad;

class frmMain : public QMainWindow, public UndoHost, public LoadHost {
    Q_OBJECT
public:
    explicit frmMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~frmMain() override;

    // Switches on what every editor needs once an executable is loaded.
    void EnableAll();
    // The state in which no file set is open: editors off and cleared,
    // file commands but Load and Exit off, tab 0 current and switched off.
    void DisableAll();

    Editor& editor() { return editor_; }
    ViewRegistry& views() { return views_; }
    // The progress window while it is open, else null.
    frmLoad* progressWindow() const;

    QMenu* mnuFile;
    QMenu* mnuEdit;
    QMenu* mnuHelp;
    QAction* mnuOpen;
    QAction* mnuline1;
    QAction* mnuBack;
    QAction* mnuMaster;
    QAction* mnuPatch;
    QAction* mnuSave;
    QAction* mnuClose;
    QAction* mnuline2;
    QAction* mnuExit;
    QAction* mnuUndo;
    QAction* mnuAbout;
    QAction* mnuHelpMe;

    QTabWidget* tabFac;
    BaseTab* baseTab;
    FacilityTab* facilityTab;
    NamesTab* namesTab;
    UnitTab* unitTab;
    ItemTab* itemTab;
    StringTab* stringTab;

    // The executable's open dialog.
    CommonDialog cdlg{QStringLiteral("QEL Executable (qel.exe)|*.exe")};

    // Menu handlers.
    void mnuOpen_Click();
    void mnuUndo_Click();
    // Returns whether every file was written.
    bool mnuSave_Click();
    void mnuMaster_Click();
    void mnuClose_Click();

    // UndoHost and LoadHost.
    void SetSaveEnabled(bool enabled) override;
    void SetUndoEnabled(bool enabled) override;
    void RunView(View view) override;
    void BeginProgress() override;
    void SetStatus(const QString& text) override;
    void AppendLog(const QString& text) override;
    void ShowOk() override;
    void SetReleaseLabel(const QString& text) override;
    void SwitchTabsOn() override;
    void SetTitle(const QString& text) override;

private:
    void BuildMenus();
    void BuildTabs();
    void Form_Load();
    void ReportWriteFailure(const io::WriteResult& r);

    Dialogs& dialogs_;
    Editor editor_;
    ViewRegistry views_;
    QPointer<frmLoad> frmLoad_;
};

} // namespace orvex
