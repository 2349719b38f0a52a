#include "editor/shell/EditorIcon.h"
#include "editor/shell/frmOpen.h"
#include "shared/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(orvex::EditorIcon());
    orvex::QtDialogs dialogs;
    // The start-up window shows the main window; the run ends when the last
    // window closes.
    (new orvex::frmOpen(dialogs))->show();
    return QApplication::exec();
}
