// The "Item Editor" tab of the real main window, driven by objectName with
// scripted answers over synthetic installations of every release: the name
// list and index line, what a double click shows, the name prompt, which
// byte each value button and option writes, undo, Close and a second load.
#include "editor/records/ItemTab.h"
#include "editor/files/TextHelpers.h"
#include "editor/shell/frmMain.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using orvex::test::Asked;
using orvex::test::DiffList;
using orvex::test::Release;
using orvex::test::TempInstall;

namespace {

// The prompts below are built from this string and kFields holds pointers to them. Objects at
// namespace scope in one file are initialised in the order they are written, so this order has to
// stay.
const QString kFirstLine = u"Enter the amount you would like to have."_s;
const QString kPrompt255 = kFirstLine + u"\n(Remember, the number cannot exceed 255)."_s;
const QString kPrompt100 = kFirstLine + u"\n(Remember, the number cannot exceed 100)."_s;
const QString kPromptAmmo =
    kFirstLine + u"\n(Remember, the number cannot exceed 79).\nThis corresponds with the index "
                 u"number displayed below the list. An index of 255 means no ammo.\nI suggest "
                 u"only changing this for a weapon and only using actual ammo indexes."_s;
const QString kNamePrompt =
    u"What would you like the new name to be?\n(remember it cannot exceed 20 characters)"_s;

// One value button and what it edits. The prompt is a pointer, so rows can share a text; it must
// point at something with static lifetime, as the constants above do.
struct Field {
    QString button;
    QString label;
    int offset; // within the 54-byte record
    // The largest answer the prompt takes: limit itself is written, limit + 1 is asked again. It
    // bounds answers only, not what the record may already hold.
    int limit;
    const QString* prompt;
    QString tooltip;
};
// Position matters here: valueButtonWritesOneByte_data passes a row's index as test data, and its
// extra row names index 12 for cmdWeight. A row inserted before the last one means changing that
// number too. An empty tooltip means that the button is expected to have none.
const Field kFields[] = {
    {u"cmdDamage"_s, u"Damage:"_s, 22, 255, &kPrompt255,
     u"Click to change the damage this item deals."_s},
    {u"cmdAmmo1"_s, u"Ammo Type 1:"_s, 26, 79, &kPromptAmmo,
     u"Change Ammo Type 1. Use index number of Ammo item."_s},
    {u"cmdAmmo2"_s, u"Ammo Type 2:"_s, 27, 79, &kPromptAmmo,
     u"Change Ammo Type 2. Use index number of Ammo item."_s},
    {u"cmdAmmo3"_s, u"Ammo Type 3:"_s, 28, 79, &kPromptAmmo,
     u"Change Ammo Type 3. Use index number of Ammo item."_s},
    {u"cmdAutoA"_s, u"Autoshot Accuracy:"_s, 32, 255, &kPrompt255, {}},
    {u"cmdSnapA"_s, u"Snap Shot Accuracy:"_s, 33, 255, &kPrompt255, {}},
    {u"cmdAimA"_s, u"Aimed Shot Accuracy:"_s, 34, 255, &kPrompt255, {}},
    {u"cmdAutoT"_s, u"Autoshot TU%:"_s, 35, 100, &kPrompt100, {}},
    {u"cmdSnapT"_s, u"Snap Shot TU%:"_s, 36, 100, &kPrompt100, {}},
    {u"cmdAimT"_s, u"Aimed Shot TU%:"_s, 37, 100, &kPrompt100, {}},
    {u"cmdAmount"_s, u"Ammo Amount/ Melee Damage:"_s, 38, 100, &kPrompt100, {}},
    {u"cmdMelT"_s, u"Melee  TU%:"_s, 41, 100, &kPrompt100, {}},
    {u"cmdWeight"_s, u"Weight:"_s, 43, 100, &kPrompt100, {}},
};

// One radio button. Options in the same frame share an offset, and value is both the byte that
// selects the option and the byte a click on it writes.
struct Option {
    QString name;
    QString caption;
    QString frame;
    int offset;
    int value;
};
// Values are distinct within a frame, so at most one option of a group matches a byte.
// closeAndLoadAgain relies on rows 0 and 1 being two damage types with the values 0 and 1.
const Option kOptions[] = {
    {u"optAP"_s, u"AP"_s, u"Frame2"_s, 31, 0},
    {u"optIN"_s, u"Incendiary"_s, u"Frame2"_s, 31, 1},
    {u"optHE"_s, u"HE"_s, u"Frame2"_s, 31, 2},
    {u"optLaser"_s, u"Laser"_s, u"Frame2"_s, 31, 3},
    {u"optPlasma"_s, u"Plasma"_s, u"Frame2"_s, 31, 4},
    {u"optStun"_s, u"Stun"_s, u"Frame2"_s, 31, 5},
    {u"optNone"_s, u"None"_s, u"Frame2"_s, 31, 255},
    {u"optNoG"_s, u"Not a Grenade"_s, u"frmGren"_s, 44, 0},
    {u"optGren"_s, u"Grenade"_s, u"frmGren"_s, 44, 1},
    {u"optProx"_s, u"Proximity Mine"_s, u"frmGren"_s, 44, 2},
    {u"optSmoke"_s, u"Smoke Grenade"_s, u"frmGren"_s, 44, 3},
    {u"optNoClip"_s, u"Not a Clip"_s, u"frmClip"_s, 49, 0},
    {u"optClip"_s, u"Clip"_s, u"frmClip"_s, 49, 1},
};
const QStringList kFrames{u"Frame2"_s, u"frmGren"_s, u"frmClip"_s};

// The helpers are const although they edit the image, because they reach it through the window. On
// a failure QCOMPARE and QVERIFY return from the Check helper they stand in; unless Qt Test is set
// to throw, the calling test then goes on to its next line, and is still counted as failed.
struct Session : orvex::test::WindowSession<> {
    QPushButton* button(const QString& name) const { return Find<QPushButton>(name); }
    QRadioButton* option(const QString& name) const { return Find<QRadioButton>(name); }
    QListWidget* list() const { return Find<QListWidget>(u"lstItem"_s); }
    QLabel* index() const { return Find<QLabel>(u"lblIndex"_s); }
    orvex::ItemTab* tab() const { return w->Tab<orvex::ItemTab>(); }
    // This is the live image and not a copy. Tests that compare before and after take a QByteArray
    // by value, which stays as it was because a later write detaches the shared data.
    QByteArray& ob() const { return w->EditorState().files.ObDataImage; }
    int depth() const { return w->EditorState().undo.Depth(); }
    std::size_t recordOffset() const { return w->EditorState().ItemRecordOffset; }

    void Load(const TempInstall& inst) {
        LoadAndClose(inst.ExePath());
        // The tab is brought to the front and the window shown because the mouse helpers aim at
        // positions inside the list's viewport.
        w->tabFac->setCurrentWidget(tab());
        w->show();
    }

    // A double click on a line, as a user makes it: its first click selects it.
    void DoubleClick(int line) const {
        QListWidget* l = list();
        // visualItemRect answers in viewport coordinates, so a line far down, such as 79, has to
        // be scrolled into view first or the click would land outside the visible area.
        l->scrollToItem(l->item(line));
        const QPoint at = l->visualItemRect(l->item(line)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }

    // Records are 54 bytes long and follow each other from the start of the image. At(17, 0) is
    // 918, and At(17, 20) is 938, the first byte after that record's name.
    static qsizetype At(int record, int offset) { return 54 * record + offset; }
    // The cast to quint8 keeps a stored 0xFF at 255; through a signed char it would read as -1 and
    // match neither a caption nor the value of optNone.
    int Byte(int record, int offset) const { return quint8(ob().at(At(record, offset))); }
    // Writes straight into the image, so no snapshot is taken and no control changes. Poke before
    // the double click if the tab is to show the value.
    void Poke(int record, int offset, int value) const {
        ob()[At(record, offset)] = static_cast<char>(value);
    }
    // The array must hold exactly 20 bytes. A shorter or longer one would change the length of the
    // image and shift the bytes after it.
    void PokeName(int record, const QByteArray& twenty) const {
        ob().replace(At(record, 0), 20, twenty);
    }

    // Works the name out from the bytes in the image and not from the list, so comparing Lines()
    // with Names() checks the widget against the data.
    QString Name(int record) const { return orvex::DisplayOfBytes(ob().mid(At(record, 0), 20)); }
    QStringList Lines() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) {
            out << list()->item(i)->text();
        }
        return out;
    }
    // The list has one line for each of the 80 records, 0 to 79, which take up the first 4320
    // bytes of the image.
    QStringList Names() const {
        QStringList out;
        for (int n = 0; n < 80; ++n) {
            out << Name(n);
        }
        return out;
    }

    // The captions against the record; the options as the record selects them.
    void CheckShows(int record) const {
        // A button reads a single '&' as the mark of an access key, so the tab has to double it: a
        // record named A&B is expected as the caption A&&B.
        QCOMPARE(button(u"cmdName"_s)->text(), Name(record).replace(u"&"_s, u"&&"_s));
        for (const Field& f : kFields) {
            QCOMPARE(button(f.button)->text(), QString::number(Byte(record, f.offset)));
        }
        // For a byte that no option has, this expects the whole group unchecked. That holds only
        // if nothing was selected earlier, since such a byte leaves the group's previous choice
        // standing; bytesOutsideGroupsLeaveThemAlone therefore checks the options itself.
        for (const Option& o : kOptions) {
            QCOMPARE(option(o.name)->isChecked(), Byte(record, o.offset) == o.value);
        }
    }
    // DisableAll's state: no button, frame or option usable or showing anything.
    void CheckNothingShown() const {
        for (const QString& name : Controls()) {
            QVERIFY2(!button(name)->isEnabled(), qPrintable(name));
            QCOMPARE(button(name)->text(), QString());
        }
        // A disabled group box disables its children too, so the options need no enabled check of
        // their own.
        for (const QString& frame : kFrames) {
            QVERIFY(!Find<QGroupBox>(frame)->isEnabled());
        }
        for (const Option& o : kOptions) {
            QVERIFY2(!option(o.name)->isChecked(), qPrintable(o.name));
        }
    }
    void CheckNoQuestions() const {
        QVERIFY(dlg.Of(Asked::Kind::Input).empty() && dlg.Of(Asked::Kind::Message).empty());
    }
    // The order is fixed, cmdName and then kFields from the top; closeAndLoadAgain pairs saved
    // captions with these names by index.
    QStringList Controls() const {
        QStringList out{u"cmdName"_s};
        for (const Field& f : kFields) {
            out << f.button;
        }
        return out;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for its namesake. Each test makes its own TempInstall and Session, so nothing carries over
// from one to the next.
class ItemTabTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyDoubleClick();
    void clickShowsIndex();
    void doubleClickShowsRecord_data();
    void doubleClickShowsRecord();
    void doubleClickWithNoLineDoesNothing();
    void valueButtonWritesOneByte_data();
    void valueButtonWritesOneByte();
    void defaultsBeyondTheLimitAreRefused();
    void optionClicks();
    void bytesOutsideGroupsLeaveThemAlone();
    void nameEdits_data();
    void nameEdits();
    void ampersandShownLiterally();
    void closeAndLoadAgain();
};

void ItemTabTest::beforeAnyDoubleClick() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    QVERIFY(s.list()->isEnabled());
    QCOMPARE(s.Lines(), s.Names());
    // A row of -1 means that no line is current: filling the list must not select one.
    QCOMPARE(s.list()->currentRow(), -1);
    QCOMPARE(s.list()->toolTip(), u"Click on item to view index number, double click to edit."_s);
    QCOMPARE(s.index()->text(), QString());
    s.CheckNothingShown();
    for (const Option& o : kOptions) {
        QCOMPARE(s.option(o.name)->text(), o.caption);
        QCOMPARE(s.option(o.name)->parentWidget()->objectName(), o.frame);
    }
    QCOMPARE(s.Find<QGroupBox>(u"Frame2"_s)->title(), u"Damage Type"_s);
    QCOMPARE(s.Find<QGroupBox>(u"frmGren"_s)->title(), u"Grenade?"_s);
    QCOMPARE(s.Find<QGroupBox>(u"frmClip"_s)->title(), u"Is it a clip?"_s);
    QCOMPARE(s.button(u"cmdName"_s)->toolTip(), u"Click to change the name."_s);
    for (const Field& f : kFields) {
        QCOMPARE(s.button(f.button)->toolTip(), f.tooltip);
    }

    // Each label stands at the left of its button, on its row.
    const auto labelOf = [&](QWidget* button) -> QLabel* {
        for (QLabel* l : s.tab()->findChildren<QLabel*>()) {
            // A label belongs to a button if it ends to the left of it, their centres are less
            // than 4 pixels apart in height and the gap is under 40 pixels. The gap limit keeps a
            // label of the left column from being taken for one of the right column on the same
            // row.
            if (l->geometry().right() < button->x() &&
                qAbs(l->geometry().center().y() - button->geometry().center().y()) < 4 &&
                button->x() - l->geometry().right() < 40) {
                return l;
            }
        }
        return nullptr;
    };
    QLabel* name = labelOf(s.button(u"cmdName"_s));
    QVERIFY(name);
    QCOMPARE(name->text(), u"Name:"_s);
    for (const Field& f : kFields) {
        QLabel* l = labelOf(s.button(f.button));
        QVERIFY2(l, qPrintable(f.button));
        QCOMPARE(l->text(), f.label);
    }
    // These two labels belong to no button, so they are looked for by their text anywhere on the
    // tab.
    QStringList texts;
    for (QLabel* l : s.tab()->findChildren<QLabel*>()) {
        texts << l->text();
    }
    QVERIFY(texts.contains(u"Double click on item to edit it."_s));
    QVERIFY(texts.contains(u"Index:"_s));

    // The arrangement: the list, two columns of buttons, the frames at the right.
    const QRect list = s.list()->geometry();
    const QRect name1 = s.button(u"cmdName"_s)->geometry();
    QVERIFY(name1.width() > 3 * s.button(u"cmdDamage"_s)->width());
    QVERIFY(list.right() < name->x());
    const QStringList first{u"cmdDamage"_s, u"cmdAmmo1"_s,  u"cmdAmmo2"_s,
                            u"cmdAmmo3"_s,  u"cmdAmount"_s, u"cmdWeight"_s};
    const QStringList second{u"cmdAutoA"_s, u"cmdSnapA"_s, u"cmdAimA"_s, u"cmdAutoT"_s,
                             u"cmdSnapT"_s, u"cmdAimT"_s,  u"cmdMelT"_s};
    // The first column starts from the name button's own row, so its first button must lie below
    // the name. Each later one must lie below the one before.
    int y = name1.y();
    for (const QString& b : first) {
        QCOMPARE(s.button(b)->x(), name1.x());
        QVERIFY(s.button(b)->y() > y);
        y = s.button(b)->y();
    }
    // The second column is measured from the top again, as its rows need not follow on from those
    // of the first.
    y = 0;
    for (const QString& b : second) {
        // The result can be used without a null check because the loop over kFields above has
        // already ended the test if any button had no label.
        QVERIFY(labelOf(s.button(b))->x() > s.button(u"cmdDamage"_s)->geometry().right());
        QVERIFY(s.button(b)->y() > y);
        y = s.button(b)->y();
    }
    const QRect damage = s.Find<QGroupBox>(u"Frame2"_s)->geometry();
    const QRect clip = s.Find<QGroupBox>(u"frmClip"_s)->geometry();
    const QRect grenade = s.Find<QGroupBox>(u"frmGren"_s)->geometry();
    QVERIFY(damage.x() > s.button(u"cmdAutoA"_s)->geometry().right());
    // The comparisons are strict, so the frames may neither overlap nor touch: damage type on top,
    // then clip, then grenade.
    QVERIFY(damage.bottom() < clip.top() && clip.bottom() < grenade.top());
    QVERIFY(grenade.bottom() < s.tab()->height());
    // pos() is relative to the parent, here the group box, so these positions can be compared only
    // between options of the same frame.
    const auto pos = [&](const char* name) { return s.option(QLatin1String(name))->pos(); };
    for (const char* o : {"optIN", "optHE", "optLaser"}) {
        QCOMPARE(pos(o).x(), pos("optAP").x());
    }
    for (const char* o : {"optStun", "optNone"}) {
        QCOMPARE(pos(o).x(), pos("optPlasma").x());
    }
    QVERIFY(pos("optPlasma").x() > pos("optAP").x());
    QCOMPARE(pos("optProx").y(), pos("optNoG").y());
    QCOMPARE(pos("optSmoke").y(), pos("optGren").y());
    QVERIFY(pos("optGren").y() > pos("optNoG").y() && pos("optProx").x() > pos("optNoG").x());
    QCOMPARE(pos("optClip").y(), pos("optNoClip").y());
    QVERIFY(pos("optClip").x() < pos("optNoClip").x());

    // Buttons with no record shown ask nothing and write nothing.
    const QByteArray before = s.ob();
    // CheckNothingShown found these buttons disabled, and click() on a disabled button does
    // nothing.
    s.button(u"cmdDamage"_s)->click();
    s.button(u"cmdName"_s)->click();
    s.CheckNoQuestions();
    QCOMPARE(s.ob(), before);
}

// The index line has to follow the current row however it changes, so the test moves it by mouse,
// by key and by code.
void ItemTabTest::clickShowsIndex() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    QListWidget* l = s.list();
    const QPoint at = l->visualItemRect(l->item(7)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(s.index()->text(), u"7"_s);
    QTest::keyClick(l, Qt::Key_Down);
    QCOMPARE(s.index()->text(), u"8"_s);
    l->setCurrentRow(0);
    QCOMPARE(s.index()->text(), u"0"_s);
    l->setCurrentRow(79);
    QCOMPARE(s.index()->text(), u"79"_s);
    // A click shows nothing else and switches nothing on.
    QVERIFY(!s.button(u"cmdName"_s)->isEnabled());
    QCOMPARE(s.button(u"cmdDamage"_s)->text(), QString());
    // Only a double click picks the record to edit. The offset is still 0 although row 79 is
    // current, where a double click would have made it 4266.
    QCOMPARE(s.recordOffset(), std::size_t(0));
    s.CheckNoQuestions();
}

void ItemTabTest::doubleClickShowsRecord_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("record");
    for (int release : {1, 2, 4}) {
        // The first, a middle and the last record, at offsets 0, 2214 and 4266, so that a wrong
        // stride or a missed end shows up.
        for (int record : {0, 41, 79}) {
            QTest::addRow("release %d, record %d", release, record) << release << record;
        }
    }
}

// Showing a record must not count as editing it. Setting the options from the bytes must not act
// like a click, so the image, the undo depth and the Save action all have to stay as they were.
void ItemTabTest::doubleClickShowsRecord() {
    QFETCH(int, release);
    QFETCH(int, record);
    TempInstall inst(Release(release, 3));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    const QByteArray before = s.ob();

    s.DoubleClick(record);

    QCOMPARE(s.recordOffset(), std::size_t(54 * record));
    QCOMPARE(s.index()->text(), QString::number(record));
    for (const QString& name : s.Controls()) {
        QVERIFY2(s.button(name)->isEnabled(), qPrintable(name));
    }
    for (const QString& frame : kFrames) {
        QVERIFY(s.Find<QGroupBox>(frame)->isEnabled());
    }
    s.CheckShows(record);
    QCOMPARE(s.ob(), before);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    s.CheckNoQuestions();
}

void ItemTabTest::doubleClickWithNoLineDoesNothing() {
    Session s;
    // Before any load the list is empty and nothing is selected.
    s.tab()->lstItem_DblClick();
    QVERIFY(!s.button(u"cmdName"_s)->isEnabled());
    QCOMPARE(s.recordOffset(), std::size_t(0));

    TempInstall inst(Release(4));
    QVERIFY(inst.Ok());
    s.Load(inst);
    s.DoubleClick(9);
    // Emptying the list takes away the current line but not the record being edited, so the offset
    // stays at 54 * 9 = 486 and the handler must leave it there.
    s.tab()->ClearItemList();
    s.tab()->lstItem_DblClick();
    QCOMPARE(s.recordOffset(), std::size_t(54 * 9));
    s.CheckNoQuestions();
    QCOMPARE(s.depth(), 0);
}

void ItemTabTest::valueButtonWritesOneByte_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("record");
    // Every field gets one row, with the releases taken in turn and the records spread over the
    // list. For i = 7 this gives release 2 and record 91 % 80 = 11.
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        const int release = i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 4;
        const int record = (i * 13) % 80;
        QTest::addRow("%s, record %d", qPrintable(kFields[i].button), record)
            << release << i << record;
    }
    // Tests the far end of the list: the byte written is 54 * 79 + 43 = 4309.
    QTest::newRow("cmdWeight, last record") << 4 << 12 << 79;
}

// Above the limit asks again; the limit is written into exactly one byte
// after one snapshot; the list is untouched. Undo rebuilds the list.
void ItemTabTest::valueButtonWritesOneByte() {
    QFETCH(int, release);
    QFETCH(int, field);
    QFETCH(int, record);
    const Field& f = kFields[field];
    TempInstall inst(Release(release, 6));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    s.DoubleClick(record);
    const int shown = s.Byte(record, f.offset);
    const QByteArray before = s.ob();
    const QByteArray exe = s.w->EditorState().files.ExeImage;
    // The answer has to differ from the stored byte or there would be no difference to find. With
    // a limit of 255 and 255 stored it is 254; otherwise it is the limit itself.
    const int answer = shown == f.limit ? f.limit - 1 : f.limit;

    // Answers are used in the order queued. For a limit of 100 the first is 101, which is refused
    // and brings the same prompt again, and the second is taken.
    s.dlg.AnswerInput(QString::number(f.limit + 1));
    s.dlg.AnswerInput(QString::number(answer));
    s.button(f.button)->click();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), 2);
    for (const Asked& a : asked) {
        QCOMPARE(a.text, *f.prompt);
        QCOMPARE(a.title, u"Change Amount"_s);
        // Both prompts offer the stored value, so the refused answer must not become the next
        // default.
        QCOMPARE(a.defaultText, QString::number(shown));
    }
    QCOMPARE(DiffList(before, s.ob()), QList<qsizetype>{s.At(record, f.offset)});
    // The edit belongs to the record image alone; the executable's image, loaded beside it, must
    // not change.
    QCOMPARE(s.w->EditorState().files.ExeImage, exe);
    QCOMPARE(s.button(f.button)->text(), QString::number(answer));
    s.CheckShows(record);
    QCOMPARE(s.depth(), 1);
    QCOMPARE(s.w->EditorState().undo.FileIdAt(0), orvex::FileId::ObData);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    QCOMPARE(s.list()->currentRow(), record);

    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.ob(), before);
    s.CheckShows(record);
    QCOMPARE(s.Lines(), s.Names());
    // Rebuilding the list drops the selection, but the index line and the record offset outlive
    // it, so the buttons go on editing the same record.
    QCOMPARE(s.list()->currentRow(), -1);
    QCOMPARE(s.index()->text(), QString::number(record));
    QCOMPARE(s.recordOffset(), std::size_t(54 * record));
    QCOMPARE(s.depth(), 0);
}

// A stored byte above the field's limit is shown; accepting it as the
// default is refused, and only Cancel keeps it.
void ItemTabTest::defaultsBeyondTheLimitAreRefused() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    const int record = 30;
    // All three are above their fields' limits: 255 and 80 against 79 for the ammo types, and 150
    // against 100 for the TU value. They are set before the double click so that the tab shows
    // them.
    s.Poke(record, 26, 255);
    s.Poke(record, 28, 80);
    s.Poke(record, 36, 150);
    s.DoubleClick(record);
    QCOMPARE(s.button(u"cmdAmmo1"_s)->text(), u"255"_s);
    QCOMPARE(s.button(u"cmdAmmo3"_s)->text(), u"80"_s);
    QCOMPARE(s.button(u"cmdSnapT"_s)->text(), u"150"_s);
    const QByteArray before = s.ob();
    const struct {
        const char* button;
        const char* shown;
    } rows[] = {{"cmdAmmo1", "255"}, {"cmdAmmo3", "80"}, {"cmdSnapT", "150"}};
    for (const auto& r : rows) {
        // Clearing the log makes the count of two below belong to this button alone.
        s.dlg.asked.clear();
        s.dlg.AnswerInput(QLatin1String(r.shown));  // the default, accepted
        s.button(QLatin1String(r.button))->click(); // then Cancel
        const auto asked = s.dlg.Of(Asked::Kind::Input);
        QCOMPARE(int(asked.size()), 2);
        QCOMPARE(asked[1].defaultText, QLatin1String(r.shown));
    }
    QCOMPARE(s.ob(), before);
    QCOMPARE(s.depth(), 0);
    // 79 is the limit itself and is taken at once, which shows that the refusals came from the
    // value and not from the button.
    s.dlg.AnswerInput(u"79"_s);
    s.button(u"cmdAmmo1"_s)->click();
    QCOMPARE(s.Byte(record, 26), 79);
}

// Each option writes its value with one snapshot when the byte differs and
// nothing when it matches; it redraws nothing.
void ItemTabTest::optionClicks() {
    TempInstall inst(Release(4));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    const int record = 12;
    s.DoubleClick(record);
    const QString damage = s.button(u"cmdDamage"_s)->text();
    // Flipping the lowest bit makes the byte differ from its caption whatever it was. If an option
    // click redrew the record, the damage caption would change and the comparison after the loop
    // would fail.
    s.Poke(record, 22, s.Byte(record, 22) ^ 1); // a caption only a redraw would show
    int depth = 0;
    for (const Option& o : kOptions) {
        const QByteArray before = s.ob();
        // A group's stored byte may already equal the option's value when its turn comes. Later
        // options of the group differ from the one just clicked.
        const bool differs = s.Byte(record, o.offset) != o.value;
        s.option(o.name)->click();
        QVERIFY(s.option(o.name)->isChecked());
        QCOMPARE(s.Byte(record, o.offset), o.value);
        if (differs) {
            QCOMPARE(DiffList(before, s.ob()), QList<qsizetype>{s.At(record, o.offset)});
            // The undo list holds at most five snapshots. At least ten of the thirteen clicks
            // write, so the limit is reached; from then on the depth stays at 5 and the newest
            // snapshot stays at index 4 while older ones drop out.
            depth = std::min(5, depth + 1);
            QVERIFY(s.w->EditorState().undo.SnapshotAt(std::uint16_t(depth - 1)) == before);
        } else {
            QCOMPARE(s.ob(), before);
        }
        QCOMPARE(s.depth(), depth);
        // The byte now matches, so a second click on the same option must not add a snapshot.
        s.option(o.name)->click();
        QCOMPARE(s.depth(), depth);
    }
    QCOMPARE(s.button(u"cmdDamage"_s)->text(), damage);
    QCOMPARE(s.list()->currentRow(), record);
    s.CheckNoQuestions();
}

// DamageType 6 to 254, GrenadeKind 4 and up and a clip flag of 2 and up
// select nothing: each group goes on showing what it showed, and nothing is written.
void ItemTabTest::bytesOutsideGroupsLeaveThemAlone() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    const int first = 3;
    const int odd = 4;
    // The first record selects HE, Smoke Grenade and Clip, a known choice that the odd record must
    // leave standing.
    s.Poke(first, 31, 2);
    s.Poke(first, 44, 3);
    s.Poke(first, 49, 1);
    // The two rounds take low and high values outside each group. Damage stops at 254 because 255
    // is the value of optNone, while for the grenade and clip bytes 255 lies outside the group.
    for (const auto& [damage, grenade, clip] : {std::tuple{6, 4, 2}, std::tuple{254, 255, 255}}) {
        s.Poke(odd, 31, damage);
        s.Poke(odd, 44, grenade);
        s.Poke(odd, 49, clip);
        // Showing the first record again sets the groups back to the known choice before each
        // round.
        s.DoubleClick(first);
        const QByteArray before = s.ob();
        s.DoubleClick(odd);
        QVERIFY(s.option(u"optHE"_s)->isChecked());
        QVERIFY(s.option(u"optSmoke"_s)->isChecked());
        QVERIFY(s.option(u"optClip"_s)->isChecked());
        QCOMPARE(s.ob(), before);
        QCOMPARE(s.depth(), 0);
    }
    // After Close nothing is selected, and such a record selects nothing.
    s.Act(u"mnuClose"_s)->trigger();
    s.Load(inst);
    // Poke changed only the image in memory, so the odd record has to be set up again after the
    // load.
    s.Poke(odd, 31, 6);
    s.Poke(odd, 44, 4);
    s.Poke(odd, 49, 2);
    s.DoubleClick(odd);
    for (const Option& o : kOptions) {
        QVERIFY2(!s.option(o.name)->isChecked(), qPrintable(o.name));
    }
    QCOMPARE(s.depth(), 0);
}

void ItemTabTest::nameEdits_data() {
    QTest::addColumn<QByteArray>("current"); // the record's 20 name bytes
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("written"); // empty: nothing written
    const QByteArray twenty = "Heavy Plasma Cannon!";
    // The length is given because the literals hold 0x00 bytes, at which the constructor would
    // otherwise stop. XYZ stands after the first 0x00 and so is not part of the name shown.
    QTest::newRow("twenty characters, no 0x00")
        << QByteArray("Pistol\0\0\0\0XYZ\0\0\0\0\0\0\0", 20)
        << QStringList{QString::fromLatin1(twenty)} << 1 << twenty;
    // The refused answer is 21 characters long. The second prompt must offer Rifle again, and Gun
    // is then written with 17 zero bytes behind it.
    QTest::newRow("twenty-one asked again with the current name")
        << QByteArray("Rifle\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20)
        << QStringList{QString::fromLatin1(twenty) + u'X', u"Gun"_s} << 2
        << QByteArray("Gun\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    // An empty answer writes nothing, so the bytes behind the leading 0x00 are kept.
    QTest::newRow("first byte 0x00, the empty default accepted")
        << QByteArray("\0Hidden\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) << QStringList{QString()} << 1
        << QByteArray();
    // Taking the default is still a write: the name is padded to 20 bytes with zeros, which clears
    // XYZ and so changes three bytes although the name shown stays the same.
    QTest::newRow("the default taken rewrites the tail")
        << QByteArray("Pistol\0\0\0\0XYZ\0\0\0\0\0\0\0", 20) << QStringList{u"Pistol"_s} << 1
        << QByteArray("Pistol\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    // The first answer holds a character that cannot be stored as a name byte. The empty second
    // answer then ends the prompt without a write.
    QTest::newRow("a character with no code is asked again")
        << QByteArray("Knife\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20)
        << QStringList{u"Kn\u4E00fe"_s, QString()} << 2 << QByteArray();
}

// The name prompt through cmdName: the list is rebuilt with no selection
// after a write; lblIndex and the record stay; Undo rebuilds the list again.
void ItemTabTest::nameEdits() {
    QFETCH(QByteArray, current);
    QFETCH(QStringList, answers);
    QFETCH(int, asked);
    QFETCH(QByteArray, written);
    TempInstall inst(Release(2, 8));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    const int record = 17;
    s.PokeName(record, current);
    // PokeName changed only the image, so the list still shows the old name until it is emptied
    // and filled again.
    s.tab()->ClearItemList();
    s.tab()->UpdateItemNames();
    s.DoubleClick(record);
    QCOMPARE(s.list()->item(record)->text(), orvex::DisplayOfBytes(current));
    QCOMPARE(s.button(u"cmdName"_s)->text(), orvex::DisplayOfBytes(current));
    const QByteArray before = s.ob();
    for (const QString& a : answers) {
        s.dlg.AnswerInput(a);
    }

    s.button(u"cmdName"_s)->click();

    const auto box = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(box.size()), asked);
    for (const Asked& a : box) {
        QCOMPARE(a.text, kNamePrompt);
        QCOMPARE(a.title, u"New Name"_s);
        QCOMPARE(a.defaultText, orvex::DisplayOfBytes(current));
    }
    // Without a write the list is not rebuilt, so the line stays selected. There is nothing to
    // undo either, so the test ends here.
    if (written.isEmpty()) {
        QCOMPARE(s.ob(), before);
        QCOMPARE(s.depth(), 0);
        QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
        QCOMPARE(s.list()->currentRow(), record);
        return;
    }
    QCOMPARE(s.ob().mid(s.At(record, 0), 20), written);
    // Only the name field may change, bytes 918 to 937 for record 17. Where the default is taken
    // over Pistol, these are 928 to 930, the three that held XYZ.
    for (qsizetype at : DiffList(before, s.ob())) {
        QVERIFY(at >= s.At(record, 0) && at < s.At(record, 20));
    }
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());
    s.CheckShows(record);
    QCOMPARE(s.Lines(), s.Names());
    QCOMPARE(s.list()->currentRow(), -1);
    QCOMPARE(s.index()->text(), QString::number(record));
    QCOMPARE(s.recordOffset(), std::size_t(54 * record));

    // Undo must bring back all 20 bytes, including those behind the first 0x00 that no widget
    // shows.
    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.ob(), before);
    QCOMPARE(s.list()->item(record)->text(), orvex::DisplayOfBytes(current));
    QCOMPARE(s.Lines(), s.Names());
    s.CheckShows(record);
}

// A name holding '&' is drawn as it stands on the button: no access key,
// and the drawn text is the name's own.
void ItemTabTest::ampersandShownLiterally() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst);
    s.DoubleClick(5);
    s.dlg.AnswerInput(u"A&B"_s);
    s.button(u"cmdName"_s)->click();
    // The fourth byte compared is the 0x00 that ends the name. The image holds a single '&'; only
    // the button's caption doubles it.
    QCOMPARE(s.ob().mid(s.At(5, 0), 4), QByteArray("A&B\0", 4));
    QCOMPARE(s.list()->item(5)->text(), u"A&B"_s);
    QPushButton* b = s.button(u"cmdName"_s);
    QCOMPARE(b->text(), u"A&&B"_s);
    QVERIFY(QKeySequence::mnemonic(b->text()).isEmpty());
    // The button draws its text with mnemonics shown: what it draws is A&B.
    const QFontMetrics m(b->font());
    // With mnemonics on, "&&" is measured as one '&', so the size must equal that of the plain
    // name measured without the flag.
    QCOMPARE(m.size(Qt::TextShowMnemonic, b->text()), m.size(0, u"A&B"_s));
    // Checks the measurement itself: an undoubled '&' is swallowed as an access key mark and gives
    // another size, so the comparison above can tell the two apart.
    QVERIFY(m.size(Qt::TextShowMnemonic, u"A&B"_s) != m.size(0, u"A&B"_s));
    // The prompt offers the name itself.
    s.dlg.asked.clear();
    s.button(u"cmdName"_s)->click();
    QCOMPARE(s.dlg.Of(Asked::Kind::Input).at(0).defaultText, u"A&B"_s);
}

void ItemTabTest::closeAndLoadAgain() {
    TempInstall first(Release(1, 31));
    TempInstall second(Release(4, 32));
    QVERIFY(first.Ok() && second.Ok());
    Session s;
    s.Load(first);
    const int record = 44;
    s.DoubleClick(record);
    // Picks an option whose value surely differs from the stored byte, optIN if it is 0 and optAP
    // otherwise. The click is then a real change, and Close has something to ask about.
    s.option(kOptions[s.Byte(record, 31) == 0 ? 1 : 0].name)->click();
    QCOMPARE(s.depth(), 1);

    s.dlg.AnswerMessage(orvex::Dialogs::Answer::No);
    s.Act(u"mnuClose"_s)->trigger();

    // The queued No must have been used, which proves that Close asked its question.
    QVERIFY(s.dlg.Drained());
    QVERIFY(!s.list()->isEnabled());
    // Close switches the list off but leaves its lines, and the image still agrees with them. The
    // record offset also stays, at 54 * 44 = 2376, while the index line is emptied.
    QCOMPARE(s.Lines(), s.Names());
    s.CheckNothingShown();
    QCOMPARE(s.index()->text(), QString());
    QCOMPARE(s.recordOffset(), std::size_t(54 * record));

    // After a load the list holds the new names once; the tab waits for a double click.
    s.Load(second);
    QVERIFY(s.list()->isEnabled());
    QCOMPARE(s.Lines(), s.Names());
    QVERIFY(!s.button(u"cmdDamage"_s)->isEnabled());
    s.DoubleClick(record);
    // These are the second installation's values, kept to show below that loading another file
    // does not redraw the buttons.
    const QStringList captions = [&] {
        QStringList c;
        for (const QString& name : s.Controls()) {
            c << s.button(name)->text();
        }
        return c;
    }();

    // A second load without Close keeps the tab as it was and edits the same
    // record of the new file.
    s.Load(first);
    QCOMPARE(s.Lines(), s.Names());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QVERIFY(s.button(s.Controls()[i])->isEnabled());
        QCOMPARE(s.button(s.Controls()[i])->text(), captions[i]);
    }
    // Taken after the load, so the difference is measured against the new file: one byte, at 54 *
    // 44 + 43 = 2419.
    const QByteArray before = s.ob();
    s.dlg.AnswerInput(u"42"_s);
    s.button(u"cmdWeight"_s)->click();
    QCOMPARE(DiffList(before, s.ob()), QList<qsizetype>{s.At(record, 43)});
    // Until now the captions still came from the previous file. The write redraws the whole
    // record, so every button and option must agree with the new one.
    s.CheckShows(record);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the definition.
ORVEX_QTEST_MAIN(ItemTabTest)
#include "ItemTabTest.moc"
