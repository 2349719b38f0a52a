// The "Unit Editor" tab of the real main window, driven by objectName with
// scripted answers over synthetic installations of every release: what a pick
// shows, which single byte each button writes, the flying option, undo and
// what Close and a second load leave behind.
#include "editor/records/UnitTab.h"
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;
using orvex::frmMain;
using orvex::test::Asked;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

namespace {

qsizetype UnitTableAt(int version) {
    return orvex::test::Known(version).unitsAt;
}

const QString kFirstLine = u"Enter the amount you would like to have."_s;
const QString kPrompt255 = kFirstLine + u"\n(Remember, the number cannot exceed 255)."_s;
const QString kPrompt100 = kFirstLine + u"\n(Remember, the number cannot exceed 100)."_s;
const QString kPromptBravery = kFirstLine + u"\n(Remember, the number cannot exceed 110)."_s +
                               u"\nThe number must also be divisible by 10."_s;

struct Field {
    QString button;
    QString label;
    int offset; // within the 39-byte record
    int limit;
    const QString* prompt;
};

const Field kFields[] = {
    {u"cmdTU"_s, u"Time Units:"_s, 4, 255, &kPrompt255},
    {u"cmdHealth"_s, u"Health:"_s, 5, 255, &kPrompt255},
    {u"cmdEnrg"_s, u"Energy:"_s, 6, 255, &kPrompt255},
    {u"cmdReac"_s, u"Reaction:"_s, 7, 255, &kPrompt255},
    {u"cmdStr"_s, u"Strength:"_s, 8, 100, &kPrompt100},
    {u"cmdFirA"_s, u"Firing Accuracy:"_s, 9, 100, &kPrompt100},
    {u"cmdThrA"_s, u"Throwing Accuracy:"_s, 10, 100, &kPrompt100},
    {u"cmdFrA"_s, u"Front Armour:"_s, 12, 255, &kPrompt255},
    {u"cmdLefA"_s, u"Left Armour:"_s, 13, 255, &kPrompt255},
    {u"cmdRigA"_s, u"Right Armour:"_s, 14, 255, &kPrompt255},
    {u"cmdReaA"_s, u"Rear Armour:"_s, 15, 255, &kPrompt255},
    {u"cmdUndA"_s, u"Under Armour:"_s, 16, 255, &kPrompt255},
    {u"cmdPsiSk"_s, u"Psi Skill:"_s, 28, 100, &kPrompt100},
    {u"cmdPsiSt"_s, u"Psi Strength:"_s, 29, 100, &kPrompt100},
    {u"cmdBrav"_s, u"Bravery:"_s, 30, 110, &kPromptBravery},
};
constexpr int kBravery = 14;
constexpr int kFlying = 3;

using orvex::test::Release;

int Shown(const Field& f, quint8 byte) {
    return f.offset == 30 ? 110 - 10 * byte : byte;
}

QList<qsizetype> Diff(const QByteArray& a, const QByteArray& b) {
    QList<qsizetype> out;
    for (std::size_t at : orvex::test::DiffOffsets(a, b)) {
        out.append(static_cast<qsizetype>(at));
    }
    return out;
}

// One main window with scripted dialogs; the progress window, a top-level
// window of its own, goes with it.
struct Session : orvex::test::WindowSession<> {
    int version = 0;

    QPushButton* button(const QString& name) const { return Find<QPushButton>(name); }
    orvex::ChoiceCombo* cmbUnit() const { return Find<orvex::ChoiceCombo>(u"cmbUnit"_s); }
    QByteArray& exe() const { return w->EditorState().files.ExeImage; }
    int depth() const { return w->EditorState().undo.Depth(); }

    // Loads through the menu and closes the progress window with its OK button.
    void Load(const TempInstall& inst, int release) {
        version = release;
        LoadAndClose(inst.ExePath());
        w->tabFac->setCurrentWidget(w->Tab<orvex::UnitTab>());
    }

    // Picks a unit through the list's popup, as a user does.
    void Pick(int unit) const { WindowSession::Pick(cmbUnit(), unit); }

    qsizetype At(int unit, int fieldOffset) const {
        return UnitTableAt(version) + 39 * unit + fieldOffset;
    }
    quint8 Byte(int unit, int fieldOffset) const {
        return static_cast<quint8>(exe().at(At(unit, fieldOffset)));
    }
    void Poke(int unit, int fieldOffset, quint8 value) const {
        exe()[At(unit, fieldOffset)] = static_cast<char>(value);
    }

    // The fifteen captions and the option against the record in ExeImage.
    void CheckShows(int unit) const {
        for (const Field& f : kFields) {
            QCOMPARE(button(f.button)->text(), QString::number(Shown(f, Byte(unit, f.offset))));
        }
        const bool flies = Byte(unit, kFlying) == 1;
        QCOMPARE(Find<QRadioButton>(u"optYesU"_s)->isChecked(), flies);
        QCOMPARE(Find<QRadioButton>(u"optNoU"_s)->isChecked(), !flies);
    }
};

} // namespace

class UnitTabTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyPick();
    void pickShowsRecord_data();
    void pickShowsRecord();
    void valueButtonWritesOneByte_data();
    void valueButtonWritesOneByte();
    void bravery_data();
    void bravery();
    void flyingOnDraw_data();
    void flyingOnDraw();
    void optionClicks();
    void sixEditsFiveUndos();
    void pushWhileUndoRedraws_data();
    void pushWhileUndoRedraws();
    void closeSwitchesTabOff();
    void loadOfOtherReleaseKeepsUnit();
};

void UnitTabTest::beforeAnyPick() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    // The tab control is on, but nothing of the tab is until a unit is picked.
    QVERIFY(s.Find<QTabWidget>(u"tabFac"_s)->isEnabled());
    QVERIFY(s.cmbUnit()->isEnabled());
    QCOMPARE(s.cmbUnit()->currentIndex(), -1);
    QVERIFY(!s.Find<QGroupBox>(u"Frame1"_s)->isEnabled());
    for (const Field& f : kFields) {
        QVERIFY2(!s.button(f.button)->isEnabled(), qPrintable(f.button));
        QCOMPARE(s.button(f.button)->text(), QString());
    }
    const QByteArray before = s.exe();
    s.button(u"cmdTU"_s)->click();
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());
    QCOMPARE(s.exe(), before);

    // Each button has its label on the tab.
    QStringList labels;
    for (QLabel* l : s.w->Tab<orvex::UnitTab>()->findChildren<QLabel*>()) {
        labels << l->text();
    }
    for (const Field& f : kFields) {
        QVERIFY2(labels.contains(f.label), qPrintable(f.label));
    }
    QVERIFY(labels.contains(u"Unit Name:"_s));
    QCOMPARE(s.Find<QGroupBox>(u"Frame1"_s)->title(), u"Flying Ability?:"_s);
    QCOMPARE(s.Find<QRadioButton>(u"optYesU"_s)->text(), u"Yes"_s);
    QCOMPARE(s.Find<QRadioButton>(u"optNoU"_s)->text(), u"No"_s);
}

void UnitTabTest::pickShowsRecord_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("unit");
    // The core tests hold the record table; here each release draws once.
    QTest::newRow("release 1, unit 0") << 1 << 0;
    QTest::newRow("release 2, unit 17") << 2 << 17;
    QTest::newRow("release 4, unit 32") << 4 << 32;
}

void UnitTabTest::pickShowsRecord() {
    QFETCH(int, release);
    QFETCH(int, unit);
    TempInstall inst(Release(release, 7));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    // Flying bytes 0 and 1 draw without writing; the synthetic records hold only those.
    QVERIFY(s.Byte(unit, kFlying) <= 1);
    const QByteArray before = s.exe();

    s.Pick(unit);

    QCOMPARE(s.w->Tab<orvex::UnitTab>()->UnitRecordOffset(), static_cast<std::size_t>(39 * unit));
    QVERIFY(s.Find<QGroupBox>(u"Frame1"_s)->isEnabled());
    QVERIFY(s.Find<QRadioButton>(u"optYesU"_s)->isEnabled());
    QVERIFY(s.Find<QRadioButton>(u"optNoU"_s)->isEnabled());
    for (const Field& f : kFields) {
        QVERIFY2(s.button(f.button)->isEnabled(), qPrintable(f.button));
    }
    s.CheckShows(unit);
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());

    // The same pick by calling the handler shows the same.
    s.cmbUnit()->setCurrentIndex(32 - unit);
    s.w->Tab<orvex::UnitTab>()->cmbUnit_Click();
    s.CheckShows(32 - unit);
}

void UnitTabTest::valueButtonWritesOneByte_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("unit");
    // Every button once, the releases and units taking turns: the wiring of
    // each button to its field. The prompts' matrices are the core tests'.
    const int releases[] = {1, 2, 4};
    const int units[] = {0, 13, 32};
    for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
        const int release = releases[i % 3];
        const int unit = units[(i / 3) % 3];
        QTest::addRow("release %d, %s, unit %d", release, qPrintable(kFields[i].button), unit)
            << release << i << unit;
    }
    // The last byte the tab ever writes, in each release.
    for (int release : releases) {
        QTest::addRow("release %d, cmdBrav, unit 32", release) << release << kBravery << 32;
    }
}

// One answer above the limit brings the box back with the same texts; the
// limit itself is accepted and changes exactly one byte with one snapshot.
void UnitTabTest::valueButtonWritesOneByte() {
    QFETCH(int, release);
    QFETCH(int, field);
    QFETCH(int, unit);
    const Field& f = kFields[field];
    TempInstall inst(Release(release, 3));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    s.Pick(unit);
    const QByteArray before = s.exe();
    const int shownBefore = Shown(f, s.Byte(unit, f.offset));
    // The limit, unless the field holds it already.
    const int step = f.offset == 30 ? 10 : 1;
    const int answer = shownBefore == f.limit ? f.limit - step : f.limit;

    s.dlg.AnswerInput(QString::number(f.limit + 1));
    s.dlg.AnswerInput(QString::number(answer));
    s.button(f.button)->click();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), 2);
    for (const Asked& a : asked) {
        QCOMPARE(a.text, *f.prompt);
        QCOMPARE(a.title, u"Change Amount"_s);
        QCOMPARE(a.defaultText, QString::number(shownBefore));
    }
    QCOMPARE(Diff(before, s.exe()), QList<qsizetype>{s.At(unit, f.offset)});
    const int stored = f.offset == 30 ? (110 - answer) / 10 : answer;
    QCOMPARE(int(s.Byte(unit, f.offset)), stored);
    QCOMPARE(s.button(f.button)->text(), QString::number(answer));
    s.CheckShows(unit);
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());
    if (unit == 32 && field == kBravery) {
        // The last byte that the tab ever writes.
        QCOMPARE(s.At(unit, f.offset), UnitTableAt(release) + 1278);
    }

    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.button(f.button)->text(), QString::number(shownBefore));
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuUndo"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
}

void UnitTabTest::bravery_data() {
    QTest::addColumn<int>("codeBefore");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("timesAsked");
    QTest::addColumn<int>("codeAfter"); // -1: nothing written
    QTest::addColumn<QString>("caption");
    // The conversions' matrix is the core tests'; here the button shows and
    // stores through them.
    QTest::newRow("95 stores 2") << 5 << QStringList{u"95"_s} << 1 << 2 << u"90"_s;
    QTest::newRow("-10 stores 12") << 5 << QStringList{u"-10"_s} << 1 << 12 << u"-10"_s;
    QTest::newRow("111 asked again") << 0 << QStringList{u"111"_s, u"60"_s} << 2 << 5 << u"60"_s;
    QTest::newRow("code 255 shown") << 255 << QStringList{u"50"_s} << 1 << 6 << u"50"_s;
    QTest::newRow("beyond a byte, then Cancel")
        << 255 << QStringList{u"-2445"_s} << 2 << -1 << u"-2440"_s;
    QTest::newRow("Cancel") << 4 << QStringList{} << 1 << -1 << u"70"_s;
}

void UnitTabTest::bravery() {
    QFETCH(int, codeBefore);
    QFETCH(QStringList, answers);
    QFETCH(int, timesAsked);
    QFETCH(int, codeAfter);
    QFETCH(QString, caption);
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    const int unit = 20;
    s.Poke(unit, 30, static_cast<quint8>(codeBefore));
    s.Pick(unit);
    QCOMPARE(s.button(u"cmdBrav"_s)->text(), QString::number(110 - 10 * codeBefore));
    const QByteArray before = s.exe();

    for (const QString& a : answers) {
        s.dlg.AnswerInput(a);
    }
    s.button(u"cmdBrav"_s)->click();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), timesAsked);
    QCOMPARE(asked.front().text, kPromptBravery);
    QCOMPARE(asked.front().defaultText, QString::number(110 - 10 * codeBefore));
    if (codeAfter < 0) {
        QCOMPARE(s.exe(), before);
        QCOMPARE(s.depth(), 0);
        QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    } else {
        QCOMPARE(int(Diff(before, s.exe()).size()), codeAfter == codeBefore ? 0 : 1);
        QCOMPARE(int(s.Byte(unit, 30)), codeAfter);
        QCOMPARE(s.depth(), 1);
    }
    QCOMPARE(s.button(u"cmdBrav"_s)->text(), caption);
}

void UnitTabTest::flyingOnDraw_data() {
    QTest::addColumn<int>("previousByte"); // flying byte of a unit drawn first, -1 for none
    QTest::addColumn<int>("byte");         // flying byte of the unit drawn
    QTest::addColumn<bool>("yesShown");
    QTest::addColumn<int>("byteAfter");
    QTest::addColumn<int>("snapshots");
    QTest::newRow("1, nothing shown before") << -1 << 1 << true << 1 << 0;
    QTest::newRow("0, nothing shown before") << -1 << 0 << false << 0 << 0;
    QTest::newRow("1 after No") << 0 << 1 << true << 1 << 0;
    QTest::newRow("0 after Yes") << 1 << 0 << false << 0 << 0;
    QTest::newRow("2, nothing shown before") << -1 << 2 << false << 0 << 1;
    QTest::newRow("2 after Yes") << 1 << 2 << false << 0 << 1;
    // No was selected already: the draw changes no selection, so no handler runs.
    QTest::newRow("2 after No") << 0 << 2 << false << 2 << 0;
    QTest::newRow("255 after Yes") << 1 << 255 << false << 0 << 1;
}

void UnitTabTest::flyingOnDraw() {
    QFETCH(int, previousByte);
    QFETCH(int, byte);
    QFETCH(bool, yesShown);
    QFETCH(int, byteAfter);
    QFETCH(int, snapshots);
    TempInstall inst(Release(4));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 4);
    const int previous = 8;
    const int unit = 9;
    if (previousByte >= 0) {
        s.Poke(previous, kFlying, static_cast<quint8>(previousByte));
        s.Pick(previous);
        QCOMPARE(s.depth(), 0);
    }
    s.Poke(unit, kFlying, static_cast<quint8>(byte));
    const QByteArray before = s.exe();

    s.Pick(unit);

    QCOMPARE(s.Find<QRadioButton>(u"optYesU"_s)->isChecked(), yesShown);
    QCOMPARE(s.Find<QRadioButton>(u"optNoU"_s)->isChecked(), !yesShown);
    QCOMPARE(int(s.Byte(unit, kFlying)), byteAfter);
    QCOMPARE(s.depth(), snapshots);
    QCOMPARE(s.Act(u"mnuSave"_s)->isEnabled(), snapshots > 0);
    if (snapshots > 0) {
        QCOMPARE(Diff(before, s.exe()), QList<qsizetype>{s.At(unit, kFlying)});
        // The snapshot holds the byte as it was before the draw.
        QCOMPARE(s.w->EditorState().undo.SnapshotAt(0), before);
    } else {
        QCOMPARE(s.exe(), before);
    }
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());
}

void UnitTabTest::optionClicks() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    const int unit = 30;
    s.Poke(unit, kFlying, 1);
    s.Pick(unit);
    auto* yes = s.Find<QRadioButton>(u"optYesU"_s);
    auto* no = s.Find<QRadioButton>(u"optNoU"_s);
    QVERIFY(yes->isChecked());
    const QByteArray flying = s.exe();

    yes->click();
    QCOMPARE(s.exe(), flying);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());

    no->click();
    QCOMPARE(Diff(flying, s.exe()), QList<qsizetype>{s.At(unit, kFlying)});
    QCOMPARE(int(s.Byte(unit, kFlying)), 0);
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());

    no->click();
    QCOMPARE(s.depth(), 1);

    yes->click();
    QCOMPARE(s.exe(), flying);
    QCOMPARE(s.depth(), 2);

    // Undo puts the snapshot back and the redraw selects No again.
    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(int(s.Byte(unit, kFlying)), 0);
    QVERIFY(no->isChecked());
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());
}

// Six edits on units and fields, one through an option: five Undos restore,
// newest first, the states before edits 6 to 2; Save keeps its state.
void UnitTabTest::sixEditsFiveUndos() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    struct Edit {
        int unit;
        QString control; // a value button, or an option
        QString answer;
    };
    s.Poke(5, kFlying, 1);
    const Edit edits[] = {
        {0, u"cmdTU"_s, u"201"_s},   {0, u"cmdHealth"_s, u"202"_s}, {5, u"cmdStr"_s, u"55"_s},
        {5, u"optNoU"_s, QString()}, {32, u"cmdBrav"_s, u"30"_s},   {0, u"cmdTU"_s, u"9"_s},
    };
    std::vector<QByteArray> before;
    for (const Edit& e : edits) {
        s.Pick(e.unit);
        before.push_back(s.exe());
        if (e.answer.isNull()) {
            s.Find<QRadioButton>(e.control)->click();
        } else {
            s.dlg.AnswerInput(e.answer);
            s.button(e.control)->click();
        }
        QVERIFY(s.exe() != before.back());
    }
    QCOMPARE(s.depth(), 5);
    QVERIFY(s.dlg.Drained());

    for (int k = 1; k <= 5; ++k) {
        if (k == 4) {
            // Save turns itself off; Undo leaves it so.
            s.Act(u"mnuSave"_s)->trigger();
            QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
        }
        s.Act(u"mnuUndo"_s)->trigger();
        QVERIFY2(s.exe() == before[static_cast<std::size_t>(6 - k)],
                 qPrintable(u"after Undo %1"_s.arg(k)));
        QCOMPARE(s.depth(), 5 - k);
        QCOMPARE(s.Act(u"mnuUndo"_s)->isEnabled(), k < 5);
        QCOMPARE(s.Act(u"mnuSave"_s)->isEnabled(), k < 4);
        s.CheckShows(0);
    }
    // The first edit's snapshot was dropped: its write stays.
    s.Act(u"mnuUndo"_s)->trigger();
    QVERIFY(s.exe() == before[1]);
    QVERIFY(s.exe() != before[0]);
}

void UnitTabTest::pushWhileUndoRedraws_data() {
    QTest::addColumn<int>("depth"); // stack depth when Undo runs
    QTest::newRow("depth 2") << 2;
    QTest::newRow("depth 5") << 5;
}

// The restored image holds a flying byte of 2 while Yes is shown: the redraw
// selects No, whose handler takes a snapshot and writes 0 inside the Undo.
void UnitTabTest::pushWhileUndoRedraws() {
    QFETCH(int, depth);
    TempInstall inst(Release(4));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 4);
    const int unit = 11;
    s.Poke(unit, kFlying, 0);
    s.Pick(unit);
    QVERIFY(s.Find<QRadioButton>(u"optNoU"_s)->isChecked());
    // No is already shown, so neither this byte nor the redraws below rewrite it.
    s.Poke(unit, kFlying, 2);
    std::vector<QByteArray> before;
    for (int i = 0; i < depth - 1; ++i) {
        before.push_back(s.exe());
        s.dlg.AnswerInput(QString::number(100 + i));
        s.button(u"cmdTU"_s)->click();
        QCOMPARE(int(s.Byte(unit, kFlying)), 2);
    }
    before.push_back(s.exe());
    s.Find<QRadioButton>(u"optYesU"_s)->click();
    QCOMPARE(int(s.Byte(unit, kFlying)), 1);
    QCOMPARE(s.depth(), depth);
    const QByteArray restored = before.back();

    s.Act(u"mnuUndo"_s)->trigger();

    // The handler's write stays in the image, with no snapshot of its own.
    QCOMPARE(Diff(restored, s.exe()), QList<qsizetype>{s.At(unit, kFlying)});
    QCOMPARE(int(s.Byte(unit, kFlying)), 0);
    QVERIFY(s.Find<QRadioButton>(u"optNoU"_s)->isChecked());
    QCOMPARE(s.depth(), depth - 1);
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    if (depth == 5) {
        // The handler's push shifted the stack: the oldest snapshot is gone and
        // the newest left is the one just restored.
        QVERIFY(s.w->EditorState().undo.SnapshotAt(3) == restored);
        QVERIFY(s.w->EditorState().undo.SnapshotAt(0) == before[1]);
        before.erase(before.begin());
    } else {
        QVERIFY(s.w->EditorState().undo.SnapshotAt(0) == before[0]);
        before.pop_back();
    }
    // The rest undo in order; with No shown, the byte 2 they restore stays 2.
    while (!before.empty()) {
        s.Act(u"mnuUndo"_s)->trigger();
        QVERIFY(s.exe() == before.back());
        before.pop_back();
        s.CheckShows(unit);
        QCOMPARE(int(s.Byte(unit, kFlying)), 2);
    }
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuUndo"_s)->isEnabled());
}

void UnitTabTest::closeSwitchesTabOff() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    s.Poke(24, kFlying, 1);
    s.Pick(24);
    QVERIFY(s.Find<QRadioButton>(u"optYesU"_s)->isChecked());
    s.dlg.AnswerInput(u"77"_s);
    s.button(u"cmdEnrg"_s)->click();
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    s.Find<QTabWidget>(u"tabFac"_s)->setCurrentIndex(3);

    s.dlg.AnswerMessage(orvex::Dialogs::Answer::No);
    s.Act(u"mnuClose"_s)->trigger();

    QVERIFY(s.dlg.Drained());
    for (const Field& f : kFields) {
        QVERIFY2(!s.button(f.button)->isEnabled(), qPrintable(f.button));
        QCOMPARE(s.button(f.button)->text(), QString());
    }
    auto* yes = s.Find<QRadioButton>(u"optYesU"_s);
    auto* no = s.Find<QRadioButton>(u"optNoU"_s);
    QVERIFY(!s.Find<QGroupBox>(u"Frame1"_s)->isEnabled());
    QVERIFY(!yes->isChecked());
    QVERIFY(!no->isChecked());
    // The options keep their own enabled state inside the disabled frame.
    QVERIFY(!yes->testAttribute(Qt::WA_ForceDisabled));
    QVERIFY(!no->testAttribute(Qt::WA_ForceDisabled));
    QCOMPARE(s.cmbUnit()->currentIndex(), 24);
    QCOMPARE(s.cmbUnit()->currentText(), u"Tank"_s);
    QVERIFY(!s.cmbUnit()->testAttribute(Qt::WA_ForceDisabled));
    QCOMPARE(s.Find<QTabWidget>(u"tabFac"_s)->currentIndex(), 0);
    // Clearing the options ran no handler: the edit stays in the image.
    QCOMPARE(int(s.Byte(24, 6)), 77);
    QCOMPARE(int(s.Byte(24, kFlying)), 1);

    // A new load and a new pick make the tab usable again.
    s.Load(inst, 1);
    QVERIFY(!s.button(u"cmdTU"_s)->isEnabled());
    s.Pick(24);
    QVERIFY(s.button(u"cmdTU"_s)->isEnabled());
    s.CheckShows(24);
}

void UnitTabTest::loadOfOtherReleaseKeepsUnit() {
    TempInstall first(Release(1, 11));
    TempInstall second(Release(4, 12));
    QVERIFY(first.Ok() && second.Ok());
    Session s;
    s.Load(first, 1);
    const int unit = 9;
    s.Pick(unit);
    QStringList captions;
    for (const Field& f : kFields) {
        captions << s.button(f.button)->text();
    }

    s.Load(second, 4);

    // Nothing is redrawn until a pick or a write.
    QVERIFY(!s.w->EditorState().UnitSelected);
    QCOMPARE(s.cmbUnit()->currentIndex(), unit);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        QVERIFY(s.button(kFields[i].button)->isEnabled());
        QCOMPARE(s.button(kFields[i].button)->text(), captions[static_cast<qsizetype>(i)]);
    }
    const QByteArray before = s.exe();
    const int tu = s.Byte(unit, 4);

    s.dlg.AnswerInput(u"200"_s);
    s.button(u"cmdTU"_s)->click();

    QCOMPARE(s.dlg.Of(Asked::Kind::Input).front().defaultText, QString::number(tu));
    QCOMPARE(Diff(before, s.exe()), QList<qsizetype>{379728 + 39 * unit + 4});
    QCOMPARE(int(s.Byte(unit, 4)), 200);
    s.CheckShows(unit);

    // A write redraws but picks nothing: Undo leaves the view alone until
    // the next pick.
    s.Act(u"mnuUndo"_s)->trigger();
    QVERIFY(s.exe() == before);
    QVERIFY(!s.w->EditorState().UnitSelected);
    QCOMPARE(s.button(u"cmdTU"_s)->text(), u"200"_s);
    s.Pick(unit);
    s.CheckShows(unit);
}

ORVEX_QTEST_MAIN(UnitTabTest)
#include "UnitTabTest.moc"
