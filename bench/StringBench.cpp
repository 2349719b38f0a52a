// Speed of the string tab on a release 1 installation whose two string files
// hold 50,000 strings each, each figure beside a raw read of the same two
// files in the same run: a Load until both string lists (and every other
// view) are filled and laid out, an Apply with both lists refilled, and the
// Undo of that Apply.
#include "editor/records/StringTab.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/GameTextEdit.h"
#include "editor/widgets/GameTextList.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using orvex::frmMain;
using orvex::StringTab;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

TempInstall& StringInstall() {
    static TempInstall inst(orvex::test::LargeRelease1(9));
    return inst;
}

void BM_RawReadOfTwoStringFiles(benchmark::State& state) {
    const QStringList files{StringInstall().Geodata(QStringLiteral("english.dat")),
                            StringInstall().Geodata(QStringLiteral("english2.dat"))};
    for (auto _ : state) {
        for (const QString& f : files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
}
BENCHMARK(BM_RawReadOfTwoStringFiles)->Unit(benchmark::kMillisecond);

// A shown main window on the string tab, its installation loaded.
struct Window {
    ScriptedDialogs dialogs;
    frmMain window{dialogs};
    StringTab* tab = window.Tab<StringTab>();

    Window() {
        window.show();
        Load();
        window.tabFac->setCurrentWidget(tab);
        QApplication::processEvents();
    }
    void Load() {
        dialogs.AnswerFile(StringInstall().ExePath());
        window.mnuOpen_Click();
    }
    // Lays out and draws what the lists now hold, as the next paint would.
    void Draw() const {
        tab->lstEng1->doItemsLayout();
        tab->lstEng2->doItemsLayout();
        QApplication::processEvents();
    }
    // Opens an edit on a line near the end of ENGLISH.DAT.
    void OpenEdit(int k) const {
        tab->lstEng1->setCurrentIndex(tab->lstEng1->model()->index(49000 + k % 1000, 0));
        tab->lstEng1_DblClick();
        tab->Text1->SetBytes(QByteArray("an edited string ") + QByteArray::number(k));
    }
};

// From the dialog's answer to the last list filled and laid out.
void BM_LoadWithBothStringLists(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.Load();
        w.Draw();
    }
    state.counters["lines"] = w.tab->lstEng1->Count() + w.tab->lstEng2->Count();
}
BENCHMARK(BM_LoadWithBothStringLists)->Unit(benchmark::kMillisecond);

// The image rebuilt, one snapshot, both lists refilled and laid out.
void BM_ApplyWithBothListsRefilled(benchmark::State& state) {
    Window w;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.OpenEdit(k++);
        state.ResumeTiming();
        w.tab->cmdApplyStr_Click();
        w.Draw();
    }
}
BENCHMARK(BM_ApplyWithBothListsRefilled)->Unit(benchmark::kMillisecond);

// The undo of such an Apply: the old image back, both lists refilled.
void BM_UndoOfApply(benchmark::State& state) {
    Window w;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.OpenEdit(k++);
        w.tab->cmdApplyStr_Click();
        w.Draw();
        state.ResumeTiming();
        w.window.mnuUndo_Click();
        w.Draw();
    }
}
BENCHMARK(BM_UndoOfApply)->Unit(benchmark::kMillisecond);

} // namespace
