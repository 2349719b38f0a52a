// The Qt side of the dialogs interface, driven as a user drives it: each
// named file dialog is one window for the whole run, starts at the path
// chosen in it last, and leaves nothing of itself on the screen once closed.
#include "shared/ui/QtDialogs.h"
#include "tests/support/QtTestMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs answer on the file dialog once it is shown.
void WhenShown(const std::function<void(QFileDialog*)>& answer) {
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
            return;
        }
        // Nothing to answer: end whatever modal loop there is, so the test
        // fails instead of waiting.
        QTest::qFail("no file dialog is shown", __FILE__, __LINE__);
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
        }
    });
}

// Types the name of a file of the dialog's folder as a user does, letting
// the name's completion list pop up, then accepts it.
void TypeAndAccept(QFileDialog* dialog, const QString& path) {
    auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    QVERIFY(edit);
    dialog->setDirectory(QFileInfo(path).path());
    edit->clear();
    const QString name = QFileInfo(path).fileName();
    QTest::keyClicks(edit, name.chopped(1));
    QTest::qWait(200);
    QTest::keyClicks(edit, name.right(1));
    QTest::qWait(100);
    QMetaObject::invokeMethod(dialog, "accept");
}

QList<QWidget*> VisibleWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            out << w;
        }
    }
    return out;
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void namedFileDialogIsOneWindowForTheRun();
};

void QtDialogsTest::namedFileDialogIsOneWindowForTheRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(u"first.exe"_s);
    const QString second = dir.filePath(u"second.exe"_s);
    for (const QString& f : {first, second}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    orvex::QtDialogs dialogs;
    const QString filter = u"QEL Executable (qel.exe)|*.exe"_s;

    QFileDialog* shown = nullptr;
    WhenShown([&](QFileDialog* d) {
        shown = d;
        TypeAndAccept(d, first);
    });
    QCOMPARE(dialogs.OpenFile(u"cdlg"_s, filter, QString()), std::optional<QString>(first));
    QVERIFY(shown);
    QCOMPARE(shown->nameFilters(), QStringList{u"QEL Executable (qel.exe) (*.exe)"_s});
    QTest::qWait(200);
    QVERIFY2(VisibleWindows().isEmpty(), "a window of the dialog stayed on the screen");

    // The same window again, starting at the path chosen last.
    QFileDialog* again = nullptr;
    QStringList startedAt;
    WhenShown([&](QFileDialog* d) {
        again = d;
        startedAt = d->selectedFiles();
        TypeAndAccept(d, second);
    });
    QCOMPARE(dialogs.OpenFile(u"cdlg"_s, filter, first), std::optional<QString>(second));
    QCOMPARE(again, shown);
    QCOMPARE(startedAt, QStringList{first});

    // Another name is another window; Cancel gives nothing.
    WhenShown([&](QFileDialog* d) {
        QVERIFY(d != shown);
        d->reject();
    });
    QCOMPARE(dialogs.SaveFile(u"cdlg2"_s, u"Patch File (*.qel)|*.qel"_s, QString()), std::nullopt);
}

ORVEX_QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
