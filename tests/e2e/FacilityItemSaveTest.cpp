// Edits on the Facility Editor and Item Editor tabs through the real widgets
// over synthetic installations of every release, then Save: the executable
// and OBDATA.DAT on disk differ from the files as loaded at exactly the
// edited offsets, and the string files come back as they were.
#include "editor/records/FacilityTab.h"
#include "editor/records/ItemTab.h"
#include "editor/shell/frmMain.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using orvex::test::TempInstall;

namespace {

// No and Yes of the standard-to-build byte of each record.
constexpr int kPairs[17][2] = {{1, 5},  {0, 4},  {0, 4},  {0, 4},   {1, 5},   {0, 4},
                               {1, 5},  {0, 4},  {0, 4},  {10, 14}, {10, 14}, {10, 14},
                               {9, 13}, {9, 13}, {8, 12}, {9, 13},  {0, 4}};

// The cast keeps the low eight bits, so the caller has to pass a value from 0 to 255.
void Set(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = static_cast<char>(value);
}
// Reads through quint8 because char may be signed: a stored 200 has to come back as 200, not as
// -56.
int Get(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at));
}

} // namespace

class FacilityItemSaveTest : public QObject {
    Q_OBJECT
private slots:
    void editsReachTheDiskAtTheirOffsets_data();
    void editsReachTheDiskAtTheirOffsets();
};

// Type 0 and type 16 are the first and last rows of kPairs, and record 79 is the last of the item
// file: 54 * 79 + 54 = 4320, its full length. An offset that runs over at either end shows up
// here.
void FacilityItemSaveTest::editsReachTheDiskAtTheirOffsets_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("record");
    QTest::newRow("release 1") << 1 << 0 << 0;
    QTest::newRow("release 2") << 2 << 16 << 79;
    QTest::newRow("release 4") << 4 << 11 << 40;
}

// Keeps its own expected copy of each image, changes it beside every widget action, and compares
// it with memory before Save and with the disk after. A failure thus tells a wrong edit from a
// wrong write.
void FacilityItemSaveTest::editsReachTheDiskAtTheirOffsets() {
    QFETCH(int, version);
    QFETCH(int, type);
    QFETCH(int, record);
    TempInstall inst(orvex::test::Release(version, 40 + std::uint32_t(version)));
    QVERIFY(inst.Ok());
    const QByteArray exeLoaded = orvex::test::ReadAll(inst.ExePath());
    const QByteArray obLoaded = orvex::test::ReadAll(inst.Geodata(u"obdata.dat"_s));
    const QByteArray englishLoaded = orvex::test::ReadAll(inst.Geodata(u"english.dat"_s));
    const QByteArray english2Loaded = orvex::test::ReadAll(inst.Geodata(u"english2.dat"_s));
    orvex::test::WindowSession<> s;
    QVERIFY(s.LoadAndClose(inst.ExePath()));
    s.w->show();
    s.Act(u"mnuBack"_s)->trigger(); // no backups: only the game files are written

    // Facility Editor: the cost, the days and the standard-to-build mark,
    // and an edit that is undone again.
    s.w->tabFac->setCurrentWidget(s.w->Tab<orvex::FacilityTab>());
    s.Pick(u"cmbType"_s, type);
    QByteArray exe = exeLoaded;
    const qsizetype r = orvex::test::Known(version).facilitiesAt + 16 * type;
    // The cost is two bytes, low one first. Adding 1 modulo 0x70 changes any high byte and keeps
    // it at 111 or less, so the typed number is at most 111 * 256 + 255 = 28671 and stays positive
    // in 16 bits.
    const int hi = (Get(exe, r + 3) + 1) % 0x70;
    const int lo = Get(exe, r + 2) ^ 0x55;
    Set(exe, r + 3, hi);
    Set(exe, r + 2, lo);
    s.dlg.AnswerInput(QString::number(hi * 256 + lo));
    s.Find<QPushButton>(u"cmdPrice"_s)->click();
    const int days = Get(exe, r + 4) ^ 1;
    Set(exe, r + 4, days);
    s.dlg.AnswerInput(QString::number(days));
    s.Find<QPushButton>(u"cmdDays"_s)->click();
    // The expected image is left alone here, as the undo has to take back just this edit. Were it
    // to reach further, the days set above would no longer match.
    s.dlg.AnswerInput(QString::number(Get(exe, r + 5) ^ 2));
    s.Find<QPushButton>(u"cmdUpkeep"_s)->click();
    s.Act(u"mnuUndo"_s)->trigger();
    // For type 11 the pair is 10 and 14: a byte of 14 becomes 10 through optNo, anything else
    // becomes 14 through optYes. The click therefore always changes the byte.
    const bool yes = Get(exe, r + 12) == kPairs[type][1];
    Set(exe, r + 12, kPairs[type][yes ? 0 : 1]);
    s.Find<QRadioButton>(yes ? u"optNo"_s : u"optYes"_s)->click();

    // Item Editor: the name, a value and an option of one record.
    s.w->tabFac->setCurrentWidget(s.w->Tab<orvex::ItemTab>());
    auto* list = s.Find<QListWidget>(u"lstItem"_s);
    // The row has to be scrolled into view before its rectangle is taken, since the clicks go to
    // viewport coordinates.
    list->scrollToItem(list->item(record));
    const QPoint line = list->visualItemRect(list->item(record)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QByteArray ob = obLoaded;
    const qsizetype at = 54 * record;
    // The explicit length of 20 carries the six zero bytes after the 14 characters; without it the
    // array would end at the first zero and the replacement would shorten the file.
    ob.replace(at, 20, QByteArray("New & Improved\0\0\0\0\0\0", 20));
    s.dlg.AnswerInput(u"New & Improved"_s);
    s.Find<QPushButton>(u"cmdName"_s)->click();
    const int damage = Get(ob, at + 22) ^ 4;
    Set(ob, at + 22, damage);
    s.dlg.AnswerInput(QString::number(damage));
    s.Find<QPushButton>(u"cmdDamage"_s)->click();
    // Only a 1 leads to optProx and 2; any other value becomes 1 through optGren, so this byte
    // changes too.
    const bool grenade = Get(ob, at + 44) == 1;
    Set(ob, at + 44, grenade ? 2 : 1);
    s.Find<QRadioButton>(grenade ? u"optProx"_s : u"optGren"_s)->click();
    QVERIFY(s.dlg.Drained());
    QCOMPARE(s.w->EditorState().files.ExeImage, exe);
    QCOMPARE(s.w->EditorState().files.ObDataImage, ob);

    s.Act(u"mnuSave"_s)->trigger();

    QCOMPARE(s.dlg.asked.back().text, u"All files saved."_s);
    const QByteArray exeDisk = orvex::test::ReadAll(inst.ExePath());
    const QByteArray obDisk = orvex::test::ReadAll(inst.Geodata(u"obdata.dat"_s));
    QVERIFY(exeDisk == exe);
    QVERIFY(obDisk == ob);
    // Exactly the edited offsets, all inside the chosen records' fields.
    const auto exeDiff = orvex::test::DiffOffsets(exeLoaded, exeDisk);
    // The cost gives two offsets, the days and the mark one each. The undone edit at r + 5 must be
    // absent.
    QCOMPARE(exeDiff, (std::vector<std::size_t>{std::size_t(r + 2), std::size_t(r + 3),
                                                std::size_t(r + 4), std::size_t(r + 12)}));
    // The name is checked as a range because a new character may equal the old one at the same
    // place, so the number of differing bytes is not fixed.
    for (std::size_t d : orvex::test::DiffOffsets(obLoaded, obDisk)) {
        const std::size_t field = d - std::size_t(at);
        QVERIFY2(d >= std::size_t(at) && (field < 20 || field == 22 || field == 44),
                 qPrintable(QString::number(d)));
    }
    QVERIFY(orvex::test::DiffOffsets(obLoaded, obDisk).size() >= 3);
    QVERIFY(orvex::test::ReadAll(inst.Geodata(u"ENGLISH.dat"_s)) == englishLoaded);
    QVERIFY(orvex::test::ReadAll(inst.Geodata(u"ENGLISH2.dat"_s)) == english2Loaded);
}

ORVEX_QTEST_MAIN(FacilityItemSaveTest)
#include "FacilityItemSaveTest.moc"
