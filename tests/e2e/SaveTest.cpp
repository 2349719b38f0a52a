// Saving through the real main window over synthetic installations of every
// release: what each command writes, byte for byte and name for name, and
// that nothing else on disk changes. Failures are made real (missing files,
// folders in the way, an unprivileged child); kills come from a child process.
#include "editor/records/UnitTab.h"
#include "editor/shell/frmLoad.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "shared/io/StagedWrite.h"
#include "tests/support/ByteDiff.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/SaveChild.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/WindowSession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

using namespace orvex;
using namespace Qt::StringLiterals;
using test::Asked;
using test::PutFile;
using test::ScriptedDialogs;
using test::TempInstall;

namespace {

using Files = test::FileTree;

// The unit table's offset per release, written out here rather than taken
// from the release table under test.
std::size_t UnitTableAt(int version) {
    // Any number other than 1 and 2 takes the default branch; the rows in this file use only 1, 2
    // and 4, so there it stands for release 4.
    switch (version) {
    case 1:
        return 480144;
    case 2:
        return 397732;
    default:
        return 379728;
    }
}

// Offsets inside one unit's record. FieldAt adds them to the start of the unit's record, so they
// hold for every release, while UnitTableAt supplies the part that differs between releases.
constexpr std::size_t kTimeUnits = 4;
constexpr std::size_t kHealth = 5;
constexpr std::size_t kBravery = 30;

// The bytes of the four game files. The same type serves for the files as loaded, which belong in
// the backups, and for the working images, which belong in the game files; SlotBytes takes one of
// each.
struct Images {
    QByteArray exe, english, english2, obdata;
};

// The eight files that Save writes, in the order it writes them.
enum Slot { ExeBak, EnglishBak, English2Bak, ObDataBak, Exe, English, English2, ObData };
// The order matters: the tests with a killed child take the first n entries as the files already
// written. The enumerators of Slot also index Layout's two arrays, so the names listed there must
// follow the same order.
const std::vector<Slot> kWithBackups{ExeBak, EnglishBak, English2Bak, ObDataBak,
                                     Exe,    English,    English2,    ObData};
// The slots written when backups are turned off. OpenToNobody uses the list too, as the four files
// that exist in an installation before any Save.
const std::vector<Slot> kGameFilesOnly{Exe, English, English2, ObData};

// Where an installation's files lie, as keys of TempInstall::Snapshot: the
// name each has before a Save and the name Save leaves.
struct Layout {
    // Both arrays are indexed by Slot. They differ only for the two string files, which change
    // their names at a Save.
    QString before[8];
    QString after[8];
    // Relative paths as well. The tests of the master backup build the names of its files from
    // these two.
    QString exe, geodata;

    // The keys are relative to install.Folder(), so the same key finds a file in a snapshot and,
    // with the folder put in front, on the disk. upperCase must be the value the installation was
    // made with, or the names will not match its files.
    Layout(const TempInstall& install, bool upperCase) {
        const QDir top(install.Folder());
        exe = top.relativeFilePath(install.ExePath());
        geodata = top.relativeFilePath(install.Inst().geodata);
        const auto data = [&](const char* name) { return geodata + u'/' + QLatin1String(name); };
        // The entries stand in the order of Slot. The backup names stay in lower case for an
        // upper-case installation too; upperCase changes only the three data files.
        const QString names[8] = {
            exe + u".bak"_s,
            data("english.bak"),
            data("english2.bak"),
            data("obdata.bak"),
            exe,
            data(upperCase ? "ENGLISH.DAT" : "english.dat"),
            data(upperCase ? "ENGLISH2.DAT" : "english2.dat"),
            data(upperCase ? "OBDATA.DAT" : "obdata.dat"),
        };
        // Start with equal names, then replace the two that a Save changes. A slot whose names
        // stay equal is taken by the random kill test as a file replaced in place.
        for (int i = 0; i < 8; ++i) {
            before[i] = after[i] = names[i];
        }
        // The string files are created anew under exactly these names.
        after[English] = data("ENGLISH.dat");
        // Neither "english2.dat" nor "ENGLISH2.DAT" equals "ENGLISH2.dat", so on a case-sensitive
        // file system the old and the new name are two files in every installation.
        after[English2] = data("ENGLISH2.dat");
    }
};

// What Save puts into a slot: the files as loaded into the backups, the
// working images into the game files.
QByteArray SlotBytes(Slot s, const Images& loaded, const Images& working) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // slot added later and not handled here. The return after the switch serves only a value that
    // is no enumerator.
    switch (s) {
    case ExeBak:
        return loaded.exe;
    case EnglishBak:
        return loaded.english;
    case English2Bak:
        return loaded.english2;
    case ObDataBak:
        return loaded.obdata;
    case Exe:
        return working.exe;
    case English:
        return working.english;
    case English2:
        return working.english2;
    case ObData:
        return working.obdata;
    }
    return {};
}

// The folder as it should be once the given slots are written.
Files Saved(Files files, const Layout& l, const std::vector<Slot>& written, const Images& loaded,
            const Images& working) {
    // The old name goes first, then the new one is set. For obdata.dat this replaces the entry;
    // for a string file it moves "english.dat" to "ENGLISH.dat". Erasing a name that is absent
    // does nothing, which covers a first backup as well as a second Save, when the old string
    // names are already gone.
    for (Slot s : written) {
        files.erase(l.before[s]);
        files[l.after[s]] = SlotBytes(s, loaded, working);
    }
    return files;
}

// The files without the temporaries that a killed Save leaves (the next Save
// removes them).
Files WithoutTemporaries(Files files) {
    // Only the file name is judged, without its folder. The parameter is a copy, so the caller's
    // snapshot keeps its temporaries.
    std::erase_if(
        files, [](const auto& f) { return io::IsStagedTemporary(QFileInfo(f.first).fileName()); });
    return files;
}

Images ReadImages(const TempInstall& install, const Layout& l) {
    // Reads the names from before a Save, so it has to run while the string files still have them.
    // The order of the list follows the members of Images.
    const QString top = install.Folder() + u'/';
    return {test::ReadAll(top + l.before[Exe]), test::ReadAll(top + l.before[English]),
            test::ReadAll(top + l.before[English2]), test::ReadAll(top + l.before[ObData])};
}

// Works on its own copy, so the caller's bytes stay as they were. at must lie inside the array.
QByteArray WithByte(QByteArray bytes, std::size_t at, std::uint8_t value) {
    bytes[static_cast<qsizetype>(at)] = static_cast<char>(value);
    return bytes;
}

// Backups from an earlier Save, each longer than the one about to replace it.
bool PlantStaleBackups(const TempInstall& install, const Layout& l, const Images& loaded) {
    const QString top = install.Folder() + u'/';
    const Slot backups[] = {ExeBak, EnglishBak, English2Bak, ObDataBak};
    const QByteArray* sizes[] = {&loaded.exe, &loaded.english, &loaded.english2, &loaded.obdata};
    for (int i = 0; i < 4; ++i) {
        // The extra 4099 bytes make a backup that was overwritten but not cut to its new length
        // show up in a comparison, since the old tail would still be there. Each backup gets its
        // own seed, 900 to 903.
        const QByteArray stale = synth::RandomBytes(sizes[i]->size() + 4099, 900 + i);
        if (!PutFile(top + l.before[backups[i]], stale)) {
            return false;
        }
    }
    return true;
}

// Letter case is ignored because a message about a string file may name it as it was or as Save
// will leave it: "english.dat" and "ENGLISH.dat" count as the same file here.
bool SamePath(const QString& a, const QString& b) {
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// One editor session over one synthetic installation.
struct Session : test::WindowSession<> {
    // Members are initialised in the order of their declaration, not of this list: layout needs
    // install, and loaded needs both. Keep install, layout and loaded declared in that order.
    explicit Session(const synth::Options& o)
        : install(o), layout(install, o.upperCase), loaded(ReadImages(install, layout)),
          version(o.version) {}

    ScriptedDialogs& dialogs = dlg;
    frmMain& frm = *w;
    TempInstall install;
    Layout layout;
    // Read straight from the disk before the editor loads anything, so what the tests expect does
    // not depend on the editor's own loading.
    Images loaded;
    int version;

    QAction* Action(const char* name) { return Act(QLatin1String(name)); }
    // Turns a key of Layout or of a snapshot into a full path.
    QString Path(const QString& relative) const { return install.Folder() + u'/' + relative; }
    Files Disk() const { return install.Snapshot(); }

    // Loads through File > Load Files and closes the progress window.
    bool Load() { return Load(install.ExePath()); }
    // Whether the load succeeded; its progress window is closed either way.
    bool Load(const QString& exePath) {
        // The class name is needed: the Load methods declared here hide the inherited one, and a
        // plain Load(exePath) would call this method again without end.
        WindowSession::Load(exePath);
        const frmLoad* progress = frm.ProgressWindow();
        // The outcome is read off the label before CloseProgress, while the window is still there
        // to ask. No progress window at all counts as a failed load. The local variable hides the
        // member of the same name, which holds the file images.
        const bool loaded = progress && progress->lblComp->text() ==
                                            QStringLiteral("All files loaded successfully!");
        CloseProgress();
        return loaded;
    }

    // Picks a unit through the list's popup and answers one value button's prompt.
    bool Edit(int unit, const char* button, const QString& answer) {
        frm.tabFac->setCurrentWidget(frm.Tab<orvex::UnitTab>());
        Pick(frm.Tab<orvex::UnitTab>()->cmbUnit, unit);
        // Confirms that the list really stands on the wanted unit; otherwise the edit would go to
        // another unit and the expected offset would be wrong.
        if (frm.Tab<orvex::UnitTab>()->cmbUnit->ChosenNumber() != unit) {
            return false;
        }
        auto* b = frm.findChild<QPushButton*>(QLatin1String(button));
        // Leaves before an answer is queued. A click on a disabled button does nothing, and the
        // answer would stay behind for some later prompt.
        if (!b || !b->isEnabled()) {
            return false;
        }
        // The answer must be queued before the click, as the click is what brings up the prompt.
        // Drained afterwards tells whether the prompt took it.
        dialogs.AnswerInput(answer);
        b->click();
        return dialogs.Drained();
    }

    std::size_t FieldAt(int unit, std::size_t field) const {
        // A record is 39 bytes long. The bravery of unit 17 in release 2 lies at 397732 + 39 * 17
        // + 30 = 398425.
        return UnitTableAt(version) + 39 * static_cast<std::size_t>(unit) + field;
    }

    // Edits one field to a value that differs from the loaded one; returns
    // the executable as it should then be.
    QByteArray EditTimeUnits(int unit, const QByteArray& exe) {
        // The new value is 201, or 202 where the byte is already 201, so the edit always changes
        // it. The cast to an unsigned byte matters where char is signed: the byte would read as
        // -55 there and never equal 201. exe holds the edits made so far, which lets calls be
        // chained; an empty result means that the edit did not go through.
        const std::size_t at = FieldAt(unit, kTimeUnits);
        const std::uint8_t value = std::uint8_t(exe[qsizetype(at)]) == 201 ? 202 : 201;
        return Edit(unit, "cmdTU", QString::number(value)) ? WithByte(exe, at, value)
                                                           : QByteArray();
    }
    QByteArray EditBravery(int unit, const QByteArray& exe) {
        const std::size_t at = FieldAt(unit, kBravery);
        // Bravery 50 is stored as code 6, 40 as 7.
        const bool six = exe[qsizetype(at)] == 6;
        // The prompt is answered with the bravery itself, while the expected byte is its code. A
        // byte of 6 becomes 7 by answering 40; any other byte becomes 6 by answering 50.
        return Edit(unit, "cmdBrav", six ? u"40"_s : u"50"_s) ? WithByte(exe, at, six ? 7 : 6)
                                                              : QByteArray();
    }
    QByteArray EditHealth(int unit, const QByteArray& exe) {
        // As in EditTimeUnits, a second value stands ready so that the byte changes even when it
        // already holds the first.
        const std::size_t at = FieldAt(unit, kHealth);
        const std::uint8_t value = std::uint8_t(exe[qsizetype(at)]) == 77 ? 78 : 77;
        return Edit(unit, "cmdHealth", QString::number(value)) ? WithByte(exe, at, value)
                                                               : QByteArray();
    }

    Images Working(const QByteArray& exe) const {
        // A Session's tests edit only the executable, so the other three working images equal the
        // loaded ones. Save writes them all the same, under the names in Layout::after.
        return {exe, loaded.english, loaded.english2, loaded.obdata};
    }

    // The messages asked since mark.
    std::vector<Asked> MessagesSince(std::size_t mark) const {
        // Messages are picked out because the list of dialogs holds other kinds too, such as the
        // prompts that Edit answers. mark is the length of the list before the action, so earlier
        // messages do not count.
        std::vector<Asked> out;
        for (std::size_t i = mark; i < dialogs.asked.size(); ++i) {
            if (dialogs.asked[i].kind == Asked::Kind::Message) {
                out.push_back(dialogs.asked[i]);
            }
        }
        return out;
    }
};

bool IsSavedMessage(const Asked& a) {
    // The buttons are compared too: a saved message that asked a question instead of offering OK
    // alone would not pass.
    return a.text == u"All files saved."_s && a.title == u"Files saved."_s &&
           a.buttons == Dialogs::Buttons::Ok;
}

using test::Release;

// Adds six rows, each release with both kinds of names. The caller must already have added an int
// column and then a bool column, in the order in which the values are streamed here.
void AddReleaseRows() {
    for (int v : {1, 2, 4}) {
        for (bool upper : {false, true}) {
            QTest::addRow("release %d%s", v, upper ? " upper-case" : "") << v << upper;
        }
    }
}

// Folders that uid 65534 may write in, files it may replace.
bool OpenToNobody(const TempInstall& install, const Layout& l) {
    const QString top = install.Folder();
    const QStringList folders{top, top + u"/game"_s, top + u'/' + l.geodata,
                              QFileInfo(top + u'/' + l.exe).path()};
    // The top folder gets 0755, so the child can pass through it but make nothing there. The
    // folders below get 0777, because putting a new file in place of an old one takes write
    // permission on the folder, not only on the file.
    for (const QString& f : folders) {
        if (::chmod(QFile::encodeName(f).constData(), f == top ? 0755 : 0777) != 0) {
            return false;
        }
    }
    // The files are looked up under their names from before a Save, so this has to run first. A
    // failed chmod ends the function with false.
    for (const Slot s : kGameFilesOnly) {
        if (::chmod(QFile::encodeName(top + u'/' + l.before[s]).constData(), 0666) != 0) {
            return false;
        }
    }
    return true;
}

bool Chmod(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QString ChildPath() {
    return QString::fromUtf8(ORVEX_SAVE_CHILD);
}

// The child process applies these same changes to the files it loads, so the result is what a Save
// in the child should put into the game files.
Images ChangedImages(const Images& loaded) {
    return {test::ChangedExe(loaded.exe), test::ChangedEnglish(loaded.english),
            test::ChangedEnglish2(loaded.english2), test::ChangedObData(loaded.obdata)};
}

// A line that the child prints, or an empty text when it ends first.
QString ReadChildLine(QProcess& p) {
    // The process may end with its last line still in the buffer, hence the second canReadLine
    // before giving up. A wait can also bring only part of a line, and then the loop goes round
    // again. The limit of 30 seconds holds for each wait, and running into it also gives an empty
    // text.
    while (!p.canReadLine()) {
        if (p.state() == QProcess::NotRunning || !p.waitForReadyRead(30000)) {
            if (!p.canReadLine()) {
                return {};
            }
        }
    }
    return QString::fromLocal8Bit(p.readLine()).trimmed();
}

// What is done to an installation after it was loaded: a file deleted, a folder put under the
// file's name, or the whole data folder replaced by a regular file.
enum class Damage { Remove, Folder, GeodataIsFile };

} // namespace

// Makes the two enums usable as column types of the test tables. The macro has to stand outside
// any namespace, after the types are complete.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Slot)

class SaveTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data is not a test: it is called
    // first and fills the table for the slot of the same name, which then runs once per row.
    void saveWritesEditsAndBackups_data();
    void saveWritesEditsAndBackups();
    void saveWithoutBackupsWritesGameFilesOnly_data();
    void saveWithoutBackupsWritesGameFilesOnly();
    void masterBackupHoldsFilesAsLoaded_data();
    void masterBackupHoldsFilesAsLoaded();
    void closeOffersToSave_data();
    void closeOffersToSave();
    void exitAsksNothingAndWritesNothing();
    void failedSaveNamesFileAndRetrySucceeds_data();
    void failedSaveNamesFileAndRetrySucceeds();
    void unprivilegedSaveStopsAtUnwritableFile_data();
    void unprivilegedSaveStopsAtUnwritableFile();
    void killedAfterEachFileLeavesFilesWhole_data();
    void killedAfterEachFileLeavesFilesWhole();
    void killedAtRandomMomentLeavesFilesWhole();
    void saveAfterFailedLoadWritesOpenInstallation_data();
    void saveAfterFailedLoadWritesOpenInstallation();
};

void SaveTest::saveWritesEditsAndBackups_data() {
    // QFETCH finds a column by its name and type, so both must agree with the test below, and each
    // row must stream its values in the order of the columns.
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("staleBackups");
    QTest::newRow("release 1") << 1 << false << 0 << false;
    QTest::newRow("release 2, older longer backups") << 2 << false << 17 << true;
    QTest::newRow("release 4") << 4 << false << 32 << false;
    QTest::newRow("release 1 upper-case, older longer backups") << 1 << true << 32 << true;
    QTest::newRow("release 2 upper-case") << 2 << true << 0 << false;
    QTest::newRow("release 4 upper-case, older longer backups") << 4 << true << 17 << true;
}

void SaveTest::saveWritesEditsAndBackups() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(int, unit);
    QFETCH(bool, staleBackups);
    Session s(Release(version, 7, upperCase));
    QVERIFY(s.install.Ok());
    if (staleBackups) {
        QVERIFY(PlantStaleBackups(s.install, s.layout, s.loaded));
    }
    QVERIFY(s.Load());
    // Nothing has been edited yet, so there is nothing to save.
    QVERIFY(!s.Action("mnuSave")->isEnabled());

    // The expected executable is carried from edit to edit: the second call starts from the bytes
    // that the first one returned.
    QByteArray exe = s.EditTimeUnits(unit, s.loaded.exe);
    QVERIFY(!exe.isEmpty());
    exe = s.EditBravery(unit, exe);
    QVERIFY(!exe.isEmpty());
    QVERIFY(s.Action("mnuSave")->isEnabled());
    // Backups are on without the test having touched the setting, which is why kWithBackups is
    // expected below.
    QVERIFY(s.Action("mnuBack")->isChecked());

    const Files before = s.Disk();
    std::size_t mark = s.dialogs.asked.size();
    s.Action("mnuSave")->trigger();
    auto messages = s.MessagesSince(mark);
    QCOMPARE(messages.size(), std::size_t(1));
    QVERIFY(IsSavedMessage(messages[0]));
    QVERIFY(!s.Action("mnuSave")->isEnabled());

    // Exactly these two bytes may differ from the loaded file. For unit 0 of release 1 they are
    // 480144 + 4 = 480148 and 480144 + 30 = 480174, listed in rising order.
    const std::vector<std::size_t> changed{s.FieldAt(unit, kTimeUnits), s.FieldAt(unit, kBravery)};
    QCOMPARE(test::DiffOffsets(s.loaded.exe, test::ReadAll(s.install.ExePath())), changed);
    // Backups as loaded, the edits in the executable, the data files as
    // loaded under their new names, and no other file touched or left behind.
    const Files afterFirst = Saved(before, s.layout, kWithBackups, s.loaded, s.Working(exe));
    COMPARE_FILES(s.Disk(), afterFirst);

    // A further edit and Save: the backups still hold the files as loaded.
    exe = s.EditHealth(unit, exe);
    QVERIFY(!exe.isEmpty());
    QVERIFY(s.Action("mnuSave")->isEnabled());
    mark = s.dialogs.asked.size();
    s.Action("mnuSave")->trigger();
    messages = s.MessagesSince(mark);
    QCOMPARE(messages.size(), std::size_t(1));
    QVERIFY(IsSavedMessage(messages[0]));
    // Still compared with the file as loaded, not with the first Save, so the two earlier edits
    // count along with the new one: time units, bravery and health.
    QCOMPARE(test::DiffOffsets(s.loaded.exe, test::ReadAll(s.install.ExePath())).size(),
             std::size_t(3));
    // Builds on the state after the first Save. The old string names are no longer there to erase,
    // and the backups receive the same bytes once more; had the second Save copied the files then
    // on disk, the backup of the executable would hold the first two edits.
    COMPARE_FILES(s.Disk(), Saved(afterFirst, s.layout, kWithBackups, s.loaded, s.Working(exe)));
}

void SaveTest::saveWithoutBackupsWritesGameFilesOnly_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    AddReleaseRows();
}

void SaveTest::saveWithoutBackupsWritesGameFilesOnly() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    Session s(Release(version, 7, upperCase));
    QVERIFY(s.install.Ok());
    QVERIFY(s.Load());
    // The command is checked after a load, so triggering it once turns backups off.
    s.Action("mnuBack")->trigger();
    QVERIFY(!s.Action("mnuBack")->isChecked());
    const QByteArray exe = s.EditTimeUnits(5, s.loaded.exe);
    QVERIFY(!exe.isEmpty());

    const Files before = s.Disk();
    s.Action("mnuSave")->trigger();
    QVERIFY(IsSavedMessage(s.dialogs.asked.back()));
    const Files after = s.Disk();
    // The same files, only the string files renamed.
    QStringList namesBefore, namesAfter;
    // In lower case "english.dat" and "ENGLISH.dat" are one name, so the renaming does not count
    // as a difference, while an added backup or a lost file does. The lists are compared in the
    // order the snapshots give them.
    for (const auto& [name, bytes] : before) {
        namesBefore << name.toLower();
    }
    for (const auto& [name, bytes] : after) {
        namesAfter << name.toLower();
    }
    QCOMPARE(namesAfter, namesBefore);
    COMPARE_FILES(after, Saved(before, s.layout, kGameFilesOnly, s.loaded, s.Working(exe)));
}

void SaveTest::masterBackupHoldsFilesAsLoaded_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("yes");
    // Upper-case names go with release 2 in the Yes rows and with release 4 in the No rows;
    // release 1 keeps lower case in both.
    for (int v : {1, 2, 4}) {
        QTest::addRow("release %d, Yes", v) << v << (v == 2) << true;
        QTest::addRow("release %d, No", v) << v << (v == 4) << false;
    }
}

void SaveTest::masterBackupHoldsFilesAsLoaded() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(bool, yes);
    Session s(Release(version, 7, upperCase));
    QVERIFY(s.install.Ok());
    QVERIFY(s.Load());
    // Edits and a Save, then a further edit: the master copies still hold
    // the files as they were loaded.
    QByteArray exe = s.EditTimeUnits(3, s.loaded.exe);
    QVERIFY(!exe.isEmpty());
    s.Action("mnuSave")->trigger();
    QVERIFY(IsSavedMessage(s.dialogs.asked.back()));
    // Three states of the executable now exist: as loaded, with one edit on the disk, and with two
    // in memory. A master copy taken from the disk or from memory would therefore differ from the
    // expected one.
    QVERIFY(!s.EditHealth(3, exe).isEmpty());

    // Taken after the Save, so the ordinary backups and the new string names are already part of
    // it.
    const Files before = s.Disk();
    const std::size_t mark = s.dialogs.asked.size();
    s.dialogs.AnswerMessage(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    s.Action("mnuMaster")->trigger();
    const auto messages = s.MessagesSince(mark);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].text,
             u"Are you sure you want to make a master back up? This will overwrite any other "
             u"master backup of your executable."_s);
    QCOMPARE(messages[0].title, u"Make master backup?"_s);
    QVERIFY(messages[0].buttons == Dialogs::Buttons::YesNo);
    QVERIFY(s.dialogs.Drained());
    // The health edit is still unsaved; making a master backup must not pass for a Save.
    QVERIFY(s.Action("mnuSave")->isEnabled());

    // With the answer No nothing is added, and the folder must equal its state before the command.
    Files expected = before;
    if (yes) {
        expected[s.layout.exe + u"(MASTER).bak"_s] = s.loaded.exe;
        expected[s.layout.geodata + u"/ENGLISH(MASTER).bak"_s] = s.loaded.english;
        expected[s.layout.geodata + u"/ENGLISH2(MASTER).bak"_s] = s.loaded.english2;
        expected[s.layout.geodata + u"/OBDATA(MASTER).bak"_s] = s.loaded.obdata;
    }
    COMPARE_FILES(s.Disk(), expected);
}

void SaveTest::closeOffersToSave_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("yes");
    QTest::newRow("edits, answered Yes") << 1 << true << true;
    QTest::newRow("edits, answered No") << 2 << true << false;
    QTest::newRow("no edits: nothing asked") << 4 << false << false;
}

void SaveTest::closeOffersToSave() {
    QFETCH(int, version);
    QFETCH(bool, edited);
    QFETCH(bool, yes);
    Session s(Release(version, 7, false));
    QVERIFY(s.install.Ok());
    QVERIFY(s.Load());
    QByteArray exe = s.loaded.exe;
    if (edited) {
        exe = s.EditTimeUnits(9, exe);
        QVERIFY(!exe.isEmpty());
    }
    const Files before = s.Disk();
    const std::size_t mark = s.dialogs.asked.size();
    if (edited) {
        // Without edits no answer is queued, because no question is expected.
        s.dialogs.AnswerMessage(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    }
    s.Action("mnuClose")->trigger();

    const auto messages = s.MessagesSince(mark);
    // No edits bring no message and No brings the question alone. Yes brings two: the question,
    // then the message that the files were saved, which is read as messages[1] below.
    QCOMPARE(messages.size(), std::size_t(!edited ? 0 : yes ? 2 : 1));
    if (edited) {
        QCOMPARE(messages[0].text, u"Would you like to save your progress first?"_s);
        QCOMPARE(messages[0].title, u"Save?"_s);
        QVERIFY(messages[0].buttons == Dialogs::Buttons::YesNo);
    }
    if (yes) {
        QVERIFY(IsSavedMessage(messages[1]));
        COMPARE_FILES(s.Disk(), Saved(before, s.layout, kWithBackups, s.loaded, s.Working(exe)));
    } else {
        COMPARE_FILES(s.Disk(), before);
    }
    // With the installation closed, every command that would act on it is off, whether or not it
    // was saved.
    for (const char* name : {"mnuSave", "mnuUndo", "mnuClose", "mnuMaster", "mnuBack"}) {
        QVERIFY2(!s.Action(name)->isEnabled(), name);
    }
    QVERIFY(!s.frm.tabFac->isEnabled());
    QCOMPARE(s.frm.tabFac->currentIndex(), 0);
    // Edits not saved stay in memory until the next Load.
    QCOMPARE(s.frm.EditorState().files.ExeImage, exe);
}

void SaveTest::exitAsksNothingAndWritesNothing() {
    Session s(Release(2, 7, false));
    QVERIFY(s.install.Ok());
    QVERIFY(s.Load());
    // The window is shown first, since a window never shown is not visible either and the check
    // after the command would then prove nothing.
    s.frm.show();
    QVERIFY(!s.EditTimeUnits(4, s.loaded.exe).isEmpty());
    const Files before = s.Disk();
    const std::size_t mark = s.dialogs.asked.size();
    // An edit is pending here, the case in which mnuClose would ask. Exit is expected to leave
    // without a question and without writing.
    s.Action("mnuExit")->trigger();
    QVERIFY(!s.frm.isVisible());
    QCOMPARE(s.MessagesSince(mark).size(), std::size_t(0));
    COMPARE_FILES(s.Disk(), before);
}

void SaveTest::failedSaveNamesFileAndRetrySucceeds_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Slot>("failing");
    // The last column is the slot that the message must name. In the last row the whole data
    // folder is unusable, so it is the first slot of the Save's order that lies there: the backup
    // of english.dat, as the executable's backup lies beside the executable.
    QTest::newRow("executable vanished") << 1 << false << Damage::Remove << Exe;
    QTest::newRow("executable replaced by a folder") << 2 << true << Damage::Folder << Exe;
    QTest::newRow("english.dat vanished") << 4 << false << Damage::Remove << English;
    QTest::newRow("ENGLISH.DAT vanished") << 1 << true << Damage::Remove << English;
    QTest::newRow("english.dat replaced by a folder") << 2 << false << Damage::Folder << English;
    QTest::newRow("ENGLISH2.DAT replaced by a folder") << 1 << true << Damage::Folder << English2;
    QTest::newRow("ENGLISH2.DAT vanished") << 4 << true << Damage::Remove << English2;
    QTest::newRow("obdata.dat vanished") << 2 << false << Damage::Remove << ObData;
    QTest::newRow("OBDATA.DAT replaced by a folder") << 4 << true << Damage::Folder << ObData;
    QTest::newRow("geodata is a regular file") << 1 << false << Damage::GeodataIsFile << EnglishBak;
}

void SaveTest::failedSaveNamesFileAndRetrySucceeds() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(Damage, damage);
    QFETCH(Slot, failing);
    Session s(Release(version, 7, upperCase));
    QVERIFY(s.install.Ok());
    QVERIFY(s.Load());
    const QByteArray exe = s.EditBravery(20, s.loaded.exe);
    QVERIFY(!exe.isEmpty());
    // Kept from before the damage: the repair takes its bytes from here, and the final comparison
    // starts from it.
    const Files pristine = s.Disk();

    const QString damaged = s.Path(s.layout.before[failing]);
    const QString geodata = s.Path(s.layout.geodata);
    switch (damage) {
    case Damage::Remove:
        QVERIFY(QFile::remove(damaged));
        break;
    case Damage::Folder:
        // The file has to go first, since a folder cannot be made under a name that is in use.
        QVERIFY(QFile::remove(damaged));
        QVERIFY(QDir().mkdir(damaged));
        break;
    case Damage::GeodataIsFile:
        QVERIFY(QDir(geodata).removeRecursively());
        QVERIFY(PutFile(geodata, "not a folder"));
        break;
    }
    // Includes the damage, so the comparison after the failed Save asks for the damaged state to
    // be left alone, not for the original one.
    const Files before = s.Disk();

    std::size_t mark = s.dialogs.asked.size();
    s.Action("mnuSave")->trigger();
    auto messages = s.MessagesSince(mark);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].title, u"Files not saved."_s);
    QVERIFY(messages[0].buttons == Dialogs::Buttons::Ok);
    // The text names the file and gives a reason besides.
    const QString expectedName = s.Path(s.layout.after[failing]);
    const QStringList lines = messages[0].text.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString& l) { return SamePath(l, expectedName); }),
             qPrintable(messages[0].text));
    // Empty lines were dropped, so three lines leave at least one besides the file's path and the
    // closing sentence.
    QVERIFY2(lines.size() >= 3, qPrintable(messages[0].text));
    QVERIFY2(messages[0].text.endsWith(u"No file was changed."_s), qPrintable(messages[0].text));
    // The edits are still unsaved, and the second attempt below depends on the command staying
    // enabled.
    QVERIFY(s.Action("mnuSave")->isEnabled());
    // Every target is checked and staged before the first is replaced: no
    // file is written, none is left behind.
    COMPARE_FILES(s.Disk(), before);
    if (damage == Damage::Folder) {
        QVERIFY(QFileInfo(damaged).isDir());
    }

    // Put the installation back as it was loaded; Save again writes everything.
    switch (damage) {
    case Damage::Folder:
        // The folder must be gone before the file can be written under the same name. After that
        // the repair is the one for a removed file, hence the fall-through.
        QVERIFY(QDir().rmdir(damaged));
        Q_FALLTHROUGH();
    case Damage::Remove:
        QVERIFY(PutFile(damaged, pristine.at(s.layout.before[failing])));
        break;
    case Damage::GeodataIsFile:
        QVERIFY(QFile::remove(geodata));
        QVERIFY(QDir().mkdir(geodata));
        for (const auto& [name, bytes] : pristine) {
            // The slash at the end limits the match to entries inside the folder; a name that
            // merely begins with the same text stays out.
            if (name.startsWith(s.layout.geodata + u'/')) {
                QVERIFY(PutFile(s.Path(name), bytes));
            }
        }
        break;
    }
    mark = s.dialogs.asked.size();
    s.Action("mnuSave")->trigger();
    messages = s.MessagesSince(mark);
    QCOMPARE(messages.size(), std::size_t(1));
    QVERIFY(IsSavedMessage(messages[0]));
    QVERIFY(!s.Action("mnuSave")->isEnabled());
    COMPARE_FILES(s.Disk(), Saved(pristine, s.layout, kWithBackups, s.loaded, s.Working(exe)));
}

void SaveTest::unprivilegedSaveStopsAtUnwritableFile_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("readOnlyExe"); // else the data folder is read-only
    QTest::addColumn<bool>("backups");
    QTest::addColumn<Slot>("failing");
    // A read-only executable is the failing slot even with backups, because its folder stays
    // writable. A read-only data folder fails at the first file due there: the backup of
    // english.dat, or the string file itself when backups are off.
    QTest::newRow("read-only executable, backups") << 1 << true << true << Exe;
    QTest::newRow("read-only executable, no backups") << 2 << true << false << Exe;
    QTest::newRow("read-only data folder, backups") << 4 << false << true << EnglishBak;
    QTest::newRow("read-only data folder, no backups") << 1 << false << false << English;
}

void SaveTest::unprivilegedSaveStopsAtUnwritableFile() {
    QFETCH(int, version);
    QFETCH(bool, readOnlyExe);
    QFETCH(bool, backups);
    QFETCH(Slot, failing);
    TempInstall install(Release(version, 7, false));
    QVERIFY(install.Ok());
    const Layout layout(install, false);
    const Images loaded = ReadImages(install, layout);
    const Images working = ChangedImages(loaded);
    // Must come before the Chmod below, because it sets the modes of these same paths and would
    // undo the restriction.
    QVERIFY(OpenToNobody(install, layout));
    const QString cause = readOnlyExe ? install.ExePath() : install.Inst().geodata;
    // Mode 0444 leaves the executable readable, so it still loads. Mode 0555 lets the child enter
    // and list the data folder but not create, rename or remove anything in it.
    QVERIFY(Chmod(cause, readOnlyExe ? 0444 : 0555));
    const Files before = install.Snapshot();

    QProcess child;
    child.start(ChildPath(), {u"unprivileged"_s, install.ExePath(), backups ? u"1"_s : u"0"_s});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    const QString first = ReadChildLine(child);
    if (first.isEmpty()) {
        // The exit status means something only once the process has ended. Exit code 3 is taken as
        // the child's word that it could not change its user, which skips the row; any other early
        // end is a failure, reported with the child's error output.
        child.waitForFinished();
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 3) {
            QSKIP("this machine does not let a process become uid 65534");
        }
        QFAIL(child.readAllStandardError().constData());
    }
    // The child answers with one line of three fields, separated by tabs: the word "fail", the
    // file and the reason.
    const QStringList result = first.split(u'\t');
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0], u"fail"_s);
    QVERIFY2(SamePath(result[1], install.Folder() + u'/' + layout.after[failing]),
             qPrintable(result[1]));
    QVERIFY(!result[2].isEmpty());
    const std::vector<Slot>& order = backups ? kWithBackups : kGameFilesOnly;
    COMPARE_FILES(install.Snapshot(), before);

    // The same process tries again once the file may be written.
    QVERIFY(Chmod(cause, readOnlyExe ? 0666 : 0777));
    // The line break tells the waiting child to save again. It is sent only after the mode has
    // been changed, or the second attempt could meet the same obstacle.
    child.write("\n");
    QCOMPARE(ReadChildLine(child), u"ok"_s);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    COMPARE_FILES(install.Snapshot(), Saved(before, layout, order, loaded, working));
}

void SaveTest::killedAfterEachFileLeavesFilesWhole_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<int>("committed");
    for (int v : {1, 2, 4}) {
        for (int n = 1; n <= 8; ++n) {
            // Neighbouring rows take turns: release 1 has lower case after 1 file and upper case
            // after 2, and release 2 the other way round.
            const bool upper = (v + n) % 2 == 1;
            QTest::addRow("release %d%s, killed after %d of 8 files", v, upper ? " upper-case" : "",
                          n)
                << v << upper << n;
        }
    }
}

void SaveTest::killedAfterEachFileLeavesFilesWhole() {
    QFETCH(int, version);
    QFETCH(bool, upperCase);
    QFETCH(int, committed);
    TempInstall install(Release(version, 40 + committed, upperCase));
    QVERIFY(install.Ok());
    const Layout layout(install, upperCase);
    const Images loaded = ReadImages(install, layout);
    // With old backups in place each of the eight slots has a file before the Save, so a slot not
    // yet reached must show its old bytes instead of being absent.
    QVERIFY(PlantStaleBackups(install, layout, loaded));
    const Files before = install.Snapshot();

    QProcess child;
    child.start(ChildPath(), {u"kill-after"_s, install.ExePath(), QString::number(committed)});
    QVERIFY(child.waitForFinished(60000));
    // Only a process ended by the kill counts. One that ran to its end would have written every
    // file and say nothing about stopping part-way.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

    // With committed = 5 this is the four backups and the executable. With 6 it adds the first
    // string file, and Saved then expects its old name to be gone as well, so removing the old
    // name belongs to finishing that file.
    const std::vector<Slot> written(kWithBackups.begin(), kWithBackups.begin() + committed);
    COMPARE_FILES(WithoutTemporaries(install.Snapshot()),
                  Saved(before, layout, written, loaded, ChangedImages(loaded)));
}

void SaveTest::killedAtRandomMomentLeavesFilesWhole() {
    // How long a whole Save takes here, so that the kills fall inside one.
    qint64 saveMicros = 0;
    {
        // An installation of its own for the timing, gone again at the end of the block. The child
        // prints the time in microseconds as a bare number.
        TempInstall scratch(Release(1, 7, false));
        QVERIFY(scratch.Ok());
        QProcess child;
        child.start(ChildPath(), {u"measure"_s, scratch.ExePath()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        saveMicros = child.readAllStandardOutput().trimmed().toLongLong();
        QVERIFY(saveMicros > 0);
    }

    // A fixed seed gives the same series of random numbers in every run, but the delays still vary
    // with the measured time, and so does the point where a kill lands.
    QRandomGenerator rng(20240607);
    int killedPartWay = 0;
    const int runs = 12;
    for (int run = 0; run < runs; ++run) {
        // The release repeats every three runs and the letter case every two, so six runs go
        // through every pairing and twelve do so twice.
        const int version = std::array{1, 2, 4}[run % 3];
        const bool upperCase = run % 2 == 1;
        TempInstall install(Release(version, 100 + run, upperCase));
        QVERIFY(install.Ok());
        const Layout layout(install, upperCase);
        const Images loaded = ReadImages(install, layout);
        const Images working = ChangedImages(loaded);
        QVERIFY(PlantStaleBackups(install, layout, loaded));
        const Files before = install.Snapshot();
        // bounded(n) gives 0 to n - 1. For a measured 20000 us the delay lies between 1 and 25001
        // us, so some kills may come too late and the child then finishes its Save.
        const qint64 delay = 1 + rng.bounded(static_cast<int>(saveMicros + saveMicros / 4 + 1));

        QProcess child;
        child.start(ChildPath(), {u"kill-at"_s, install.ExePath(), QString::number(delay)});
        QVERIFY(child.waitForFinished(60000));
        const bool finished = child.exitStatus() == QProcess::NormalExit;
        if (finished) {
            QCOMPARE(child.exitCode(), 0);
        }

        // Each file is whole, old or new, and the new ones are the first of
        // the Save's order. The Save's own temporaries may be left behind;
        // nothing else may appear.
        const Files after = install.Snapshot();
        // Walks the slots in the order in which Save writes them. Once a slot with old contents is
        // met, no later slot may be new.
        bool seenOld = false;
        int newCount = 0;
        for (Slot slot : kWithBackups) {
            const QString& oldName = layout.before[slot];
            const QString& newName = layout.after[slot];
            const QByteArray newBytes = SlotBytes(slot, loaded, working);
            bool isNew = false;
            if (oldName == newName) {
                // A file that keeps its name must exist at every moment, backups included, since
                // old ones were planted. Whether it is new can be told only by its bytes; bytes
                // that match neither state mean a file written in part.
                const auto it = after.find(oldName);
                QVERIFY2(it != after.end(), qPrintable(oldName));
                isNew = it->second == newBytes;
                QVERIFY2(isNew || it->second == before.at(oldName), qPrintable(oldName));
            } else {
                // The new name is committed before the old one is removed.
                const auto itNew = after.find(newName);
                // Four states are possible for a string file. The old name alone means not yet
                // written, the new name alone means done, and both together mean a kill between
                // the two steps, which counts as new. Neither name would mean that the file was
                // lost.
                const auto itOld = after.find(oldName);
                QVERIFY2(itNew != after.end() || itOld != after.end(), qPrintable(oldName));
                if (itOld != after.end()) {
                    QVERIFY2(itOld->second == before.at(oldName), qPrintable(oldName));
                }
                isNew = itNew != after.end();
                if (isNew) {
                    QVERIFY2(itNew->second == newBytes, qPrintable(newName));
                }
            }
            // If the executable's new bytes are found while english2.bak is still the old one,
            // this fails: the executable stands after all the backups in the order.
            QVERIFY2(!(isNew && seenOld), qPrintable(newName + u" is new after an old file"_s));
            seenOld = seenOld || !isNew;
            newCount += isNew ? 1 : 0;
        }
        if (finished) {
            // A child that ended normally must have written every slot. For a killed one any count
            // from 0 to 8 is allowed, and 1 to 7 count as part-way.
            QCOMPARE(newCount, 8);
        } else if (newCount > 0 && newCount < 8) {
            ++killedPartWay;
        }
        // The other direction: every file found must be one of the expected names, old or new, or
        // a temporary of the Save.
        for (const auto& [name, bytes] : after) {
            const bool known = std::any_of(std::begin(layout.before), std::end(layout.before),
                                           [&](const QString& n) { return n == name; }) ||
                               std::any_of(std::begin(layout.after), std::end(layout.after),
                                           [&](const QString& n) { return n == name; });
            const bool leftover = io::IsStagedTemporary(QFileInfo(name).fileName());
            QVERIFY2(known || leftover, qPrintable(u"unexpected "_s + name));
        }
    }
    // The number is only reported, not checked, because where the kills land depends on the speed
    // of the machine.
    qInfo("%d of %d Saves killed between their first and last file (a whole Save takes %lld us)",
          killedPartWay, runs, static_cast<long long>(saveMicros));
}

void SaveTest::saveAfterFailedLoadWritesOpenInstallation_data() {
    QTest::addColumn<int>("versionA");
    QTest::addColumn<int>("versionB");
    QTest::addColumn<QString>("fault");
    // The text in the last column selects how installation B is spoiled. One row gives both
    // installations the same release, so that A and B do not differ in that respect.
    QTest::newRow("B's obdata.dat has 4319 bytes") << 1 << 2 << u"short obdata"_s;
    QTest::newRow("B's obdata.dat has 4319 bytes, same release") << 4 << 4 << u"short obdata"_s;
    QTest::newRow("B has no english2.dat") << 2 << 4 << u"no english2"_s;
    QTest::newRow("B's executable is no release") << 4 << 1 << u"long exe"_s;
}

void SaveTest::saveAfterFailedLoadWritesOpenInstallation() {
    QFETCH(int, versionA);
    QFETCH(int, versionB);
    QFETCH(QString, fault);
    Session a(Release(versionA, 3, false));
    QVERIFY(a.install.Ok());
    QVERIFY(a.Load());
    const QByteArray exe = a.EditTimeUnits(11, a.loaded.exe);
    QVERIFY(!exe.isEmpty());

    synth::Options ob = Release(versionB, 4, false);
    // The options have to be changed before the installation is made from them; the other two
    // faults are applied to the finished files.
    if (fault == u"short obdata"_s) {
        ob.obdata = synth::RandomBytes(4319, 5);
    }
    TempInstall b(ob);
    QVERIFY(b.Ok());
    if (fault == u"no english2"_s) {
        QVERIFY(QFile::remove(b.Geodata(u"english2.dat"_s)));
    } else if (fault == u"long exe"_s) {
        // One byte more than the release has. The file object ends with this block, which closes
        // the file, so the byte is on disk before the snapshot of B is taken.
        QFile f(b.ExePath());
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write("x", 1), qint64(1));
    }
    const Files bBefore = b.Snapshot();
    const Files aBefore = a.Disk();
    const QString title = a.frm.windowTitle();
    // The load of B has to fail and leave A open, which the unchanged window title shows first and
    // the Save below confirms.
    QVERIFY(!a.Load(b.ExePath()));
    QCOMPARE(a.frm.windowTitle(), title);

    a.Action("mnuSave")->trigger();
    QVERIFY(IsSavedMessage(a.dialogs.asked.back()));
    // Queued only after the Save, so that it is there for the question of the master backup and
    // not for the Save's own message.
    a.dialogs.AnswerMessage(Dialogs::Answer::Yes);
    a.Action("mnuMaster")->trigger();

    // Everything goes to A: the Save with the edit made before the failed load, and the master
    // copies with A's files as loaded. B must keep the bytes it had, its fault included.
    Files expected = Saved(aBefore, a.layout, kWithBackups, a.loaded, a.Working(exe));
    expected[a.layout.exe + u"(MASTER).bak"_s] = a.loaded.exe;
    expected[a.layout.geodata + u"/ENGLISH(MASTER).bak"_s] = a.loaded.english;
    expected[a.layout.geodata + u"/ENGLISH2(MASTER).bak"_s] = a.loaded.english2;
    expected[a.layout.geodata + u"/OBDATA(MASTER).bak"_s] = a.loaded.obdata;
    COMPARE_FILES(a.Disk(), expected);
    COMPARE_FILES(b.Snapshot(), bBefore);
}

ORVEX_QTEST_MAIN(SaveTest)
#include "SaveTest.moc"
