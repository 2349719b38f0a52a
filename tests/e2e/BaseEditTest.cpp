// The starting base end to end over synthetic installations of every
// release: cells changed through the chooser and stores lines through their
// prompts, all with the real widgets, then File > Save; the executable on
// disk differs from the one loaded at exactly the edited bytes, its backup
// holds it as loaded, and the data files are unchanged.
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using orvex::test::Asked;
using orvex::test::TempInstall;

class BaseEditTest : public QObject {
    Q_OBJECT
private slots:
    void editsReachTheDiskAlone_data();
    void editsReachTheDiskAlone();
};

void BaseEditTest::editsReachTheDiskAlone_data() {
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("upperCase");
    QTest::newRow("release 1") << 1 << false;
    QTest::newRow("release 2") << 2 << false;
    QTest::newRow("release 4, upper-case names") << 4 << true;
}

void BaseEditTest::editsReachTheDiskAlone() {
    QFETCH(int, release);
    QFETCH(bool, upperCase);
    orvex::synth::Options options;
    options.version = static_cast<orvex::ReleaseId>(release);
    options.upperCase = upperCase;
    options.seed = 40u + static_cast<std::uint32_t>(release);
    TempInstall inst(options);
    QVERIFY(inst.Ok());
    const auto onDisk = inst.Snapshot();
    const QByteArray loaded = orvex::test::ReadAll(inst.ExePath());

    orvex::test::WindowSession<> s;
    s.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
    QVERIFY(s.LoadAndClose(inst.ExePath()));
    const QByteArray& exe = s.w->EditorState().files.ExeImage;
    const qsizetype base = orvex::test::Known(release).baseAt;
    const qsizetype stores = orvex::test::StoresAt(release);
    const auto byte = [&](qsizetype at) { return static_cast<quint8>(exe.at(at)); };
    std::vector<std::size_t> edited;

    // Two cells: Command9 (row 2, column 1: cell 13) gets another facility and
    // other days; Command36 (cell 35) is emptied, so its days become 255.
    const struct { int button, cell; } cells[] = {{9, 13}, {36, 35}};
    for (const auto& c : cells) {
        s.Find<QPushButton>(u"Command%1"_s.arg(c.button))->click();
        auto* combo1 = s.Find<QComboBox>(u"Combo1"_s);
        auto* combo2 = s.Find<QComboBox>(u"Combo2"_s);
        int type = 0;
        int days = 0;
        if (c.cell == 35) {
            s.Pick(combo1, 20); // "Empty"
            type = days = 255;
        } else {
            type = byte(base + c.cell) == 3 ? 2 : 3;
            days = byte(base + 36 + c.cell) == 12 ? 13 : 12;
            s.Pick(combo1, type);
            s.Pick(combo2, days);
        }
        const bool typeChanges = byte(base + c.cell) != type;
        const bool daysChange = byte(base + 36 + c.cell) != days;
        s.Find<QPushButton>(u"cmdApply"_s)->click();
        QCOMPARE(int(byte(base + c.cell)), type);
        QCOMPARE(int(byte(base + 36 + c.cell)), days);
        if (typeChanges) {
            edited.push_back(static_cast<std::size_t>(base + c.cell));
        }
        if (daysChange) {
            edited.push_back(static_cast<std::size_t>(base + 36 + c.cell));
        }
    }

    // Three stores lines: engineers (offset 0), line 5 (slot 3) and the last
    // line (slot 95), each answered with a value that changes all its bytes.
    auto* list = s.Find<QListWidget>(u"lstItems"_s);
    const struct {
        int line;
        qsizetype low, high; // high -1 for a byte
    } lines[] = {{0, 0, -1}, {5, 8, 9}, {83, 192, 193}};
    for (const auto& l : lines) {
        int answer = 0;
        if (l.high < 0) {
            answer = (byte(stores + l.low) + 1) % 251;
            edited.push_back(static_cast<std::size_t>(stores + l.low));
        } else {
            answer = ((byte(stores + l.high) + 1) % 0x70) * 256 + (byte(stores + l.low) + 1) % 256;
            edited.push_back(static_cast<std::size_t>(stores + l.low));
            edited.push_back(static_cast<std::size_t>(stores + l.high));
        }
        QListWidgetItem* item = list->item(l.line);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        s.dlg.AnswerInput(QString::number(answer));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(s.dlg.Drained());
        QVERIFY2(list->item(l.line)->text().endsWith(u" - "_s + QString::number(answer)),
                 qPrintable(list->item(l.line)->text()));
    }
    std::sort(edited.begin(), edited.end());
    QVERIFY(edited.size() >= 6);

    s.Act(u"mnuSave"_s)->trigger();
    const auto messages = s.dlg.Of(Asked::Kind::Message);
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(messages[0].text, u"All files saved."_s);

    QCOMPARE(orvex::test::DiffOffsets(loaded, orvex::test::ReadAll(inst.ExePath())), edited);
    QCOMPARE(orvex::test::ReadAll(inst.ExePath() + u".bak"_s), loaded);
    // The data files hold what they held, whatever names Save gave them.
    const auto after = inst.Snapshot();
    for (const auto& [name, bytes] : onDisk) {
        if (name.endsWith(u".dat"_s, Qt::CaseInsensitive)) {
            const auto same = std::find_if(after.begin(), after.end(), [&](const auto& f) {
                return f.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            QVERIFY2(same != after.end() && same->second == bytes, qPrintable(name));
        }
    }
}

ORVEX_QTEST_MAIN(BaseEditTest)
#include "BaseEditTest.moc"
