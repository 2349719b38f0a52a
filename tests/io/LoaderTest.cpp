// Loading an installation: the texts of the progress window, the order in
// which the editors are switched on and drawn, and that a load that fails
// leaves the installation that was open exactly as it was.
#include "editor/files/Loader.h"

#include "shared/io/FileIo.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs LoadFiles on temporary installations and checks what it leaves in the shared editor state
// and what it tells the windows. A fixture joins an Editor to a fake host that writes down each
// call, and a scripted dialog supplies the path a user would pick. Good loads are checked once per
// release and spelling of the file names. A table of failing loads runs each row twice, first on
// an empty editor and then over an installation with edits, undo entries and selections. The
// host's records are emptied before each load, so assertions on them concern the latest load only.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex {
namespace {

using test::ReadAll;
using test::ScriptedDialogs;
using test::TempInstall;

// Each log text extends the one before it, so the text also tells how far a load came. A load that
// stops at the second file leaves "QEL.EXE...  DONE!    OBDATA.DAT...  ", with no DONE! after the
// name it stopped at. The constants build on each other, so their order here matters: objects in
// one file are initialised from top to bottom.
const QString kExeLog = QStringLiteral("QEL.EXE...  ");
const QString kObLog = kExeLog + QStringLiteral("DONE!    OBDATA.DAT...  ");
const QString kEngLog = kObLog + QStringLiteral("DONE!    ENGLISH.DAT...  ");
const QString kEng2Log = kEngLog + QStringLiteral("DONE!    ENGLISH2.DAT...  ");
const QString kFullLog = kEng2Log + QStringLiteral("DONE!    ");
const QString kGoBack = QStringLiteral("Go back a directory if DOS");

// The progress window and the main window's switches: records every call in
// order, and which installation the editor holds when it is switched on or a
// view is drawn (views read the shared file set).
class FakeLoadHost : public LoadProgress, public ShellSwitches {
public:
    QStringList calls;
    QStringList pathsSeenByViews;
    // Must point at the editor's file set before a load starts, because EnableAll and View
    // dereference it. The fixture's constructor sets it.
    const FileSet* files = nullptr;

    void SetStatus(const QString& t) override { calls << QStringLiteral("Status:") + t; }
    void AppendLog(const QString& t) override { calls << QStringLiteral("Log:") + t; }
    void ShowOk() override { calls << QStringLiteral("Ok"); }
    // The save and undo switches leave no record, so the exact call lists compared below say
    // nothing about them.
    void SetSaveEnabled(bool) override {}
    void SetUndoEnabled(bool) override {}
    void EnableAll() override {
        calls << QStringLiteral("EnableAll");
        pathsSeenByViews << files->ExePath;
    }
    void SwitchTabsOn() override { calls << QStringLiteral("Tabs"); }
    // Not an override: the fixture registers it as the callback of every view. Its name hides the
    // type View inside this class, so the parameter has to be written as orvex::View.
    void View(orvex::View v) {
        calls << QStringLiteral("View:") + ViewName(v);
        pathsSeenByViews << files->ExePath;
    }

    // The calls of one kind, without their prefix.
    QStringList Texts(const QString& kind) const {
        QStringList out;
        // The colon belongs to the prefix, so calls without a text, such as "Ok" or "Tabs", do not
        // match. "Status:Update Base" gives "Update Base"; only the leading prefix is cut, so a
        // colon inside the text stays.
        const QString prefix = kind + QLatin1Char(':');
        for (const QString& c : calls) {
            if (c.startsWith(prefix)) {
                out << c.mid(prefix.size());
            }
        }
        return out;
    }
    // lblComp at the end: the last status since the window was emptied.
    QString Status() const {
        const QStringList s = Texts(QStringLiteral("Status"));
        // A null and an empty QString compare equal, so a test that expects QString() accepts both
        // no status at all and an empty last one.
        return s.isEmpty() ? QString() : s.last();
    }
    // Pieces are joined without a separator, so the result does not depend on how the loader
    // splits its text over several calls.
    QString Log() const { return Texts(QStringLiteral("Log")).join(QString()); }
    // What switches the editors on and draws them, in order.
    QStringList Driving() const {
        QStringList out;
        for (const QString& c : calls) {
            // Works by exclusion: whatever is not a status, a log text or the Ok button counts as
            // driving the editors. A new kind of recorded call therefore shows up in the failure
            // tests, which expect this list to be empty.
            if (!c.startsWith(QStringLiteral("Status:")) && !c.startsWith(QStringLiteral("Log:")) &&
                c != QStringLiteral("Ok")) {
                out << c;
            }
        }
        return out;
    }
};

QString Name(const char* lower, bool upperCase) {
    const QString n = QLatin1String(lower);
    return upperCase ? n.toUpper() : n;
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short or failed write differs from bytes.size() and gives false, while empty bytes give 0
    // == 0 and so true, leaving an empty file. QFile creates no folders, so the parent must exist
    // already.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Byte arrays are compared inside EXPECT_TRUE so that a mismatch prints a short label and not the
// contents of a whole file. No check ends the function, so one run shows every field that differs.
void ExpectSameSet(const FileSet& a, const FileSet& b) {
    EXPECT_EQ(a.GameVersion, b.GameVersion);
    EXPECT_EQ(a.ExePath, b.ExePath);
    EXPECT_EQ(a.GameFolder, b.GameFolder);
    EXPECT_TRUE(a.ExeImage == b.ExeImage) << "ExeImage differs";
    EXPECT_TRUE(a.ExeLoaded == b.ExeLoaded) << "ExeLoaded differs";
    EXPECT_TRUE(a.ObDataImage == b.ObDataImage) << "ObDataImage differs";
    EXPECT_TRUE(a.ObDataLoaded == b.ObDataLoaded) << "ObDataLoaded differs";
    EXPECT_TRUE(a.EnglishImage == b.EnglishImage) << "EnglishImage differs";
    EXPECT_TRUE(a.EnglishLoaded == b.EnglishLoaded) << "EnglishLoaded differs";
    EXPECT_TRUE(a.English2Image == b.English2Image) << "English2Image differs";
    EXPECT_TRUE(a.English2Loaded == b.English2Loaded) << "English2Loaded differs";
}

void ExpectSameUndo(const UndoStack& a, const UndoStack& b) {
    // ASSERT leaves this helper when the depths differ, so the loop does not ask one stack for a
    // slot that it lacks. The calling test goes on.
    ASSERT_EQ(a.Depth(), b.Depth());
    for (std::uint16_t j = 0; j < a.Depth(); ++j) {
        EXPECT_EQ(a.FileIdAt(j), b.FileIdAt(j)) << "slot " << j;
        EXPECT_TRUE(a.SnapshotAt(j) == b.SnapshotAt(j)) << "slot " << j;
    }
}

// The editor's shared state as the load sees it.
class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        host.files = &files;
        for (std::size_t i = 0; i < kViewCount; ++i) {
            const View v = static_cast<View>(i);
            // Each view gets a callback that only records itself, with v captured by value because
            // the loop variable is gone when a load calls it. All views write to the same list,
            // which is what lets the tests check their order against EnableAll and Tabs.
            editor.views.Set(v, [this, v] { host.View(v); });
        }
    }
    // Answers the dialog with path (nothing: Cancel) and runs one load.
    void Load(const std::optional<QString>& path) {
        // Only the host's records are cleared. The dialog history and cdlg live on through the
        // whole test, so a test can check where later dialogs start.
        dialogs.AnswerFile(path);
        host.calls.clear();
        host.pathsSeenByViews.clear();
        loaded = LoadFiles(editor, dialogs, cdlg, host);
    }
    // Edits as a user would after a load, so that nothing is at its loaded state.
    void EditEverything() {
        // Needs a completed load first, since byte 100 of the executable must exist. XOR with a
        // mask that is not zero changes the byte whatever its value, and the append changes a
        // length, so the two edited images differ from their loaded copies in both ways. The two
        // pushes leave undo entries that a later load must either drop or keep.
        undo.PushUndo(FileId::Exe, files, host);
        files.ExeImage[100] = static_cast<char>(files.ExeImage[100] ^ 0x5A);
        undo.PushUndo(FileId::English, files, host);
        files.EnglishImage.append("grown");
        unitSelected = true;
        facilitySelected = true;
    }

    // Members are initialised in the order they are declared: editor is built from host, and the
    // references after it bind to parts of editor. Moving a reference above editor would bind it
    // to an object that does not exist yet.
    FakeLoadHost host;
    Editor editor{host};
    FileSet& files = editor.files;
    UndoStack& undo = editor.undo;
    bool& unitSelected = editor.UnitSelected;
    bool& facilitySelected = editor.FacilitySelected;
    bool loaded = false;
    ScriptedDialogs dialogs;
    CommonDialog cdlg{QStringLiteral("cdlg"), QStringLiteral("QEL Executable (qel.exe)|*.exe")};
};

struct Release {
    ReleaseId version;
    bool upperCase;
    const char* name;
};

void PrintTo(const Release& r, std::ostream* os) {
    *os << r.name;
}

class LoadRelease : public LoaderTest, public ::testing::WithParamInterface<Release> {};

TEST_P(LoadRelease, ReadsAllFourFilesAndSwitchesTheEditorsOn) {
    const Release r = GetParam();
    synth::Options o;
    o.version = r.version;
    o.upperCase = r.upperCase;
    o.seed = 5;
    TempInstall t(o);
    ASSERT_TRUE(t.Ok());
    const bool dos = r.version != 1;
    const QString exeFolder = QFileInfo(t.ExePath()).absolutePath();
    // A geodata folder where a wrong GameFolder would look: beside the DOS
    // executable, or above the game folder of release 1.
    const QString decoy =
        dos ? exeFolder + QStringLiteral("/geodata")
            : QFileInfo(t.Inst().root).absolutePath() + QStringLiteral("/geodata");
    ASSERT_TRUE(QDir().mkpath(decoy));
    // The decoy has the length that a load accepts, so a load that took the wrong folder would not
    // stop on the size; the comparison with the real bytes would catch it.
    ASSERT_TRUE(Put(decoy + QStringLiteral("/obdata.dat"), synth::RandomBytes(4320, 99)));
    ASSERT_TRUE(Put(decoy + QStringLiteral("/english.dat"), "decoy"));
    ASSERT_TRUE(Put(decoy + QStringLiteral("/english2.dat"), "decoy"));

    // The undo stack and the selections of whatever was open before.
    undo.PushUndo(FileId::Exe, files, host);
    // Two entries and both selections are set before the load, so the checks for zero and false at
    // the end prove that the load cleared them and not that they were never set.
    undo.PushUndo(FileId::ObData, files, host);
    unitSelected = true;
    facilitySelected = true;

    Load(t.ExePath());

    EXPECT_EQ(files.GameVersion, r.version);
    EXPECT_EQ(files.ExePath, t.ExePath());
    // The path is compared as text: for the DOS releases it ends in "/.." and is not shortened to
    // the parent's own name.
    EXPECT_EQ(files.GameFolder, dos ? exeFolder + QStringLiteral("/..") : t.Inst().root);
    const QByteArray exe = ReadAll(t.ExePath());
    EXPECT_EQ(static_cast<std::size_t>(exe.size()), ExeLength(r.version));
    EXPECT_TRUE(files.ExeLoaded == exe && files.ExeImage == exe);
    const QByteArray ob = ReadAll(t.Geodata(Name("obdata.dat", r.upperCase)));
    const QByteArray en = ReadAll(t.Geodata(Name("english.dat", r.upperCase)));
    const QByteArray en2 = ReadAll(t.Geodata(Name("english2.dat", r.upperCase)));
    // These assertions guard the comparisons below. ReadAll results that were empty could
    // otherwise match empty images and hide a load that read nothing.
    ASSERT_EQ(ob.size(), 4320);
    ASSERT_FALSE(en.isEmpty());
    ASSERT_FALSE(en2.isEmpty());
    EXPECT_TRUE(files.ObDataLoaded == ob && files.ObDataImage == ob);
    EXPECT_TRUE(files.EnglishLoaded == en && files.EnglishImage == en);
    EXPECT_TRUE(files.English2Loaded == en2 && files.English2Image == en2);

    EXPECT_EQ(host.Log(), kFullLog);
    // The go-back text comes up in a good load too, just before the success text, so seeing it in
    // the list is no sign of failure. It counts as the outcome only when it is the last status.
    EXPECT_EQ(host.Texts(QStringLiteral("Status")),
              (QStringList{QStringLiteral("Enabling All"), QStringLiteral("UpdateItemsList"),
                           QStringLiteral("Update Base"), kGoBack,
                           QStringLiteral("All files loaded successfully!")}));
    EXPECT_TRUE(loaded);
    const qsizetype lastStatus =
        host.calls.lastIndexOf(QStringLiteral("Status:All files loaded successfully!"));
    EXPECT_GT(host.calls.lastIndexOf(QStringLiteral("Ok")), lastStatus);
    // Nine views and EnableAll each note the path they see, which gives the ten equal entries
    // expected below; Tabs notes none. An entry with another path would mean that something was
    // drawn before the new files were in place.
    EXPECT_EQ(host.Driving(),
              (QStringList{
                  QStringLiteral("View:ShowRelease"), QStringLiteral("EnableAll"),
                  QStringLiteral("View:UpdateItemsList"), QStringLiteral("View:UpdateBase"),
                  QStringLiteral("Tabs"), QStringLiteral("View:ClearItemList"),
                  QStringLiteral("View:UpdateItemNames"), QStringLiteral("View:ClearStringLists"),
                  QStringLiteral("View:UpdateStringLists"), QStringLiteral("View:UpdateFirstNames"),
                  QStringLiteral("View:UpdateLastNames")}));
    // Every view draws the new installation.
    EXPECT_EQ(host.pathsSeenByViews, QStringList(10, t.ExePath()));

    EXPECT_EQ(undo.Depth(), 0);
    EXPECT_FALSE(unitSelected);
    EXPECT_FALSE(facilitySelected);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, LoadRelease,
    ::testing::Values(Release{1, false, "Release1"}, Release{2, false, "Release2"},
                      Release{4, false, "Release4"}, Release{1, true, "Release1UpperCase"},
                      Release{4, true, "Release4UpperCase"}),
    [](const ::testing::TestParamInfo<Release>& i) { return std::string(i.param.name); });

TEST_F(LoaderTest, OneByteStringFilesLoad) {
    synth::Options o;
    // One zero byte is a file of length 1, not an empty one. It is the shortest string file that
    // loads: the rows EnglishEmpty and English2Empty expect length 0 to fail.
    o.english = QByteArray(1, '\0');
    o.english2 = QByteArray("A");
    TempInstall t(o);
    ASSERT_TRUE(t.Ok());
    Load(t.ExePath());
    EXPECT_EQ(host.Status(), QStringLiteral("All files loaded successfully!"));
    EXPECT_EQ(files.EnglishImage, QByteArray(1, '\0'));
    EXPECT_EQ(files.English2Image, QByteArray("A"));
}

TEST_F(LoaderTest, SecondLoadReplacesEverythingAndTheDialogStartsAtTheLastChoice) {
    TempInstall first;
    synth::Options o2;
    o2.version = 4;
    o2.seed = 2;
    TempInstall second(o2);
    ASSERT_TRUE(first.Ok() && second.Ok());

    Load(first.ExePath());
    ASSERT_TRUE(files.IsComplete());
    EditEverything();
    Load(second.ExePath());
    EXPECT_EQ(files.GameVersion, 4);
    EXPECT_EQ(files.ExePath, second.ExePath());
    EXPECT_TRUE(files.ExeImage == ReadAll(second.ExePath()));
    EXPECT_TRUE(files.EnglishImage == ReadAll(second.Geodata(QStringLiteral("english.dat"))));
    EXPECT_TRUE(files.English2Image == ReadAll(second.Geodata(QStringLiteral("english2.dat"))));
    EXPECT_TRUE(files.ObDataImage == ReadAll(second.Geodata(QStringLiteral("obdata.dat"))));
    EXPECT_EQ(undo.Depth(), 0);
    EXPECT_FALSE(unitSelected || facilitySelected);
    EXPECT_TRUE(loaded);

    // Cancel keeps the remembered path; the next dialog starts there again.
    Load(std::nullopt);
    Load(std::nullopt);
    // Four loads ran, two with a path and two cancelled. The recorded title holds the path a
    // dialog starts at: empty at first, then the first choice, then the second choice twice,
    // because the cancelled third dialog did not change it.
    const auto opens = dialogs.Of(test::Asked::Kind::Open);
    // The count must be right before the loop runs, since starts has exactly four elements.
    ASSERT_EQ(opens.size(), 4u);
    const QString starts[] = {QString(), first.ExePath(), second.ExePath(), second.ExePath()};
    for (std::size_t i = 0; i < opens.size(); ++i) {
        EXPECT_EQ(opens[i].title, starts[i]) << "open " << i;
        EXPECT_EQ(opens[i].text, cdlg.Filter());
    }
}

// One way a load can fail: the installation to make (from a good one, with
// options and changes on disk) and what the progress window then shows.
struct Failure {
    const char* name;
    ReleaseId version;
    // Runs before the installation is made, so it decides what the files are created with; choose
    // runs afterwards on the finished files. May be null, which keeps the defaults.
    std::function<void(synth::Options&)> options;
    // Changes the installation; returns the path to choose (nothing: Cancel).
    std::function<std::optional<QString>(const TempInstall&)> choose;
    QString status;
    QString log;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

std::optional<QString> Exe(const TempInstall& t) {
    return t.ExePath();
}

std::function<std::optional<QString>(const TempInstall&)> ExeOfLength(qsizetype delta) {
    return [delta](const TempInstall& t) -> std::optional<QString> {
        const QByteArray exe = ReadAll(t.ExePath());
        if (!Put(t.ExePath(), synth::RandomBytes(exe.size() + delta, 3))) {
            // An empty path means that the preparation itself failed, and the test stops on it
            // before any load. It is kept apart from nullopt, which stands for a cancelled dialog.
            return QString();
        }
        return t.ExePath();
    };
}

std::function<std::optional<QString>(const TempInstall&)> Remove(const char* name) {
    return [name](const TempInstall& t) -> std::optional<QString> {
        if (!QFile::remove(t.Geodata(QLatin1String(name)))) {
            return QString();
        }
        return t.ExePath();
    };
}

std::function<std::optional<QString>(const TempInstall&)> FolderFor(const char* name) {
    return [name](const TempInstall& t) -> std::optional<QString> {
        const QString path = t.Geodata(QLatin1String(name));
        // The file has to go first, because mkpath cannot make a folder where a file stands. The
        // name then exists but cannot be read as a file, and the rows expect a different status
        // for that than for a missing file.
        if (!QFile::remove(path) || !QDir().mkpath(path)) {
            return QString();
        }
        return t.ExePath();
    };
}

// The file made 40 GiB long, sparse so that it takes no disk: a load must
// refuse it without reading or allocating that much.
std::function<std::optional<QString>(const TempInstall&)> Huge(const char* dataFile) {
    return [dataFile](const TempInstall& t) -> std::optional<QString> {
        const QString path = dataFile ? t.Geodata(QLatin1String(dataFile)) : t.ExePath();
        // The cast comes before the shift because 40 << 30 is 42949672960, more than a 32-bit int
        // holds. Without a data file name the executable itself is stretched.
        return QFile::resize(path, qint64(40) << 30) ? t.ExePath() : QString();
    };
}

std::function<void(synth::Options&)> ObData(qsizetype length) {
    return [length](synth::Options& o) { o.obdata = synth::RandomBytes(length, 4); };
}

// The log column tells at which file a row stops, the status column what the user reads last.
// ObData4319 gets through the executable, so its log has one DONE! and ends with OBDATA.DAT. With
// ObData4321 it encloses the accepted length of 4320 from both sides, as the rows one byte short
// and one byte long do for the executable.
const Failure kFailures[] = {
    {"Cancel", 1, nullptr,
     [](const TempInstall&) -> std::optional<QString> { return std::nullopt; }, QString(), kExeLog},
    {"ExeMissingFromExistingFolder", 1, nullptr,
     [](const TempInstall& t) -> std::optional<QString> {
         return io::JoinPath(t.Inst().root, QStringLiteral("absent.exe"));
     },
     QStringLiteral("Unable to load qel.exe"), kExeLog},
    {"ExeEmpty", 2, nullptr,
     [](const TempInstall& t) -> std::optional<QString> {
         return Put(t.ExePath(), {}) ? t.ExePath() : QString();
     },
     QStringLiteral("Unable to load qel.exe"), kExeLog},
    {"ExeOneByteShort", 1, nullptr, ExeOfLength(-1),
     QStringLiteral("Not correct executable file version."), kExeLog},
    {"ExeOneByteLong", 2, nullptr, ExeOfLength(+1),
     QStringLiteral("Not correct executable file version."), kExeLog},
    {"ExeOneByteLongRelease4", 4, nullptr, ExeOfLength(+1),
     QStringLiteral("Not correct executable file version."), kExeLog},
    {"Exe40GiB", 1, nullptr, Huge(nullptr), QStringLiteral("Not correct executable file version."),
     kExeLog},
    {"ExeInMissingFolder", 1, nullptr,
     [](const TempInstall& t) -> std::optional<QString> {
         return io::JoinPath(t.Inst().root, QStringLiteral("nowhere/qel.exe"));
     },
     QString(), kExeLog},
    {"ExeIsAFolder", 1, nullptr,
     [](const TempInstall& t) -> std::optional<QString> {
         const QString path = io::JoinPath(t.Inst().root, QStringLiteral("folder.exe"));
         return QDir().mkpath(path) ? path : QString();
     },
     QString(), kExeLog},
    {"GeodataMissing", 2, nullptr,
     [](const TempInstall& t) -> std::optional<QString> {
         return QDir(t.Inst().geodata).removeRecursively() ? t.ExePath() : QString();
     },
     kGoBack, kObLog},
    {"ObDataMissing", 1, nullptr, Remove("obdata.dat"), QStringLiteral("Unable to load obdata.dat"),
     kObLog},
    {"ObDataEmpty", 4, ObData(0), Exe, QStringLiteral("Unable to load obdata.dat"), kObLog},
    {"ObData4319", 1, ObData(4319), Exe,
     QStringLiteral("The file obdata.dat is not the right size"), kObLog},
    {"ObData4321", 2, ObData(4321), Exe,
     QStringLiteral("The file obdata.dat is not the right size"), kObLog},
    {"ObData40GiB", 4, nullptr, Huge("obdata.dat"),
     QStringLiteral("The file obdata.dat is not the right size"), kObLog},
    {"EnglishEmpty", 1, [](synth::Options& o) { o.english = QByteArray(); }, Exe,
     QStringLiteral("Unable to load english.dat"), kEngLog},
    {"EnglishMissing", 4, nullptr, Remove("english.dat"),
     QStringLiteral("Unable to load english.dat"), kEngLog},
    {"EnglishIsAFolder", 1, nullptr, FolderFor("english.dat"), kGoBack, kEngLog},
    // Too large to hold: it cannot be opened, and the program goes on.
    {"English40GiB", 2, nullptr, Huge("english.dat"), kGoBack, kEngLog},
    {"English240GiB", 1, nullptr, Huge("english2.dat"), kGoBack, kEng2Log},
    {"English2Empty", 2, [](synth::Options& o) { o.english2 = QByteArray(); }, Exe,
     QStringLiteral("Unable to load english2.dat"), kEng2Log},
    {"English2Missing", 1, nullptr, Remove("english2.dat"),
     QStringLiteral("Unable to load english2.dat"), kEng2Log},
    {"English2IsAFolder", 4, nullptr, FolderFor("english2.dat"), kGoBack, kEng2Log},
};

class LoadFailure : public LoaderTest, public ::testing::WithParamInterface<Failure> {
protected:
    // What a failed load may do on the windows: report, and nothing else.
    void ExpectOnlyReported(const Failure& f) {
        EXPECT_EQ(host.Status(), f.status);
        EXPECT_EQ(host.Log(), f.log);
        // Ok has to appear after a failure and after Cancel as well, although no editor is
        // switched on.
        EXPECT_TRUE(host.calls.contains(QStringLiteral("Ok")));
        EXPECT_TRUE(host.Driving().isEmpty());
        EXPECT_FALSE(loaded);
    }
};

TEST_P(LoadFailure, ReportsAndKeepsTheOpenInstallationWhole) {
    const Failure& f = GetParam();
    synth::Options good;
    // A failing release 1 or 2 is tried over an open release 4, and a failing 4 over release 1.
    // Together with the different seeds this makes anything taken over from the failing
    // installation visible in the comparison.
    good.version = f.version == 4 ? 1 : 4; // another release than the failing one
    good.seed = 11;
    TempInstall open(good);
    synth::Options o;
    o.version = f.version;
    o.seed = 22;
    if (f.options) {
        f.options(o);
    }
    TempInstall failing(o);
    ASSERT_TRUE(open.Ok() && failing.Ok());
    const std::optional<QString> chosen = f.choose(failing);
    ASSERT_TRUE(!chosen || !chosen->isEmpty()) << "could not prepare the installation";

    {
        SCOPED_TRACE("first load of the run");
        Load(chosen);
        ExpectOnlyReported(f);
        ExpectSameSet(files, FileSet());
        EXPECT_EQ(undo.Depth(), 0);
    }

    Load(open.ExePath());
    ASSERT_TRUE(files.IsComplete());
    EditEverything();
    // Copied after the edits, so the images differ from their loaded copies. A failed load that
    // put the loaded bytes back would be noticed just like one that brought in new bytes.
    const FileSet before = files;
    const UndoStack undoBefore = undo;
    {
        SCOPED_TRACE("after a good load");
        Load(chosen);
        ExpectOnlyReported(f);
        ExpectSameSet(files, before);
        ExpectSameUndo(undo, undoBefore);
        EXPECT_TRUE(unitSelected);
        EXPECT_TRUE(facilitySelected);
    }
    // The game files themselves are only read.
    EXPECT_TRUE(ReadAll(open.ExePath()) == files.ExeLoaded);
}

INSTANTIATE_TEST_SUITE_P(Rows, LoadFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& i) {
                             return std::string(i.param.name);
                         });

// A file that the editor could not write back later is refused at load time.
// Root may write anything, so a child process drops to an unprivileged user.
TEST_F(LoaderTest, ExecutableThatMayNotBeWrittenIsRefusedWithoutStatus) {
    TempInstall t;
    ASSERT_TRUE(t.Ok());
    // Other users need to pass through both folders to reach the executable, which is then
    // readable but not writable for everyone. That leaves the missing write permission as the
    // reason for a refusal.
    for (const QString& dir : {t.Folder(), t.Inst().root}) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0755), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(t.ExePath()).constData(), 0444), 0);

    EXPECT_CHILD_PASSES(test::RunUnprivileged([&]() -> std::string {
        QFile readable(t.ExePath());
        // Reading is tried first, because a file that cannot be reached would be refused as well
        // and would prove nothing about write permission.
        if (!readable.open(QIODevice::ReadOnly)) {
            return "SKIP: no unprivileged user can reach the temporary folder here";
        }
        readable.close();
        Load(t.ExePath());
        // The load happens in the child's memory, so the result is judged here and handed back as
        // text; the parent's own files and host do not change.
        const bool refused = !files.IsComplete() && host.Status().isEmpty() &&
                             host.Log() == kExeLog && host.calls.contains(QStringLiteral("Ok"));
        return refused ? "" : "loaded, or reported wrongly";
    }));
}

} // namespace
} // namespace orvex
