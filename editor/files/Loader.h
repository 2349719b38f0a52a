#pragma once
// File > "L&oad Files": choose the executable, recognise the release, read the
// executable and the three data files, then switch the editors on and fill
// their views. Every step is reported to the progress window.
#include "editor/files/Editor.h"
#include "shared/io/Dialogs.h"

#include <QString>

namespace orvex {

// The progress window as the load writes to it.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    virtual void SetStatus(const QString& text) = 0; // lblComp: replaces the status line
    virtual void AppendLog(const QString& text) = 0; // lblLoad: appends to the log
    virtual void ShowOk() = 0;                       // Command1, however the load ends
};

// Runs the load into a progress window that shows empty labels. The open
// file set stays whole until all four files have been read: a load that
// fails leaves the installation that was open (or none) exactly as it was, so
// nothing can later write a mix of two installations or put back a snapshot
// of other files. Returns whether the new installation is now open.
bool LoadFiles(Editor& editor, Dialogs& dialogs, CommonDialog& cdlg, LoadProgress& progress);

} // namespace orvex
