// The "Soldier Names" tab of the real main window over synthetic
// installations of every release: what the two lists show, which bytes a
// double click and its prompt write, Undo, and what Close and a double click
// without a selected line leave alone.
#include "editor/records/NamesTab.h"
#include "editor/files/TextHelpers.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/GameTextList.h"
#include "shared/io/FileIo.h"
#include "shared/ui/Twips.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QLabel>
#include <QObject>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using orvex::GameTextList;
using orvex::test::Asked;
using orvex::test::TempInstall;

namespace {

// Drives the tab in a real window and holds it against the executable image the editor keeps in
// memory. A test builds a TempInstall, opens it through Session and compares the list lines with
// lines worked out from the image at the offsets Table gives. Prompts go to scripted dialogs,
// which hand back queued answers and record what was asked. Session::Open has to run before
// Expected or ExpectedLines, because it sets the version that picks the offsets.
const QString kFirstPrompt =
    u"What would you like the new first name to be?\n(remember it cannot exceed 11 characters)"_s;
// Eleven is the limit here too, though a last-name entry is 12 bytes wide: a name typed at the
// prompt leaves the final byte 0x00.
const QString kLastPrompt =
    u"What would you like the new last name to be?\n(remember it cannot exceed 11 characters)"_s;

// Where entry k of a table lies, from the game's layout as the tests know it.
struct Table {
    QString list;
    // Bytes per entry, and also the key by which At tells the two tables apart.
    int width;
    const QString* prompt;
    // Entries lie back to back, so entry k starts k widths after the table: last name 3 is 36
    // bytes in, first name 119 is 1309 bytes in.
    qsizetype At(int version, int k) const {
        return (width == 12 ? orvex::test::Known(version).namesAt
                            : orvex::test::FirstNamesAt(version)) +
               qsizetype(width) * k;
    }
};
const Table kFirst{u"lstFirst"_s, 11, &kFirstPrompt};
const Table kLast{u"lstLast"_s, 12, &kLastPrompt};

orvex::synth::Options Release(int version, std::uint32_t seed = 3) {
    return orvex::test::Release(version, seed);
}

// Pads with 0x00 to the full width, so nothing of the old entry survives. The bytes must not
// exceed the width: leftJustified does not cut, and a longer value would shift everything behind
// it.
QByteArray& Entry(QByteArray& exe, const Table& t, int version, int k, QByteArray bytes) {
    exe.replace(t.At(version, k), t.width, bytes.leftJustified(t.width, '\0'));
    return exe;
}

struct Session : orvex::test::WindowSession<> {
    // Set by Open and read by Expected; 0 stands for nothing opened yet.
    int version = 0;
    GameTextList* list(const Table& t) const { return Find<GameTextList>(t.list); }
    orvex::NamesTab* tab() const { return w->Tab<orvex::NamesTab>(); }
    // A reference to the live image, not a copy. A test that needs the state before an edit must
    // store it in its own QByteArray first.
    QByteArray& exe() const { return w->EditorState().files.ExeImage; }
    bool Open(const TempInstall& inst, int release) {
        version = release;
        w->show();
        if (!LoadAndClose(inst.ExePath())) {
            return false;
        }
        // Widgets on a tab page that is not current are hidden, so the page is brought to the
        // front before clicks and geometry checks.
        w->tabFac->setCurrentWidget(tab());
        return true;
    }
    // The line the table's entry k should show, read from the image here.
    QString Expected(const Table& t, int k) const {
        QByteArray e = exe().mid(t.At(version, k), t.width);
        // The name ends at its first 0x00; an entry without one uses its whole width. "Al", 0x00,
        // "hidden" gives "Al".
        if (const qsizetype end = e.indexOf('\0'); end >= 0) {
            e.truncate(end);
        }
        return orvex::DisplayOfBytes(e);
    }
    QStringList Lines(const Table& t) const {
        QStringList out;
        // Runs to the list's own Count, so a missing or surplus row makes the comparison with the
        // 120 expected lines fail.
        for (int r = 0; r < list(t)->Count(); ++r) {
            out << list(t)->Line(r);
        }
        return out;
    }
    QStringList ExpectedLines(const Table& t) const {
        QStringList out;
        for (int k = 0; k < 120; ++k) {
            out << Expected(t, k);
        }
        return out;
    }
};

} // namespace

class NamesTabTest : public QObject {
    Q_OBJECT
private slots:
    void listsShowBothTables_data();
    void listsShowBothTables();
    void doubleClickWritesItsEntry_data();
    void doubleClickWritesItsEntry();
    void cancelWritesNothing();
    void noSelectedLineOpensNothing();
    void closeAndSecondLoad();
};

void NamesTabTest::listsShowBothTables_data() {
    QTest::addColumn<int>("release");
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d", v) << v;
    }
}

void NamesTabTest::listsShowBothTables() {
    QFETCH(int, release);
    TempInstall inst(Release(release));
    QVERIFY(inst.Ok());
    // Entries of every kind, planted on disk: twelve characters and no 0x00,
    // an empty one, bytes after a 0x00, a control code and the top codes.
    QByteArray exe = orvex::test::ReadAll(inst.ExePath());
    // Fills all 12 bytes, so the reader has to stop at the entry's width and not run on into entry
    // 1.
    Entry(exe, kLast, release, 0, "ABCDEFGHIJKL");
    Entry(exe, kLast, release, 119, "");
    // The length 9 is given because the plain constructor would stop at the 0x00 and drop
    // "hidden".
    Entry(exe, kFirst, release, 0, QByteArray("Al\0hidden", 9));
    Entry(exe, kFirst, release, 1, "A\nB\x7F\xA0\xFF");
    // Written before Open, so that the load itself reads the planted entries.
    QVERIFY(orvex::io::WriteWholeFile(inst.ExePath(), exe).ok);

    Session s;
    QVERIFY(s.Open(inst, release));
    QCOMPARE(s.Lines(kFirst), s.ExpectedLines(kFirst));
    QCOMPARE(s.Lines(kLast), s.ExpectedLines(kLast));
    // Expected uses DisplayOfBytes itself, so these literal lines check the conversion
    // independently of it.
    QCOMPARE(s.list(kLast)->Line(0), u"ABCDEFGHIJKL"_s);
    QCOMPARE(s.list(kLast)->Line(119), QString());
    QCOMPARE(s.list(kFirst)->Line(0), u"Al"_s);
    QCOMPARE(s.list(kFirst)->Line(1), u"A\u240AB\u2421\u237D\u00FF"_s);
    // The way back must give the same six bytes, or editing a shown name would alter its special
    // codes.
    QCOMPARE(orvex::BytesOfDisplay(s.list(kFirst)->Line(1)), QByteArray("A\nB\x7F\xA0\xFF"));
    QCOMPARE(s.list(kFirst)->SelectedRow(), -1);
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty());

    // First names on the left under their caption, last names on the right,
    // the help label where it stood.
    orvex::NamesTab* tab = s.tab();
    QVERIFY(tab->firstNamesLabel->text() == u"First Names"_s);
    QVERIFY(tab->lastNamesLabel->text() == u"Last Names"_s);
    QVERIFY(tab->firstNamesLabel->geometry().bottom() < tab->lstFirst->geometry().top());
    QVERIFY(tab->lastNamesLabel->geometry().bottom() < tab->lstLast->geometry().top());
    QVERIFY(tab->lstFirst->geometry().right() < tab->lstLast->geometry().left());
    QCOMPARE(tab->firstNamesLabel->x(), tab->lstFirst->x());
    QCOMPARE(tab->lastNamesLabel->x(), tab->lstLast->x());
    QVERIFY(tab->lstLast->geometry().bottom() < tab->lblName->geometry().top());
    QCOMPARE(tab->lblName->size(), orvex::TwipsSize(13200, 855));
    QCOMPARE(tab->lblName->x(), orvex::Twips(480));
}

void NamesTabTest::doubleClickWritesItsEntry_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("written"); // the whole entry
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d, first 0, Jo", v)
            << v << true << 0 << u"Jo"_s << QByteArray("Jo").leftJustified(11, '\0');
        // Eleven characters fill a first-name entry completely, with no 0x00 left at the end.
        QTest::addRow("release %d, first 119 of eleven", v)
            << v << true << 119 << u"Abcdefghijk"_s << QByteArray("Abcdefghijk");
        // Leading, double and trailing blanks must be kept: ten characters, then two 0x00.
        QTest::addRow("release %d, last 57 with blanks", v)
            << v << false << 57 << u" Van  Dyk "_s
            << QByteArray(" Van  Dyk ").leftJustified(12, '\0');
        QTest::addRow("release %d, last 119 of eleven", v)
            << v << false << 119 << u"Abcdefghijk"_s << QByteArray("Abcdefghijk").append('\0');
    }
    QTest::addRow("control codes through their stand-ins")
        << 1 << true << 40 << u"\u2409\u240D\u00E9"_s
        << QByteArray("\t\r\xE9").leftJustified(11, '\0');
}

void NamesTabTest::doubleClickWritesItsEntry() {
    QFETCH(int, release);
    QFETCH(bool, first);
    QFETCH(int, entry);
    QFETCH(QString, answer);
    QFETCH(QByteArray, written);
    const Table& t = first ? kFirst : kLast;
    TempInstall inst(Release(release, 9));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst, release));
    const QByteArray before = s.exe();
    const QString oldLine = s.list(t)->Line(entry);
    // Queued before the double click, because the prompt is asked and answered inside that call.
    s.dlg.AnswerInput(answer);

    Session::DoubleClickRow(s.list(t), entry);

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), 1);
    QCOMPARE(asked[0].text, *t.prompt);
    QCOMPARE(asked[0].title, u"New Name"_s);
    QCOMPARE(asked[0].defaultText, oldLine);
    QCOMPARE(s.exe().mid(t.At(release, entry), t.width), written);
    // Each changed byte must lie inside the one entry. For last name 57 that is bytes 684 to 695
    // of the table.
    for (std::size_t at : orvex::test::DiffOffsets(before, s.exe())) {
        QVERIFY2(qsizetype(at) >= t.At(release, entry) &&
                     qsizetype(at) < t.At(release, entry) + t.width,
                 qPrintable(u"stray write at %1"_s.arg(at)));
    }
    // The list is drawn again from the image: the new name, no line selected.
    QCOMPARE(s.Lines(t), s.ExpectedLines(t));
    QCOMPARE(s.list(t)->SelectedRow(), -1);
    // One accepted name makes exactly one undo step, which the single Undo below takes back.
    QCOMPARE(s.w->EditorState().undo.Depth(), 1);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());

    // Undo puts the executable back and draws both lists from it.
    s.Act(u"mnuUndo"_s)->trigger();
    QVERIFY(s.exe() == before);
    QCOMPARE(s.list(t)->Line(entry), oldLine);
    QCOMPARE(s.Lines(kFirst), s.ExpectedLines(kFirst));
    QCOMPARE(s.Lines(kLast), s.ExpectedLines(kLast));
}

void NamesTabTest::cancelWritesNothing() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst, 2));
    const QByteArray before = s.exe();
    // Too long: asked again with the current name; then Cancel.
    s.dlg.AnswerInput(u"Abcdefghijkl"_s);
    // Only one answer is queued, twelve letters long. It is refused, and the second prompt finds
    // no answer and counts as Cancel.
    Session::DoubleClickRow(s.list(kLast), 3);
    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), 2);
    // The second prompt offers the name still in the image, not the refused text.
    QCOMPARE(asked[1].defaultText, s.Expected(kLast, 3));
    QVERIFY(s.exe() == before);
    QCOMPARE(s.w->EditorState().undo.Depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    // The list is drawn again all the same.
    QCOMPARE(s.list(kLast)->SelectedRow(), -1);
    // Entry 3 times 12 bytes: the offset is counted from the start of the table and stays set
    // after Cancel.
    QCOMPARE(s.tab()->LastNameOffset(), std::size_t(36));
}

void NamesTabTest::noSelectedLineOpensNothing() {
    Session s;
    // Before any load both lists are empty.
    QCOMPARE(s.list(kFirst)->Count(), 0);
    QCOMPARE(s.list(kLast)->Count(), 0);
    // The handlers are called directly, since an empty list has no row to click.
    s.tab()->lstFirst_DblClick();
    s.tab()->lstLast_DblClick();
    s.tab()->ChangeFirstName();
    s.tab()->ChangeLastName();
    QVERIFY(s.dlg.asked.empty());

    TempInstall inst(Release(4));
    QVERIFY(inst.Ok());
    QVERIFY(s.Open(inst, 4));
    const QByteArray before = s.exe();
    // Drops what the load itself asked, so that only the calls below are judged.
    s.dlg.asked.clear();
    // An answer lies ready, so a prompt opened by mistake would be accepted and show up as a
    // changed image too.
    s.dlg.AnswerInput(u"Jo"_s);
    s.tab()->lstFirst_DblClick();
    s.tab()->lstLast_DblClick();
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty());
    QVERIFY(s.exe() == before);
}

void NamesTabTest::closeAndSecondLoad() {
    TempInstall one(Release(1, 5));
    TempInstall two(Release(2, 6));
    QVERIFY(one.Ok() && two.Ok());
    Session s;
    QVERIFY(s.Open(one, 1));
    s.Act(u"mnuClose"_s)->trigger();
    QCOMPARE(s.list(kFirst)->Count(), 0);
    QCOMPARE(s.list(kLast)->Count(), 0);
    s.tab()->lstFirst_DblClick();
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty());

    // Loading twice without Close shows the second installation's names once.
    QVERIFY(s.Open(one, 1));
    // Open also switches version to 2, so the expected lines below are read at the second
    // release's offsets. Rows left over from the first load would make the lists longer than 120.
    QVERIFY(s.Open(two, 2));
    QCOMPARE(s.Lines(kFirst), s.ExpectedLines(kFirst));
    QCOMPARE(s.Lines(kLast), s.ExpectedLines(kLast));
}

ORVEX_QTEST_MAIN(NamesTabTest)
#include "NamesTabTest.moc"
