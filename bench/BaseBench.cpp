// Speed of the base tab's edits, each beside a plain copy of the executable
// measured in the same run (the undo snapshot that every edit takes): a cell
// Apply from the click on the cell to the redrawn grid, and a stores edit
// from the prompt's answer to the rebuilt list.
#include "editor/base/BaseTab.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"

#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using orvex::frmMain;
using orvex::test::ScriptedDialogs;
using orvex::test::TempInstall;

// A synthetic installation of release 1.
TempInstall& Release1() {
    static TempInstall inst;
    return inst;
}

// The snapshot's own cost, the baseline of these figures, is BM_CopyOfExecutable
// in the same run (TabEditBench.cpp).

struct LoadedWindow {
    ScriptedDialogs dialogs;
    frmMain window{dialogs};
    orvex::BaseTab* base = nullptr;
    LoadedWindow() {
        dialogs.AnswerFile(Release1().ExePath());
        window.mnuOpen_Click();
        base = window.Tab<orvex::BaseTab>();
    }
};

// A click on a cell, a pick in each list, Apply: snapshot, two bytes, 36 captions.
void BM_CellApply(benchmark::State& state) {
    LoadedWindow w;
    int i = 0;
    for (auto _ : state) {
        w.base->Command[static_cast<std::size_t>(i % 36)]->click();
        w.base->Combo1->setCurrentIndex(i % 21);
        w.base->Combo1_Click();
        w.base->Combo2->setCurrentIndex(i % 48);
        w.base->Combo2_Click();
        w.base->cmdApply->click();
        ++i;
    }
}
BENCHMARK(BM_CellApply)->Unit(benchmark::kMicrosecond);

// A double click on an item line answered: snapshot, two bytes, 84 lines.
void BM_StoresEdit(benchmark::State& state) {
    LoadedWindow w;
    int i = 0;
    for (auto _ : state) {
        w.base->lstItems->setCurrentRow(2 + i % 82);
        w.dialogs.AnswerInput(QString::number(i % 28672));
        w.base->lstItems_DblClick();
        ++i;
    }
}
BENCHMARK(BM_StoresEdit)->Unit(benchmark::kMicrosecond);

} // namespace
