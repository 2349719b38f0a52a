// Whole-file reads take the length first: a length not wanted, or one too
// large to hold, is refused without reading or allocating, so a huge file
// chosen by mistake neither blocks nor ends the program. The huge files are
// sparse, so they cost no disk.
#include "shared/io/FileIo.h"
#include "tests/support/TempInstall.h"
#include "tools/SynthInstall.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

namespace orvex::io {
namespace {

// Writes one file of a given length per row, reads it with ReadWholeFile both with and without the
// demand that it be writable, and compares status, length, bytes and error text. Rows up to 4320
// bytes hold random data that must come back unchanged when accepted. Longer rows are stretched
// from an empty file and must never be read.
constexpr qint64 k40GiB = qint64(40) << 30;

struct LengthRow {
    const char* name;
    qint64 length; // above 4320 made sparse, else random bytes
    // May be null, as in the row HugeFileCannotBeOpened; then only the size limit is left to stop
    // the read.
    AcceptLength accept;
    ReadStatus expected;
};

void PrintTo(const LengthRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadLengthTest : public ::testing::TestWithParam<LengthRow> {};

TEST_P(ReadLengthTest, TakesTheLengthBeforeReading) {
    const LengthRow& row = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = tmp.path() + QStringLiteral("/file.dat");
    const QByteArray small = synth::RandomBytes(row.length <= 4320 ? row.length : 0, 9);
    ASSERT_TRUE(test::PutFile(path, small));
    if (row.length > 4320) {
        ASSERT_TRUE(QFile::resize(path, row.length));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // st_blocks counts units of 512 bytes. More than 1 MiB really in use means that the file
        // was not kept sparse.
        if (st.st_blocks * 512 > (qint64(1) << 20)) {
            GTEST_SKIP() << "the temporary folder's file system has no sparse files";
        }
    }
    for (bool writable : {false, true}) {
        SCOPED_TRACE(testing::Message() << "requireWritable " << writable);
        const ReadResult r = ReadWholeFile(path, writable, row.accept);
        EXPECT_EQ(static_cast<int>(r.status), static_cast<int>(row.expected));
        // For CannotOpen the length is compared with itself, so any value passes; for the other
        // results it must be the real length, even when nothing was read.
        EXPECT_EQ(r.length, row.expected == ReadStatus::CannotOpen ? r.length : row.length);
        if (row.expected == ReadStatus::Ok) {
            EXPECT_TRUE(r.bytes == small);
        } else {
            EXPECT_TRUE(r.bytes.isEmpty());
        }
        EXPECT_EQ(r.error.isEmpty(), row.expected != ReadStatus::CannotOpen)
            << r.error.toStdString();
    }
}

const auto kExactly4320 = [](qint64 n) { return n == 4320; };
// Accepting every length does not lift the limit: kMaxReadLength + 1 still gives CannotOpen.
const auto kAny = [](qint64) { return true; };

INSTANTIATE_TEST_SUITE_P(
    Lengths, ReadLengthTest,
    ::testing::Values(LengthRow{"WantedLengthIsRead", 4320, kExactly4320, ReadStatus::Ok},
                      LengthRow{"OtherLengthIsRefused", 4319, kExactly4320, ReadStatus::Refused},
                      LengthRow{"EmptyFileRefused", 0, kExactly4320, ReadStatus::Refused},
                      LengthRow{"HugeFileRefusedByItsLength", k40GiB, kExactly4320,
                                ReadStatus::Refused},
                      LengthRow{"HugeFileCannotBeOpened", k40GiB, nullptr, ReadStatus::CannotOpen},
                      LengthRow{"JustOverTheLimitCannotBeOpened", kMaxReadLength + 1, kAny,
                                ReadStatus::CannotOpen}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvex::io
