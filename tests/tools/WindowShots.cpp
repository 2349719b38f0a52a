// window_screenshots OUTDIR: draws the start-up, About and Help windows (the
// last with a question chosen) into PNG files, for looking at their layouts.
// Not a test; run it under Xvfb or with QT_QPA_PLATFORM=offscreen.
#include "editor/shell/frmAbout.h"
#include "editor/shell/frmHelp.h"
#include "editor/shell/frmOpen.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QTextStream>

#include <chrono>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: window_screenshots OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const auto save = [&out](QWidget* window, const QString& name) {
        window->show();
        QApplication::processEvents();
        window->grab().save(out.filePath(name + QStringLiteral(".png")));
    };

    orvex::test::ScriptedDialogs dialogs;
    // Long enough that the main window never comes.
    orvex::frmOpen open(dialogs, std::chrono::hours(1));
    save(&open, QStringLiteral("frmOpen"));
    orvex::frmAbout about;
    save(&about, QStringLiteral("frmAbout"));
    orvex::frmHelp help;
    help.lstHelp->setCurrentRow(2);
    save(&help, QStringLiteral("frmHelp"));
    return 0;
}
