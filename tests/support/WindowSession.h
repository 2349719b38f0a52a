#pragma once
// A main window under test with scripted dialogs, and lookups of its
// controls by objectName that stop the test when a control is missing.
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QString>

#include <memory>

namespace orvex::test {

template <class D = ScriptedDialogs> struct WindowSession {
    D dlg;
    std::unique_ptr<frmMain> w = std::make_unique<frmMain>(dlg);

    // The progress window is a window of its own; it goes with the session.
    ~WindowSession() {
        delete w->progressWindow();
        w.reset();
    }

    template <class T> T* find(const QString& name) const {
        T* child = w->findChild<T*>(name);
        if (!child) {
            qFatal("no child %s", qPrintable(name));
        }
        return child;
    }
    QAction* act(const QString& name) const { return find<QAction>(name); }
};

} // namespace orvex::test
