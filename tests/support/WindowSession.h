#pragma once
// A main window under test with scripted dialogs, driven as a user drives
// it: loads through File > "L&oad Files", picks through a combo box's popup
// list, and finds every control by its objectName.
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

namespace orvex::test {

template <class D = ScriptedDialogs> struct WindowSession {
    D dlg;
    std::unique_ptr<frmMain> w = std::make_unique<frmMain>(dlg);

    // The progress window is a window of its own; it goes with the session.
    ~WindowSession() {
        delete w->ProgressWindow();
        w.reset();
    }

    // The control of that name. A missing one fails the running test and
    // gives a stand-in, so that the rest of the test cannot crash.
    template <class T> T* Find(const QString& name) const {
        if (T* child = w->findChild<T*>(name)) {
            return child;
        }
        QTest::qFail(qPrintable(QStringLiteral("no control named ") + name), __FILE__, __LINE__);
        auto* standIn = new T();
        standIn->setParent(&standIns_);
        return standIn;
    }
    QAction* Act(const QString& name) const { return Find<QAction>(name); }

    // File > "L&oad Files" with the dialog answering path (nullopt: Cancel).
    void Load(const std::optional<QString>& path) {
        dlg.AnswerFile(path);
        Act(QStringLiteral("mnuOpen"))->trigger();
    }
    // A load that must succeed, its progress window then closed by its OK button.
    bool LoadAndClose(const QString& path) {
        Load(path);
        frmLoad* progress = w->ProgressWindow();
        if (!progress ||
            progress->lblComp->text() != QStringLiteral("All files loaded successfully!")) {
            QTest::qFail("the load did not succeed", __FILE__, __LINE__);
            return false;
        }
        CloseProgress();
        return true;
    }
    void CloseProgress() const {
        if (frmLoad* progress = w->ProgressWindow()) {
            progress->Command1->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Chooses entry index of combo as a user does: the list pops up and the
    // entry is clicked, which selects it and activates it.
    static void Pick(QComboBox* combo, int index) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QModelIndex entry = view->model()->index(index, combo->modelColumn());
        view->scrollTo(entry);
        const QPoint at = view->visualRect(entry).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (combo->currentIndex() != index) {
            QTest::qFail("the popup did not pick the entry", __FILE__, __LINE__);
        }
    }
    void Pick(const QString& combo, int index) const { Pick(Find<QComboBox>(combo), index); }

    // Clicks line row of a list with the mouse, scrolled into view first.
    static void ClickRow(QAbstractItemView* view, int row) {
        const QModelIndex line = view->model()->index(row, 0);
        view->scrollTo(line);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(line).center());
    }
    // Double-clicks it: a click, then the second press of a double click.
    static void DoubleClickRow(QAbstractItemView* view, int row) {
        ClickRow(view, row);
        const QModelIndex line = view->model()->index(row, 0);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(line).center());
    }

private:
    mutable QWidget standIns_;
};

} // namespace orvex::test
