/*
 * Starts the patcher with one window, which is deleted on close, and runs the event loop.
 */
#include "patcher/ui/frmPatch.h"
#include "shared/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvex::QtDialogs dialogs;
    auto* window = new orvex::frmPatch(dialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
