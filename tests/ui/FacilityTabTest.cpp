// The "Facility Editor" tab of the real main window, driven by objectName
// with scripted answers over synthetic installations of every release: what
// a choice shows, which bytes each button writes, the standard-to-build
// option, undo, and what Close and a second load leave behind.
#include "editor/records/FacilityTab.h"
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

using namespace Qt::StringLiterals;
using orvex::test::Asked;
using orvex::test::DiffList;
using orvex::test::Release;
using orvex::test::TempInstall;

namespace {

// The strings below copy this one as they are built. Objects in one file are initialised from top
// to bottom, so it must stay above them.
const QString kFirstLine = u"Enter the amount you would like to have."_s;
const QString kPrompt255 = kFirstLine + u"\n(Remember, the number cannot exceed 255)."_s;
const QString kPrompt100 = kFirstLine + u"\n(Remember, the number cannot exceed 100%)."_s;
// 28,671 is 0x6FFF: low byte 0xFF, high byte 0x6F (111 x 256 + 255). This text carries a thousands
// separator, while the default answer offered in the same box has none.
const QString kPromptWord = kFirstLine + u"\n(Remember, this cannot exceed 28,671)."_s;

// One caption button that edits a single unsigned byte. An answer above limit is refused and the
// question is asked again. The prompt is held by address, so the table needs only the string
// object to exist, not its text.
struct ByteField {
    QString button;
    QString label;
    int offset; // within the 16-byte record
    int limit;
    const QString* prompt;
};
// The row number is the "field" column of byteButtonWritesOneByte, so a new row here is tested in
// each release without further changes there.
const ByteField kByteFields[] = {
    {u"cmdDays"_s, u"Construction Time:"_s, 4, 255, &kPrompt255},
    {u"cmdUpkeep"_s, u"Monthly Cost/$k:"_s, 5, 255, &kPrompt255},
    {u"cmdRatio"_s, u"Hit Ratio (%):"_s, 10, 100, &kPrompt100},
};
// One caption button that edits a 16-bit word. lo and hi are the record offsets of its two bytes,
// low byte first.
struct WordField {
    QString button;
    QString label;
    int lo, hi;
};
const WordField kWordFields[] = {
    {u"cmdPrice"_s, u"Construction Cost/$k:"_s, 2, 3},
    {u"cmdStrength"_s, u"Defense Strength:"_s, 8, 9},
};
// Offset in the record of the byte behind the Yes and No options. Its two meaningful values depend
// on the type, see kPairs.
constexpr int kStandard = 12;
// No and Yes of each record.
constexpr int kPairs[17][2] = {{1, 5},  {0, 4},  {0, 4},  {0, 4},   {1, 5},   {0, 4},
                               {1, 5},  {0, 4},  {0, 4},  {10, 14}, {10, 14}, {10, 14},
                               {9, 13}, {9, 13}, {8, 12}, {9, 13},  {0, 4}};

// The signed, thousands-separated text of a word, written out independently.
QString Signed(int word) {
    // The upper half of the range is negative: 32768 becomes -32768 and 65535 becomes -1. The sign
    // is taken off before grouping, so it never counts as a digit.
    const int v = word > 32767 ? word - 65536 : word;
    QString digits = QString::number(v < 0 ? -v : v);
    // Works from the right, so an insertion does not move the places still to come. "32768" gets
    // its comma at 2 and becomes "32,768"; "300" starts at 0 and gets none.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) {
        digits.insert(i, u',');
    }
    return v < 0 ? u"-"_s + digits : digits;
}

// One main window with scripted answers, plus direct access to the bytes behind the tab. Load must
// come first, because version picks the table address that each byte helper uses.
struct Session : orvex::test::WindowSession<> {
    int version = 0;

    QPushButton* button(const QString& name) const { return Find<QPushButton>(name); }
    QRadioButton* yes() const { return Find<QRadioButton>(u"optYes"_s); }
    QRadioButton* no() const { return Find<QRadioButton>(u"optNo"_s); }
    orvex::ChoiceCombo* cmbType() const { return Find<orvex::ChoiceCombo>(u"cmbType"_s); }
    orvex::FacilityTab* tab() const { return w->Tab<orvex::FacilityTab>(); }
    // A reference to the live image, not a copy. Tests keep a QByteArray copy as "before"; that
    // copy shares its data until a write detaches it, so it keeps the old bytes.
    QByteArray& exe() const { return w->EditorState().files.ExeImage; }
    int depth() const { return w->EditorState().undo.Depth(); }

    // version is set together with the load so that At follows the release now open. The tab is
    // then brought to the front, as a user would have it before working on it.
    void Load(const TempInstall& inst, int release) {
        version = release;
        LoadAndClose(inst.ExePath());
        w->tabFac->setCurrentWidget(tab());
    }
    void Choose(int type) const { WindowSession::Pick(cmbType(), type); }

    // Position in the whole image: start of the release's table, 16 bytes per type, then the
    // offset in the record. Type 12, offset 12 is 204 bytes into the table.
    qsizetype At(int type, int offset) const {
        return orvex::test::Known(version).facilitiesAt + 16 * type + offset;
    }
    // Goes through quint8 because char may be signed: 0x80 has to read as 128, not -128.
    int Byte(int type, int offset) const { return static_cast<quint8>(exe().at(At(type, offset))); }
    int Word(int type, const WordField& f) const {
        return Byte(type, f.hi) * 256 + Byte(type, f.lo);
    }
    // Changes the image behind the program's back: no snapshot, no redraw, no Save switched on.
    // Before a choice it sets up what the draw will find; after one it makes a later redraw
    // visible.
    void Poke(int type, int offset, int value) const {
        exe()[At(type, offset)] = static_cast<char>(value);
    }

    // Compares the tab with the image as it is now, so it holds after a draw, a write or an undo
    // alike. A failed comparison returns from this helper only: the test is marked as failed, but
    // its caller goes on.
    void CheckShows(int type) const {
        for (const ByteField& f : kByteFields) {
            QCOMPARE(button(f.button)->text(), QString::number(Byte(type, f.offset)));
        }
        for (const WordField& f : kWordFields) {
            QCOMPARE(button(f.button)->text(), Signed(Word(type, f)));
        }
        // Only the type's own Yes value counts as Yes. For type 1, 4 is Yes, while 0, 5 and 7 all
        // show as No.
        const bool standard = Byte(type, kStandard) == kPairs[type][1];
        QCOMPARE(yes()->isChecked(), standard);
        QCOMPARE(no()->isChecked(), !standard);
    }
    // Looks at input boxes and messages alike, over the whole life of the session, so it fits only
    // tests that expect no dialog at all.
    void CheckNoQuestions() const {
        QVERIFY(dlg.Of(Asked::Kind::Input).empty() && dlg.Of(Asked::Kind::Message).empty());
    }
};

// Byte fields first, then word fields, in the same order on each call. undoRedrawsOnlyWhileChosen
// relies on that when it matches saved captions to buttons by index.
QStringList AllButtons() {
    QStringList names;
    for (const ByteField& f : kByteFields) {
        names << f.button;
    }
    for (const WordField& f : kWordFields) {
        names << f.button;
    }
    return names;
}

} // namespace

// Each test builds its own installation and window, so no bytes, undo steps or selections pass
// from one to the next. Expected values come from the tables above or from the image itself.
class FacilityTabTest : public QObject {
    Q_OBJECT
private slots:
    void beforeAnyChoice();
    void choiceShowsRecord_data();
    void choiceShowsRecord();
    void byteButtonWritesOneByte_data();
    void byteButtonWritesOneByte();
    void wordButton_data();
    void wordButton();
    void standardBuildOnDraw_data();
    void standardBuildOnDraw();
    void optionClicks_data();
    void optionClicks();
    void undoRedrawsOnlyWhileChosen();
    void closeSwitchesTabOff();
};

void FacilityTabTest::beforeAnyChoice() {
    TempInstall inst(Release(1));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 1);
    QVERIFY(s.cmbType()->isEnabled());
    QCOMPARE(s.cmbType()->currentIndex(), -1);
    QCOMPARE(s.cmbType()->currentText(), QString());
    // This flag says whether a type was chosen since the last load. It is separate from the list's
    // index, which can survive a load.
    QVERIFY(!s.w->EditorState().FacilitySelected);
    for (const QString& name : AllButtons()) {
        QVERIFY2(!s.button(name)->isEnabled(), qPrintable(name));
        QCOMPARE(s.button(name)->text(), QString());
    }
    QVERIFY(!s.Find<QGroupBox>(u"frmBuild"_s)->isEnabled());
    QVERIFY(!s.yes()->isChecked() && !s.no()->isChecked());
    const QByteArray before = s.exe();
    // click() on a disabled button does nothing, so no question may appear and the image must stay
    // as it was.
    s.button(u"cmdPrice"_s)->click();
    s.button(u"cmdDays"_s)->click();
    s.CheckNoQuestions();
    QCOMPARE(s.exe(), before);

    // The labels, top to bottom, with the frame and its options below them.
    QList<QLabel*> labels = s.tab()->findChildren<QLabel*>();
    // findChildren gives no promise about the order on screen, so the labels are sorted by height
    // before their texts are compared.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList texts;
    for (QLabel* l : labels) {
        texts << l->text();
    }
    QCOMPARE(texts,
             (QStringList{u"Facility Name:"_s, u"Construction Cost/$k:"_s, u"Monthly Cost/$k:"_s,
                          u"Construction Time:"_s, u"Defense Strength:"_s, u"Hit Ratio (%):"_s}));
    auto* frame = s.Find<QGroupBox>(u"frmBuild"_s);
    QCOMPARE(frame->title(), u"Standard to Build?:"_s);
    QVERIFY(frame->y() > labels.back()->y());
    QCOMPARE(s.yes()->text(), u"Yes"_s);
    QCOMPARE(s.no()->text(), u"No"_s);
    QVERIFY(s.yes()->x() < s.no()->x());
    QCOMPARE(s.yes()->parentWidget(), frame);
}

void FacilityTabTest::choiceShowsRecord_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("type");
    for (int release : {1, 2, 4}) {
        // First record, a middle one and the last, so that a wrong record size or base shows up at
        // either end of the table.
        for (int type : {0, 12, 16}) {
            QTest::addRow("release %d, type %d", release, type) << release << type;
        }
    }
}

void FacilityTabTest::choiceShowsRecord() {
    QFETCH(int, release);
    QFETCH(int, type);
    TempInstall inst(Release(release, 5));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    // Such words show every width: a positive one with separators, a negative one.
    s.Poke(type, 2, 0x00);
    // Low byte 0x00 and high byte 0x80 make 0x8000, shown as -32,768. The next two make 0x3039,
    // which is 12,345. They are written before the choice, so the first draw already reads them.
    s.Poke(type, 3, 0x80);
    s.Poke(type, 8, 0x39);
    s.Poke(type, 9, 0x30);
    const QByteArray before = s.exe();

    s.Choose(type);

    QCOMPARE(s.tab()->FacilityIndex(), std::size_t(type));
    // The offset counts from the start of the table, not of the file: 192 for type 12 in every
    // release.
    QCOMPARE(s.tab()->FacilityRecordOffset(), std::size_t(16 * type));
    QVERIFY(s.w->EditorState().FacilitySelected);
    for (const QString& name : AllButtons()) {
        QVERIFY2(s.button(name)->isEnabled(), qPrintable(name));
    }
    QVERIFY(s.Find<QGroupBox>(u"frmBuild"_s)->isEnabled());
    QVERIFY(s.yes()->isEnabled() && s.no()->isEnabled());
    s.CheckShows(type);
    QCOMPARE(s.button(u"cmdPrice"_s)->text(), u"-32,768"_s);
    QCOMPARE(s.button(u"cmdStrength"_s)->text(), u"12,345"_s);
    // A draw can itself write byte 12, see standardBuildOnDraw. An unchanged image therefore also
    // needs that byte to hold one of the type's two values in the installation.
    QCOMPARE(s.exe(), before);
    QCOMPARE(s.depth(), 0);
    QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    s.CheckNoQuestions();
}

void FacilityTabTest::byteButtonWritesOneByte_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("type");
    for (int release : {1, 2, 4}) {
        for (int i = 0; i < int(std::size(kByteFields)); ++i) {
            // Spreads the rows over the table instead of testing one type: release 1 gets types 5,
            // 12 and 2, release 2 gets 10, 0 and 7, release 4 gets 3, 10 and 0.
            const int type = (release * 5 + i * 7) % 17;
            QTest::addRow("release %d, %s, type %d", release, qPrintable(kByteFields[i].button),
                          type)
                << release << i << type;
        }
    }
    // Type 16 is the last record, which the formula above never reaches.
    QTest::newRow("release 4, cmdRatio, Hangar") << 4 << 2 << 16;
}

// An answer above the limit brings the box back; the limit is written into
// exactly one byte after one snapshot; Cancel leaves even the captions alone.
void FacilityTabTest::byteButtonWritesOneByte() {
    QFETCH(int, release);
    QFETCH(int, field);
    QFETCH(int, type);
    const ByteField& f = kByteFields[field];
    TempInstall inst(Release(release, 9));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    s.Choose(type);
    const int shown = s.Byte(type, f.offset);
    const QByteArray before = s.exe();
    // The answer must differ from the byte already there, or the comparison of images below would
    // find no change. A hit ratio that is already 100 is answered with 99.
    const int answer = shown == f.limit ? f.limit - 1 : f.limit;

    // One above the limit, 256 or 101, is refused; the second answer is taken. Hence two questions
    // for one click.
    s.dlg.AnswerInput(QString::number(f.limit + 1));
    s.dlg.AnswerInput(QString::number(answer));
    s.button(f.button)->click();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    QCOMPARE(int(asked.size()), 2);
    for (const Asked& a : asked) {
        QCOMPARE(a.text, *f.prompt);
        QCOMPARE(a.title, u"Change Amount"_s);
        // Both boxes offer the stored value. The refused answer is not carried over into the
        // second one.
        QCOMPARE(a.defaultText, QString::number(shown));
    }
    QCOMPARE(DiffList(before, s.exe()), QList<qsizetype>{s.At(type, f.offset)});
    QCOMPARE(s.Byte(type, f.offset), answer);
    QCOMPARE(s.button(f.button)->text(), QString::number(answer));
    s.CheckShows(type);
    QCOMPARE(s.depth(), 1);
    QVERIFY(s.Act(u"mnuSave"_s)->isEnabled());

    // Cancel: no snapshot, and the captions are not redrawn.
    const QByteArray edited = s.exe();
    // 7 can never equal the caption, which is the limit or one below it. If Cancel did redraw, the
    // button would change to 7 and the next comparison would fail.
    s.Poke(type, f.offset, 7);
    s.button(f.button)->click();
    QCOMPARE(s.button(f.button)->text(), QString::number(answer));
    QCOMPARE(s.depth(), 1);
    // Takes the 7 out again, so that the undo starts from the image the button left.
    s.exe() = edited;

    s.Act(u"mnuUndo"_s)->trigger();
    QCOMPARE(s.exe(), before);
    s.CheckShows(type);
    QCOMPARE(s.depth(), 0);
}

// The fields of a row are release, index into kWordFields, the word in place beforehand, the
// answers in order, the word expected and the caption expected.
void FacilityTabTest::wordButton_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("wordBefore");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("wordAfter"); // -1: nothing written
    QTest::addColumn<QString>("caption");
    QTest::newRow("28671 writes 0xFF, 0x6F")
        << 1 << 0 << 1000 << QStringList{u"28671"_s} << 28671 << u"28,671"_s;
    // Two answers are refused before the third is written, so the box appears three times. The
    // first and the last show that an answer may contain a thousands separator.
    QTest::newRow("above the limit, then 1,234")
        << 2 << 1 << 0 << QStringList{u"28,672"_s, u"30000"_s, u"1,234"_s} << 1234 << u"1,234"_s;
    QTest::newRow("300") << 4 << 0 << 999 << QStringList{u"300"_s} << 300 << u"300"_s;
    // The caption of 0xFFFF would be -1, yet the prompt must offer 65535. The new 0 changes both
    // bytes.
    QTest::newRow("0 over a negative") << 1 << 1 << 0xFFFF << QStringList{u"0"_s} << 0 << u"0"_s;
    // No scripted answer at all stands for Cancel. The word is 0x8000, so the box offers 32768
    // while the button ends up as -32,768.
    QTest::newRow("Cancel still redraws")
        << 2 << 0 << 0x8000 << QStringList{} << -1 << u"-32,768"_s;
    QTest::newRow("empty answer still redraws")
        << 4 << 1 << 32767 << QStringList{QString()} << -1 << u"32,767"_s;
}

// The prompt offers the word unsigned and without separators; the tab is
// redrawn afterwards whether or not it wrote.
void FacilityTabTest::wordButton() {
    QFETCH(int, release);
    QFETCH(int, field);
    QFETCH(int, wordBefore);
    QFETCH(QStringList, answers);
    QFETCH(int, wordAfter);
    QFETCH(QString, caption);
    const WordField& f = kWordFields[field];
    TempInstall inst(Release(release, 2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    const int type = 9;
    s.Choose(type);
    // Changed behind the view, so that only a redraw shows it.
    s.Poke(type, f.lo, wordBefore % 256);
    s.Poke(type, f.hi, wordBefore / 256);
    const QByteArray before = s.exe();
    for (const QString& a : answers) {
        s.dlg.AnswerInput(a);
    }

    s.button(f.button)->click();

    const auto asked = s.dlg.Of(Asked::Kind::Input);
    // With no scripted answer the box still appears once, hence at least 1.
    QCOMPARE(int(asked.size()), std::max(1, int(answers.size())));
    for (const Asked& a : asked) {
        QCOMPARE(a.text, kPromptWord);
        QCOMPARE(a.title, u"Change Amount"_s);
        QCOMPARE(a.defaultText, QString::number(wordBefore));
    }
    QCOMPARE(s.button(f.button)->text(), caption);
    if (wordAfter < 0) {
        QCOMPARE(s.exe(), before);
        QCOMPARE(s.depth(), 0);
        QVERIFY(!s.Act(u"mnuSave"_s)->isEnabled());
    } else {
        QCOMPARE(s.Word(type, f), wordAfter);
        // Only bytes whose value really changes can appear in the difference, so each half is
        // expected on its own. From 1000 to 28,671 both change: 0xE8 to 0xFF and 0x03 to 0x6F.
        QList<qsizetype> changed;
        if (wordAfter % 256 != wordBefore % 256) {
            changed << s.At(type, f.lo);
        }
        if (wordAfter / 256 != wordBefore / 256) {
            changed << s.At(type, f.hi);
        }
        QCOMPARE(DiffList(before, s.exe()), changed);
        QCOMPARE(s.depth(), 1);
        // The snapshot has to hold the image from before the write, including the poked word, or
        // an undo would not lead back to it.
        QVERIFY(s.w->EditorState().undo.SnapshotAt(0) == before);
    }
    s.CheckShows(type);
}

void FacilityTabTest::standardBuildOnDraw_data() {
    QTest::addColumn<int>("previous"); // what the option showed before: -1 none, 0 No, 1 Yes
    QTest::addColumn<int>("byte");     // byte 12 of Living Quarters (pair 0 and 4)
    QTest::addColumn<bool>("yesShown");
    QTest::addColumn<int>("byteAfter");
    QTest::addColumn<int>("snapshots");
    QTest::newRow("4, nothing shown before") << -1 << 4 << true << 4 << 0;
    QTest::newRow("0, nothing shown before") << -1 << 0 << false << 0 << 0;
    QTest::newRow("4 after No") << 0 << 4 << true << 4 << 0;
    QTest::newRow("0 after Yes") << 1 << 0 << false << 0 << 0;
    // 7 belongs to neither value of the pair. It is drawn as No, and because that changes the
    // selection, the No value 0 is written after one snapshot.
    QTest::newRow("7, nothing shown before") << -1 << 7 << false << 0 << 1;
    QTest::newRow("7 after Yes") << 1 << 7 << false << 0 << 1;
    // No is selected already: the draw changes no selection, so no handler runs.
    QTest::newRow("7 after No") << 0 << 7 << false << 7 << 0;
    // 5 is the Yes value of type 0, but type 1 knows only 0 and 4. It is therefore treated like
    // the 7 above and replaced by 0.
    QTest::newRow("5 (Yes of another row) after Yes") << 1 << 5 << false << 0 << 1;
}

void FacilityTabTest::standardBuildOnDraw() {
    QFETCH(int, previous);
    QFETCH(int, byte);
    QFETCH(bool, yesShown);
    QFETCH(int, byteAfter);
    QFETCH(int, snapshots);
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    const int other = 13; // Mind Shield, pair 9 and 13
    const int quarters = 1;
    // The earlier selection is made through another type whose byte holds one of its own two
    // values, 13 or 9. That draw writes nothing, so the depth still starts at 0. With -1 neither
    // option is selected.
    if (previous >= 0) {
        s.Poke(other, kStandard, previous == 1 ? 13 : 9);
        s.Choose(other);
        QCOMPARE(s.yes()->isChecked(), previous == 1);
        QCOMPARE(s.depth(), 0);
    }
    s.Poke(quarters, kStandard, byte);
    const QByteArray before = s.exe();

    s.Choose(quarters);

    QCOMPARE(s.yes()->isChecked(), yesShown);
    QCOMPARE(s.no()->isChecked(), !yesShown);
    QCOMPARE(s.Byte(quarters, kStandard), byteAfter);
    QCOMPARE(s.depth(), snapshots);
    QCOMPARE(s.Act(u"mnuSave"_s)->isEnabled(), snapshots > 0);
    if (snapshots > 0) {
        QCOMPARE(DiffList(before, s.exe()), QList<qsizetype>{s.At(quarters, kStandard)});
        QVERIFY(s.w->EditorState().undo.SnapshotAt(0) == before);
    } else {
        QCOMPARE(s.exe(), before);
    }
    // Choosing the type again writes nothing more.
    s.Choose(quarters);
    QCOMPARE(s.depth(), snapshots);
    QCOMPARE(s.Byte(quarters, kStandard), byteAfter);
    s.CheckNoQuestions();
}

void FacilityTabTest::optionClicks_data() {
    QTest::addColumn<int>("release");
    for (int release : {1, 2, 4}) {
        QTest::addRow("release %d", release) << release;
    }
}

// For every type: at its No value, the choice and a click on No take no
// snapshot; Yes takes one and writes the type's Yes value; No writes it back.
void FacilityTabTest::optionClicks() {
    QFETCH(int, release);
    TempInstall inst(Release(release, 4));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, release);
    for (int type = 0; type < 17; ++type) {
        const QString row = u"type %1"_s.arg(type);
        // Put in before the copy is taken, so each round starts and ends with the same image
        // whatever the installation held.
        s.Poke(type, kStandard, kPairs[type][0]);
        const QByteArray before = s.exe();
        const int depth = s.depth();
        s.Choose(type);
        QVERIFY2(s.no()->isChecked(), qPrintable(row));
        // No is already selected by the draw, so this click changes nothing.
        s.no()->click();
        QVERIFY2(s.exe() == before && s.depth() == depth, qPrintable(row));

        s.yes()->click();
        QCOMPARE(DiffList(before, s.exe()), QList<qsizetype>{s.At(type, kStandard)});
        QCOMPARE(s.Byte(type, kStandard), kPairs[type][1]);
        // The undo list stops growing at 5. Rounds that start with a full list still read 5 after
        // the write, hence the minimum.
        QCOMPARE(s.depth(), std::min(5, depth + 1));
        s.yes()->click();
        QCOMPARE(s.Byte(type, kStandard), kPairs[type][1]);

        s.no()->click();
        QVERIFY2(s.exe() == before, qPrintable(row));
    }
    if (release == 1) {
        // Grav Shield's byte 12 lies at 460352 + 12 x 16 + 12.
        s.Choose(12);
        s.yes()->click();
        // The address is spelled out instead of taken from Known, as a check on the helpers
        // themselves: 460352 + 192 + 12 = 460556.
        QCOMPARE(int(quint8(s.exe().at(460352 + 12 * 16 + 12))), 13);
        s.no()->click();
        QCOMPARE(int(quint8(s.exe().at(460352 + 12 * 16 + 12))), 9);
    }
    s.CheckNoQuestions();
}

// Undo redraws the tab only after a choice since the last load; a write
// through a button redraws it but chooses nothing.
void FacilityTabTest::undoRedrawsOnlyWhileChosen() {
    TempInstall first(Release(1, 21));
    TempInstall second(Release(4, 22));
    QVERIFY(first.Ok() && second.Ok());
    Session s;
    s.Load(first, 1);
    const int type = 6;
    s.Choose(type);
    const QByteArray loaded = s.exe();
    s.dlg.AnswerInput(u"99"_s);
    s.button(u"cmdDays"_s)->click();
    QCOMPARE(s.button(u"cmdDays"_s)->text(), u"99"_s);
    s.Act(u"mnuUndo"_s)->trigger();
    QVERIFY(s.exe() == loaded);
    s.CheckShows(type);

    // Taken after the undo, so these are the captions of the first installation as loaded. They
    // must survive the next load unchanged.
    const QStringList captions = [&] {
        QStringList c;
        for (const QString& name : AllButtons()) {
            c << s.button(name)->text();
        }
        return c;
    }();
    s.Load(second, 4);
    // Without a Close in between, the list keeps its entry and the buttons stay enabled with the
    // old captions. Only the flag is reset.
    QVERIFY(!s.w->EditorState().FacilitySelected);
    QCOMPARE(s.cmbType()->currentIndex(), type);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QVERIFY(s.button(AllButtons()[i])->isEnabled());
        QCOMPARE(s.button(AllButtons()[i])->text(), captions[i]);
    }
    // The next write goes to the same type in the new release's table.
    const QByteArray before = s.exe();
    s.dlg.AnswerInput(u"55"_s);
    s.button(u"cmdRatio"_s)->click();
    // The record follows the new table though the captions were still old: 356232 + 96 + 10 =
    // 356338.
    QCOMPARE(DiffList(before, s.exe()), QList<qsizetype>{356232 + 16 * type + 10});
    QCOMPARE(s.button(u"cmdRatio"_s)->text(), u"55"_s);
    s.Act(u"mnuUndo"_s)->trigger();
    QVERIFY(s.exe() == before);
    // The image is back, but the caption still says 55, because no type was chosen since this
    // load.
    QCOMPARE(s.button(u"cmdRatio"_s)->text(), u"55"_s);
    // Choosing the entry the list already shows counts as a choice and brings the tab up to date.
    s.Choose(type);
    s.CheckShows(type);
}

void FacilityTabTest::closeSwitchesTabOff() {
    TempInstall inst(Release(2));
    QVERIFY(inst.Ok());
    Session s;
    s.Load(inst, 2);
    // 4 is the Yes value of type 16. It makes Yes the selected option, so that Close has a
    // selection to clear.
    s.Poke(16, kStandard, 4);
    s.Choose(16);
    QVERIFY(s.yes()->isChecked());
    // Both answers are queued in advance. The edit uses the input, and the message answer is used
    // up by the time Close has finished, which Drained confirms.
    s.dlg.AnswerMessage(orvex::Dialogs::Answer::No);
    s.dlg.AnswerInput(u"12"_s);
    s.button(u"cmdUpkeep"_s)->click();

    s.Act(u"mnuClose"_s)->trigger();

    QVERIFY(s.dlg.Drained());
    QVERIFY(!s.cmbType()->isEnabled());
    QCOMPARE(s.cmbType()->currentIndex(), 16);
    QCOMPARE(s.cmbType()->currentText(), u"Hangar"_s);
    for (const QString& name : AllButtons()) {
        QVERIFY2(!s.button(name)->isEnabled(), qPrintable(name));
        QCOMPARE(s.button(name)->text(), QString());
    }
    QVERIFY(!s.Find<QGroupBox>(u"frmBuild"_s)->isEnabled());
    QVERIFY(!s.yes()->isChecked() && !s.no()->isChecked());
    // Clearing the options ran no handler.
    QCOMPARE(s.Byte(16, kStandard), 4);
    QCOMPARE(s.Byte(16, 5), 12);

    // A new load switches the list on; the buttons wait for a choice.
    s.Load(inst, 2);
    QVERIFY(s.cmbType()->isEnabled());
    // Unlike a second load without Close, the buttons were switched off here and stay off until a
    // type is chosen.
    QVERIFY(!s.button(u"cmdPrice"_s)->isEnabled());
    QVERIFY(!s.Find<QGroupBox>(u"frmBuild"_s)->isEnabled());
    s.Choose(3);
    QVERIFY(s.button(u"cmdPrice"_s)->isEnabled());
    s.CheckShows(3);
}

ORVEX_QTEST_MAIN(FacilityTabTest)
#include "FacilityTabTest.moc"
