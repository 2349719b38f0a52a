// The "Base Editor" tab of the real main window, driven by objectName with
// scripted answers over synthetic installations of every release: the grid's
// captions, the chooser (what a click shows, what a pick and Apply write,
// Cancel, undo), the General Stores list (its lines, which bytes each line's
// prompt writes, what Cancel leaves), and that every text stands whole.
#include "editor/base/BaseTab.h"
#include "editor/base/BaseLayout.h"
#include "editor/base/CellButton.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using orvex::test::Asked;
using orvex::test::TempInstall;

namespace {

using orvex::test::Release;

QList<qsizetype> Diff(const QByteArray& a, const QByteArray& b) {
    QList<qsizetype> out;
    for (std::size_t at : orvex::test::DiffOffsets(a, b)) {
        out.append(static_cast<qsizetype>(at));
    }
    return out;
}

// The cell that button k shows, worked out here from the grid's rule.
int CellOf(int k) {
    return ((k - 1) % 6) * 6 + (k - 1) / 6;
}

// The slot that stores line k (2 to 83) shows, from the skipped slots.
int SlotOf(int k) {
    if (k <= 44) {
        return k - 2;
    }
    if (k <= 57) {
        return k + 4;
    }
    if (k <= 68) {
        return k + 7;
    }
    if (k <= 70) {
        return k + 11;
    }
    return k + 12;
}

const QString kPrompt250 =
    u"Enter the amount you would like to have.\n(Remember, this cannot exceed 250)."_s;
const QString kPrompt16 =
    u"Enter the amount you would like to have.\n(Remember, this cannot exceed 28,671)."_s;

struct Session : orvex::test::WindowSession<> {
    int version = 0;

    orvex::BaseTab* tab() const { return w->Tab<orvex::BaseTab>(); }
    QTabWidget* tabs() const { return w->tabFac; }
    QByteArray& exe() const { return w->EditorState().files.ExeImage; }
    int depth() const { return w->EditorState().undo.Depth(); }
    QPushButton* cell(int k) const { return Find<QPushButton>(u"Command%1"_s.arg(k)); }
    QGroupBox* frame() const { return Find<QGroupBox>(u"frmChange"_s); }
    orvex::ChoiceCombo* combo(int n) const { return Find<orvex::ChoiceCombo>(u"Combo%1"_s.arg(n)); }
    QListWidget* list() const { return Find<QListWidget>(u"lstItems"_s); }

    void Load(const TempInstall& inst, int release) {
        version = release;
        LoadAndClose(inst.ExePath());
    }

    qsizetype TypeAt(int cell) const { return orvex::test::Known(version).baseAt + cell; }
    qsizetype DaysAt(int cell) const { return TypeAt(cell) + 36; }
    qsizetype StoresAt() const { return orvex::test::StoresAt(version); }
    quint8 Byte(qsizetype at) const { return static_cast<quint8>(exe().at(at)); }
    void Poke(qsizetype at, int value) const { exe()[at] = static_cast<char>(value); }

    // The bytes that stores line k shows: one, or the low and the high byte.
    QList<qsizetype> LineBytes(int k) const {
        if (k < 2) {
            return {StoresAt() + k};
        }
        return {StoresAt() + 2 + 2 * SlotOf(k), StoresAt() + 3 + 2 * SlotOf(k)};
    }
    int LineValue(int k) const {
        const QList<qsizetype> at = LineBytes(k);
        return at.size() == 1 ? Byte(at[0]) : Byte(at[1]) * 256 + Byte(at[0]);
    }

    // Sets a cell's bytes and redraws the grid, as a load would show them.
    void PokeCell(int cell, int type, int days) const {
        Poke(TypeAt(cell), type);
        Poke(DaysAt(cell), days);
        tab()->UpdateBase();
    }
    QString CaptionOf(int cell) const {
        return orvex::CellCaption({Byte(TypeAt(cell)), Byte(DaysAt(cell))});
    }

    // Double-clicks line k as a user does: the press selects it.
    void DoubleClick(int k) const {
        QListWidgetItem* item = list()->item(k);
        list()->scrollToItem(item);
        const QPoint at = list()->visualItemRect(item).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }
    int SelectedLine() const {
        const auto selected = list()->selectedItems();
        return selected.isEmpty() ? -1 : list()->row(selected.front());
    }
};

} // namespace

class BaseTabTest : public QObject {
    Q_OBJECT
private slots:
    void gridShowsBase_data();
    void gridShowsBase();
    void cellClickShowsChooser_data();
    void cellClickShowsChooser();
    void choicesWriteBothBytes_data();
    void choicesWriteBothBytes();
    void onlyTheLastClickedCellIsWritten();
    void cancelWritesNothing();
    void storesListShowsRecord_data();
    void storesListShowsRecord();
    void everyLineEditsItsOwnBytes_data();
    void everyLineEditsItsOwnBytes();
    void storesAnswers_data();
    void storesAnswers();
    void undoRebuildsList();
    void textsStandWhole();
};

void BaseTabTest::gridShowsBase_data() {
    QTest::addColumn<int>("release");
    QTest::newRow("release 1") << 1;
    QTest::newRow("release 2") << 2;
    QTest::newRow("release 4") << 4;
}

void BaseTabTest::gridShowsBase() {
    QFETCH(int, release);
    TempInstall inst(Release(release, 4));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    QVERIFY(s.frame()->isHidden());
    for (int k = 1; k <= 36; ++k) {
        QVERIFY(s.cell(k)->isEnabled());
        QCOMPARE(s.cell(k)->text(), s.CaptionOf(CellOf(k)));
        QVERIFY(!s.cell(k)->text().isEmpty());
    }
    // Command2 is row 1 of column 0; Command7 row 0 of column 1.
    s.PokeCell(6, 4, 1);
    s.PokeCell(1, 10, 0);
    s.PokeCell(35, 255, 255);
    QCOMPARE(s.cell(2)->text(), u"Small\nRadar System\n1 Day"_s);
    QCOMPARE(s.cell(7)->text(), u"Plasma Defense\n0 Days"_s);
    QCOMPARE(s.cell(36)->text(), u"Empty\n255 Days"_s);

    s.dlg.AnswerMessage(orvex::Dialogs::Answer::No);
    s.Act(u"mnuClose"_s)->trigger();
    for (int k = 1; k <= 36; ++k) {
        QVERIFY(!s.cell(k)->isEnabled());
        QCOMPARE(s.cell(k)->text(), QString());
    }
    QCOMPARE(s.list()->count(), 0);
}

void BaseTabTest::cellClickShowsChooser_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("facility"); // frame caption and Combo1's text
    QTest::addColumn<QString>("daysText");
    QTest::addColumn<int>("index1"); // the entry marked, -1 for none
    QTest::addColumn<int>("index2");
    QTest::addColumn<int>("daysWritten");
    QTest::newRow("small radar, 1 day")
        << 2 << 4 << 1 << u"Small Radar System"_s << u"1 Day"_s << 4 << 1 << 1;
    QTest::newRow("plasma defense")
        << 7 << 10 << 30 << u"Plasma Defense"_s << u"30 Days"_s << 10 << 30 << 30;
    QTest::newRow("hangar top left")
        << 36 << 16 << 46 << u"Hangar (Top Left)"_s << u"46 Days"_s << 16 << 46 << 46;
    QTest::newRow("type without a name")
        << 13 << 200 << 0 << QString() << u"0 Days"_s << -1 << 0 << 0;
    QTest::newRow("days without an entry")
        << 1 << 0 << 100 << u"Access Lift"_s << u"100 Days"_s << 0 << -1 << 100;
    QTest::newRow("empty with 0 days")
        << 31 << 255 << 0 << u"Empty"_s << u"0 Days"_s << 20 << 0 << 255;
    QTest::newRow("empty with 255 days")
        << 6 << 255 << 255 << u"Empty"_s << u"255 Days"_s << 20 << 47 << 255;
}

// A click shows the cell's stored values and writes nothing; Apply with no
// pick writes them back (an empty cell with 255 days) after one snapshot,
// and leaves the chooser at its first entries.
void BaseTabTest::cellClickShowsChooser() {
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(int, days);
    QFETCH(QString, facility);
    QFETCH(QString, daysText);
    QFETCH(int, index1);
    QFETCH(int, index2);
    QFETCH(int, daysWritten);
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    const int cell = CellOf(button);
    s.PokeCell(cell, type, days);
    const QByteArray before = s.exe();
    const QString captionBefore = s.cell(button)->text();

    s.cell(button)->click();

    QVERIFY(!s.frame()->isHidden());
    QCOMPARE(s.frame()->title(), facility);
    QCOMPARE(s.combo(1)->currentText(), facility);
    QCOMPARE(s.combo(2)->currentText(), daysText);
    QCOMPARE(s.combo(1)->currentIndex(), index1);
    QCOMPARE(s.combo(2)->currentIndex(), index2);
    QCOMPARE(s.tab()->ChosenFacility(), type);
    QCOMPARE(s.tab()->ChosenDays(), days);
    QCOMPARE(qsizetype(s.tab()->CellTypeIndex()), s.TypeAt(cell));
    QCOMPARE(qsizetype(s.tab()->CellDaysIndex()), s.DaysAt(cell));
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());

    s.Find<QPushButton>(u"cmdApply"_s)->click();

    QList<qsizetype> changed;
    if (daysWritten != days) {
        changed << s.DaysAt(cell);
    }
    QCOMPARE(Diff(before, s.exe()), changed);
    QCOMPARE(int(s.Byte(s.TypeAt(cell))), type);
    QCOMPARE(int(s.Byte(s.DaysAt(cell))), daysWritten);
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.w->EditorState().undo.SnapshotAt(0) == before);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());
    QCOMPARE(s.cell(button)->text(), s.CaptionOf(cell));
    QVERIFY(s.frame()->isHidden());
    QCOMPARE(s.combo(1)->currentIndex(), 0);
    QCOMPARE(s.combo(1)->currentText(), u"Access Lift"_s);
    QCOMPARE(s.combo(2)->currentIndex(), 0);
    QCOMPARE(s.combo(2)->currentText(), u"0 Days"_s);
    QCOMPARE(s.tab()->ChosenFacility(), 0);
    QCOMPARE(s.tab()->ChosenDays(), 0);
    QCOMPARE(qsizetype(s.tab()->CellTypeIndex()), s.TypeAt(cell));
    QCOMPARE(s.frame()->title(), facility);

    // Undo puts back the bytes and the caption.
    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.cell(button)->text(), captionBefore);
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());
}

void BaseTabTest::choicesWriteBothBytes_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("picks1"); // entries picked in Combo1, in order
    QTest::addColumn<QList<int>>("picks2");
    QTest::addColumn<bool>("typed"); // text typed into both fields before Apply
    QTest::addColumn<int>("type");   // -1: the stored byte
    QTest::addColumn<int>("days");
    QTest::newRow("Empty and 12 Days")
        << 8 << QList<int>{20} << QList<int>{12} << false << 255 << 255;
    QTest::newRow("Workshop and 46 Days")
        << 1 << QList<int>{3} << QList<int>{46} << false << 3 << 46;
    QTest::newRow("hangar top left in the last column")
        << 33 << QList<int>{16} << QList<int>{} << false << 16 << -1;
    QTest::newRow("hangar bottom right in the last row")
        << 12 << QList<int>{19} << QList<int>{0} << false << 19 << 0;
    QTest::newRow("255 Days alone") << 20 << QList<int>{} << QList<int>{47} << false << -1 << 255;
    QTest::newRow("Empty, then Workshop")
        << 25 << QList<int>{20, 3} << QList<int>{} << false << 3 << -1;
    QTest::newRow("the same entry twice")
        << 4 << QList<int>{5, 5} << QList<int>{9, 9} << false << 5 << 9;
    QTest::newRow("typed text chooses nothing")
        << 17 << QList<int>{} << QList<int>{} << true << -1 << -1;
    QTest::newRow("typed after a pick") << 17 << QList<int>{2} << QList<int>{} << true << 2 << -1;
}

void BaseTabTest::choicesWriteBothBytes() {
    QFETCH(int, button);
    QFETCH(QList<int>, picks1);
    QFETCH(QList<int>, picks2);
    QFETCH(bool, typed);
    QFETCH(int, type);
    QFETCH(int, days);
    TempInstall inst(Release(4, 9));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 4);
    const int cell = CellOf(button);
    // Stored values that no row picks, so each write shows.
    s.PokeCell(cell, 7, 33);
    const QByteArray before = s.exe();
    const int typeWritten = type < 0 ? 7 : type;
    const int daysWritten = days < 0 ? 33 : days;

    s.cell(button)->click();
    for (int i : picks1) {
        s.Pick(s.combo(1), i);
    }
    for (int i : picks2) {
        s.Pick(s.combo(2), i);
    }
    if (typed) {
        for (auto [n, text] : {std::pair{1, u"Workshop"_s}, std::pair{2, u"12 Days"_s}}) {
            QLineEdit* field = s.combo(n)->lineEdit();
            field->clear();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }
    s.Find<QPushButton>(u"cmdApply"_s)->click();

    QList<qsizetype> changed;
    if (typeWritten != 7) {
        changed << s.TypeAt(cell);
    }
    if (daysWritten != 33) {
        changed << s.DaysAt(cell);
    }
    QCOMPARE(Diff(before, s.exe()), changed);
    QCOMPARE(int(s.Byte(s.TypeAt(cell))), typeWritten);
    QCOMPARE(int(s.Byte(s.DaysAt(cell))), daysWritten);
    QCOMPARE(s.depth(), 1);
    QCOMPARE(s.cell(button)->text(), s.CaptionOf(cell));
    QCOMPARE(s.tab()->ChosenFacility(), 0);
    QCOMPARE(s.tab()->ChosenDays(), 0);
    QCOMPARE(s.combo(1)->count(), 21);
    QCOMPARE(s.combo(2)->count(), 48);
}

// Choices made for one cell are dropped by a click on another: Apply writes
// only the last cell clicked, with its own values unless picked anew.
void BaseTabTest::onlyTheLastClickedCellIsWritten() {
    TempInstall inst(Release(1, 2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    s.PokeCell(0, 1, 5);
    s.PokeCell(14, 2, 6);
    const QByteArray before = s.exe();

    s.cell(1)->click();
    s.Pick(s.combo(1), 3);
    s.Pick(s.combo(2), 40);
    s.cell(15)->click(); // cell 14
    QCOMPARE(s.combo(1)->currentText(), u"Laboratory"_s);
    QCOMPARE(s.combo(2)->currentText(), u"6 Days"_s);
    QCOMPARE(s.frame()->title(), u"Laboratory"_s);
    s.Find<QPushButton>(u"cmdApply"_s)->click();
    QCOMPARE(Diff(before, s.exe()), QList<qsizetype>{});
    QCOMPARE(s.depth(), 1);

    // Picked anew after the second click, the pick is written there alone.
    s.cell(1)->click();
    s.Pick(s.combo(1), 13);
    s.cell(15)->click();
    s.Pick(s.combo(1), 14);
    s.Find<QPushButton>(u"cmdApply"_s)->click();
    QCOMPARE(Diff(before, s.exe()), QList<qsizetype>{s.TypeAt(14)});
    QCOMPARE(int(s.Byte(s.TypeAt(14))), 14);
    QCOMPARE(s.cell(15)->text(), u"Psionic Laboratory\n6 Days"_s);
    QCOMPARE(s.depth(), 2);
}

void BaseTabTest::cancelWritesNothing() {
    TempInstall inst(Release(2, 3));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    s.PokeCell(20, 18, 2);
    const QByteArray before = s.exe();

    s.cell(16)->click(); // Command16 shows cell 20
    s.Pick(s.combo(1), 3);
    s.Pick(s.combo(2), 11);
    QCOMPARE(s.frame()->title(), u"Hangar (Bottom Left)"_s);
    s.Find<QPushButton>(u"cmdCancel"_s)->click();

    QVERIFY(s.frame()->isHidden());
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    // The chooser keeps what was picked until the next click replaces it.
    QCOMPARE(s.tab()->ChosenFacility(), 3);
    QCOMPARE(s.tab()->ChosenDays(), 11);

    s.cell(16)->click();
    QVERIFY(!s.frame()->isHidden());
    QCOMPARE(s.combo(1)->currentText(), u"Hangar (Bottom Left)"_s);
    QCOMPARE(s.combo(2)->currentText(), u"2 Days"_s);
    QCOMPARE(s.tab()->ChosenFacility(), 18);
    QCOMPARE(s.tab()->ChosenDays(), 2);

    // Close hides the chooser; a new load leaves it hidden.
    s.dlg.AnswerMessage(orvex::Dialogs::Answer::No);
    s.Act(u"mnuClose"_s)->trigger();
    QVERIFY(s.frame()->isHidden());
    s.Load(inst, 2);
    QVERIFY(s.frame()->isHidden());
    QCOMPARE(s.exe(), orvex::test::ReadAll(inst.ExePath()));
}

void BaseTabTest::storesListShowsRecord_data() {
    QTest::addColumn<int>("release");
    QTest::newRow("release 1") << 1;
    QTest::newRow("release 2") << 2;
    QTest::newRow("release 4") << 4;
}

void BaseTabTest::storesListShowsRecord() {
    QFETCH(int, release);
    TempInstall inst(Release(release, 6));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    QCOMPARE(s.list()->count(), 84);
    QVERIFY(s.list()->isEnabled());
    const QStringList telling{u"0 Engineers - "_s,           u"1 Scientists - "_s,
                              u"2 Stingray Launchers - "_s,  u"5 Fusion Ball Launchers - "_s,
                              u"10 Cannon Rounds(x50) - "_s, u"44 Electro Flares - "_s,
                              u"45 Heavy Plasma - "_s,       u"57 Mind Probes - "_s,
                              u"58 Sectoid Corpses - "_s,    u"68 Cyberdisc Corpses - "_s,
                              u"69 QEL Power Sources - "_s,  u"70 QEL Navigations - "_s,
                              u"71 Alien Food - "_s,         u"83 HWP Fusion Bombs - "_s};
    for (const QString& row : telling) {
        const int k = row.section(u' ', 0, 0).toInt();
        QVERIFY2(s.list()->item(k)->text().startsWith(row.section(u' ', 1)), qPrintable(row));
    }
    for (int k = 0; k < 84; ++k) {
        QVERIFY2(s.list()->item(k)->text().endsWith(u" - "_s + QString::number(s.LineValue(k))),
                 qPrintable(s.list()->item(k)->text()));
    }

    // Shown unsigned: a high byte of 0x80 is 32768, two 0xFF bytes 65535.
    s.Poke(s.LineBytes(5)[0], 0x00);
    s.Poke(s.LineBytes(5)[1], 0x80);
    s.Poke(s.LineBytes(83)[0], 0xFF);
    s.Poke(s.LineBytes(83)[1], 0xFF);
    s.Poke(s.LineBytes(0)[0], 255);
    s.Poke(s.LineBytes(10)[0], 0x10);
    s.Poke(s.LineBytes(10)[1], 0x01);
    s.tab()->UpdateItemsList();
    QCOMPARE(s.list()->item(5)->text(), u"Fusion Ball Launchers - 32768"_s);
    QCOMPARE(s.list()->item(83)->text(), u"HWP Fusion Bombs - 65535"_s);
    QCOMPARE(s.list()->item(0)->text(), u"Engineers - 255"_s);
    QCOMPARE(s.list()->item(10)->text(), u"Cannon Rounds(x50) - 272"_s);
    s.list()->setCurrentRow(5);
    s.tab()->lstItems_DblClick();
    QCOMPARE(s.dlg.Of(Asked::Kind::Input).back().defaultText, u"32768"_s);
}

void BaseTabTest::everyLineEditsItsOwnBytes_data() {
    QTest::addColumn<int>("release");
    QTest::newRow("release 1") << 1;
    QTest::newRow("release 2") << 2;
    QTest::newRow("release 4") << 4;
}

// Each of the 84 lines, double-clicked and answered, changes exactly its own
// bytes with one snapshot; the list then shows the answer with no line
// selected, and the hidden slots and the bytes after the record never change.
void BaseTabTest::everyLineEditsItsOwnBytes() {
    QFETCH(int, release);
    TempInstall inst(Release(release, 13));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    s.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    const QByteArray loaded = s.exe();

    for (int k = 0; k < 84; ++k) {
        const QByteArray before = s.exe();
        const QList<qsizetype> at = s.LineBytes(k);
        const int current = s.LineValue(k);
        // A new value that changes every byte of the line.
        const int answer = at.size() == 1
                               ? (current + 1) % 251
                               : ((s.Byte(at[1]) + 1) % 0x70) * 256 + (s.Byte(at[0]) + 1) % 256;
        s.dlg.AnswerInput(QString::number(answer));
        s.dlg.asked.clear();

        s.DoubleClick(k);

        const auto asked = s.dlg.Of(Asked::Kind::Input);
        QCOMPARE(int(asked.size()), 1);
        QCOMPARE(asked[0].title, u"Change Amount"_s);
        QCOMPARE(asked[0].text, k < 2 ? kPrompt250 : kPrompt16);
        QCOMPARE(asked[0].defaultText, QString::number(current));
        QCOMPARE(Diff(before, s.exe()), at);
        QCOMPARE(s.LineValue(k), answer);
        QVERIFY2(s.list()->item(k)->text().endsWith(u" - "_s + QString::number(answer)),
                 qPrintable(s.list()->item(k)->text()));
        QCOMPARE(s.list()->count(), 84);
        QCOMPARE(s.SelectedLine(), -1);
        // The rebuilt list keeps its place: the line edited is still in view.
        QVERIFY(s.list()->viewport()->rect().contains(s.list()->visualItemRect(s.list()->item(k))));
        QCOMPARE(s.depth(), std::min(k + 1, 5));
        QVERIFY(s.w->EditorState().undo.SnapshotAt(static_cast<std::uint16_t>(s.depth() - 1)) ==
                before);
    }
    // Every byte of the record that a line shows has changed, and no other.
    QList<qsizetype> all;
    for (int k = 0; k < 84; ++k) {
        all << s.LineBytes(k);
    }
    std::sort(all.begin(), all.end());
    QCOMPARE(Diff(loaded, s.exe()), all);
    QVERIFY(s.dlg.Drained());
}

void BaseTabTest::storesAnswers_data() {
    QTest::addColumn<int>("line"); // -1: none selected
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("timesAsked");
    QTest::addColumn<int>("written"); // -1: nothing
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("engineers 251, then 250")
        << 0 << QStringList{u"251"_s, u"250"_s} << 2 << 250 << true;
    QTest::newRow("engineers Cancel") << 0 << QStringList{} << 1 << -1 << false;
    QTest::newRow("scientists 250.5 then Cancel")
        << 1 << QStringList{u"250.5"_s} << 2 << -1 << false;
    QTest::newRow("scientists 0") << 1 << QStringList{u"0"_s} << 1 << 0 << true;
    QTest::newRow("item Cancel") << 5 << QStringList{} << 1 << -1 << true;
    QTest::newRow("item 28672, then 28,671")
        << 5 << QStringList{u"28672"_s, u"28,671"_s} << 2 << 28671 << true;
    QTest::newRow("item 1,234") << 70 << QStringList{u"1,234"_s} << 1 << 1234 << true;
    QTest::newRow("no line selected") << -1 << QStringList{} << 0 << -1 << true;
}

// Which answers write, and when the list is rebuilt and its tab shown: after
// every item prompt, Cancel included, but after the byte prompt only when it
// wrote. The handler runs here while another tab is current.
void BaseTabTest::storesAnswers() {
    QFETCH(int, line);
    QFETCH(QStringList, answers);
    QFETCH(int, timesAsked);
    QFETCH(int, written);
    QFETCH(bool, rebuilt);
    TempInstall inst(Release(1, 17));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    // A value the list does not show yet tells whether it was rebuilt.
    s.Poke(s.LineBytes(83)[0], 0x21);
    s.Poke(s.LineBytes(83)[1], 0x43);
    s.tab()->UpdateItemsList();
    s.Poke(s.LineBytes(83)[0], 0x22);
    const QByteArray before = s.exe();
    const int current = line >= 0 ? s.LineValue(line) : 0;
    if (line >= 0) {
        s.list()->setCurrentRow(line);
    } else {
        s.list()->clearSelection();
    }
    s.tabs()->setCurrentIndex(3);
    for (const QString& a : answers) {
        s.dlg.AnswerInput(a);
    }

    s.tab()->lstItems_DblClick();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), timesAsked);
    for (const Asked& a : asked) {
        QCOMPARE(a.defaultText, QString::number(current));
    }
    QVERIFY(s.dlg.Drained());
    if (written < 0) {
        QCOMPARE(s.exe(), before);
        QCOMPARE(s.depth(), 0);
        QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    } else {
        QCOMPARE(s.LineValue(line), written);
        QCOMPARE(Diff(before, s.exe()).size() <= s.LineBytes(line).size(), true);
        QCOMPARE(s.depth(), 1);
        QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    }
    QCOMPARE(s.list()->item(83)->text(),
             rebuilt ? u"HWP Fusion Bombs - 17186"_s : u"HWP Fusion Bombs - 17185"_s);
    QCOMPARE(s.tabs()->currentIndex(), rebuilt ? 0 : 3);
    QCOMPARE(s.SelectedLine(), rebuilt ? -1 : line);
    QCOMPARE(s.list()->count(), 84);
}

// Undo of any executable snapshot rebuilds the list from the restored image.
void BaseTabTest::undoRebuildsList() {
    TempInstall inst(Release(4, 5));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 4);
    QStringList shown;
    for (int k = 0; k < 84; ++k) {
        shown << s.list()->item(k)->text();
    }
    s.list()->setCurrentRow(57);
    s.dlg.AnswerInput(u"77"_s);
    s.tab()->lstItems_DblClick();
    QCOMPARE(s.list()->item(57)->text(), u"Mind Probes - 77"_s);

    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.list()->item(57)->text(), shown[57]);

    // An edit elsewhere in the executable, undone: the list is drawn anew.
    s.tabs()->setCurrentIndex(3);
    s.Pick(u"cmbUnit"_s, 2);
    s.dlg.AnswerInput(u"9"_s);
    s.Find<QPushButton>(u"cmdTU"_s)->click();
    QCOMPARE(s.depth(), 1);
    s.list()->clear();
    s.cell(1)->setText(QString());
    s.Act(u"mnuUndo"_s)->trigger();
    QStringList after;
    for (int k = 0; k < s.list()->count(); ++k) {
        after << s.list()->item(k)->text();
    }
    QCOMPARE(after, shown);
    QCOMPARE(s.cell(1)->text(), s.CaptionOf(0));
    QCOMPARE(s.exe(), orvex::test::ReadAll(inst.ExePath()));
}

// In the fitted stand-in for Terminal every text of the tab stands whole in
// its box: the labels, every caption a cell can have, the chooser's texts
// and the list's lines.
void BaseTabTest::textsStandWhole() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    s.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    s.cell(1)->click(); // the chooser shown, so that its fields have their sizes

    const auto fits = [](const QWidget* w, const QRect& box, int flags, const QString& text) {
        const QRect needed = QFontMetrics(w->font()).boundingRect(box, flags, text);
        return box.contains(needed);
    };
    const QStringList labels{u"Label1"_s, u"Label5"_s, u"Label2"_s,
                             u"Label4"_s, u"Label3"_s, u"lblVer"_s};
    for (const QString& name : labels) {
        auto* label = s.Find<QLabel>(name);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        QVERIFY2(fits(label, label->contentsRect(), flags, label->text()), qPrintable(name));
        QVERIFY(!label->text().isEmpty());
    }

    QStringList days;
    for (int d : {0, 1, 46, 100, 255}) {
        days << orvex::FormatDays(d);
    }
    auto* button = qobject_cast<orvex::CellButton*>(s.cell(36));
    QVERIFY(button);
    // The measure can fail: a word wider than the square, or too many lines.
    QVERIFY(!fits(button, button->CaptionRect(), orvex::CellButton::kCaptionFlags,
                  u"HypercomplexAlienContainmentFacility"_s));
    QVERIFY(!fits(button, button->CaptionRect(), orvex::CellButton::kCaptionFlags,
                  u"Empty\n"_s.repeated(16)));
    for (int type = 0; type <= 255; ++type) {
        for (const QString& d : days) {
            const QString caption = orvex::GetFacilityName(orvex::FacilityKey(quint8(type))) + d;
            QVERIFY2(fits(button, button->CaptionRect(), orvex::CellButton::kCaptionFlags, caption),
                     qPrintable(caption));
        }
    }

    // The chooser's fields are as wide as their boxes were drawn, narrower
    // than the longest names even in Terminal; the open list and the frame's
    // caption show every name whole.
    for (int n : {1, 2}) {
        QAbstractItemView* list = s.combo(n)->view();
        s.combo(n)->showPopup();
        const int room = list->viewport()->width();
        s.combo(n)->hidePopup();
        for (int i = 0; i < s.combo(n)->count(); ++i) {
            const QString text = s.combo(n)->itemText(i);
            QVERIFY2(list->sizeHintForIndex(list->model()->index(i, 0)).width() <= room,
                     qPrintable(text));
            QVERIFY2(QFontMetrics(s.frame()->font()).horizontalAdvance(text) <=
                         s.frame()->width() - 16,
                     qPrintable(text));
        }
    }
    const int lineRoom = s.list()->viewport()->width();
    s.exe().replace(s.StoresAt(), 194, QByteArray(194, '\xFF'));
    s.tab()->UpdateItemsList();
    for (int k = 0; k < s.list()->count(); ++k) {
        const QString text = s.list()->item(k)->text();
        QVERIFY2(QFontMetrics(s.list()->font()).horizontalAdvance(text) < lineRoom,
                 qPrintable(text));
    }
}

ORVEX_QTEST_MAIN(BaseTabTest)
#include "BaseTabTest.moc"
