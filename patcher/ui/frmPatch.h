#pragma once
// The patch applier's one window: open a patch file and an executable, then
// apply. Apply is enabled only by an Open that ran to its end.
#include "patcher/core/Patcher.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvex {

class frmPatch : public QWidget {
    Q_OBJECT
public:
    explicit frmPatch(Dialogs& dialogs, QWidget* parent = nullptr);

    void cmdOpen_Click();
    void cmdPatch_Click();

    // The dialogs of Open: cdlgOpen for the patch, cdlgPatch for the executable.
    const CommonDialog& cdlgOpen() const { return patcher_.cdlgOpen; }
    const CommonDialog& cdlgPatch() const { return patcher_.cdlgPatch; }

    QLabel* Label1;
    QPushButton* cmdOpen;
    QPushButton* cmdPatch;
    QPushButton* cmdExit;

private:
    Patcher patcher_;
};

} // namespace orvex
