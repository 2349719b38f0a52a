// Soldier names and strings edited through the real widgets over synthetic
// installations of every release, then saved: each file on disk is the
// rebuild this test expects, byte for byte, under the name Save gives it, and
// nothing else in the folder changes.
#include "editor/files/TextHelpers.h"
#include "editor/records/StringTab.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/GameTextEdit.h"
#include "editor/widgets/GameTextList.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QDir>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>

#include <map>

using namespace Qt::StringLiterals;
using orvex::GameTextList;
using orvex::test::Asked;
using orvex::test::TempInstall;

namespace {

using Files = std::map<QString, QByteArray>;

// The file with string n (from 0) replaced, as this test rebuilds it.
QByteArray Replaced(const QByteArray& file, int n, const QByteArray& text) {
    QList<QByteArray> parts = file.split('\0');
    parts[n] = text;
    return parts.join('\0');
}

QString Describe(const Files& actual, const Files& expected) {
    QStringList out;
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            out << u"missing "_s + name;
        } else if (it->second != bytes) {
            out << u"%1 differs at %2 offsets"_s.arg(name).arg(
                orvex::test::DiffOffsets(it->second, bytes).size());
        }
    }
    for (const auto& [name, bytes] : actual) {
        if (expected.count(name) == 0) {
            out << u"unexpected "_s + name;
        }
    }
    return out.join(u"; "_s);
}

struct Session : orvex::test::WindowSession<> {
    // Double-clicks a line of a list on its tab, answering the prompt if any.
    void DoubleClick(const QString& list, int row) {
        auto* l = Find<GameTextList>(list);
        w->tabFac->setCurrentWidget(l->parentWidget());
        DoubleClickRow(l, row);
    }
    // Opens a string, types its new text (Enter for a line break) and applies.
    void EditString(const QString& list, int row, const QStringList& lines) {
        DoubleClick(list, row);
        auto* text1 = Find<orvex::GameTextEdit>(u"Text1"_s);
        text1->setFocus();
        text1->selectAll();
        QTest::keyClick(text1, Qt::Key_Delete);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(text1, Qt::Key_Return);
            }
            QTest::keyClicks(text1, lines[i]);
        }
        Find<QPushButton>(u"cmdApplyStr"_s)->click();
    }
};

} // namespace

class NamesStringsSaveTest : public QObject {
    Q_OBJECT
private slots:
    void editsReachTheDiskExactly_data();
    void editsReachTheDiskExactly();
};

void NamesStringsSaveTest::editsReachTheDiskExactly_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("plainStrings"); // generated strings; else a file without a 0x00
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d", v) << v << false << true;
    }
    QTest::newRow("release 2, upper-case names") << 2 << true << true;
    // Files with no string, one of them a single byte, are saved back unchanged.
    QTest::newRow("release 4, string files without strings") << 4 << false << false;
}

void NamesStringsSaveTest::editsReachTheDiskExactly() {
    QFETCH(int, release);
    QFETCH(bool, upperCase);
    QFETCH(bool, plainStrings);
    orvex::synth::Options o;
    o.version = static_cast<orvex::ReleaseId>(release);
    o.upperCase = upperCase;
    o.seed = 40u + std::uint32_t(release);
    o.english =
        plainStrings ? orvex::synth::MakeStringFile(300, 1) + "unlisted" : "no string in here"_ba;
    o.english2 = plainStrings ? orvex::synth::MakeStringFile(200, 2) : "Q"_ba;
    TempInstall inst(o);
    QVERIFY(inst.Ok());
    const Files before = inst.Snapshot();
    const QDir top(inst.Folder());
    const QString exeKey = top.relativeFilePath(inst.ExePath());
    const QString geodata = top.relativeFilePath(inst.Inst().geodata) + u'/';
    const auto dataKey = [&](const char* lower) {
        const QString name = QLatin1String(lower);
        return geodata + (upperCase ? name.toUpper() : name);
    };
    const QByteArray exe = before.at(exeKey);
    const QByteArray english = before.at(dataKey("english.dat"));
    const QByteArray english2 = before.at(dataKey("english2.dat"));

    Session s;
    s.w->show();
    QVERIFY(s.LoadAndClose(inst.ExePath()));
    s.dlg.AnswerInput(u"Jo"_s);
    s.DoubleClick(u"lstFirst"_s, 0);
    s.dlg.AnswerInput(u"Abcdefghijk"_s);
    s.DoubleClick(u"lstLast"_s, 119);
    QByteArray expectedExe = exe;
    const qsizetype first0 = orvex::test::FirstNamesAt(release);
    const qsizetype last119 = orvex::test::Known(release).namesAt + 12 * 119;
    expectedExe.replace(first0, 11, "Jo\0\0\0\0\0\0\0\0\0"_ba);
    expectedExe.replace(last119, 12, "Abcdefghijk\0"_ba);

    QByteArray expectedEnglish = english;
    QByteArray expectedEnglish2 = english2;
    if (plainStrings) {
        s.EditString(u"lstEng1"_s, 150, {u"A much longer replacement"_s, u"on two lines"_s});
        expectedEnglish = Replaced(english, 150, "A much longer replacement\non two lines");
        s.EditString(u"lstEng2"_s, 0, {});
        s.EditString(u"lstEng2"_s, 199, {u"Z"_s});
        expectedEnglish2 = Replaced(Replaced(english2, 0, {}), 199, "Z");
    } else {
        QCOMPARE(s.Find<GameTextList>(u"lstEng1"_s)->Count(), 0);
        QCOMPARE(s.Find<GameTextList>(u"lstEng2"_s)->Count(), 0);
    }
    QVERIFY(s.dlg.Drained());
    s.Act(u"mnuSave"_s)->trigger();
    const auto messages = s.dlg.Of(Asked::Kind::Message);
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(messages[0].text, u"All files saved."_s);

    // The game files as rebuilt, the string files under their new names,
    // the backups holding the files as loaded.
    Files expected = before;
    expected[exeKey] = expectedExe;
    expected.erase(dataKey("english.dat"));
    expected.erase(dataKey("english2.dat"));
    expected[geodata + u"ENGLISH.dat"_s] = expectedEnglish;
    expected[geodata + u"ENGLISH2.dat"_s] = expectedEnglish2;
    expected[exeKey + u".bak"_s] = exe;
    expected[geodata + u"english.bak"_s] = english;
    expected[geodata + u"english2.bak"_s] = english2;
    expected[geodata + u"obdata.bak"_s] = before.at(dataKey("obdata.dat"));
    const Files after = inst.Snapshot();
    QVERIFY2(after == expected, qPrintable(Describe(after, expected)));
}

ORVEX_QTEST_MAIN(NamesStringsSaveTest)
#include "NamesStringsSaveTest.moc"
