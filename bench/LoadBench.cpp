// Speed of the editor's file work, each figure beside a baseline measured in
// the same run: a Load against a raw read of the same four files, a value
// edit on its own, and a Save with backups against a plain copy of the eight
// files it writes (and, for scale, the same copy synced to the disk as Save
// syncs its files).
#include "editor/records/UnitTab.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "shared/io/FileIo.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

using orvex::frmMain;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

TempInstall& BigInstall() {
    static TempInstall inst(orvex::test::LargeRelease1());
    return inst;
}

QStringList GameFiles(const TempInstall& t) {
    return {t.ExePath(), t.Geodata(QStringLiteral("obdata.dat")),
            t.Geodata(QStringLiteral("english.dat")), t.Geodata(QStringLiteral("english2.dat"))};
}

void BM_RawReadOfFourFiles(benchmark::State& state) {
    const QStringList files = GameFiles(BigInstall());
    for (auto _ : state) {
        for (const QString& f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
}
BENCHMARK(BM_RawReadOfFourFiles)->Unit(benchmark::kMillisecond);

// From the dialog's answer to the last list filled.
void BM_LoadRelease1With50000Strings(benchmark::State& state) {
    ScriptedDialogs dialogs;
    frmMain window(dialogs);
    for (auto _ : state) {
        dialogs.AnswerFile(BigInstall().ExePath());
        window.mnuOpen_Click();
    }
}
BENCHMARK(BM_LoadRelease1With50000Strings)->Unit(benchmark::kMillisecond);

// From the prompt's answer to the redrawn tab, snapshot of the executable included.
void BM_UnitValueEdit(benchmark::State& state) {
    ScriptedDialogs dialogs;
    frmMain window(dialogs);
    dialogs.AnswerFile(BigInstall().ExePath());
    window.mnuOpen_Click();
    window.Tab<orvex::UnitTab>()->cmbUnit->setCurrentIndex(5);
    window.Tab<orvex::UnitTab>()->cmbUnit_Click();
    auto* cmdTU = window.findChild<QPushButton*>(QStringLiteral("cmdTU"));
    int value = 0;
    for (auto _ : state) {
        dialogs.AnswerInput(QString::number(value++ % 256));
        cmdTU->click();
    }
}
BENCHMARK(BM_UnitValueEdit)->Unit(benchmark::kMicrosecond);

// An installation of its own, so that the backups a Save writes stand beside
// it and not beside the one that the load is measured on.
TempInstall& SaveInstall() {
    static TempInstall inst(orvex::test::LargeRelease1());
    return inst;
}

// The eight files that a Save with backups writes, copied.
void CopyEightFiles(benchmark::State& state, bool synced) {
    const QStringList files = GameFiles(SaveInstall());
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (const QString& f : files) {
                QFile in(f);
                in.open(QIODevice::ReadOnly);
                const QByteArray bytes = in.readAll();
                QFile out(f + QStringLiteral(".copy"));
                out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                out.write(bytes);
                if (synced) {
                    out.flush();
                    ::fdatasync(out.handle());
                }
            }
        }
    }
}

void BM_PlainCopyOfEightFiles(benchmark::State& state) {
    CopyEightFiles(state, false);
}
BENCHMARK(BM_PlainCopyOfEightFiles)->Unit(benchmark::kMillisecond);

void BM_SyncedCopyOfEightFiles(benchmark::State& state) {
    CopyEightFiles(state, true);
}
BENCHMARK(BM_SyncedCopyOfEightFiles)->Unit(benchmark::kMillisecond);

// Saves with backups over and over: each a first Save after the Load (the
// backups are not there yet), or each after a further edit (the game files
// differ from the files as loaded, and the backups of the first Save stand).
void SaveOverAndOver(benchmark::State& state, bool first) {
    ScriptedDialogs dialogs;
    frmMain window(dialogs);
    dialogs.AnswerFile(SaveInstall().ExePath());
    window.mnuOpen_Click();
    orvex::FileSet& files = window.EditorState().files;
    const QStringList backups{files.ExePath + QStringLiteral(".bak"),
                              SaveInstall().Geodata(QStringLiteral("english.bak")),
                              SaveInstall().Geodata(QStringLiteral("english2.bak")),
                              SaveInstall().Geodata(QStringLiteral("obdata.bak"))};
    int edit = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            for (const QString& b : backups) {
                QFile::remove(b);
            }
            state.ResumeTiming();
        } else {
            // Never the byte as loaded.
            files.ExeImage[0] = static_cast<char>(files.ExeLoaded[0] ^ (1 + edit++ % 127));
        }
        window.mnuSave_Click();
    }
}

void BM_SaveRelease1With50000StringsAndBackups(benchmark::State& state) {
    SaveOverAndOver(state, true);
}
BENCHMARK(BM_SaveRelease1With50000StringsAndBackups)->Unit(benchmark::kMillisecond);

void BM_SaveAgainAfterAnEdit(benchmark::State& state) {
    SaveOverAndOver(state, false);
}
BENCHMARK(BM_SaveAgainAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace

// A benchmark prints its figures and nothing else: the offscreen platform's
// notes (it cannot raise windows) would bury them.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
