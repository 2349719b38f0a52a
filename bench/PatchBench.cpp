// Speed of patch files on a release 1 installation with 50,000 strings in
// each string file, each figure beside baselines measured in the same run:
// writing a patch against a plain write of the same bytes, and applying one
// (Open and Apply) against a plain read and write of the same files; each
// baseline once as it comes and once synced to disk, as the atomic writes are.
#include "editor/files/PatchWriter.h"
#include "patcher/core/Patcher.h"
#include "shared/io/FileIo.h"
#include "tests/support/PatchSource.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

using orvex::test::PatchSource;
using orvex::test::ScriptedDialogs;

PatchSource& Big() {
    static PatchSource source(orvex::test::LargeRelease1());
    return source;
}

// As the file is named on disk: Apply renames the string files.
QString Data(const char* name) {
    return orvex::io::ResolveCase(Big().install.Geodata(QString::fromLatin1(name)));
}

QByteArray ReadPlain(const QString& path) {
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// With sync, the bytes reach the disk before it returns, as every atomic
// write of the programs makes sure: the baseline of the same durability.
void WritePlain(const QString& path, const QByteArray& bytes, bool sync = false) {
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
    out.flush();
    if (sync) {
        ::fsync(out.handle());
    }
}

orvex::FileSet LoadedSet() {
    orvex::FileSet f;
    f.GameVersion = 1;
    f.ExePath = Big().install.ExePath();
    f.ExeImage = f.ExeLoaded = ReadPlain(f.ExePath);
    f.ObDataImage = f.ObDataLoaded = ReadPlain(Data("obdata.dat"));
    f.EnglishImage = f.EnglishLoaded = ReadPlain(Data("english.dat"));
    f.English2Image = f.English2Loaded = ReadPlain(Data("english2.dat"));
    return f;
}

void BM_PlainWriteOfPatchBytes(benchmark::State& state) {
    const QByteArray bytes = Big().bytes;
    const QString path = Big().install.Folder() + QStringLiteral("/plain.qel");
    const bool sync = state.range(0) != 0;
    for (auto _ : state) {
        WritePlain(path, bytes, sync);
    }
    state.SetLabel(sync ? "synced" : "not synced");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainWriteOfPatchBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From the command to the file on disk: the buffer built, the dialog
// answered, the checks and the atomic write.
void BM_WritePatchRelease1With50000Strings(benchmark::State& state) {
    const orvex::FileSet files = LoadedSet();
    ScriptedDialogs dialogs;
    orvex::CommonDialog cdlg2{QStringLiteral("cdlg2"), QStringLiteral("Patch File (*.qel)|*.qel")};
    const QString path = Big().install.Folder() + QStringLiteral("/written.qel");
    for (auto _ : state) {
        dialogs.AnswerFile(path);
        orvex::MakePatchFiles(files, dialogs, cdlg2);
        dialogs.asked.clear();
    }
    state.SetBytesProcessed(state.iterations() * Big().bytes.size());
}
BENCHMARK(BM_WritePatchRelease1With50000Strings)->Unit(benchmark::kMillisecond);

// What Open reads and Apply writes, read and written plainly: the patch
// and the executable read, the executable and the three data files cut
// from the patch written; without and with a sync of each file.
void BM_PlainCopyOfAppliedFiles(benchmark::State& state) {
    const QString exe = Big().install.ExePath();
    const qsizetype e = LoadedSet().EnglishImage.size();
    const bool sync = state.range(0) != 0;
    for (auto _ : state) {
        const QByteArray patch = ReadPlain(Big().path);
        const QByteArray image = ReadPlain(exe);
        WritePlain(exe, image, sync);
        WritePlain(Data("english.dat"), patch.mid(8906, e), sync);
        WritePlain(Data("english2.dat"), patch.mid(8909 + e), sync);
        WritePlain(Data("obdata.dat"), patch.mid(4586, 4320), sync);
    }
    state.SetLabel(sync ? "synced" : "not synced");
}
BENCHMARK(BM_PlainCopyOfAppliedFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Open (both files read, the patch cut, the blocks placed) and Apply (the
// checks and four atomic writes), with the dialogs answered.
void BM_ApplyPatchRelease1With50000Strings(benchmark::State& state) {
    ScriptedDialogs dialogs;
    orvex::Patcher patcher(dialogs);
    for (auto _ : state) {
        dialogs.AnswerFile(Big().path);
        dialogs.AnswerFile(Big().install.ExePath());
        if (!patcher.Open() || !patcher.Apply()) {
            state.SkipWithError("the patch did not apply");
            break;
        }
        dialogs.asked.clear();
    }
}
BENCHMARK(BM_ApplyPatchRelease1With50000Strings)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
