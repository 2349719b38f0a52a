// The write of a set of files: nothing is written unless every target passes
// its check, names come out as asked, and a file holds exactly its bytes.
#include "shared/io/WriteTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orvex::io {
namespace {

using Tree = std::map<QString, QByteArray>;

class WriteTargetsTest : public ::testing::Test {
protected:
    QString Path(const char* relative) const { return base_ + u'/' + QString::fromUtf8(relative); }
    void Make(const char* entry, const QByteArray& bytes = {}) {
        const QString p = Path(entry);
        if (p.endsWith(u'/')) {
            ASSERT_TRUE(QDir().mkpath(p));
            return;
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    Tree Snapshot() const {
        Tree tree;
        QDirIterator it(base_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            tree[p.mid(base_.size() + 1)] =
                it.fileInfo().isDir() ? QByteArray("<dir>")
                                      : (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return tree;
    }

    QTemporaryDir tmp_;
    QString base_ = tmp_.path();
};

// One good target first, then one that cannot be written: the good one is
// not written either, and the failure names the bad one.
TEST_F(WriteTargetsTest, AFailedCheckWritesNothing) {
    const struct {
        const char* name;
        const char* bad;
        const char* named; // the file the failure names
        bool mustExist;
    } rows[] = {
        {"missing folder", "nofolder/b.dat", "nofolder/b.dat", false},
        {"a folder where the file should be", "data/B.DAT", "data/b.dat", false},
        {"a file where the folder should be", "a.dat/b.dat", "a.dat/b.dat", false},
        {"a file that must exist and does not", "data/c.dat", "data/c.dat", true},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        base_ = tmp_.path() + QStringLiteral("/row%1").arg(++n);
        Make("a.dat", "old a");
        Make("data/b.dat/");
        const Tree before = Snapshot();
        const WriteResult r =
            WriteTargets({{Path("A.DAT"), "new a"},
                          {Path(row.bad), "new b", Target::Name::Keep, row.mustExist}});
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.changed);
        EXPECT_EQ(QDir::cleanPath(r.fileName), Path(row.named));
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(WriteTargetsTest, NamesAndLengthsComeOutAsAsked) {
    Make("geodata/english.dat", QByteArray(5000, 'e'));
    Make("geodata/OBDATA.DAT", QByteArray(3, 'o'));
    const WriteResult r =
        WriteTargets({{Path("GEODATA/ENGLISH.dat"), "short", Target::Name::Exact},
                      {Path("geodata/obdata.dat"), QByteArray(4320, 'n'), Target::Name::Keep},
                      {Path("geodata/new.qel"), "created", Target::Name::Keep}});
    ASSERT_TRUE(r.ok) << r.fileName.toStdString() << ": " << r.error.toStdString();
    const Tree expected{{QStringLiteral("geodata"), "<dir>"},
                        {QStringLiteral("geodata/ENGLISH.dat"), "short"},
                        {QStringLiteral("geodata/OBDATA.DAT"), QByteArray(4320, 'n')},
                        {QStringLiteral("geodata/new.qel"), "created"}};
    EXPECT_EQ(Snapshot(), expected);
}

} // namespace
} // namespace orvex::io
