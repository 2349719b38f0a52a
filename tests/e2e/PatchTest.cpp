// Patch files end to end over synthetic installations: the editor writes one
// through File > "Make Patch Files", the applier's window applies it to an
// installation of another release, and the bytes on disk show what each
// step wrote and that nothing else changed.
#include "patcher/ui/frmPatch.h"
#include "shared/core/PatchFile.h"
#include "shared/io/ByteView.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/KnownOffsets.h"
#include "tests/support/PatchSource.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/WindowSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using orvex::Dialogs;
using orvex::test::Asked;
using orvex::test::PutFile;
using orvex::test::ReadAll;
using orvex::test::Release;
using orvex::test::TempInstall;
using Files = orvex::test::FileTree;

namespace {

const QString kFilter = u"Patch File (*.qel)|*.qel"_s;

// Queues each dialog answer before triggering the command, because the command asks for it while
// it runs.
struct Editor : orvex::test::WindowSession<> {
    orvex::FileSet& files() const { return w->EditorState().files; }

    // File > "Make Patch Files" with the save dialog answering path (nullopt: Cancel).
    void MakePatch(const std::optional<QString>& path) {
        dlg.AnswerFile(path);
        Act(u"mnuPatch"_s)->trigger();
    }
    // An edit of the executable through the unit tab: a snapshot, Save on.
    void EditUnit() {
        // Leaves 200 in the byte at offset 4 of unit record 3, counted from 0, which is where the
        // tests look for it in the patch.
        w->tabFac->setCurrentIndex(3);
        Pick(u"cmbUnit"_s, 3);
        dlg.AnswerInput(u"200"_s);
        Find<QPushButton>(u"cmdTU"_s)->click();
    }
    std::vector<Asked> Messages() const { return dlg.Of(Asked::Kind::Message); }
};

// Holds copies, not references, so a later change to the editor's files does not alter a set taken
// earlier. The defaulted comparison covers all four images.
struct Images {
    QByteArray exe, obdata, english, english2;
    bool operator==(const Images&) const = default;
};

Images Working(const orvex::FileSet& f) {
    return {f.ExeImage, f.ObDataImage, f.EnglishImage, f.English2Image};
}

// The regions of a release's executable, by the offsets written out in the tests.
struct Span {
    qsizetype at, length;
};
// Lists the regions in the order the patch stores them, the same for every release, so equal
// indexes name the same region in two releases. The lengths add up to 4585.
std::vector<Span> RegionsOf(int version) {
    const orvex::test::KnownRelease& k = orvex::test::Known(version);
    return {{k.baseAt, 266}, {k.facilitiesAt, 272}, {k.namesAt, 2760}, {k.unitsAt, 1287}};
}

} // namespace

// Each test builds its own installations, so none depends on another having run. All but the last
// work on the editor's side; the last one hands the editor's patch to the applier.
class PatchTest : public QObject {
    Q_OBJECT
private slots:
    void writerLaysOutTheShortestPatch_data();
    void writerLaysOutTheShortestPatch();
    void writerOverwritesAndLeavesTheEditorAlone_data();
    void writerOverwritesAndLeavesTheEditorAlone();
    void writerRefusesCode255InEnglish_data();
    void writerRefusesCode255InEnglish();
    void writerReportsAFailingWrite_data();
    void writerReportsAFailingWrite();
    void writerAfterAFailedLoadUsesTheOpenSet_data();
    void writerAfterAFailedLoadUsesTheOpenSet();
    void sameRegionsAndDataGiveEqualPatches();
    void patchAppliedToAnotherRelease_data();
    void patchAppliedToAnotherRelease();
};

void PatchTest::writerLaysOutTheShortestPatch_data() {
    QTest::addColumn<int>("version");
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d", v) << v;
    }
}

void PatchTest::writerLaysOutTheShortestPatch() {
    QFETCH(int, version);
    orvex::synth::Options o = Release(version, 8);
    // One byte without a terminator is enough for each string file and makes every boundary easy
    // to place: 1 + 4585 + 4320 + 1 + 3 + 1 = 8911 bytes.
    o.english = QByteArray("E");
    o.english2 = QByteArray("F");
    TempInstall install(o);
    QVERIFY(install.Ok());
    Editor e;
    QVERIFY(e.LoadAndClose(install.ExePath()));
    const QString path = install.Folder() + u"/mine"_s; // no extension added
    e.MakePatch(path);

    const QByteArray p = ReadAll(path);
    const QByteArray exe = ReadAll(install.ExePath());
    QCOMPARE(p.size(), qsizetype(8911));
    // The first byte is 1 for releases 1, 2 and 4 alike, so it does not tell which release the
    // patch came from.
    QCOMPARE(p[0], '\x01');
    const orvex::test::KnownRelease& k = orvex::test::Known(version);
    // Each start is the sum of what precedes it: 1, then 1 + 266 = 267, 267 + 272 = 539, 539 +
    // 2760 = 3299 and 3299 + 1287 = 4586, where the item data begins.
    QCOMPARE(p.mid(1, 266), exe.mid(k.baseAt, 266));
    QCOMPARE(p.mid(267, 272), exe.mid(k.facilitiesAt, 272));
    QCOMPARE(p.mid(539, 2760), exe.mid(k.namesAt, 2760));
    QCOMPARE(p.mid(3299, 1287), exe.mid(k.unitsAt, 1287));
    QCOMPARE(p[4586], ReadAll(install.Geodata(u"obdata.dat"_s))[0]);
    // Three bytes of 255 part the two string files, and nothing follows the second. The literal is
    // split because an F right after \xFF would be read as another hex digit.
    QCOMPARE(p.mid(4586), ReadAll(install.Geodata(u"obdata.dat"_s)) + "E\xFF\xFF\xFF"
                                                                      "F");
    QVERIFY(!QFileInfo::exists(path + u".qel"_s));

    // The save dialog: cdlg2, the filter, no start the first time and the
    // name chosen last the next; Cancel then writes and shows nothing.
    const std::vector<Asked> saves = e.dlg.Of(Asked::Kind::Save);
    QCOMPARE(saves.size(), std::size_t(1));
    QCOMPARE(saves[0].dialog, u"cdlg2"_s);
    QCOMPARE(saves[0].text, kFilter);
    QCOMPARE(saves[0].title, QString());
    // Replaces the patch with other content, so that a cancelled command that wrote anyway would
    // be noticed.
    QVERIFY(PutFile(path, "kept"));
    e.MakePatch(std::nullopt);
    QCOMPARE(e.dlg.Of(Asked::Kind::Save).back().title, path);
    QCOMPARE(ReadAll(path), QByteArray("kept"));
    QVERIFY(e.Messages().empty());
}

// The longer file shows that the old content is cut off: a patch written over it without
// truncation would keep the old tail.
void PatchTest::writerOverwritesAndLeavesTheEditorAlone_data() {
    QTest::addColumn<qsizetype>("oldLength");
    QTest::newRow("over a longer file") << qsizetype(200000);
    QTest::newRow("over a shorter file") << qsizetype(10);
}

void PatchTest::writerOverwritesAndLeavesTheEditorAlone() {
    QFETCH(qsizetype, oldLength);
    TempInstall install(Release(1, 9));
    QVERIFY(install.Ok());
    Editor e;
    QVERIFY(e.LoadAndClose(install.ExePath()));
    // Cancel first: the next command builds its buffer anew, so the edit
    // made after it is in the patch.
    e.MakePatch(std::nullopt);
    e.EditUnit();
    QVERIFY(e.Act(u"mnuSave"_s)->isEnabled());
    // Taken before the patch is made, so it serves both as the source of the expected patch and as
    // proof that the command left the working images alone.
    const Images images = Working(e.files());
    const auto depth = e.w->EditorState().undo.Depth();
    QCOMPARE(depth, 1);

    const QString path = install.Folder() + u"/old.qel"_s;
    QVERIFY(PutFile(path, orvex::synth::RandomBytes(oldLength, 4)));
    e.MakePatch(path);
    const QByteArray written = ReadAll(path);
    const orvex::BuiltPatch expected =
        orvex::BuildPatch(orvex::ViewOf(images.exe), 1, orvex::ViewOf(images.obdata),
                          orvex::ViewOf(images.english), orvex::ViewOf(images.english2));
    QCOMPARE(written, orvex::ArrayOf(expected.bytes));
    // The fixed part is 1 + 4585 + 4320 + 3 = 8909 bytes; only the string files vary in length.
    QCOMPARE(written.size(), 8909 + images.english.size() + images.english2.size());
    // Unit records are 39 bytes long, so record 3 starts at 3299 + 117 = 3416 and the edited byte
    // is at 3420.
    QCOMPARE(written.mid(3299 + 3 * 39 + 4, 1), QByteArray(1, char(200))); // the edit

    QVERIFY(e.Messages().empty());
    QVERIFY(Working(e.files()) == images);
    QCOMPARE(e.w->EditorState().undo.Depth(), depth);
    // Making a patch does not count as saving: the edit is still pending and can still be undone.
    QVERIFY(e.Act(u"mnuSave"_s)->isEnabled());
    QVERIFY(e.Act(u"mnuUndo"_s)->isEnabled());
    QVERIFY(e.dlg.Drained());
}

// The lengths are given because the data holds zero bytes, at which a plain literal would end. A
// string needs its terminating zero to count as one; what follows the last zero is reported
// separately.
void PatchTest::writerRefusesCode255InEnglish_data() {
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("shown");
    // The 255 lies in the second string, B, 255, C. Another one sits in the third string, and the
    // message has to name the earlier line.
    QTest::newRow("in string 2") << QByteArray("Hi\0B\xFF"
                                               "C\0tail\xFF\0",
                                               13)
                                 << u"the string on line 2 of ENGLISH.DAT holds it"_s
                                 << u"B\u00FFC"_s;
    // The line feed is shown as its visible symbol, U+240A, and the byte 255 as U+00FF, so both
    // can be read in the message.
    QTest::newRow("with a control code")
        << QByteArray("\x0A\xFF\0", 3) << u"the string on line 1 of ENGLISH.DAT holds it"_s
        << u"\u240A\u00FF"_s;
    QTest::newRow("after the last string")
        << QByteArray("A\0\xFFz", 4) << u"the bytes after the last string of ENGLISH.DAT hold it"_s
        << u"\u00FFz"_s;
}

void PatchTest::writerRefusesCode255InEnglish() {
    QFETCH(QByteArray, english);
    QFETCH(QString, where);
    QFETCH(QString, shown);
    orvex::synth::Options o = Release(4, 10);
    o.english = english;
    TempInstall install(o);
    QVERIFY(install.Ok());
    Editor e;
    QVERIFY(e.LoadAndClose(install.ExePath()));
    const Files before = install.Snapshot();
    // A path is queued although no dialog should ask for it. If the refusal came too late, the
    // dialog would be recorded and never.qel would turn up in the comparison of the folder.
    e.MakePatch(install.Folder() + u"/never.qel"_s);

    QVERIFY(e.dlg.Of(Asked::Kind::Save).empty()); // refused before the dialog
    const std::vector<Asked> m = e.Messages();
    QCOMPARE(m.size(), std::size_t(1));
    QCOMPARE(m[0].title, u"Patch not made."_s);
    QVERIFY2(m[0].text.contains(u"cannot carry the code 255 in ENGLISH.DAT"_s),
             qPrintable(m[0].text));
    QVERIFY2(m[0].text.contains(where), qPrintable(m[0].text));
    QVERIFY2(m[0].text.contains(u"\n\n"_s + shown + u"\n\n"_s), qPrintable(m[0].text));
    COMPARE_FILES(install.Snapshot(), before);
}

void PatchTest::writerReportsAFailingWrite_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a folder of that name") << u"folder.qel"_s;
    QTest::newRow("in a folder that does not exist") << u"nowhere/p.qel"_s;
}

void PatchTest::writerReportsAFailingWrite() {
    QFETCH(QString, chosen);
    TempInstall install(Release(2, 12));
    QVERIFY(install.Ok());
    // Made for both rows, and before the snapshot, so the folder itself does not count as a
    // change.
    QVERIFY(QDir().mkpath(install.Folder() + u"/folder.qel"_s));
    Editor e;
    QVERIFY(e.LoadAndClose(install.ExePath()));
    const Files before = install.Snapshot();
    const QString path = install.Folder() + u'/' + chosen;
    e.MakePatch(path);

    const std::vector<Asked> m = e.Messages();
    QCOMPARE(m.size(), std::size_t(1));
    QCOMPARE(m[0].title, u"Patch not written."_s);
    QVERIFY2(m[0].text.contains(QDir::toNativeSeparators(path)), qPrintable(m[0].text));
    // The system's reason follows the file's name.
    QVERIFY2(m[0].text.section(u"\n\n"_s, 1).size() > 3, qPrintable(m[0].text));
    COMPARE_FILES(install.Snapshot(), before);
}

// The item file needs 4320 bytes, so 4319 is short by one. Each fault hits a different file of B,
// so the load can fail at different points.
void PatchTest::writerAfterAFailedLoadUsesTheOpenSet_data() {
    QTest::addColumn<int>("versionB");
    QTest::addColumn<QString>("fault");
    QTest::newRow("B's obdata.dat has 4319 bytes") << 2 << u"short obdata"_s;
    QTest::newRow("B has no english2.dat") << 4 << u"no english2"_s;
    QTest::newRow("B's executable is no release") << 1 << u"long exe"_s;
}

// A load that fails keeps the open set whole, so the patch after it is the
// one before it, not a mix of two installations.
void PatchTest::writerAfterAFailedLoadUsesTheOpenSet() {
    QFETCH(int, versionB);
    QFETCH(QString, fault);
    TempInstall a(Release(1, 13));
    orvex::synth::Options ob = Release(versionB, 14);
    if (fault == u"short obdata"_s) {
        // This fault goes in through the options, before the installation is built; the other two
        // are made on disk afterwards.
        ob.obdata = orvex::synth::RandomBytes(4319, 5);
    }
    TempInstall b(ob);
    QVERIFY(a.Ok() && b.Ok());
    if (fault == u"no english2"_s) {
        QVERIFY(QFile::remove(b.Geodata(u"english2.dat"_s)));
    } else if (fault == u"long exe"_s) {
        QFile f(b.ExePath());
        // One extra byte is enough to make the executable match no release.
        QVERIFY(f.open(QIODevice::Append) && f.write("x", 1) == 1);
    }
    Editor e;
    QVERIFY(e.LoadAndClose(a.ExePath()));
    const QString first = a.Folder() + u"/first.qel"_s;
    e.MakePatch(first);
    // Load and CloseProgress are called separately here because this load is meant to fail,
    // whereas LoadAndClose is checked for success.
    e.Load(b.ExePath());
    e.CloseProgress();
    QVERIFY(e.Act(u"mnuPatch"_s)->isEnabled());
    const QString second = a.Folder() + u"/second.qel"_s;
    e.MakePatch(second);
    // Two empty results would also compare equal, so the first patch has to be shown to hold
    // something.
    QVERIFY(!ReadAll(first).isEmpty());
    QCOMPARE(ReadAll(second), ReadAll(first));
    QVERIFY(e.Messages().empty());
}

void PatchTest::sameRegionsAndDataGiveEqualPatches() {
    // Three releases whose regions hold the same bytes and whose data files
    // are the same: every other byte of the executables differs.
    const QByteArray obdata = orvex::synth::MakeObData(15);
    const QByteArray english = orvex::synth::MakeStringFile(40, 15);
    const QByteArray english2 = orvex::synth::MakeStringFile(30, 16);
    std::vector<std::unique_ptr<TempInstall>> installs;
    std::optional<orvex::ExeBlocks> blocks;
    for (int v : {1, 2, 4}) {
        // Each release gets its own seed, and release 2 upper-case file names as well; neither the
        // other bytes nor the names may show in the patch.
        orvex::synth::Options o = Release(v, 20 + v, v == 2);
        o.obdata = obdata;
        o.english = english;
        o.english2 = english2;
        installs.push_back(std::make_unique<TempInstall>(o));
        QVERIFY(installs.back()->Ok());
        QByteArray exe = ReadAll(installs.back()->ExePath());
        // The blocks are taken once, from release 1, and put into all three executables at each
        // release's own offsets.
        if (!blocks) {
            blocks = orvex::TakeBlocks(orvex::ViewOf(exe), 1);
        }
        // The blocks are written straight into this array's buffer, and the same array then goes
        // back to disk. No data file is touched, so each installation still loads.
        auto* bytes = reinterpret_cast<std::uint8_t*>(exe.data());
        QVERIFY(orvex::PutBlocks({bytes, std::size_t(exe.size())}, orvex::ReleaseId(v), *blocks));
        QVERIFY(PutFile(installs.back()->ExePath(), exe));
    }
    std::vector<QByteArray> patches;
    for (const auto& install : installs) {
        Editor e;
        QVERIFY(e.LoadAndClose(install->ExePath()));
        const QString path = install->Folder() + u"/p.qel"_s;
        e.MakePatch(path);
        patches.push_back(ReadAll(path));
    }
    QCOMPARE(patches[0].size(), 8909 + english.size() + english2.size());
    QCOMPARE(patches[1], patches[0]);
    QCOMPARE(patches[2], patches[0]);
}

void PatchTest::patchAppliedToAnotherRelease_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("upperCase");
    for (int v : {4, 2}) {
        for (bool upper : {false, true}) {
            QTest::addRow("release 1 to release %d%s", v, upper ? " upper-case" : "") << v << upper;
        }
    }
}

// Follows one edit all the way: made in the editor on release 1, carried by the patch, and found
// on disk at the target release's offsets. The rest of the target folder has to stay as it was.
void PatchTest::patchAppliedToAnotherRelease() {
    QFETCH(int, target);
    QFETCH(bool, upperCase);
    // The editor writes a patch of an edited release 1 installation.
    TempInstall source(Release(1, 30));
    QVERIFY(source.Ok());
    const QString patchPath = source.Folder() + u"/edited.qel"_s;
    // Outlives the block below, which ends the editor session before the applier starts.
    Images carried;
    {
        Editor e;
        QVERIFY(e.LoadAndClose(source.ExePath()));
        e.EditUnit();
        // The edit is never saved, so the source's files on disk do not hold it. The checks
        // further down have to compare with these images instead.
        carried = Working(e.files());
        e.MakePatch(patchPath);
        QVERIFY(e.Messages().empty());
    }

    // The applier writes it into an installation of another release.
    TempInstall install(Release(target, 31, upperCase));
    QVERIFY(install.Ok());
    const Files before = install.Snapshot();
    const QByteArray exeBefore = ReadAll(install.ExePath());
    orvex::test::ScriptedDialogs dlg;
    orvex::frmPatch w(dlg);
    // The answers are used in the order they are queued: the patch file first, then the
    // executable.
    dlg.AnswerFile(patchPath);
    dlg.AnswerFile(install.ExePath());
    w.cmdOpen->click();
    QVERIFY(w.cmdPatch->isEnabled());
    w.cmdPatch->click();
    const std::vector<Asked> m = dlg.Of(Asked::Kind::Message);
    QCOMPARE(m.size(), std::size_t(2));
    QCOMPARE(m[0].text, u"All files loaded."_s);
    QCOMPARE(m[1].text, u"The patch has been applied."_s);
    QCOMPARE(m[1].title, u"Patch Applied."_s);
    // Once a patch has been applied the button goes off again, so a second click cannot apply it
    // twice.
    QVERIFY(!w.cmdPatch->isEnabled());

    // The executable keeps its length; each block lands at the target's
    // offsets and nothing outside them changes.
    const QByteArray exe = ReadAll(install.ExePath());
    QCOMPARE(exe.size(), exeBefore.size());
    const std::vector<Span> to = RegionsOf(target);
    const std::vector<Span> from = RegionsOf(1);
    for (std::size_t offset : orvex::test::DiffOffsets(exeBefore, exe)) {
        const bool inside = std::any_of(to.begin(), to.end(), [&](const Span& s) {
            // The end is exclusive: with a length of 266, offset at + 265 is still inside and at +
            // 266 is not.
            return qsizetype(offset) >= s.at && qsizetype(offset) < s.at + s.length;
        });
        QVERIFY2(inside, qPrintable(u"offset %1 changed outside the regions"_s.arg(offset)));
    }
    for (std::size_t r = 0; r < 4; ++r) {
        // Compares whole regions, not just the changed bytes, so a byte that should have been
        // written but was not is found as well. Source and target offsets come from their own
        // release.
        QCOMPARE(exe.mid(to[r].at, to[r].length), carried.exe.mid(from[r].at, from[r].length));
    }

    // The data files as carried; the string files now bear upper-case names.
    const QDir top(install.Folder());
    const QString exeName = top.relativeFilePath(install.ExePath());
    const QString geodata = top.relativeFilePath(install.Inst().geodata) + u'/';
    // Starts from the full folder as it was, so any additional file, a backup included, makes the
    // comparison fail.
    Files expected = before;
    expected[exeName] = exe;
    // The map tells names apart by case, so the old entry has to go even when it is ENGLISH.DAT
    // and the new one ENGLISH.dat. The item file keeps its name and is simply given new content.
    expected.erase(geodata + (upperCase ? u"ENGLISH.DAT"_s : u"english.dat"_s));
    expected.erase(geodata + (upperCase ? u"ENGLISH2.DAT"_s : u"english2.dat"_s));
    expected[geodata + u"ENGLISH.dat"_s] = carried.english;
    expected[geodata + u"ENGLISH2.dat"_s] = carried.english2;
    expected[geodata + (upperCase ? u"OBDATA.DAT"_s : u"obdata.dat"_s)] = carried.obdata;
    COMPARE_FILES(install.Snapshot(), expected);
}

// The class is declared in a source file, so its moc output has to be included below for the
// signals and slots data to be linked in.
ORVEX_QTEST_MAIN(PatchTest)
#include "PatchTest.moc"
