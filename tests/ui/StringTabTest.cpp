// The "String Editor" tab of the real main window over synthetic
// installations: the two lists and their start tables, Click by mouse and by
// arrow key, the edit frame's double click, Apply and Cancel through the real
// Text1, every code from 1 to 255 there and back, what Enter, typing and
// pasting write, Undo, an edit left open while its image is replaced, and
// files of more strings than 16-bit line numbers hold.
#include "editor/records/StringTab.h"
#include "editor/files/TextHelpers.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/GameTextEdit.h"
#include "editor/widgets/GameTextList.h"
#include "editor/widgets/TabPlacer.h"
#include "shared/ui/TerminalFont.h"
#include "shared/ui/Twips.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;
using orvex::FileId;
using orvex::GameTextList;
using orvex::test::Asked;
using orvex::test::TempInstall;

namespace {

// Takes numbers one by one so that a 0x00 can stand anywhere in the bytes; a QByteArray built from
// a plain C string would end at the first one. Codes({0x41, 0, 0x42, 0}) gives four bytes, two
// strings of one character.
QByteArray Codes(std::initializer_list<int> codes) {
    QByteArray out;
    for (int c : codes) {
        out.append(static_cast<char>(c));
    }
    return out;
}

// Code 0 is left out because it ends a string; the other 255 codes stand in rising order, so the
// result can serve as one string of a file.
QByteArray EveryCode() {
    QByteArray all;
    for (int code = 1; code <= 255; ++code) {
        all.append(static_cast<char>(code));
    }
    return all;
}

// The strings of a file as this test splits it: each ended by a 0x00, the
// bytes after the last 0x00 none.
QList<QByteArray> Split(const QByteArray& file) {
    // split gives one part more than there are zeros, and that last part is what follows the last
    // zero. "A\0BC" splits into "A" and "BC", and "BC" goes; a file without a zero gives one part
    // and so an empty list.
    QList<QByteArray> out = file.split('\0');
    out.removeLast();
    return out;
}

// The file with string n (from 0) replaced, as this test rebuilds it.
QByteArray Replaced(const QByteArray& file, int n, const QByteArray& text) {
    // Here the last part is kept, unlike in Split, so that join puts every zero and all unlisted
    // bytes back. With n = 2, "A\0B\0C\0" has the parts A, B, C and an empty one, and becomes
    // "A\0B\0new C\0". n must be the index of an existing part.
    QList<QByteArray> parts = file.split('\0');
    parts[n] = text;
    return parts.join('\0');
}

orvex::synth::Options Strings(int version, const QByteArray& english, const QByteArray& english2) {
    orvex::synth::Options o;
    o.version = static_cast<orvex::ReleaseId>(version);
    o.english = english;
    o.english2 = english2;
    return o;
}

// The window side of a test. The accessors look their control up by object name at each call, and
// depth() and files() read the window's live state, so a value needed for a later comparison has
// to be copied before the action under test.
struct Session : orvex::test::WindowSession<> {
    orvex::StringTab* tab() const { return w->Tab<orvex::StringTab>(); }
    GameTextList* lst1() const { return Find<GameTextList>(u"lstEng1"_s); }
    GameTextList* lst2() const { return Find<GameTextList>(u"lstEng2"_s); }
    orvex::GameTextEdit* text1() const { return Find<orvex::GameTextEdit>(u"Text1"_s); }
    QGroupBox* frmStr() const { return Find<QGroupBox>(u"frmStr"_s); }
    QString label(const QString& name) const { return Find<QLabel>(name)->text(); }
    orvex::FileSet& files() const { return w->EditorState().files; }
    int depth() const { return w->EditorState().undo.Depth(); }

    // The window is shown and the tab brought to the front because a widget counts as visible only
    // when all its parents are; the tests ask frmStr for isVisible. A failed load returns false
    // and leaves the tab as it was.
    bool Open(const TempInstall& inst) {
        w->show();
        if (!LoadAndClose(inst.ExePath())) {
            return false;
        }
        w->tabFac->setCurrentWidget(tab());
        return true;
    }
    static QStringList Lines(const GameTextList* l) {
        QStringList out;
        for (int r = 0; r < l->Count(); ++r) {
            out << l->Line(r);
        }
        return out;
    }
    // What a list should hold for a file: this test's own split, with the editor's DisplayOfBytes
    // for the characters. A comparison with Lines therefore checks the splitting and the order;
    // the characters themselves are checked in everyCodeRoundTripsThroughText1.
    static QStringList Shown(const QByteArray& file) {
        QStringList out;
        for (const QByteArray& s : Split(file)) {
            out << orvex::DisplayOfBytes(s);
        }
        return out;
    }
    // Replaces Text1's text by typing it, as a user does.
    void Type(const QString& text) const {
        text1()->setFocus();
        text1()->selectAll();
        // The explicit Delete matters when text is empty: keyClicks then sends nothing, and the
        // selected old text would stay.
        QTest::keyClick(text1(), Qt::Key_Delete);
        QTest::keyClicks(text1(), text);
    }
    // click() works on a button that is enabled even if it is hidden, so tests can also call this
    // with frmStr closed to see that the handler then writes nothing.
    void Apply() const { Find<QPushButton>(u"cmdApplyStr"_s)->click(); }
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the rows
// of the test of that name. Each test makes its own installation and Session, so edits and undo
// snapshots do not carry over from one to the next.
class StringTabTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheyArePlaced();
    void listsAndStartTables_data();
    void listsAndStartTables();
    void clickShowsTheLine();
    void applyReplacesOneString_data();
    void applyReplacesOneString();
    void everyCodeRoundTripsThroughText1();
    void enterTypingAndPasting();
    void noSelectedLineOpensNothing();
    void otherListWhileEditOpen();
    void editOpenWhileImageIsReplaced_data();
    void editOpenWhileImageIsReplaced();
    void cancelTouchesNothing();
    void moreThanSixteenBitsOfLines();
};

void StringTabTest::controlsStandWhereTheyArePlaced() {
    Session s;
    // The twips below are measured from the top of the tab control, header included, while a
    // control's geometry counts from the top of its page. The header's height in pixels is the
    // difference.
    const int header = orvex::PlacerFor(s.w->tabFac).headerPx;
    const struct {
        const char* name;
        QRect twips;
    } rows[] = {
        {"Label44", {510, 2460, 1455, 255}},         {"lstEng1", {652, 2693, 6495, 2580}},
        {"Label48", {600, 5340, 735, 255}},          {"lblEng1", {1365, 5340, 615, 255}},
        {"Label43", {7117, 2453, 6255, 255}},        {"lstEng2", {7252, 2693, 6495, 2580}},
        {"Label50", {7200, 5280, 735, 255}},         {"lblEng2", {7965, 5280, 615, 255}},
        {"lblStringStuff", {4800, 5640, 4815, 495}}, {"frmStr", {3247, 6120, 7935, 1695}},
        {"lblStrShow", {75, 9000, 14100, 735}},
    };
    for (const auto& r : rows) {
        QWidget* c = s.Find<QWidget>(QLatin1String(r.name));
        // The rectangle is converted to pixels first and moved afterwards, since the header is
        // given in pixels, not twips.
        QRect expected =
            orvex::TwipsRect(r.twips.x(), r.twips.y(), r.twips.width(), r.twips.height());
        QCOMPARE(c->geometry(), expected.translated(0, -header));
    }
    // These three lie in frmStr and are measured from its corner, so the header plays no part.
    for (const auto& [name, twips] : {std::pair{"Text1", QRect(0, 120, 7935, 975)},
                                      std::pair{"cmdApplyStr", QRect(2280, 1200, 1215, 495)},
                                      std::pair{"cmdCancelStr", QRect(4320, 1200, 1215, 495)}}) {
        QWidget* c = s.Find<QWidget>(QLatin1String(name));
        QCOMPARE(c->parentWidget(), s.frmStr());
        QCOMPARE(c->geometry(),
                 orvex::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }
    QCOMPARE(s.label(u"Label44"_s), u"ENGLISH.DAT:"_s);
    QCOMPARE(s.label(u"Label43"_s), u"ENGLISH2.DAT:"_s);
    QCOMPARE(s.label(u"Label48"_s), u"Index:"_s);
    QCOMPARE(s.label(u"Label50"_s), u"Index:"_s);
    QCOMPARE(s.lst1()->toolTip(),
             u"A list of strings in English.dat. Click to display text. Double click to edit."_s);
    QCOMPARE(s.lst2()->toolTip(),
             u"A list of strings in English2.dat. Click to display text. Double click to edit."_s);
    QCOMPARE(s.Find<QLabel>(u"lblStrShow"_s)->toolTip(),
             u"This displays the string you currently have selected."_s);
    QCOMPARE(s.Find<QPushButton>(u"cmdApplyStr"_s)->text(), u"&Apply"_s);
    QCOMPARE(s.Find<QPushButton>(u"cmdCancelStr"_s)->text(), u"&Cancel"_s);
    // The window is never shown in this test, so isVisible would be false for every control.
    // isHidden tells whether the frame itself was hidden.
    QVERIFY(s.frmStr()->isHidden());
    QCOMPARE(s.text1()->toPlainText(), QString());
    QCOMPARE(s.label(u"lblStrShow"_s), QString());
    QCOMPARE(s.text1()->font(), orvex::TerminalFont(6, true));
    QCOMPARE(s.Find<QLabel>(u"lblStrShow"_s)->font(), orvex::TerminalFont(6, true));
}

void StringTabTest::listsAndStartTables_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("english2");
    QTest::addColumn<QList<qsizetype>>("starts");
    // A start table has one entry for each string and a last one for the offset after the final
    // zero: A, 0, B, 0 gives 0 and 2 for the strings and 4 for the end.
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d, A B", v)
            << v << Codes({0x41, 0, 0x42, 0}) << Codes({0x43, 0}) << QList<qsizetype>{0, 2, 4};
    }
    // An empty string still takes a line and a start. Its zero at offset 0 puts A at 1 and A's
    // zero at 2, so the table ends with 3.
    QTest::newRow("empty, A") << 1 << Codes({0, 0x41, 0}) << Codes({0})
                              << QList<qsizetype>{0, 1, 3};
    QTest::newRow("A, empty, B") << 1 << Codes({0x41, 0, 0, 0x42, 0}) << Codes({0x41})
                                 << QList<qsizetype>{0, 2, 3, 5};
    // The last entry is 2, where the unlisted B and C begin, not the file's length of 4. The
    // second file is one string of a line feed and a carriage return, for the check that a list
    // line holds no raw line break.
    QTest::newRow("bytes after the last zero")
        << 2 << Codes({0x41, 0, 0x42, 0x43}) << Codes({0x0A, 0x0D, 0}) << QList<qsizetype>{0, 2};
    // Without a zero there is no string, but the table still has its end entry, 0.
    QTest::newRow("no zero at all")
        << 4 << QByteArray("ABC") << QByteArray("Z") << QList<qsizetype>{0};
}

void StringTabTest::listsAndStartTables() {
    QFETCH(int, release);
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, english2);
    QFETCH(QList<qsizetype>, starts);
    TempInstall inst(Strings(release, english, english2));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    QCOMPARE(Session::Lines(s.lst1()), Session::Shown(english));
    QCOMPARE(Session::Lines(s.lst2()), Session::Shown(english2));
    // Copied into a QList so that QCOMPARE gets two values of one type. For the second file just
    // the size is checked, one more than its number of strings.
    QCOMPARE(QList<qsizetype>(s.tab()->EnglishStarts().begin(), s.tab()->EnglishStarts().end()),
             starts);
    QCOMPARE(qsizetype(s.tab()->English2Starts().size()), Split(english2).size() + 1);
    for (const QString& line : Session::Lines(s.lst2())) {
        QVERIFY(!line.contains(u'\n') && !line.contains(u'\r'));
    }
    QCOMPARE(s.lst1()->SelectedRow(), -1);
}

void StringTabTest::clickShowsTheLine() {
    // The _ba suffix takes the literal's full length, so the zeros inside it are kept.
    TempInstall inst(Strings(1, "one\0two\0three\0"_ba, "uno\0dos\0"_ba));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    Session::ClickRow(s.lst1(), 1);
    // The display label puts a line feed before the text, and the index label counts from 1, so
    // row 1 shows as 2.
    QCOMPARE(s.label(u"lblStrShow"_s), u"\ntwo"_s);
    QCOMPARE(s.label(u"lblEng1"_s), u"2"_s);
    QTest::keyClick(s.lst1(), Qt::Key_Down);
    QCOMPARE(s.label(u"lblStrShow"_s), u"\nthree"_s);
    QCOMPARE(s.label(u"lblEng1"_s), u"3"_s);
    QTest::keyClick(s.lst1(), Qt::Key_Home);
    QCOMPARE(s.label(u"lblEng1"_s), u"1"_s);
    // Both lists write to lblStrShow, but each has its own index label: lblEng1 still shows the 1
    // from the Home key.
    Session::ClickRow(s.lst2(), 1);
    QCOMPARE(s.label(u"lblStrShow"_s), u"\ndos"_s);
    QCOMPARE(s.label(u"lblEng2"_s), u"2"_s);
    QCOMPARE(s.label(u"lblEng1"_s), u"1"_s);
    QVERIFY(s.frmStr()->isHidden());
    QCOMPARE(s.depth(), 0);
}

void StringTabTest::applyReplacesOneString_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line"); // from 0
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("rebuilt");
    // Each case runs once per file, so a handler wired to the wrong list or image fails under the
    // name of that file.
    for (bool e : {true, false}) {
        const char* f = e ? "ENGLISH.DAT" : "ENGLISH2.DAT";
        QTest::addRow("%s: Hello W, Hello to Bye", f)
            << e << "Hello\0W\0"_ba << 0 << u"Bye"_s << "Bye\0W\0"_ba;
        QTest::addRow("%s: A B, B to C", f) << e << "A\0B\0"_ba << 1 << u"C"_s << "A\0C\0"_ba;
        // Nothing is typed, so Text1 is just emptied. The string shrinks to no bytes but its zero
        // stays, which keeps the number of strings at two.
        QTest::addRow("%s: A B, B emptied", f) << e << "A\0B\0"_ba << 1 << QString() << "A\0\0"_ba;
        // B and C follow the last zero and are in no list line, yet the rebuilt file must still
        // end with them.
        QTest::addRow("%s: unlisted bytes stay", f) << e << "A\0BC"_ba << 0 << u"X"_s << "X\0BC"_ba;
        QTest::addRow("%s: lengthened", f)
            << e << "ab\0cd\0ef\0"_ba << 1 << u"a longer one"_s << "ab\0a longer one\0ef\0"_ba;
    }
}

void StringTabTest::applyReplacesOneString() {
    QFETCH(bool, english);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QByteArray, rebuilt);
    // The file not edited gets contents unlike any edited one, so a write to the wrong image or a
    // refill of the wrong list shows.
    const QByteArray other = "other\0file\0"_ba;
    TempInstall inst(Strings(1, english ? file : other, english ? other : file));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    GameTextList* list = english ? s.lst1() : s.lst2();
    const FileId id = english ? FileId::English : FileId::English2;
    const QString index = english ? u"lblEng1"_s : u"lblEng2"_s;

    Session::DoubleClickRow(list, line);
    QVERIFY(s.frmStr()->isVisible());
    QCOMPARE(s.text1()->toPlainText(), list->Line(line));
    QCOMPARE(s.tab()->EditingEnglish(), english);
    // StringHead must be a prefix of the file as it was opened; this line does not check where it
    // ends.
    QCOMPARE(s.tab()->StringHead(), file.first(s.tab()->StringHead().size()));
    QCOMPARE(s.depth(), 0);
    s.Type(typed);
    s.Apply();

    QCOMPARE(s.files().Image(id), rebuilt);
    QCOMPARE(s.files().Image(english ? FileId::English2 : FileId::English), other);
    // One snapshot for one Apply. It belongs to the edited file and holds all of that file's bytes
    // from before the write, not just the replaced string.
    QCOMPARE(s.depth(), 1);
    QCOMPARE(s.w->EditorState().undo.FileIdAt(0), id);
    QCOMPARE(s.w->EditorState().undo.SnapshotAt(0), file);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(s.frmStr()->isHidden());
    // Apply hides the frame and clears the display label, but leaves the typed text in Text1 and
    // the line's number in the index label. The list is shown anew with no line selected.
    QCOMPARE(s.label(u"lblStrShow"_s), QString());
    QCOMPARE(s.text1()->toPlainText(), typed);
    QCOMPARE(s.label(index), QString::number(line + 1));
    QCOMPARE(Session::Lines(list), Session::Shown(rebuilt));
    QCOMPARE(Session::Lines(english ? s.lst2() : s.lst1()), Session::Shown(other));
    QCOMPARE(list->SelectedRow(), -1);

    // Undo gives the file its old bytes and length; each list shows each string once.
    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.files().Image(id), file);
    QCOMPARE(Session::Lines(list), Session::Shown(file));
    QCOMPARE(Session::Lines(english ? s.lst2() : s.lst1()), Session::Shown(other));
}

// The bytes shown in a list line, in lblStrShow and in Text1 are each one
// visible character of their own, and Apply of the unchanged text writes them
// back: the text box is read raw, so the no-break space stays 0xA0.
void StringTabTest::everyCodeRoundTripsThroughText1() {
    // The full set is row 0 of the first file and row 1 of the second, so it is edited once with
    // no string before it and once after another. The first file also ends with all codes as
    // unlisted bytes, which the rebuild has to carry over unchanged.
    const QByteArray file = EveryCode() + '\0' + "B\0"_ba + EveryCode();
    TempInstall inst(Strings(2, file, "x\0"_ba + EveryCode() + '\0'));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    for (bool english : {true, false}) {
        GameTextList* list = english ? s.lst1() : s.lst2();
        const int row = english ? 0 : 1;
        const FileId id = english ? FileId::English : FileId::English2;
        const QByteArray before = s.files().Image(id);
        const int depth = s.depth();

        Session::ClickRow(list, row);
        const QString line = list->Line(row);
        QCOMPARE(line.size(), 255);
        // 255 different characters for 255 codes mean that no two codes look alike, without which
        // the text could not be turned back into bytes.
        QSet<QChar> distinct(line.begin(), line.end());
        QCOMPARE(distinct.size(), 255);
        for (QChar ch : line) {
            QVERIFY2(ch == u' ' || (ch.isPrint() && !ch.isSpace()),
                     qPrintable(u"U+%1"_s.arg(int(ch.unicode()), 4, 16, QChar(u'0'))));
        }
        QCOMPARE(s.label(u"lblStrShow"_s), u"\n"_s + line);
        // mid(1) drops the line feed that the label puts in front.
        QCOMPARE(orvex::BytesOfDisplay(s.label(u"lblStrShow"_s).mid(1)), EveryCode());

        Session::DoubleClickRow(list, row);
        // toPlainText would turn no-break spaces into plain ones and hide a lost code; toRawText
        // does not. The single block checked next shows that none of the characters breaks the
        // text into paragraphs.
        QCOMPARE(s.text1()->document()->toRawText(), line);
        QCOMPARE(s.text1()->document()->blockCount(), 1);
        QCOMPARE(s.text1()->Bytes(), EveryCode());
        s.Apply();
        QCOMPARE(s.files().Image(id), before);
        // Apply takes a snapshot even when the bytes come out the same. Snapshots count from 0, so
        // the depth from before the Apply is the index of the new one.
        QCOMPARE(s.depth(), depth + 1);
        QCOMPARE(s.w->EditorState().undo.FileIdAt(std::uint16_t(depth)), id);
    }
    QVERIFY(s.Act(u"mnuUndo"_s)->isEnabled());
}

void StringTabTest::enterTypingAndPasting() {
    TempInstall inst(Strings(1, "first\0second\0"_ba, "x\0"_ba));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    // Opens line 2, types into an emptied Text1, applies; gives the string written.
    int blocks = 0;
    // The line is opened anew on each call, because Apply closes the frame and drops the
    // selection. The block count is read before Apply, while the typed text is surely still there,
    // and value(1) gives an empty string instead of failing if the second string is missing.
    const auto edit = [&](const std::function<void()>& typing) -> QByteArray {
        Session::DoubleClickRow(s.lst1(), 1);
        s.text1()->setFocus();
        s.text1()->selectAll();
        QTest::keyClick(s.text1(), Qt::Key_Delete);
        typing();
        blocks = s.text1()->document()->blockCount();
        s.Apply();
        return Split(s.files().EnglishImage).value(1);
    };

    // Enter writes one byte 0x0A, shown as its stand-in: the text keeps one line.
    QCOMPARE(edit([&] {
                 QTest::keyClicks(s.text1(), u"A"_s);
                 QTest::keyClick(s.text1(), Qt::Key_Return);
                 QTest::keyClick(s.text1(), Qt::Key_Enter, Qt::ShiftModifier);
                 QTest::keyClicks(s.text1(), u"B"_s);
             }),
             "A\n\nB"_ba);
    QCOMPARE(blocks, 1);
    // Typed characters of the set give their codes, one without a code is
    // kept out, Backspace still deletes.
    QCOMPARE(edit([&] {
                 // Each character goes in as the text of a key event without a known key, which
                 // also works for those no key code stands for. U+00E9, U+20AC, U+00A0 and U+00AD
                 // become E9, 80, A0 and AD, z stays, U+4E00 is refused, and Backspace takes the
                 // q.
                 for (QChar ch : u"\u00E9\u20AC\u00A0\u00ADz\u4E00q"_s) {
                     QTest::sendKeyEvent(QTest::Click, s.text1(), Qt::Key_unknown, QString(ch),
                                         Qt::NoModifier);
                 }
                 QTest::keyClick(s.text1(), Qt::Key_Backspace);
             }),
             "\xE9\x80\xA0\xAD"
             "z"_ba);
    // Pasted raw control characters give their own bytes: a line feed stays
    // the one byte 0x0A, a carriage return and line feed stay two.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"a\nb\r\nc\td\u00A0\u2029\u4E00\u240Ae"_s);
    // The clipboard is read back first, so a platform that drops or alters the text skips the rest
    // instead of failing. In the result, U+2029, U+4E00 and U+240A together leave a single 0x0A
    // before the e.
    if (clipboard->text() != u"a\nb\r\nc\td\u00A0\u2029\u4E00\u240Ae"_s) {
        QSKIP("this platform keeps no clipboard");
    }
    QCOMPARE(edit([&] { s.text1()->paste(); }), "a\nb\r\nc\td\xA0\ne"_ba);
    QCOMPARE(blocks, 1);
}

void StringTabTest::noSelectedLineOpensNothing() {
    Session s;
    // The handlers are called directly because a real double click would select a line first. Here
    // no file is loaded; the same calls follow below with filled lists and no selection.
    s.tab()->lstEng1_DblClick();
    s.tab()->lstEng2_DblClick();
    s.Apply();
    QVERIFY(!s.tab()->EditOpen());
    TempInstall inst(Strings(4, "A\0B\0"_ba, "C\0"_ba));
    QVERIFY(inst.Ok());
    QVERIFY(s.Open(inst));
    s.tab()->lstEng1_DblClick();
    s.tab()->lstEng2_DblClick();
    QVERIFY(s.frmStr()->isHidden());
    QVERIFY(!s.tab()->EditOpen());
    // With no edit open, Apply must leave the image alone and take no snapshot.
    s.Apply();
    QCOMPARE(s.files().EnglishImage, "A\0B\0"_ba);
    QCOMPARE(s.depth(), 0);
    QVERIFY(s.dlg.Of(Asked::Kind::Input).empty() && s.dlg.Of(Asked::Kind::Message).empty());
}

void StringTabTest::otherListWhileEditOpen() {
    TempInstall inst(Strings(1, "A\0B\0"_ba, "C\0D\0"_ba));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    Session::DoubleClickRow(s.lst1(), 0);
    s.Type(u"typed for the first"_s);
    // Opening a line of the second list takes the frame over from the first. The text typed for
    // the first is dropped without being written, and Apply then goes to the second file.
    Session::DoubleClickRow(s.lst2(), 1);
    QCOMPARE(s.text1()->toPlainText(), u"D"_s);
    QVERIFY(!s.tab()->EditingEnglish());
    s.Type(u"E"_s);
    s.Apply();
    QCOMPARE(s.files().EnglishImage, "A\0B\0"_ba);
    QCOMPARE(s.files().English2Image, "C\0E\0"_ba);
    QCOMPARE(s.w->EditorState().undo.FileIdAt(0), FileId::English2);
}

void StringTabTest::editOpenWhileImageIsReplaced_data() {
    // staysOpen is false where the event replaces or drops the image being edited, and true where
    // Undo changes another file.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("Undo of its file") << u"undo english"_s << false;
    QTest::newRow("Undo of the other file") << u"undo english2"_s << true;
    QTest::newRow("Undo of the executable") << u"undo exe"_s << true;
    QTest::newRow("a second Load") << u"load"_s << false;
    QTest::newRow("Close") << u"close"_s << false;
}

void StringTabTest::editOpenWhileImageIsReplaced() {
    QFETCH(QString, event);
    QFETCH(bool, staysOpen);
    TempInstall inst(Strings(1, "A\0B\0C\0"_ba, "x\0y\0"_ba));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    // An earlier edit to be undone, then an edit of line 3 left open.
    if (event == u"undo english"_s) {
        // The earlier edit changes the file's length, so pieces kept from the longer image would
        // not fit the one Undo brings back.
        Session::DoubleClickRow(s.lst1(), 0);
        s.Type(u"longer A"_s);
        s.Apply();
    } else if (event == u"undo english2"_s) {
        Session::DoubleClickRow(s.lst2(), 0);
        s.Type(u"X"_s);
        s.Apply();
    } else if (event == u"undo exe"_s) {
        // The answer is queued before the double click, since the question is asked while that
        // click is handled.
        s.dlg.AnswerInput(u"Jo"_s);
        s.w->tabFac->setCurrentIndex(2);
        Session::DoubleClickRow(s.Find<GameTextList>(u"lstFirst"_s), 0);
        s.w->tabFac->setCurrentWidget(s.tab());
    }
    Session::DoubleClickRow(s.lst1(), 2);
    s.Type(u"new C"_s);

    if (event == u"load"_s) {
        QVERIFY(s.LoadAndClose(inst.ExePath()));
    } else if (event == u"close"_s) {
        s.Act(u"mnuClose"_s)->trigger();
    } else {
        s.Act(u"mnuUndo"_s)->trigger();
    }
    // Taken after the event, so that Apply is measured against the image now in place and not the
    // one the edit was opened on.
    const QByteArray english = s.files().EnglishImage;
    const int depth = s.depth();

    QCOMPARE(s.tab()->EditOpen(), staysOpen);
    QCOMPARE(s.frmStr()->isHidden(), !staysOpen);
    s.Apply();
    if (staysOpen) {
        // String 2 is replaced in the current image: after Undo of the second file, "A\0B\0C\0"
        // becomes "A\0B\0new C\0".
        QCOMPARE(s.files().EnglishImage, Replaced(english, 2, "new C"));
        QCOMPARE(s.depth(), depth + 1);
    } else {
        // Nothing is rebuilt from the pieces of the image that was replaced.
        QCOMPARE(s.files().EnglishImage, english);
        QCOMPARE(s.depth(), depth);
    }
    if (event == u"close"_s) {
        QCOMPARE(s.lst1()->Count(), 0);
        QCOMPARE(s.lst2()->Count(), 0);
        QCOMPARE(s.label(u"lblStrShow"_s), QString());
        // Close leaves Text1 and the index labels as they were.
        QCOMPARE(s.text1()->toPlainText(), u"new C"_s);
        QCOMPARE(s.label(u"lblEng1"_s), u"3"_s);
    } else {
        QCOMPARE(Session::Lines(s.lst1()), Session::Shown(s.files().EnglishImage));
    }
}

void StringTabTest::cancelTouchesNothing() {
    TempInstall inst(Strings(1, "A\0B\0"_ba, "C\0"_ba));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    Session::DoubleClickRow(s.lst1(), 1);
    s.Type(u"never applied"_s);
    s.Find<QPushButton>(u"cmdCancelStr"_s)->click();
    QVERIFY(s.frmStr()->isHidden());
    // Cancel empties Text1, whereas Apply leaves the typed text there.
    QCOMPARE(s.text1()->toPlainText(), QString());
    QCOMPARE(s.files().EnglishImage, "A\0B\0"_ba);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    QCOMPARE(s.lst1()->Count(), 2);
    // Apply after Cancel finds no open edit, so nothing is pushed for Undo.
    s.Apply();
    QCOMPARE(s.depth(), 0);
}

// Every line is listed, the index labels show true line numbers, and an edit
// of line 50,000 replaces that string.
void StringTabTest::moreThanSixteenBitsOfLines() {
    // Both counts are above 32767, the largest signed 16-bit number, and the unlisted "end" must
    // survive the edit of the last string.
    const QByteArray english = orvex::synth::MakeStringFile(50000, 4) + "end";
    const QByteArray english2 = orvex::synth::MakeStringFile(40000, 5);
    TempInstall inst(Strings(1, english, english2));
    QVERIFY(inst.Ok());
    Session s;
    QVERIFY(s.Open(inst));
    QCOMPARE(s.lst1()->Count(), 50000);
    QCOMPARE(s.lst2()->Count(), 40000);
    const QList<QByteArray> strings = Split(english);
    for (int row : {0, 32766, 32767, 49999}) {
        QCOMPARE(s.lst1()->Line(row), orvex::DisplayOfBytes(strings[row]));
    }
    Session::ClickRow(s.lst1(), 32767);
    QCOMPARE(s.label(u"lblEng1"_s), u"32768"_s);
    QTest::keyClick(s.lst1(), Qt::Key_End);
    QCOMPARE(s.label(u"lblEng1"_s), u"50000"_s);
    QLabel* number = s.Find<QLabel>(u"lblEng1"_s);
    // The five digits must also fit the label's width, or the number would be right but cut off on
    // the screen.
    QVERIFY(number->fontMetrics().horizontalAdvance(number->text()) <= number->width());
    QCOMPARE(s.label(u"lblStrShow"_s), u"\n"_s + orvex::DisplayOfBytes(strings[49999]));

    Session::DoubleClickRow(s.lst1(), 49999);
    s.Type(u"line fifty thousand"_s);
    s.Apply();
    // The comparison covers the whole file, so a wrong start offset anywhere near the end would
    // show, as would a lost tail.
    QCOMPARE(s.files().EnglishImage, Replaced(english, 49999, "line fifty thousand"));
    QCOMPARE(s.lst1()->Count(), 50000);
    QCOMPARE(s.lst1()->Line(49999), u"line fifty thousand"_s);
    QCOMPARE(s.files().English2Image, english2);
}

ORVEX_QTEST_MAIN(StringTabTest)
#include "StringTabTest.moc"
