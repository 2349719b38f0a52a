// The staged write: files are replaced only once every one is written and
// synced beside its target, a failure before that changes nothing, a failure
// part-way through the renames puts every file back, and temporaries that a
// killed write left are recognised and removed. Full disks are real (a tmpfs
// of the test's own); sick disks are in tests/e2e/SaveFailureTest.cpp.
#include "shared/io/StagedWrite.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempInstall.h"
#include "tools/SynthInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sys/stat.h>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex::io {
namespace {

using Files = std::map<QString, QByteArray>;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

bool HasTemporaries(const Files& files) {
    return std::any_of(files.begin(), files.end(), [](const auto& f) {
        return IsStagedTemporary(QFileInfo(f.first).fileName());
    });
}

std::string Describe(const Files& files) {
    std::string out;
    for (const auto& [name, bytes] : files) {
        out += name.toStdString() + " (" + std::to_string(bytes.size()) + " bytes)\n";
    }
    return out;
}

#define EXPECT_FILES(actual, expected)                                                             \
    do {                                                                                           \
        const Files a_ = (actual);                                                                 \
        const Files e_ = (expected);                                                               \
        EXPECT_TRUE(a_ == e_) << "on disk:\n" << Describe(a_) << "expected:\n" << Describe(e_);    \
    } while (false)

// One file to write: where, what, and how it is named.
struct Item {
    const char* path;
    QByteArray bytes;
    Naming naming = Naming::AsFound;
    Presence presence = Presence::MayCreate;
};

class StagedWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }

    // The folder the files live in: the temporary folder, or a small disk.
    void Use(const QString& root) { root_ = root; }
    QString Path(const char* relative) const { return root_ + u'/' + Q(relative); }
    void Put(const char* relative, const QByteArray& bytes) {
        ASSERT_TRUE(test::PutFile(Path(relative), bytes)) << relative;
    }
    void Folder(const char* relative) { ASSERT_TRUE(QDir().mkpath(Path(relative))) << relative; }
    Files Disk() const { return test::SnapshotOf(root_); }

    void AddAll(StagedWrite& w, const std::vector<Item>& items) const {
        for (const Item& i : items) {
            w.Add(Path(i.path), i.bytes, i.naming, i.presence);
        }
    }

    // The files as they are after every item is in place.
    Files Written(Files files, const std::vector<Item>& items,
                  const std::vector<const char*>& removed = {}) const {
        for (const char* r : removed) {
            files.erase(Q(r));
        }
        for (const Item& i : items) {
            files[Q(i.path)] = i.bytes;
        }
        return files;
    }

private:
    QTemporaryDir tmp_;
    QString root_ = tmp_.path();
};

const QByteArray kOld = synth::RandomBytes(5000, 1);
const QByteArray kNew = synth::RandomBytes(7000, 2);
const QByteArray kSmall = synth::RandomBytes(300, 3);
const QByteArray kBak = synth::RandomBytes(6000, 6);
const QByteArray kNone;

// An existing file that keeps its name and mode, a string file created under
// its exact name with its other-cased twins removed, a new file, an empty one.
std::vector<Item> Mixed() {
    return {{"a/old.bin", kNew, Naming::AsFound, Presence::MustExist},
            {"a/ENGLISH.dat", kSmall, Naming::Exact, Presence::MustExist},
            {"b/new.bak", kBak, Naming::AsFound, Presence::MayCreate},
            {"b/empty.dat", kNone, Naming::AsFound, Presence::MayCreate}};
}

TEST_F(StagedWriteTest, PutsEveryFileInPlaceInOrderUnderItsName) {
    Put("A/OLD.BIN", kOld);
    Put("A/english.dat", kOld);
    Put("A/English.Dat", kOld);
    Put("A/ENGLISH.dat.bak", kOld);
    Put("b/empty.dat", kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("A/OLD.BIN")).constData(), 0640), 0);
    const Files before = Disk();

    // The folders are found under any case; the exact name is taken as written.
    StagedWrite w;
    AddAll(w, {{"A/old.bin", kNew, Naming::AsFound, Presence::MustExist},
               {"a/ENGLISH.dat", kSmall, Naming::Exact, Presence::MustExist},
               {"B/new.bak", kOld},
               {"b/empty.dat", kNone}});
    std::vector<QString> order;
    const WriteResult r = w.WriteAll([&](const QString& f) { order.push_back(f); });
    ASSERT_TRUE(r.ok) << r.fileName.toStdString() << ": " << r.error.toStdString();

    EXPECT_EQ(order, (std::vector<QString>{Path("A/OLD.BIN"), Path("A/ENGLISH.dat"),
                                           Path("b/new.bak"), Path("b/empty.dat")}));
    Files expected = before;
    expected[Q("A/OLD.BIN")] = kNew;
    expected.erase(Q("A/english.dat"));
    expected.erase(Q("A/English.Dat"));
    expected[Q("A/ENGLISH.dat")] = kSmall;
    expected[Q("b/new.bak")] = kOld;
    expected[Q("b/empty.dat")] = kNone;
    // No temporary is left, the twins are gone, the longer name is kept.
    EXPECT_FILES(Disk(), expected);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("A/OLD.BIN")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(StagedWriteTest, NothingIsReplacedUntilEveryFileIsStaged) {
    Put("a/old.bin", kOld);
    Put("a/english.dat", kOld);
    Folder("b");
    const Files before = Disk();
    const std::vector<Item> items = Mixed();
    {
        StagedWrite w;
        AddAll(w, items);
        const WriteResult r = w.StageAll();
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // Every target is as it was; beside it stands a temporary with its
        // new bytes in full (and links that keep the old files).
        std::multimap<QByteArray, QString> staged;
        for (const auto& [name, bytes] : Disk()) {
            if (before.count(name) != 0) {
                EXPECT_TRUE(bytes == before.at(name)) << name.toStdString();
            } else {
                EXPECT_TRUE(IsStagedTemporary(QFileInfo(name).fileName())) << name.toStdString();
                staged.emplace(bytes, name);
            }
        }
        for (const Item& i : items) {
            EXPECT_EQ(staged.count(i.bytes), 1u) << i.path;
        }
    }
    // A write given up after staging leaves nothing behind.
    EXPECT_FILES(Disk(), before);
}

struct CheckRow {
    const char* name;
    std::vector<const char*> files;   // laid out with old bytes
    std::vector<const char*> folders; // laid out empty
    Item last;                        // added after two good files
    const char* failing;
};

void PrintTo(const CheckRow& row, std::ostream* os) {
    *os << row.name;
}

class StagedCheckTest : public StagedWriteTest, public ::testing::WithParamInterface<CheckRow> {};

TEST_P(StagedCheckTest, ATargetThatCannotBeWrittenStopsTheWriteBeforeAnyFile) {
    const CheckRow& row = GetParam();
    Put("a/first.bin", kOld);
    for (const char* f : row.files) {
        Put(f, kOld);
    }
    for (const char* f : row.folders) {
        Folder(f);
    }
    const Files before = Disk();

    StagedWrite w;
    AddAll(w, {{"a/first.bin", kNew}, {"a/second.bin", kNew}, row.last});
    const WriteResult r = w.WriteAll();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fileName, Path(row.failing));
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.changed);
    EXPECT_FILES(Disk(), before);
    for (const char* f : row.folders) {
        EXPECT_TRUE(QFileInfo(Path(f)).isDir()) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, StagedCheckTest,
    ::testing::Values(CheckRow{"FolderWhereTheFileShouldBe",
                               {},
                               {"c/OBDATA.DAT"},
                               {"c/obdata.dat", kNew},
                               "c/OBDATA.DAT"},
                      CheckRow{"RequiredFileMissing",
                               {"c/obdata.bak"},
                               {},
                               {"c/obdata.dat", kNew, Naming::AsFound, Presence::MustExist},
                               "c/obdata.dat"},
                      CheckRow{"RequiredStringFileIsAFolder",
                               {},
                               {"c/english.dat"},
                               {"c/ENGLISH.dat", kNew, Naming::Exact, Presence::MustExist},
                               "c/ENGLISH.dat"},
                      CheckRow{
                          "PathThroughAFile", {"c"}, {}, {"c/obdata.dat", kNew}, "c/obdata.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// A rename that fails after others succeeded: the files already replaced get
// their old bytes back, a twin removed comes back, a file created goes again.
TEST_F(StagedWriteTest, FailedRenamePutsEveryFileBack) {
    Put("a/old.bin", kOld);
    Put("a/english.dat", kOld);
    Put("c/last.dat", kOld);
    Folder("b");
    std::vector<Item> items = Mixed();
    items.push_back({"c/last.dat", kNew});
    const Files before = Disk();

    StagedWrite w;
    AddAll(w, items);
    ASSERT_TRUE(w.StageAll().ok);
    // Once three files are in place, a folder takes the last one's name.
    int placed = 0;
    const WriteResult r = w.CommitAll([&](const QString&) {
        if (++placed == 3) {
            ASSERT_TRUE(QFile::remove(Path("c/last.dat")));
            Put("c/last.dat/inside", kSmall);
        }
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fileName, Path("c/last.dat"));
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.changed);
    Files expected = before;
    expected.erase(Q("c/last.dat"));
    expected[Q("c/last.dat/inside")] = kSmall;
    EXPECT_FILES(Disk(), expected);
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A backup of a file that still holds the backup's bytes becomes the old
// file itself, under the backup's name, once the file is replaced; a backup
// that holds them already stays as it is; otherwise the backup is written.
TEST_F(StagedWriteTest, BackupIsTheOldFileWhereItHoldsTheSameBytes) {
    enum Case { Same, Changed, BackedUp };
    for (const Case c : {Same, Changed, BackedUp}) {
        SCOPED_TRACE(c == Same      ? "the file holds the backup's bytes"
                     : c == Changed ? "the file was changed"
                                    : "the backup holds its bytes already");
        const char* const folders[] = {"same", "changed", "backedup"};
        const QString folder = Path(folders[c]);
        const QString game = folder + QStringLiteral("/game.dat");
        const QString backup = folder + QStringLiteral("/game.bak");
        ASSERT_TRUE(test::PutFile(game, c == Same ? kOld : kSmall));
        if (c == BackedUp) {
            ASSERT_TRUE(test::PutFile(backup, kOld));
        }
        const ino_t oldGame = InodeOf(game);
        const ino_t oldBackup = InodeOf(backup);
        StagedWrite w;
        w.Add(backup, kOld, Naming::AsFound, Presence::MayCreate, game);
        w.Add(game, kNew, Naming::AsFound, Presence::MustExist);
        ASSERT_TRUE(w.WriteAll().ok);
        EXPECT_TRUE(test::ReadAll(backup) == kOld);
        EXPECT_TRUE(test::ReadAll(game) == kNew);
        EXPECT_EQ(InodeOf(backup) == oldGame, c == Same);
        EXPECT_EQ(InodeOf(backup) == oldBackup, c == BackedUp);
        EXPECT_NE(InodeOf(game), oldGame);
    }
    EXPECT_FALSE(HasTemporaries(Disk()));
}

// Only names of exactly our pattern, only regular files, only in the folders
// written to: anything else that looks alike is the user's.
TEST_F(StagedWriteTest, LeftoversOfAKilledWriteAreRemovedAndNothingElse) {
    const std::vector<const char*> ours{".old.bin.varnox-tmp-AbC123",
                                        ".other.dat.varnox-tmp-zz9ZZ0", ".a b.varnox-tmp-000000"};
    const std::vector<const char*> theirs{
        ".old.bin.varnox-tmp-AbC12",  ".old.bin.varnox-tmp-AbC1234", "old.bin.varnox-tmp-AbC123",
        ".old.bin.varnox-tmp-AbC_23", ".varnox-tmp-AbC123",          "old.bin.AbC123",
        ".old.bin.varnox-tmp-AbC123x"};
    Put("a/old.bin", kOld);
    for (const char* name : ours) {
        Put(QStringLiteral("a/%1").arg(Q(name)).toUtf8().constData(), kSmall);
    }
    for (const char* name : theirs) {
        Put(QStringLiteral("a/%1").arg(Q(name)).toUtf8().constData(), kSmall);
    }
    Put("a/.dir.varnox-tmp-AbC123/inside", kSmall);
    Put("elsewhere/.old.bin.varnox-tmp-AbC123", kSmall);
    Files expected = Disk();
    for (const char* name : ours) {
        ASSERT_EQ(expected.erase(QStringLiteral("a/%1").arg(Q(name))), 1u) << name;
    }
    expected[Q("a/old.bin")] = kNew;

    StagedWrite w;
    w.Add(Path("a/old.bin"), kNew);
    ASSERT_TRUE(w.WriteAll().ok);
    EXPECT_FILES(Disk(), expected);
}

// The disk runs full at each file in turn: the write fails there, naming the
// file and the system's reason, and every file keeps its old bytes. With room
// again, the same write succeeds.
class FullDiskTest : public StagedWriteTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskTest, FailsWhereTheDiskIsFullAndChangesNothing) {
    const int full = GetParam();
    test::SmallDisk disk(1 << 20);
    if (!disk.Ok()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
    Use(disk.path() + QStringLiteral("/game"));
    // A file under one block stood for the bug: buffered, it failed only at
    // the commit, which ignored it.
    const std::vector<Item> items{{"a/big.bin", synth::RandomBytes(20000, 4)},
                                  {"a/obdata.dat", synth::RandomBytes(4320, 5)},
                                  {"b/small.dat", kSmall}};
    for (const Item& i : items) {
        Put(i.path, kOld);
    }
    const Files before = Disk();
    qint64 room = 0;
    for (int i = 0; i < full; ++i) {
        room += test::SmallDisk::Room(items[i].bytes.size());
    }
    room += test::SmallDisk::Room(items[full].bytes.size()) - test::SmallDisk::Room(1);
    ASSERT_TRUE(disk.LeaveFree(room)) << disk.Free();

    {
        StagedWrite w;
        AddAll(w, items);
        const WriteResult r = w.WriteAll();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fileName, Path(items[full].path));
        EXPECT_TRUE(r.error.contains(qt_error_string(ENOSPC))) << r.error.toStdString();
        EXPECT_FALSE(r.changed);
        EXPECT_FILES(Disk(), before);
    }
    // The single-file write takes the same path.
    ASSERT_TRUE(
        disk.LeaveFree(test::SmallDisk::Room(items[full].bytes.size()) - test::SmallDisk::Room(1)));
    const WriteResult one = WriteWholeFile(Path(items[full].path), items[full].bytes);
    EXPECT_FALSE(one.ok);
    EXPECT_FILES(Disk(), before);

    ASSERT_TRUE(disk.Unfill());
    StagedWrite again;
    AddAll(again, items);
    ASSERT_TRUE(again.WriteAll().ok);
    EXPECT_FILES(Disk(), Written(before, items));
}

INSTANTIATE_TEST_SUITE_P(EachFile, FullDiskTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace orvex::io
