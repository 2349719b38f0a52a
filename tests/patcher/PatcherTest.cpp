// The applier's Open and Apply without a window, over synthetic
// installations: every silent ending of Open, and Apply into targets that
// cannot be written, which must leave every file as it was. Read-only
// targets are made real by a child process that drops to uid 65534.
#include "patcher/core/Patcher.h"
#include "shared/io/FileIo.h"
#include "tests/support/PatchSource.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace orvex {
namespace {

using test::Asked;
using test::PatchSource;
using test::PutFile;
using test::Release;
using test::ScriptedDialogs;
using test::TempInstall;
using Files = std::map<QString, QByteArray>;

const QString kLoaded = QStringLiteral("All files loaded.");
const QString kApplied = QStringLiteral("The patch has been applied.");

bool Chmod(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

class PatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(source_.bytes.isEmpty());
        ASSERT_TRUE(target_.Ok());
    }

    Files Disk() const {
        Files all = source_.install.Snapshot();
        for (const auto& [name, bytes] : target_.Snapshot()) {
            all[QStringLiteral("target/") + name] = bytes;
        }
        return all;
    }

    // Open with the two dialogs answering (nullopt: Cancel).
    bool Open(const std::optional<QString>& patch, const std::optional<QString>& exe) {
        dialogs_.AnswerFile(patch);
        dialogs_.AnswerFile(exe);
        return patcher_.Open();
    }
    bool OpenGood() { return Open(source_.path, target_.ExePath()); }

    std::vector<QString> MessageTexts() const {
        std::vector<QString> out;
        for (const Asked& a : dialogs_.Of(Asked::Kind::Message)) {
            out.push_back(a.text);
        }
        return out;
    }

    PatchSource source_;
    TempInstall target_{Release(4, 21)};
    ScriptedDialogs dialogs_;
    Patcher patcher_{dialogs_};
};

// ---------------------------------------------------------------------------
// Open's silent endings.

enum class Fault {
    CancelPatchDialog,
    CancelExeDialog,
    EmptyPatch,
    MissingPatch,
    FolderAsPatch,
    PatchOf8910Bytes,
    NoThirdFF,
    EOf0,
    E2Of0,
    Exe495615Bytes,
    EmptyExe,
    MissingExe,
};

struct OpenRow {
    const char* name;
    Fault fault;
    bool exeAsked; // whether Open got as far as the executable's dialog
};

void PrintTo(const OpenRow& row, std::ostream* os) {
    *os << row.name;
}

class OpenEndsSilently : public PatcherTest,
                         public ::testing::WithParamInterface<std::tuple<OpenRow, bool>> {};

TEST_P(OpenEndsSilently, WithApplyNotReadyAndNothingWritten) {
    const auto& [row, afterGoodOpen] = GetParam();
    if (afterGoodOpen) {
        ASSERT_TRUE(OpenGood());
        ASSERT_TRUE(patcher_.Ready());
    }
    // The faulty files, made before the snapshot so that only Open's own
    // writes could change it.
    const QString bad = source_.install.Folder() + QStringLiteral("/bad.qel");
    const QString badExe = source_.install.Folder() + QStringLiteral("/bad.exe");
    std::optional<QString> patch = source_.path;
    std::optional<QString> exe = target_.ExePath();
    const auto usePatch = [&](const QByteArray& bytes) {
        ASSERT_TRUE(PutFile(bad, bytes));
        patch = bad;
    };
    const auto useExe = [&](const QByteArray& bytes) {
        ASSERT_TRUE(PutFile(badExe, bytes));
        exe = badExe;
    };
    const char FF = '\xFF';
    switch (row.fault) {
    case Fault::CancelPatchDialog:
        patch = std::nullopt;
        break;
    case Fault::CancelExeDialog:
        exe = std::nullopt;
        break;
    case Fault::EmptyPatch:
        usePatch({});
        break;
    case Fault::MissingPatch:
        patch = source_.install.Folder() + QStringLiteral("/none.qel");
        break;
    case Fault::FolderAsPatch:
        ASSERT_TRUE(QDir().mkpath(bad));
        patch = bad;
        break;
    case Fault::PatchOf8910Bytes:
        usePatch(source_.WithTail(QByteArray("A") + QByteArray(3, FF)));
        break;
    case Fault::NoThirdFF:
        usePatch(source_.WithTail(QByteArray("A") + QByteArray(2, FF) + QByteArray(5000, 'B')));
        break;
    case Fault::EOf0:
        usePatch(source_.WithTail(QByteArray(3, FF) + QByteArray("B")));
        break;
    case Fault::E2Of0:
        usePatch(source_.WithTail(QByteArray("AB") + QByteArray(3, FF)));
        break;
    case Fault::Exe495615Bytes:
        useExe(synth::MakeExe(1, 5).chopped(1));
        break;
    case Fault::EmptyExe:
        useExe({});
        break;
    case Fault::MissingExe:
        exe = source_.install.Folder() + QStringLiteral("/none.exe");
        break;
    }
    ASSERT_EQ(afterGoodOpen ? 1u : 0u, MessageTexts().size());
    const Files before = Disk();
    dialogs_.asked.clear();

    EXPECT_FALSE(Open(patch, exe));
    EXPECT_FALSE(patcher_.Ready());
    // Apply cannot write anything of an earlier Open either.
    EXPECT_FALSE(patcher_.Apply());

    std::vector<QString> asked;
    for (const Asked& a : dialogs_.asked) {
        asked.push_back(a.dialog);
        EXPECT_EQ(a.kind, Asked::Kind::Open);
    }
    const std::vector<QString> expected =
        row.exeAsked ? std::vector<QString>{QStringLiteral("cdlgOpen"), QStringLiteral("cdlgPatch")}
                     : std::vector<QString>{QStringLiteral("cdlgOpen")};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(Disk(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OpenEndsSilently,
    ::testing::Combine(
        ::testing::Values(OpenRow{"CancelPatchDialog", Fault::CancelPatchDialog, false},
                          OpenRow{"CancelExeDialog", Fault::CancelExeDialog, true},
                          OpenRow{"EmptyPatch", Fault::EmptyPatch, false},
                          OpenRow{"MissingPatch", Fault::MissingPatch, false},
                          OpenRow{"FolderAsPatch", Fault::FolderAsPatch, false},
                          OpenRow{"PatchOf8910Bytes", Fault::PatchOf8910Bytes, true},
                          OpenRow{"NoThirdFF", Fault::NoThirdFF, true},
                          OpenRow{"EOf0", Fault::EOf0, true}, OpenRow{"E2Of0", Fault::E2Of0, true},
                          OpenRow{"Exe495615Bytes", Fault::Exe495615Bytes, true},
                          OpenRow{"EmptyExe", Fault::EmptyExe, true},
                          OpenRow{"MissingExe", Fault::MissingExe, true}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "AfterAGoodOpen" : "");
    });

TEST_F(PatcherTest, OpenTellsItsDialogsAndFindsTheDataFolderAboveADosExecutable) {
    ASSERT_TRUE(OpenGood());
    const std::vector<Asked> files = dialogs_.Of(Asked::Kind::Open);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].text, QStringLiteral("Patch File (*.qel)|*.qel"));
    EXPECT_EQ(files[1].text, QStringLiteral("QEL Executable (qel.exe)|*.exe"));
    const std::vector<Asked> messages = dialogs_.Of(Asked::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kLoaded);
    EXPECT_EQ(messages[0].title, QStringLiteral("SUCCESS!"));
    const PatchFields& f = patcher_.Fields();
    EXPECT_EQ(f.ExeFolder, QFileInfo(target_.ExePath()).absolutePath());
    EXPECT_EQ(f.GameFolder, QDir::toNativeSeparators(f.ExeFolder + QStringLiteral("/..")));
    EXPECT_TRUE(f.PatchData == source_.bytes);
    // A second Open starts each dialog at the file chosen in it last.
    dialogs_.asked.clear();
    EXPECT_FALSE(Open(std::nullopt, std::nullopt));
    ASSERT_EQ(dialogs_.asked.size(), 1u);
    EXPECT_EQ(dialogs_.asked[0].title, source_.path);
}

// ---------------------------------------------------------------------------
// Apply into targets that cannot be written.

TEST_F(PatcherTest, ApplyWithoutAGeodataFolderWritesNothingAndCanBeRetried) {
    // An executable that lies outside an installation.
    const QString lone = target_.Folder() + QStringLiteral("/lone/qelexe");
    ASSERT_TRUE(QDir().mkpath(lone));
    const QString exe = lone + QStringLiteral("/geoscape.exe");
    ASSERT_TRUE(QFile::copy(target_.ExePath(), exe));
    ASSERT_TRUE(Open(source_.path, exe));
    const Files before = Disk();

    EXPECT_FALSE(patcher_.Apply());
    EXPECT_TRUE(patcher_.Ready());
    EXPECT_EQ(Disk(), before);
    const std::vector<Asked> messages = dialogs_.Of(Asked::Kind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, QStringLiteral("Patch not applied."));
    const QString english =
        QDir::toNativeSeparators(lone + QStringLiteral("/../geodata/ENGLISH.dat"));
    EXPECT_TRUE(messages[1].text.contains(english)) << messages[1].text.toStdString();
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("The folder cannot be reached")));
    EXPECT_TRUE(
        messages[1].text.contains(QStringLiteral("No file of the installation was changed.")));

    // Once the folder is there, the same Open applies.
    ASSERT_TRUE(QDir().mkpath(target_.Folder() + QStringLiteral("/lone/geodata")));
    EXPECT_TRUE(patcher_.Apply());
    EXPECT_FALSE(patcher_.Ready());
    EXPECT_EQ(MessageTexts().back(), kApplied);
    const PatchFields& f = patcher_.Fields();
    EXPECT_TRUE(test::ReadAll(exe) == f.ExeImage);
    const QString geodata = target_.Folder() + QStringLiteral("/lone/geodata/");
    EXPECT_TRUE(test::ReadAll(geodata + QStringLiteral("ENGLISH.dat")) == f.EnglishImage);
    EXPECT_TRUE(test::ReadAll(geodata + QStringLiteral("ENGLISH2.dat")) == f.English2Image);
    EXPECT_TRUE(test::ReadAll(geodata + QStringLiteral("obdata.dat")) == f.ObDataImage);
}

TEST_F(PatcherTest, ApplyAfterTheExecutableWasMovedWritesNothing) {
    ASSERT_TRUE(OpenGood());
    const QString moved = target_.ExePath() + QStringLiteral(".moved");
    ASSERT_TRUE(QFile::rename(target_.ExePath(), moved));
    const Files before = Disk();
    EXPECT_FALSE(patcher_.Apply());
    EXPECT_TRUE(patcher_.Ready());
    EXPECT_EQ(Disk(), before);
    EXPECT_TRUE(MessageTexts().back().contains(QDir::toNativeSeparators(target_.ExePath())));
}

// Which file of the target is made read-only for uid 65534.
struct ReadOnlyRow {
    const char* name;
    int version;
    bool upperCase;
    const char* cause; // relative to the game folder; "" for the executable
    bool folder;
    const char* named; // the file the message names, relative to the game folder
};

void PrintTo(const ReadOnlyRow& row, std::ostream* os) {
    *os << row.name;
}

class ApplyReadOnly : public ::testing::TestWithParam<ReadOnlyRow> {};

TEST_P(ApplyReadOnly, LeavesEveryFileAsItWas) {
    const ReadOnlyRow& row = GetParam();
    PatchSource source;
    TempInstall target(Release(row.version, 31, row.upperCase));
    ASSERT_TRUE(target.Ok());
    const QString game = target.Inst().root;
    const QString cause =
        row.cause[0] ? game + u'/' + QString::fromLatin1(row.cause) : target.ExePath();
    const QString named =
        row.named[0] ? game + u'/' + QString::fromLatin1(row.named) : target.ExePath();
    // Everything open to uid 65534 but the one cause.
    ASSERT_TRUE(Chmod(source.install.Folder(), 0755));
    ASSERT_TRUE(Chmod(target.Folder(), 0755));
    for (const QString& folder :
         {game, target.Inst().geodata, QFileInfo(target.ExePath()).path()}) {
        ASSERT_TRUE(Chmod(folder, 0777));
    }
    for (const auto& [name, bytes] : target.Snapshot()) {
        ASSERT_TRUE(Chmod(target.Folder() + u'/' + name, 0666));
    }
    ASSERT_TRUE(Chmod(cause, row.folder ? 0555 : 0444));
    const Files before = target.Snapshot();

    const std::string report = test::RunUnprivileged([&]() -> std::string {
        ScriptedDialogs dialogs;
        Patcher patcher(dialogs);
        dialogs.AnswerFile(source.path);
        dialogs.AnswerFile(target.ExePath());
        if (!patcher.Open()) {
            return "SKIP: Open failed as uid 65534";
        }
        std::string out;
        if (patcher.Apply()) {
            out += "Apply reported success\n";
        }
        if (!patcher.Ready()) {
            out += "Apply is no longer ready\n";
        }
        const std::vector<Asked> m = dialogs.Of(Asked::Kind::Message);
        if (m.size() != 2 || m[1].title != QStringLiteral("Patch not applied.") ||
            !m[1].text.contains(QDir::toNativeSeparators(named)) ||
            !m[1].text.contains(QStringLiteral("No file of the installation was changed."))) {
            out +=
                "unexpected message: " + (m.empty() ? std::string() : m.back().text.toStdString());
        }
        return out;
    });
    Chmod(cause, row.folder ? 0777 : 0666);
    if (report.rfind("SKIP:", 0) == 0) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(report, "");
    EXPECT_EQ(target.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ApplyReadOnly,
    ::testing::Values(ReadOnlyRow{"ReadOnlyExecutable", 1, false, "", false, ""},
                      ReadOnlyRow{"ReadOnlyGeodataFolder", 4, false, "geodata", true,
                                  "qelexe/../geodata/ENGLISH.dat"},
                      ReadOnlyRow{"ReadOnlyEnglishDat", 2, true, "GEODATA/ENGLISH.DAT", false,
                                  "QELEXE/../GEODATA/ENGLISH.DAT"},
                      ReadOnlyRow{"ReadOnlyObDataDatTheLastWritten", 1, false, "geodata/obdata.dat",
                                  false, "geodata/obdata.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvex
