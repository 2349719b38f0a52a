// The applier's window, driven by objectName with scripted dialogs: its
// layout in twips, its font and tab order, and Apply's enabled state through
// every state of the window.
#include "patcher/ui/frmPatch.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"
#include "tests/support/PatchSource.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using orvex::frmPatch;
using orvex::test::Asked;
using orvex::test::PatchSource;
using orvex::test::Release;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

namespace {

// Scripted dialogs that note whether Apply was enabled while a file dialog was up.
class ProbeDialogs : public ScriptedDialogs {
public:
    // Optional hook, run before the scripted answer is given, while the window is still waiting
    // for its file dialog.
    std::function<void()> onFile;
    std::optional<QString> OpenFile(const QString& dialog, const QString& filter,
                                    const QString& startPath) override {
        // Calling an empty std::function throws, and most tests set no hook.
        if (onFile) {
            onFile();
        }
        return ScriptedDialogs::OpenFile(dialog, filter, startPath);
    }
};

struct Window {
    ProbeDialogs dlg;
    // Declared after dlg, which it is built with: members are constructed in this order and
    // destroyed in reverse, so the dialogs outlive the window.
    frmPatch w{dlg};

    template <class T> T* Find(const QString& name) const {
        T* child = w.findChild<T*>(name);
        if (!child) {
            // qFail records the failure but does not leave the test, so the caller still gets null
            // back.
            QTest::qFail(qPrintable(u"no control named "_s + name), __FILE__, __LINE__);
        }
        return child;
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(QLatin1String(name)); }
    bool ApplyEnabled() const { return Button("cmdPatch")->isEnabled(); }

    // Queues the two answers in the order the window asks, patch first and executable second, then
    // clicks; the dialogs run inside the click. A nullopt stands for a cancelled dialog.
    void Open(const std::optional<QString>& patch, const std::optional<QString>& exe) {
        dlg.AnswerFile(patch);
        dlg.AnswerFile(exe);
        Button("cmdOpen")->click();
    }
    QString LastMessage() const {
        const std::vector<Asked> m = dlg.Of(Asked::Kind::Message);
        // An empty string means no message has been shown yet.
        return m.empty() ? QString() : m.back().text;
    }
};

} // namespace

class PatchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void applyFollowsTheStateTable();
    void failedApplyStaysEnabled();
    void exitClosesTheWindow();
};

void PatchWindowTest::layout() {
    Window s;
    s.w.show();
    QCOMPARE(s.w.objectName(), u"frmPatch"_s);
    QCOMPARE(s.w.windowTitle(), u"Orvex Patcher v1"_s);
    QCOMPARE(s.w.size(), orvex::TwipsSize(4830, 2490));
    // Equal limits mean the window cannot be resized.
    QCOMPARE(s.w.minimumSize(), s.w.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred, to within the window frame's few pixels.
    QVERIFY(qAbs(s.w.geometry().center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(s.w.geometry().center().y() - screen.center().y()) <= 4);

    const QFont terminal = orvex::TerminalFont(9);
    // One row per control, with its place in twips as x, y, width and height. Apply alone starts
    // disabled, as no files are loaded yet.
    const struct {
        const char* name;
        QString text;
        QRect twips;
        bool enabled;
    } rows[] = {
        {"Label1",
         u"Click open to select the patch file (.qel). Then click apply to apply the patch."_s,
         {75, 120, 4695, 855},
         true},
        {"cmdOpen", u"&Open"_s, {248, 1440, 1215, 615}, true},
        {"cmdPatch", u"&Apply"_s, {1808, 1440, 1215, 615}, false},
        {"cmdExit", u"E&xit"_s, {3368, 1440, 1215, 615}, true},
    };
    for (const auto& row : rows) {
        const QString name = QLatin1String(row.name);
        QWidget* control = s.Find<QWidget>(name);
        QVERIFY(control);
        const QRect place =
            orvex::TwipsRect(row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height());
        QVERIFY2(control->geometry() == place, qPrintable(name));
        QVERIFY2(control->font() == terminal, qPrintable(name));
        QVERIFY2(control->isEnabled() == row.enabled, qPrintable(name));
        const QFontMetrics fm(control->font());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), row.text);
            // The mask leaves the vertical alignment out of the comparison.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            // The whole text stands inside its box.
            const QRect needed = fm.boundingRect(QRect(0, 0, place.width(), 10000),
                                                 Qt::TextWordWrap | Qt::AlignHCenter, row.text);
            // The text was wrapped at the label's width in a box 10000 pixels high, so the height
            // is what it really needs and not what the label allows.
            QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(),
                     qPrintable(name));
        } else {
            auto* button = qobject_cast<QPushButton*>(control);
            QCOMPARE(button->text(), row.text);
            // The ampersand marks the access key and is not drawn: "E&xit" is measured as "Exit".
            const QString shown = QString(row.text).remove(u'&');
            // Asks for 8 spare pixels across and 4 down, room for the button's border.
            QVERIFY2(fm.horizontalAdvance(shown) + 8 <= place.width() &&
                         fm.height() + 4 <= place.height(),
                     qPrintable(name));
        }
    }
    // The two common dialogs, not visible until Open shows them.
    QCOMPARE(s.w.cdlgOpen().Name(), u"cdlgOpen"_s);
    QCOMPARE(s.w.cdlgOpen().Filter(), u"Patch File (*.qel)|*.qel"_s);
    QCOMPARE(s.w.cdlgPatch().Name(), u"cdlgPatch"_s);
    QCOMPARE(s.w.cdlgPatch().Filter(), u"QEL Executable (qel.exe)|*.exe"_s);
    // Tab order: Open, Apply, Exit.
    QCOMPARE(s.Button("cmdOpen")->nextInFocusChain(), s.Button("cmdPatch"));
    QCOMPARE(s.Button("cmdPatch")->nextInFocusChain(), s.Button("cmdExit"));
}

void PatchWindowTest::applyFollowsTheStateTable() {
    PatchSource source;
    TempInstall target(Release(2, 5));
    QVERIFY(!source.bytes.isEmpty() && target.Ok());
    Window s;
    std::vector<bool> enabledDuringDialogs;
    // Notes Apply's state once per file dialog. The four Opens before the comparison show two
    // dialogs each, which makes its eight values.
    s.dlg.onFile = [&] { enabledDuringDialogs.push_back(s.ApplyEnabled()); };
    QVERIFY(!s.ApplyEnabled()); // started

    s.Open(source.path, target.ExePath());
    QVERIFY(s.ApplyEnabled()); // ready
    QCOMPARE(s.LastMessage(), u"All files loaded."_s);
    QCOMPARE(s.dlg.Of(Asked::Kind::Message).back().title, u"SUCCESS!"_s);

    // A second Open disables Apply at once; failing, it leaves Apply off.
    s.Open(source.path, std::nullopt);
    QVERIFY(!s.ApplyEnabled());
    s.Open(source.path, target.ExePath());
    QVERIFY(s.ApplyEnabled());
    // One byte short of a full executable, so the window has to turn it down.
    const QByteArray wrong = orvex::synth::MakeExe(1, 2).chopped(1);
    const QString wrongExe = target.Folder() + u"/wrong.exe"_s;
    QVERIFY(orvex::test::PutFile(wrongExe, wrong));
    s.Open(source.path, wrongExe);
    QVERIFY(!s.ApplyEnabled());
    // Each Open's dialogs were shown with Apply already off.
    QCOMPARE(enabledDuringDialogs,
             (std::vector<bool>{false, false, false, false, false, false, false, false}));

    // A good Open after the refused one shows that the failure leaves nothing behind.
    s.Open(source.path, target.ExePath());
    QVERIFY(s.ApplyEnabled());
    s.Button("cmdPatch")->click();
    QCOMPARE(s.LastMessage(), u"The patch has been applied."_s);
    QCOMPARE(s.dlg.Of(Asked::Kind::Message).back().title, u"Patch Applied."_s);
    // Applying uses up the loaded state: another Open is needed before Apply comes on again.
    QVERIFY(!s.ApplyEnabled()); // applied
    // Every queued answer was used, so no Open skipped one of its dialogs.
    QVERIFY(s.dlg.Drained());
}

void PatchWindowTest::failedApplyStaysEnabled() {
    PatchSource source;
    TempInstall target(Release(1, 6));
    QVERIFY(!source.bytes.isEmpty() && target.Ok());
    const QString geodata = target.Inst().geodata;
    const QString away = geodata + u".away"_s;
    Window s;
    // Files are loaded while everything is in place, so that Apply, not Open, is the step that
    // meets the missing path.
    s.Open(source.path, target.ExePath());
    QVERIFY(s.ApplyEnabled());
    QVERIFY(QDir().rename(geodata, away));
    // Taken after the rename, so a difference later can only come from Apply.
    const auto before = target.Snapshot();

    s.Button("cmdPatch")->click();
    QVERIFY(s.ApplyEnabled());
    QCOMPARE(s.dlg.Of(Asked::Kind::Message).back().title, u"Patch not applied."_s);
    QVERIFY(s.LastMessage().contains(u"ENGLISH.dat"_s));
    QVERIFY(target.Snapshot() == before);

    QVERIFY(QDir().rename(away, geodata));
    // Tried again without a new Open: the failed attempt kept the loaded files, and with the path
    // restored the same click succeeds.
    s.Button("cmdPatch")->click();
    QCOMPARE(s.LastMessage(), u"The patch has been applied."_s);
    QVERIFY(!s.ApplyEnabled());
}

void PatchWindowTest::exitClosesTheWindow() {
    Window s;
    s.w.show();
    QVERIFY(s.w.isVisible());
    // Shortcuts reach only an active window, so the key must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    // E&xit by its key, as a player would.
    QTest::keyClick(&s.w, Qt::Key_X, Qt::AltModifier);
    // Polls instead of checking once, since the window may close only after further events have
    // been handled.
    QTRY_VERIFY(!s.w.isVisible());
    // Exit closes without asking anything or showing a message.
    QVERIFY(s.dlg.asked.empty());
}

ORVEX_QTEST_MAIN(PatchWindowTest)
#include "PatchWindowTest.moc"
