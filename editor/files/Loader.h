#pragma once
// File > "L&oad Files": choose the executable, recognise the release, read the
// executable and the three data files, then switch the editors on and fill
// their views. Every step is reported to the progress window.
#include "editor/files/FileSet.h"
#include "editor/files/UndoStack.h"
#include "editor/files/Views.h"
#include "shared/io/Dialogs.h"

#include <QString>

namespace orvex {

// What the load drives on the windows.
class LoadHost {
public:
    virtual ~LoadHost() = default;
    // Shows the progress window (creating it when closed) with both labels empty.
    virtual void BeginProgress() = 0;
    virtual void SetStatus(const QString& text) = 0; // lblComp
    virtual void AppendLog(const QString& text) = 0; // lblLoad
    virtual void ShowOk() = 0;                       // Command1 of the progress window
    virtual void EnableAll() = 0;
    virtual void SetReleaseLabel(const QString& text) = 0; // lblVer
    virtual void SwitchTabsOn() = 0;
    virtual void SetTitle(const QString& text) = 0;
    virtual void RunView(View view) = 0;
};

// The editor's shared state that Load resets besides the file set.
struct LoadTargets {
    FileSet& files;
    UndoStack& undo;
    bool& unitSelected;
    bool& facilitySelected;
};

// Runs the whole load. The previous file set stays whole until all four files
// have been read: a load that fails leaves the installation that was open (or
// none) exactly as it was, so nothing can later write a mix of two
// installations or put back a snapshot of other files.
void LoadFiles(LoadTargets targets, Dialogs& dialogs, CommonDialog& cdlg, LoadHost& host);

inline const QString kMainTitle = QStringLiteral("Orvex Executable Editor");

} // namespace orvex
