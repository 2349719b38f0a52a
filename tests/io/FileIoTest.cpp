// The file layer: names matched without regard to case, whole-file reads with
// their statuses, and whole-file writes that leave the old file whole on failure.
#include "shared/io/FileIo.h"
#include "tests/support/Unprivileged.h"
#include "tools/SynthInstall.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Readable failure messages for paths.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace orvex::io {

// Each case returns, so the line after the switch is reached only by a value that has no case
// here, and that value prints as its number.
static void PrintTo(ReadStatus s, std::ostream* os) {
    switch (s) {
    case ReadStatus::Ok:
        *os << "Ok";
        return;
    case ReadStatus::Refused:
        *os << "Refused";
        return;
    case ReadStatus::Missing:
        *os << "Missing";
        return;
    case ReadStatus::CannotOpen:
        *os << "CannotOpen";
        return;
    }
    *os << "ReadStatus(" << static_cast<int>(s) << ')';
}

using test::RunUnprivileged;

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// What lies under a folder: every entry by relative path, folders ending in
// "/" (with no bytes), files with their bytes.
using Tree = std::map<QString, QByteArray>;

// A temporary folder that an unprivileged user may enter, with helpers to lay
// out entries in it. Entries ending in "/" are folders.
class FileIoTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body. Mode 0755 lets other users enter and
    // list the folder but not create entries in it.
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // QTemporaryDir is private to its owner; the unprivileged checks need to enter it.
        ASSERT_EQ(::chmod(QFile::encodeName(tmp_.path()).constData(), 0755), 0);
    }

    // Runs before the members are destroyed, so the modes are back before tmp_ removes its folder.
    // The chmod results are ignored: deleting a file needs write permission on its folder, not on
    // the file itself.
    void TearDown() override {
        // Give back what the tests took away, so that the folder can be removed.
        for (const QString& p : locked_) {
            ::chmod(QFile::encodeName(p).constData(), 0755);
        }
    }

    // Plain concatenation, with no cleaning of the path: "." and ".." steps reach the tested
    // function as written, which the rows that keep such steps depend on. An empty argument gives
    // the temporary folder with a trailing slash.
    QString Path(const QString& relative) const { return tmp_.path() + u'/' + relative; }
    QString Path(const char* relative) const { return Path(Q(relative)); }

    // Bytes given for a folder entry are ignored. A failed ASSERT leaves only this helper: the
    // test is marked as failed, but its body goes on.
    void Make(const QString& entry, const QByteArray& bytes = {}) {
        if (entry.endsWith(u'/')) {
            ASSERT_TRUE(QDir().mkpath(Path(entry))) << entry.toStdString();
            return;
        }
        // Creates the parent folders too, so a row may list "geodata/obdata.dat" without a
        // "geodata/" entry before it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(entry)).path())) << entry.toStdString();
        QFile f(Path(entry));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << entry.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The order of the entries does not matter, because Make creates whatever parent folders are
    // lacking.
    void Lay(const Tree& tree) {
        for (const auto& [entry, bytes] : tree) {
            Make(entry, bytes);
        }
    }

    // Call this for entries inside a folder before locking the folder itself: after mode 0000 on
    // the folder, an unprivileged owner can no longer reach what it holds.
    void SetMode(const char* relative, mode_t mode) {
        const QString p = Path(relative);
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0) << relative;
        // Recorded as a full path, and only once the chmod has worked, for TearDown to set back to
        // 0755.
        locked_.push_back(p);
    }

    // Two equal snapshots mean the same names, the same kinds of entry and the same bytes; modes
    // and times are not compared. Do not call it while a FIFO lies in the folder, since opening
    // one for reading waits for a writer.
    Tree Snapshot() const {
        Tree tree;
        // Hidden and System entries are included so that a leftover temporary file with a leading
        // dot, or a special file, also shows up as a difference.
        QDirIterator it(tmp_.path(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // The extra 1 skips the slash: with the folder "/tmp/x", 6 characters long,
            // "/tmp/x/geodata" is cut at 7 and gives "geodata".
            const QString rel = p.mid(tmp_.path().size() + 1);
            if (it.fileInfo().isDir()) {
                tree[rel + u'/'] = {};
            } else {
                QFile f(p);
                // A file that cannot be opened gets a fixed marker, so it still counts by name. No
                // test file holds that text as its content.
                tree[rel] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
            }
        }
        return tree;
    }

private:
    QTemporaryDir tmp_;
    std::vector<QString> locked_;
};

// Gives a status the same name that gtest prints, for the report strings built in the unprivileged
// child.
std::string StatusName(ReadStatus s) {
    std::ostringstream os;
    PrintTo(s, &os);
    return os.str();
}

// ---------------------------------------------------------------------------
// ResolveCase

struct ResolveCaseRow {
    const char* name;
    // Entries created before the call, in the form Make takes: a trailing slash means a folder.
    std::vector<const char*> onDisk;
    const char* asked;
    // The expected result, relative to the temporary folder like asked: segments found on disk
    // take the spelling they have there, the others stay as asked.
    const char* expected;
};

// Without this overload gtest would print the row as raw bytes, pointers included, which says
// nothing to a reader and can differ from run to run.
void PrintTo(const ResolveCaseRow& row, std::ostream* os) {
    *os << row.name;
}

// Each row runs on a fixture object of its own, and so in a fresh temporary folder; rows cannot
// affect one another.
class ResolveCaseTest : public FileIoTest, public ::testing::WithParamInterface<ResolveCaseRow> {};

TEST_P(ResolveCaseTest, GivesTheNamesOnDisk) {
    const ResolveCaseRow& row = GetParam();
    for (const char* entry : row.onDisk) {
        Make(Q(entry));
    }
    const Tree before = Snapshot();
    // Both sides start with the temporary folder's real path, so this also checks that the
    // segments above the row's own entries come back unchanged.
    EXPECT_EQ(ResolveCase(Path(row.asked)), Path(row.expected));
    // Resolving a name is a pure lookup: nothing may be created or renamed on the way.
    EXPECT_EQ(Snapshot(), before);
}

// Segments are matched from left to right until one has no match; that one and all after it stay
// as asked. With "geodata/obdata.dat" on disk, "GEODATA/NoSuch/OBDATA.DAT" turns into
// "geodata/NoSuch/OBDATA.DAT". The rows with two spellings of one name need a case-sensitive file
// system, where they are separate entries. Row names become test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, ResolveCaseTest,
    ::testing::Values(
        ResolveCaseRow{"UpperAskedLowerOnDisk",
                       {"geodata/obdata.dat"},
                       "GEODATA/OBDATA.DAT",
                       "geodata/obdata.dat"},
        ResolveCaseRow{"LowerAskedUpperOnDisk",
                       {"GEODATA/OBDATA.DAT"},
                       "geodata/obdata.dat",
                       "GEODATA/OBDATA.DAT"},
        ResolveCaseRow{
            "MixedCase", {"GeoData/ObData.Dat"}, "gEODATA/OBDATA.dat", "GeoData/ObData.Dat"},
        ResolveCaseRow{"ExactFileWinsLower",
                       {"geodata/OBDATA.DAT", "geodata/obdata.dat"},
                       "GEODATA/obdata.dat",
                       "geodata/obdata.dat"},
        ResolveCaseRow{"ExactFileWinsUpper",
                       {"geodata/obdata.dat", "geodata/OBDATA.DAT"},
                       "GEODATA/OBDATA.DAT",
                       "geodata/OBDATA.DAT"},
        ResolveCaseRow{"ExactFolderWins",
                       {"GEODATA/x.dat", "geodata/x.dat"},
                       "geodata/X.DAT",
                       "geodata/x.dat"},
        ResolveCaseRow{"ParentStepKeptLiterally",
                       {"game/qelexe/geoscape.exe", "game/geodata/obdata.dat"},
                       "GAME/QELEXE/../GEODATA/OBDATA.DAT",
                       "game/qelexe/../geodata/obdata.dat"},
        ResolveCaseRow{
            "CurrentStepKeptLiterally", {"game/geodata/"}, "GAME/./GEODATA", "game/./geodata"},
        ResolveCaseRow{
            "MissingFileKeepsItsName", {"geodata/"}, "GEODATA/English.DAT", "geodata/English.DAT"},
        ResolveCaseRow{"MissingSegmentKeepsTheRest",
                       {"geodata/obdata.dat"},
                       "GEODATA/NoSuch/OBDATA.DAT",
                       "geodata/NoSuch/OBDATA.DAT"},
        ResolveCaseRow{"RestAfterMissingSegmentKeptEvenWhereItWouldMatch",
                       {"geodata/obdata.dat"},
                       "NoSuch/../GEODATA/OBDATA.DAT",
                       "NoSuch/../GEODATA/OBDATA.DAT"},
        ResolveCaseRow{"NothingBelowARegularFile",
                       {"geodata/obdata.dat"},
                       "GEODATA/OBDATA.DAT/X",
                       "geodata/obdata.dat/X"},
        ResolveCaseRow{"LongerNameIsNoMatch",
                       {"geodata/obdata.dat.bak"},
                       "GEODATA/OBDATA.DAT",
                       "geodata/OBDATA.DAT"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two cased variants, neither exact: one of them, and the same one every time.
TEST_F(FileIoTest, ResolveCaseWithoutExactMatchPicksOneVariantStably) {
    Make(Q("geodata/OBDATA.DAT"));
    Make(Q("geodata/obdata.dat"));
    const QString first = ResolveCase(Path("geodata/ObData.Dat"));
    // Either variant is accepted, because the order in which a folder lists its entries is not
    // fixed; the test only asks that the choice is one of the two and is repeated by a second
    // call.
    EXPECT_TRUE(first == Path("geodata/OBDATA.DAT") || first == Path("geodata/obdata.dat"))
        << first.toStdString();
    EXPECT_EQ(ResolveCase(Path("geodata/ObData.Dat")), first);
}

TEST_F(FileIoTest, ResolveCaseWorksOnRelativePaths) {
    Make(Q("geodata/obdata.dat"));
    // The current folder belongs to the whole process, so it is saved here and put back before any
    // result is checked.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("")));
    const QString resolved = ResolveCase(Q("GEODATA/OBDATA.DAT"));
    const QString parent = ResolveCase(Q("geodata/../GEODATA/OBDATA.DAT"));
    // Restored before the checks and before TearDown, so that later tests start from the usual
    // folder and the temporary one is not in use when it is removed.
    QDir::setCurrent(before);
    // A relative path comes back relative: neither the temporary folder nor a leading "./" is put
    // in front.
    EXPECT_EQ(resolved, Q("geodata/obdata.dat"));
    EXPECT_EQ(parent, Q("geodata/../geodata/obdata.dat"));
}

// ---------------------------------------------------------------------------
// ReadWholeFile

TEST_F(FileIoTest, ReadGivesTheWholeFileUnderAnyCase) {
    // 1,048,576 bytes, so that a read which stops after a first partial chunk is noticed.
    const QByteArray big = synth::RandomBytes(1 << 20, 7);
    // Each byte value once, in order: a read that stops at 0x00 or converts line endings would
    // change the length or the content.
    const QByteArray every = [] {
        QByteArray b;
        for (int v = 0; v < 256; ++v) {
            b.append(static_cast<char>(v));
        }
        return b;
    }();
    Lay({{Q("UPPER/ENGLISH.DAT"), big},
         {Q("geodata/obdata.dat"), every},
         {Q("geodata/empty.dat"), {}}});
    const struct {
        const char* asked;
        const char* onDisk;
        QByteArray bytes;
    } rows[] = {
        {"upper/english.dat", "UPPER/ENGLISH.DAT", big},
        {"GEODATA/OBDATA.DAT", "geodata/obdata.dat", every},
        {"geodata/Empty.dat", "geodata/empty.dat", {}},
    };
    for (const auto& row : rows) {
        // The test has just created these files and may write them, so asking for writability must
        // make no difference to the result.
        for (bool writable : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.asked << " requireWritable " << writable);
            const ReadResult r = ReadWholeFile(Path(row.asked), writable);
            EXPECT_EQ(r.status, ReadStatus::Ok);
            // The size is compared by itself, and the bytes below through EXPECT_TRUE, so that a
            // failure prints two numbers and not a megabyte of data.
            EXPECT_EQ(r.bytes.size(), row.bytes.size());
            EXPECT_TRUE(r.bytes == row.bytes);
            // The result names the file as it is spelled on disk, not as it was asked for.
            EXPECT_EQ(r.fileName, Path(row.onDisk));
            EXPECT_TRUE(r.error.isEmpty());
        }
    }
    // Opening for writing neither truncated nor changed a file.
    EXPECT_TRUE(Snapshot().at(Q("UPPER/ENGLISH.DAT")) == big);
    EXPECT_TRUE(Snapshot().at(Q("geodata/obdata.dat")) == every);
}

struct ReadFailRow {
    const char* name;
    std::vector<const char*> onDisk;
    const char* asked;
    // Expected both with and without requireWritable.
    ReadStatus expected;
};

void PrintTo(const ReadFailRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadStatusTest : public FileIoTest, public ::testing::WithParamInterface<ReadFailRow> {};

TEST_P(ReadStatusTest, TellsMissingFromCannotOpenAndCreatesNothing) {
    const ReadFailRow& row = GetParam();
    for (const char* entry : row.onDisk) {
        // The old bytes go only into file entries; for a folder entry Make drops them.
        Make(Q(entry), QByteArray("old"));
    }
    const Tree before = Snapshot();
    for (bool writable : {false, true}) {
        SCOPED_TRACE(testing::Message() << "requireWritable " << writable);
        const ReadResult r = ReadWholeFile(Path(row.asked), writable);
        EXPECT_EQ(r.status, row.expected);
        EXPECT_TRUE(r.bytes.isEmpty());
        // A failed read still has to say which file it was about, so that a message can name it.
        EXPECT_FALSE(r.fileName.isEmpty());
        // An error text is required for CannotOpen alone; for Missing the status is enough, and
        // the text is left unchecked.
        if (row.expected == ReadStatus::CannotOpen) {
            EXPECT_FALSE(r.error.isEmpty());
        }
        // Compared after each mode, so a file created by opening for writing is caught in the pass
        // that created it.
        EXPECT_EQ(Snapshot(), before);
    }
}

// Missing is expected only where the folder exists and the file does not: "geodata/" alone gives
// Missing for "GEODATA/OBDATA.DAT", while an empty temporary folder gives CannotOpen for
// "geodata/obdata.dat". A folder in the file's place, or a file in the folder's place, is
// CannotOpen too.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ReadStatusTest,
    ::testing::Values(
        ReadFailRow{
            "FolderExistsFileDoesNot", {"geodata/"}, "GEODATA/OBDATA.DAT", ReadStatus::Missing},
        ReadFailRow{"OnlyALongerName",
                    {"geodata/obdata.dat.bak"},
                    "geodata/obdata.dat",
                    ReadStatus::Missing},
        ReadFailRow{"NoFolder", {}, "geodata/obdata.dat", ReadStatus::CannotOpen},
        ReadFailRow{
            "NoFolderTwoDeep", {"game/"}, "game/geodata/obdata.dat", ReadStatus::CannotOpen},
        ReadFailRow{"FolderGivenAsTheFile",
                    {"geodata/OBDATA.DAT/"},
                    "geodata/obdata.dat",
                    ReadStatus::CannotOpen},
        ReadFailRow{
            "PathThroughARegularFile", {"geodata"}, "GEODATA/obdata.dat", ReadStatus::CannotOpen}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe or a device is refused without reading from it: a read from a FIFO
// with no writer would block the window for good.
TEST_F(FileIoTest, NonRegularFilesAreRefusedWithoutBlocking) {
    Make(Q("geodata/"));
    const QString fifo = Path("geodata/obdata.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // The FIFO is asked for in another case, so its name has to be resolved before its kind can be
    // seen; the two devices are given by absolute path.
    for (const QString& path : {Path("GEODATA/OBDATA.DAT"), Q("/dev/null"), Q("/dev/zero")}) {
        for (bool writable : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << path.toStdString() << " requireWritable " << writable);
            // The read runs on its own thread so that this one can time it out. The captured path
            // outlives the thread's use of it, because get() below waits for the result within the
            // same iteration.
            auto pending = std::async(std::launch::async,
                                      [&, writable] { return ReadWholeFile(path, writable); });
            if (pending.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
                ADD_FAILURE() << "the read blocked";
                // Release the blocked reader, in open or in read, so that the test ends.
                while (pending.wait_for(std::chrono::milliseconds(100)) ==
                       std::future_status::timeout) {
                    // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has
                    // it open, so this thread cannot get stuck itself; the loop simply tries again
                    // after another 100 ms.
                    const int fd =
                        ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        // Enough bytes for a buffered read that waits to fill its buffer.
                        static const std::vector<char> fill(1 << 16, 'x');
                        // Serves a reader that waits for data, while closing the descriptor
                        // afterwards gives end of file to one that reads on. The write does not
                        // block either, as the descriptor is non-blocking.
                        if (::write(fd, fill.data(), fill.size()) < 0) {
                            // A full pipe: the reader has bytes enough already.
                        }
                        ::close(fd);
                    }
                }
            }
            // get() may be called only once on a future; it is reached with the read finished,
            // either by itself or after being released.
            const ReadResult r = pending.get();
            EXPECT_EQ(r.status, ReadStatus::CannotOpen);
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_TRUE(r.bytes.isEmpty());
        }
    }
}

TEST_F(FileIoTest, RequireWritableNeverCreatesAMissingFile) {
    Make(Q("geodata/"));
    const ReadResult r = ReadWholeFile(Path("geodata/obdata.dat"), true);
    EXPECT_EQ(r.status, ReadStatus::Missing);
    EXPECT_FALSE(QFileInfo::exists(Path("geodata/obdata.dat")));
    // The whole tree is compared as well, so a file created under any other name would also fail
    // the test.
    EXPECT_EQ(Snapshot(), (Tree{{Q("geodata/"), {}}}));
}

// Permissions only bind an unprivileged user, so these checks run in a child
// that has dropped to one. Each child first proves that it can read what it
// should, so that a refusal is the permission's doing and nothing else's.
TEST_F(FileIoTest, ReadRefusesWhatAnUnprivilegedUserMayNotOpen) {
    Lay({{Q("geodata/readable.dat"), QByteArray("abc")},
         {Q("geodata/writable.dat"), QByteArray("abcd")},
         {Q("geodata/readonly.dat"), QByteArray("abcde")},
         {Q("geodata/unreadable.dat"), QByteArray("abcdef")},
         {Q("locked/obdata.dat"), QByteArray("abcdefg")}});
    // For a user who is neither owner nor in the group, the last digit counts: 4 allows reading, 6
    // reading and writing, 0 nothing.
    SetMode("geodata/readable.dat", 0644);
    SetMode("geodata/writable.dat", 0666);
    SetMode("geodata/readonly.dat", 0444);
    SetMode("geodata/unreadable.dat", 0000);
    // Without search permission on the folder, even the existence of the file in it is hidden, so
    // the expected status is CannotOpen and not Missing.
    SetMode("locked", 0000);
    const Tree before = Snapshot();

    // The child reports through the returned string, since a gtest failure recorded in another
    // process would not reach this one. An empty string means that no check failed.
    EXPECT_CHILD_PASSES(test::RunUnprivileged([&]() -> std::string {
        // The control read uses the default mode on a file that anyone may read; if it fails, the
        // refusals below would prove nothing.
        const ReadResult control = ReadWholeFile(Path("GEODATA/READABLE.DAT"));
        if (control.status != ReadStatus::Ok) {
            return "SKIP: the unprivileged user cannot reach the temporary folder";
        }
        const struct {
            const char* asked;
            bool writable;
            ReadStatus expected;
        } rows[] = {
            {"geodata/readable.dat", false, ReadStatus::Ok},
            {"geodata/readable.dat", true, ReadStatus::CannotOpen},
            {"geodata/writable.dat", true, ReadStatus::Ok},
            {"geodata/readonly.dat", false, ReadStatus::Ok},
            {"geodata/readonly.dat", true, ReadStatus::CannotOpen},
            {"geodata/unreadable.dat", false, ReadStatus::CannotOpen},
            {"GEODATA/UNREADABLE.DAT", true, ReadStatus::CannotOpen},
            // A folder that cannot be searched says nothing about what it holds.
            {"locked/obdata.dat", false, ReadStatus::CannotOpen},
            {"LOCKED/OBDATA.DAT", true, ReadStatus::CannotOpen},
        };
        // Failures are gathered instead of returned at the first, so one run shows every row that
        // went wrong.
        std::string failures;
        for (const auto& row : rows) {
            const ReadResult r = ReadWholeFile(Path(row.asked), row.writable);
            // A right status is not enough: a CannotOpen without an error text counts as a failure
            // too.
            if (r.status != row.expected ||
                (r.status == ReadStatus::CannotOpen && r.error.isEmpty())) {
                failures += std::string(row.asked) + (row.writable ? " (writable)" : "") + ": " +
                            StatusName(r.status) + " '" + r.error.toStdString() + "', expected " +
                            StatusName(row.expected) + "\n";
            }
        }
        return failures;
    }));
    EXPECT_EQ(Snapshot(), before);
}

// ---------------------------------------------------------------------------
// WriteWholeFile and ReplaceFileAs

enum class Op { Write, Replace };

// Lets one table drive both functions, which take the same arguments and give the same kind of
// result.
WriteResult RunOp(Op op, const QString& path, const QByteArray& bytes) {
    return op == Op::Write ? WriteWholeFile(path, bytes) : ReplaceFileAs(path, bytes);
}

struct WriteRow {
    const char* name;
    Op op;
    // Laid out before the call; parent folders need no entries of their own.
    Tree before;
    const char* asked;
    QByteArray bytes;
    const char* written;           // the file that holds the bytes afterwards
    std::vector<const char*> gone; // entries of before that no longer exist
};

void PrintTo(const WriteRow& row, std::ostream* os) {
    *os << row.name;
}

class WriteTest : public FileIoTest, public ::testing::WithParamInterface<WriteRow> {};

TEST_P(WriteTest, LeavesExactlyTheNewBytesUnderTheRightName) {
    const WriteRow& row = GetParam();
    Lay(row.before);
    // Built from the disk and not from row.before, because Make adds parent folders: a row with
    // only "geodata/obdata.dat" gives a snapshot that also holds "geodata/".
    Tree expected = Snapshot();
    for (const char* entry : row.gone) {
        // Exactly one entry must go, so a misspelled name in a row's gone list fails here and does
        // not pass unnoticed.
        ASSERT_EQ(expected.erase(Q(entry)), 1u) << entry;
    }
    // Adds the file where it is new, or replaces the old bytes where the name already exists.
    expected[Q(row.written)] = row.bytes;

    const WriteResult r = RunOp(row.op, Path(row.asked), row.bytes);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.fileName, Path(row.written));
    EXPECT_TRUE(r.error.isEmpty());
    // Nothing else changed: no temporary file left, no other file touched.
    EXPECT_EQ(Snapshot(), expected);
}

// The lengths differ on purpose: writing 4320 bytes over the 9000 of kLonger without cutting the
// file would leave 4680 old bytes at its end, and the snapshot would show them.
const QByteArray kNew = synth::RandomBytes(4320, 3);
const QByteArray kLonger = synth::RandomBytes(9000, 4);
const QByteArray kOther = synth::RandomBytes(100, 5);

// Write keeps the spelling of a file that exists: asked for "geodata/obdata.dat", it fills
// "GEODATA/OBDATA.DAT". Replace imposes the asked spelling on the file name, but not on the
// folder, and removes the other spellings: of the four files in
// ReplaceRemovesEveryOtherCasedVariant three go, while "english.dat.bak" stays because its name is
// longer.
INSTANTIATE_TEST_SUITE_P(
    Writes, WriteTest,
    ::testing::Values(
        WriteRow{"CreatesTheNameAsWritten",
                 Op::Write,
                 {{Q("geodata/"), {}}},
                 "geodata/ENGLISH.dat",
                 kNew,
                 "geodata/ENGLISH.dat",
                 {}},
        WriteRow{"CreatesInAnOtherCasedFolder",
                 Op::Write,
                 {{Q("GEODATA/"), {}}},
                 "geodata/English.dat",
                 kNew,
                 "GEODATA/English.dat",
                 {}},
        WriteRow{"ReplacesALongerFileWithTheExactLength",
                 Op::Write,
                 {{Q("geodata/obdata.dat"), kLonger}, {Q("geodata/english.dat"), kOther}},
                 "geodata/obdata.dat",
                 kNew,
                 "geodata/obdata.dat",
                 {}},
        WriteRow{"KeepsAnExistingOtherCasedName",
                 Op::Write,
                 {{Q("GEODATA/OBDATA.DAT"), kLonger}},
                 "geodata/obdata.dat",
                 kNew,
                 "GEODATA/OBDATA.DAT",
                 {}},
        WriteRow{"WritesAnEmptyFile",
                 Op::Write,
                 {{Q("geodata/english.dat"), kOther}},
                 "GEODATA/ENGLISH.DAT",
                 QByteArray(),
                 "geodata/english.dat",
                 {}},
        WriteRow{"ReplaceCreatesTheNameAsWritten",
                 Op::Replace,
                 {{Q("geodata/"), {}}},
                 "GEODATA/ENGLISH.dat",
                 kNew,
                 "geodata/ENGLISH.dat",
                 {}},
        WriteRow{"ReplaceRenamesAnOtherCasedFile",
                 Op::Replace,
                 {{Q("geodata/english.dat"), kLonger}, {Q("geodata/english2.dat"), kOther}},
                 "geodata/ENGLISH.dat",
                 kNew,
                 "geodata/ENGLISH.dat",
                 {"geodata/english.dat"}},
        WriteRow{"ReplaceRemovesEveryOtherCasedVariant",
                 Op::Replace,
                 {{Q("geodata/english.dat"), kLonger},
                  {Q("geodata/ENGLISH.DAT"), kOther},
                  {Q("geodata/English.Dat"), kOther},
                  {Q("geodata/english.dat.bak"), kOther}},
                 "geodata/ENGLISH.dat",
                 kNew,
                 "geodata/ENGLISH.dat",
                 {"geodata/english.dat", "geodata/ENGLISH.DAT", "geodata/English.Dat"}},
        WriteRow{"ReplaceOverwritesTheExactNameAndRemovesTheRest",
                 Op::Replace,
                 {{Q("geodata/ENGLISH.dat"), kLonger}, {Q("geodata/english.dat"), kOther}},
                 "geodata/ENGLISH.dat",
                 kNew,
                 "geodata/ENGLISH.dat",
                 {"geodata/english.dat"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteFailRow {
    const char* name;
    Op op;
    Tree before;
    const char* asked;
    // Spelled as far as the path could be resolved: with a regular file "GEODATA" in the way,
    // "geodata/english.dat" is reported as "GEODATA/english.dat".
    const char* fileName; // the file the failure names
};

void PrintTo(const WriteFailRow& row, std::ostream* os) {
    *os << row.name;
}

class WriteFailureTest : public FileIoTest, public ::testing::WithParamInterface<WriteFailRow> {};

TEST_P(WriteFailureTest, FailsNamingTheFileAndChangesNothing) {
    const WriteFailRow& row = GetParam();
    Lay(row.before);
    const Tree before = Snapshot();
    const WriteResult r = RunOp(row.op, Path(row.asked), kNew);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fileName, Path(row.fileName));
    EXPECT_FALSE(r.error.isEmpty());
    // This covers the other-cased files as well: a failed replace must not have removed them
    // already, and no temporary file may remain.
    EXPECT_EQ(Snapshot(), before);
}

// An exact name wins even when it is a folder: with the folder "OBDATA.DAT" beside the file
// "obdata.dat", a write to "OBDATA.DAT" fails and does not turn to the file. The missing folder in
// NoFolder is not created either.
INSTANTIATE_TEST_SUITE_P(
    Failures, WriteFailureTest,
    ::testing::Values(
        WriteFailRow{"FolderWhereTheFileShouldBe",
                     Op::Write,
                     {{Q("geodata/OBDATA.DAT/"), {}}},
                     "geodata/obdata.dat",
                     "geodata/OBDATA.DAT"},
        WriteFailRow{"ExactFolderBesideAnOtherCasedFile",
                     Op::Write,
                     {{Q("geodata/OBDATA.DAT/"), {}}, {Q("geodata/obdata.dat"), kLonger}},
                     "geodata/OBDATA.DAT",
                     "geodata/OBDATA.DAT"},
        WriteFailRow{"PathThroughARegularFile",
                     Op::Write,
                     {{Q("geodata"), kLonger}},
                     "geodata/obdata.dat",
                     "geodata/obdata.dat"},
        WriteFailRow{"NoFolder", Op::Write, {}, "geodata/obdata.dat", "geodata/obdata.dat"},
        WriteFailRow{"ReplaceFolderWhereTheFileShouldBe",
                     Op::Replace,
                     {{Q("geodata/ENGLISH.dat/"), {}}, {Q("geodata/english.dat"), kLonger}},
                     "geodata/ENGLISH.dat",
                     "geodata/ENGLISH.dat"},
        WriteFailRow{"ReplacePathThroughARegularFile",
                     Op::Replace,
                     {{Q("GEODATA"), kLonger}},
                     "geodata/english.dat",
                     "GEODATA/english.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// The user may write the file but not create files beside it: a write must
// fail rather than fall back to overwriting the file in place, which a kill
// half-way would leave half-written.
TEST_F(FileIoTest, WriteFailsRatherThanWriteInPlace) {
    Lay({{Q("geodata/obdata.dat"), kLonger}, {Q("geodata/english.dat"), kOther}});
    SetMode("geodata/obdata.dat", 0666);
    SetMode("geodata/english.dat", 0666);
    // Mode 0555 allows listing and entering the folder but not adding, renaming or removing
    // entries. The files' own modes are set first and stay at 0666, so the folder is the only
    // obstacle.
    SetMode("geodata", 0555);
    const Tree before = Snapshot();

    EXPECT_CHILD_PASSES(test::RunUnprivileged([&]() -> std::string {
        const QByteArray folder = QFile::encodeName(Path("geodata"));
        const QByteArray file = QFile::encodeName(Path("geodata/obdata.dat"));
        // Both halves are needed: the file must be writable and the folder must not be. Otherwise,
        // for instance for a user whom permissions do not bind, a failed write would not show what
        // this test is after.
        if (::access(file.constData(), W_OK) != 0 || ::access(folder.constData(), W_OK) == 0) {
            return "SKIP: the permissions do not bind the unprivileged user";
        }
        std::string failures;
        // The second row asks for "ENGLISH.DAT" while "english.dat" is on disk, so the replace
        // would need a new name in the folder as well as the removal of the old one.
        const struct {
            Op op;
            const char* asked;
        } rows[] = {{Op::Write, "GEODATA/OBDATA.DAT"}, {Op::Replace, "geodata/ENGLISH.DAT"}};
        for (const auto& row : rows) {
            const WriteResult r = RunOp(row.op, Path(row.asked), kNew);
            if (r.ok || r.error.isEmpty() || r.fileName.isEmpty()) {
                failures += std::string(row.asked) + ": ok " + (r.ok ? "true" : "false") +
                            " error '" + r.error.toStdString() + "'\n";
            }
        }
        return failures;
    }));
    // Taken in the parent after the child has ended: both files must still hold their old bytes,
    // with nothing new beside them.
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace orvex::io
