// Save when the disk fails it: a full disk (a tmpfs of the test's own), one
// failing write, sync, close or rename (a library preloaded into the
// save_child process), a Save killed part-way, and a string file left under
// both of its names. Each Save ends either with "Files not saved." naming
// the file and every file on disk as it was, or with every file exactly as a
// Save on a sound disk leaves it: the same installation saved by save_child.
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "shared/io/StagedWrite.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/SaveChild.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

using namespace orvex;
using namespace Qt::StringLiterals;
using test::ScriptedDialogs;
using test::TempInstall;

namespace {

using Files = test::FileTree;
using test::Release;

bool SamePath(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// Backups from an earlier Save, so that the Save replaces them rather than
// creating them.
bool PlantBackups(const synth::Installation& inst) {
    const QString names[] = {inst.exePath + u".bak"_s, inst.geodata + u"/english.bak"_s,
                             inst.geodata + u"/english2.bak"_s, inst.geodata + u"/obdata.bak"_s};
    std::uint32_t seed = 70;
    for (const QString& n : names) {
        if (!test::PutFile(n, synth::RandomBytes(3000 + seed, seed))) {
            return false;
        }
        ++seed;
    }
    return true;
}

// One line of save_child's output, "ok" or "fail TAB file TAB reason"; empty
// when it printed none.
QString RunChild(const QStringList& args, const QString& fault = {}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!fault.isEmpty()) {
        env.insert(u"LD_PRELOAD"_s, QString::fromUtf8(ORVEX_FAULT_SHIM));
        env.insert(u"ORVEX_FAULT"_s, fault);
        // A sanitizer runtime wants to be the first library; the shim only
        // passes calls on to it.
        const QString asan = env.value(u"ASAN_OPTIONS"_s);
        env.insert(u"ASAN_OPTIONS"_s,
                   (asan.isEmpty() ? QString() : asan + u':') + u"verify_asan_link_order=0"_s);
    }
    child.setProcessEnvironment(env);
    child.start(QString::fromUtf8(ORVEX_SAVE_CHILD), args);
    if (!child.waitForFinished(120000)) {
        return {};
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

// What a Save with backups of save_child's edits leaves on a sound disk: the
// same installation made afresh beside, and saved.
Files SavedOnASoundDisk(const synth::Options& o, bool backups) {
    TempInstall twin(o);
    if (!twin.Ok() || (backups && !PlantBackups(twin.Inst())) ||
        RunChild({u"save"_s, twin.ExePath()}) != u"ok"_s) {
        return {{u"<the reference Save failed>"_s, {}}};
    }
    return twin.Snapshot();
}

bool HasTemporaries(const Files& files) {
    return std::any_of(files.begin(), files.end(), [](const auto& f) {
        return io::IsStagedTemporary(QFileInfo(f.first).fileName());
    });
}

// The main window over one installation, with every image changed as
// save_child changes them.
struct Window : test::WindowSession<> {
    ScriptedDialogs& dialogs = dlg;
    frmMain& frm = *w;

    QAction* Save() { return Act(u"mnuSave"_s); }

    bool LoadAndChange(const QString& exePath) {
        Load(exePath);
        FileSet& f = frm.EditorState().files;
        if (!f.IsComplete()) {
            return false;
        }
        frm.EditorState().PushUndo(FileId::Exe); // as an edit does; it enables Save
        f.ExeImage = test::ChangedExe(f.ExeLoaded);
        f.EnglishImage = test::ChangedEnglish(f.EnglishLoaded);
        f.English2Image = test::ChangedEnglish2(f.English2Loaded);
        f.ObDataImage = test::ChangedObData(f.ObDataLoaded);
        return Save()->isEnabled();
    }

    // Triggers Save; the one message it showed.
    test::Asked SaveOnce() {
        const std::size_t mark = dialogs.asked.size();
        Save()->trigger();
        if (dialogs.asked.size() != mark + 1) {
            return {};
        }
        return dialogs.asked.back();
    }
};

bool IsSavedMessage(const test::Asked& a) {
    return a.text == u"All files saved."_s && a.title == u"Files saved."_s;
}

// The Save stopped at file and left everything as it was.
bool IsNotSavedMessage(const test::Asked& a, const QString& file) {
    const QStringList lines = a.text.split(u'\n', Qt::SkipEmptyParts);
    return a.title == u"Files not saved."_s &&
           std::any_of(lines.begin(), lines.end(),
                       [&](const QString& l) { return SamePath(l, file); }) &&
           a.text.endsWith(u"No file was changed."_s);
}

enum class Target { ExeBak, Exe, English, ObData, Geodata };

// The file or folder of an installation that a row makes fail.
QString PathOf(const synth::Installation& inst, Target t, bool upperCase) {
    switch (t) {
    case Target::ExeBak:
        return inst.exePath + u".bak"_s;
    case Target::Exe:
        return inst.exePath;
    case Target::English:
        return inst.geodata + u"/ENGLISH.dat"_s;
    case Target::ObData:
        return inst.geodata + (upperCase ? u"/OBDATA.DAT"_s : u"/obdata.dat"_s);
    case Target::Geodata:
        return inst.geodata;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Target)

class SaveFailureTest : public QObject {
    Q_OBJECT
private slots:
    void fullDiskStopsSaveAndChangesNothing_data();
    void fullDiskStopsSaveAndChangesNothing();
    void failingCallStopsSaveAndChangesNothing_data();
    void failingCallStopsSaveAndChangesNothing();
    void stringFileUnderBothNamesKeepsTheNewer_data();
    void stringFileUnderBothNamesKeepsTheNewer();
    void leftoversOfAKilledSaveGoAtTheNextSave();
};

void SaveFailureTest::fullDiskStopsSaveAndChangesNothing_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<int>("full"); // the game file, in the Save's order, that finds no room
    QTest::addColumn<Target>("target");
    QTest::newRow("release 2, the executable") << 2 << true << 0 << Target::Exe;
    QTest::newRow("release 4, ENGLISH.dat") << 4 << false << 1 << Target::English;
    QTest::newRow("release 1, OBDATA.DAT") << 1 << true << 3 << Target::ObData;
    QTest::newRow("release 1, obdata.dat") << 1 << false << 3 << Target::ObData;
}

void SaveFailureTest::fullDiskStopsSaveAndChangesNothing() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(int, full);
    QFETCH(Target, target);
    test::SmallDisk disk(8 << 20);
    if (!disk.Ok()) {
        QSKIP(qPrintable(disk.whyNot()));
    }
    const synth::Options o = Release(version, 30 + full, upperCase);
    const std::optional<synth::Installation> inst =
        synth::MakeInstallation(disk.path() + u"/game"_s, o);
    QVERIFY(inst);
    const auto onDisk = [&] {
        Files files = test::SnapshotOf(disk.path());
        files.erase(u"filler"_s);
        return files;
    };
    Window w;
    QVERIFY(w.LoadAndChange(inst->exePath));
    const Files before = onDisk();

    // Room for the files staged before the one that fails, and not for it.
    const FileSet& f = w.frm.EditorState().files;
    const QByteArray* order[] = {&f.ExeLoaded, &f.EnglishLoaded, &f.English2Loaded, &f.ObDataLoaded,
                                 &f.ExeImage,  &f.EnglishImage,  &f.English2Image,  &f.ObDataImage};
    qint64 room = test::SmallDisk::Room(order[full]->size()) - test::SmallDisk::Room(1);
    for (int i = 0; i < full; ++i) {
        room += test::SmallDisk::Room(order[i]->size());
    }
    QVERIFY(disk.LeaveFree(room));

    const test::Asked failed = w.SaveOnce();
    const QString file = PathOf(*inst, target, upperCase);
    QVERIFY2(IsNotSavedMessage(failed, file), qPrintable(failed.text));
    QVERIFY2(failed.text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(failed.text));
    QVERIFY(w.Save()->isEnabled());
    COMPARE_FILES(onDisk(), before);

    // With room again the same Save writes what it writes on any disk.
    QVERIFY(disk.Unfill());
    QVERIFY(IsSavedMessage(w.SaveOnce()));
    QVERIFY(!w.Save()->isEnabled());
    COMPARE_FILES(onDisk(), SavedOnASoundDisk(o, false));
}

void SaveFailureTest::failingCallStopsSaveAndChangesNothing_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("oldBackups");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("error");
    const struct {
        const char* name;
        Target target;
    } files[] = {{"the executable's backup", Target::ExeBak},
                 {"the executable", Target::Exe},
                 {"ENGLISH.dat", Target::English},
                 {"OBDATA.DAT", Target::ObData}};
    const struct {
        const char* name;
        int error;
    } calls[] = {{"write", ENOSPC}, {"fsync", EIO}, {"close", EIO}, {"rename", EIO}};
    int row = 0;
    for (const auto& file : files) {
        for (const auto& call : calls) {
            const int version = std::array{1, 2, 4}[row % 3];
            const bool upperCase = row % 2 == 1;
            const bool oldBackups = row % 4 < 2;
            QTest::addRow("%s of %s, release %d%s%s", call.name, file.name, version,
                          upperCase ? " upper-case" : "", oldBackups ? ", old backups" : "")
                << version << upperCase << oldBackups << file.target
                << QString::fromLatin1(call.name) << call.error;
            ++row;
        }
    }
    // The folder's sync comes after every rename: the files are all new, but
    // not known to be on the disk, so Save says so.
    QTest::newRow("fsync of the data folder, release 2")
        << 2 << false << true << Target::Geodata << u"fsync"_s << EIO;
}

void SaveFailureTest::failingCallStopsSaveAndChangesNothing() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(bool, oldBackups);
    QFETCH(Target, target);
    QFETCH(QString, call);
    QFETCH(int, error);
    const synth::Options o = Release(version, 50 + version, upperCase);
    TempInstall install(o);
    QVERIFY(install.Ok());
    if (oldBackups) {
        QVERIFY(PlantBackups(install.Inst()));
    }
    const Files before = install.Snapshot();
    const Files saved = SavedOnASoundDisk(o, oldBackups);

    const QString file = PathOf(install.Inst(), target, upperCase);
    const QString name = QFileInfo(file).fileName();
    QString fault = u"%1 %2 1 %3"_s.arg(call, name).arg(error);
    if (target == Target::ExeBak && call != u"rename"_s) {
        // A backup is a second name of its game file where the file system
        // allows; here it does not, so the backup is written.
        fault += u";link %1 0 %2"_s.arg(name).arg(EPERM);
    }
    const QStringList result = RunChild({u"save"_s, install.ExePath()}, fault).split(u'\t');
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0], u"fail"_s);
    QVERIFY2(SamePath(result[1], file), qPrintable(result[1]));
    QVERIFY2(result[2].contains(QString::fromLocal8Bit(std::strerror(error))),
             qPrintable(result[2]));
    COMPARE_FILES(install.Snapshot(), target == Target::Geodata ? saved : before);

    // Saved again on a sound disk, every file is new and nothing is left over.
    QCOMPARE(RunChild({u"save"_s, install.ExePath()}), u"ok"_s);
    if (target != Target::Geodata) {
        COMPARE_FILES(install.Snapshot(), saved);
    }
}

void SaveFailureTest::stringFileUnderBothNamesKeepsTheNewer_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("second"); // ENGLISH2.DAT, else ENGLISH.DAT
    QTest::newRow("english.dat beside ENGLISH.dat") << 1 << false << false;
    QTest::newRow("ENGLISH2.DAT beside ENGLISH2.dat") << 2 << true << true;
    QTest::newRow("english2.dat beside ENGLISH2.dat") << 4 << false << true;
    QTest::newRow("ENGLISH.DAT beside ENGLISH.dat") << 4 << true << false;
}

// A Save killed between putting "ENGLISH.dat" in place and removing
// "english.dat" leaves both names; the one that Save writes is the newer.
void SaveFailureTest::stringFileUnderBothNamesKeepsTheNewer() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(bool, second);
    TempInstall install(Release(version, 60 + version, upperCase));
    QVERIFY(install.Ok());
    const QString lower = second ? u"english2"_s : u"english"_s;
    const QString older =
        install.Geodata(upperCase ? lower.toUpper() + u".DAT"_s : lower + u".dat"_s);
    const QString newer = install.Geodata(lower.toUpper() + u".dat"_s);
    QVERIFY(QFileInfo::exists(older));
    const QByteArray newBytes = synth::MakeStringFile(321, 99);
    QVERIFY(test::PutFile(newer, newBytes));

    Window w;
    QVERIFY(w.LoadAndChange(install.ExePath()));
    const FileSet& f = w.frm.EditorState().files;
    QVERIFY((second ? f.English2Loaded : f.EnglishLoaded) == newBytes);
    QVERIFY(IsSavedMessage(w.SaveOnce()));

    // One name is left, holding the edit of the newer file; the backup holds
    // the newer file as loaded.
    const QStringList names = QDir(install.Inst().geodata).entryList(QDir::Files | QDir::Hidden);
    QStringList stringFiles;
    for (const QString& n : names) {
        if (n.compare(lower + u".dat"_s, Qt::CaseInsensitive) == 0) {
            stringFiles << n;
        }
    }
    QCOMPARE(stringFiles, QStringList{QFileInfo(newer).fileName()});
    QVERIFY(test::ReadAll(newer) == (second ? f.English2Image : f.EnglishImage));
    QVERIFY(test::ReadAll(install.Geodata(lower + u".bak"_s)) == newBytes);
}

void SaveFailureTest::leftoversOfAKilledSaveGoAtTheNextSave() {
    const synth::Options o = Release(2, 80, false);
    TempInstall install(o);
    QVERIFY(install.Ok());
    // Names like ours that are not ours, in both folders that Save writes to.
    const QString exeFolder = QFileInfo(install.ExePath()).path();
    const QString notOurs[] = {exeFolder + u"/geoscape.exe.AbC123"_s,
                               install.Geodata(u".obdata.dat.varnox-tmp-AbC12"_s),
                               install.Geodata(u"obdata.dat.varnox-tmp-AbC123"_s)};
    for (const QString& n : notOurs) {
        QVERIFY(test::PutFile(n, "the user's"));
    }
    // Killed once the backups and the executable are in place.
    QProcess child;
    child.start(QString::fromUtf8(ORVEX_SAVE_CHILD), {u"kill-after"_s, install.ExePath(), u"5"_s});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(HasTemporaries(install.Snapshot()));

    Window w;
    QVERIFY(w.LoadAndChange(install.ExePath()));
    QVERIFY(IsSavedMessage(w.SaveOnce()));
    const Files after = install.Snapshot();
    QVERIFY(!HasTemporaries(after));
    for (const QString& n : notOurs) {
        QCOMPARE(test::ReadAll(n), QByteArray("the user's"));
    }
    QVERIFY(test::ReadAll(install.ExePath()) == w.frm.EditorState().files.ExeImage);
}

ORVEX_QTEST_MAIN(SaveFailureTest)
#include "SaveFailureTest.moc"
