// screenshots OUTDIR: draws the main window over a synthetic installation of
// release 1, one PNG a tab, and the patch applier's window, for looking at
// layouts without clicking through them. Not a test; run it under Xvfb or
// with QT_QPA_PLATFORM=offscreen.
#include "editor/shell/frmMain.h"
#include "editor/widgets/EditorTab.h"
#include "patcher/ui/frmPatch.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: screenshots OUTDIR\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    orvex::test::TempInstall install;
    orvex::test::ScriptedDialogs dialogs;
    orvex::frmMain window(dialogs);
    window.show();
    dialogs.AnswerFile(install.exePath());
    window.mnuOpen_Click();
    for (int i = 0; i < window.tabFac->count(); ++i) {
        window.tabFac->setCurrentIndex(i);
        QApplication::processEvents();
        const QString name = window.tabFac->tabText(i).remove(QLatin1Char(' '));
        window.grab().save(QDir(out).filePath(QStringLiteral("%1-%2.png").arg(i).arg(name)));
    }
    orvex::frmPatch patcher(dialogs);
    patcher.show();
    QApplication::processEvents();
    patcher.grab().save(QDir(out).filePath(QStringLiteral("Drennel-frmPatch.png")));
    return 0;
}
