#include "editor/shell/frmMain.h"
#include "shared/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvex::QtDialogs dialogs;
    auto* main = new orvex::frmMain(dialogs);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    return QApplication::exec();
}
