#pragma once
// The seam between the main window and its six editors. The window builds
// each tab with the editor's state and the height of its row of tab headers,
// runs each tab's part of its own load, switches the tabs in EnableAll and
// DisableAll, and has each tab register the views it owns, which Load and
// Undo then run by name. A tab knows nothing of the window.
#include "editor/files/Editor.h"
#include "editor/widgets/TabPlacer.h"
#include "shared/io/Dialogs.h"

#include <QWidget>

namespace orvex {

// What every tab is built with.
struct TabContext {
    Editor& editor;
    Dialogs& dialogs;
    TabPlacer place; // twips from the tab control's corner, headers included
};

class EditorTab : public QWidget {
    Q_OBJECT
public:
    explicit EditorTab(const TabContext& context);

    // The tab's part of the main window's load: its lists and help texts.
    virtual void FormLoad() {}
    // The tab's rows of the main window's EnableAll and DisableAll.
    virtual void EnableAll() {}
    virtual void DisableAll() {}
    // Registers the views the tab owns; each view has exactly one owner.
    virtual void RegisterViews(ViewRegistry& views) = 0;

signals:
    // Asks the window to make this tab the current one.
    void ShowRequested();

protected:
    Editor& editor_;
    Dialogs& dialogs_;
    const TabPlacer place_;
};

} // namespace orvex
