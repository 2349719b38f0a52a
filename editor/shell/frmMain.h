#pragma once
// The editor's main window: the menus, the tab control with its six editors,
// EnableAll and DisableAll, and the handlers of the File and Edit menus.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"
#include "shared/io/FileIo.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;
class QTabWidget;

namespace orvex {

class EditorTab;
class frmAbout;
class frmHelp;
class frmLoad;

inline const QString kMainTitle = QStringLiteral("Orvex Executable Editor");

class frmMain : public QMainWindow, public ShellSwitches {
    Q_OBJECT
public:
    explicit frmMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~frmMain() override;

    // Switches on what every editor needs once an executable is loaded.
    void EnableAll() override;
    // The state in which no file set is open: editors off and cleared,
    // file commands but Load and Exit off, tab 0 current and switched off.
    void DisableAll();

    Editor& EditorState() { return editor_; }
    // The progress window while it is open, else null.
    frmLoad* ProgressWindow() const;
    // The tabs in their order.
    const std::vector<EditorTab*>& Tabs() const { return tabs_; }
    template <class T> T* Tab() const {
        for (EditorTab* tab : tabs_) {
            if (auto* t = qobject_cast<T*>(tab)) {
                return t;
            }
        }
        return nullptr;
    }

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

    // The executable's open dialog.
    CommonDialog cdlg{QStringLiteral("cdlg"), QStringLiteral("QEL Executable (qel.exe)|*.exe")};
    // The patch file's save dialog.
    CommonDialog cdlg2{QStringLiteral("cdlg2"), QStringLiteral("Patch File (*.qel)|*.qel")};

    // Menu handlers.
    void mnuOpen_Click();
    void mnuUndo_Click();
    // Returns whether every file was written.
    bool mnuSave_Click();
    void mnuMaster_Click();
    void mnuPatch_Click();
    void mnuClose_Click();
    // Show the About and Help windows, each made only when it is not open.
    void mnuAbout_Click();
    void mnuHelpMe_Click();

    // ShellSwitches.
    void SetSaveEnabled(bool enabled) override;
    void SetUndoEnabled(bool enabled) override;
    void SwitchTabsOn() override;

private:
    void BuildMenus();
    void BuildTabs();
    void Form_Load();
    void ReportWriteFailure(const io::WriteResult& r);

    Dialogs& dialogs_;
    Editor editor_{*this};
    std::vector<EditorTab*> tabs_;
    QPointer<frmLoad> frmLoad_;
    // Windows of their own, not children: they outlive this one.
    QPointer<frmAbout> frmAbout_;
    QPointer<frmHelp> frmHelp_;
};

} // namespace orvex
