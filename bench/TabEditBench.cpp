// Speed of one edit on the Facility Editor and Item Editor tabs, from the
// prompt's answer to the redrawn tab, undo snapshot included, each beside a
// copy of the image that its snapshot takes, measured in the same run.
#include "editor/records/FacilityTab.h"
#include "editor/records/ItemTab.h"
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

// Release 1: the largest executable, so the largest snapshot.
TempInstall& Install() {
    static TempInstall inst([] {
        orvex::synth::Options o;
        o.version = 1;
        return o;
    }());
    return inst;
}

struct Window {
    ScriptedDialogs dialogs;
    frmMain window{dialogs};
    Window() {
        dialogs.AnswerFile(Install().ExePath());
        window.mnuOpen_Click();
        auto* facility = window.Tab<orvex::FacilityTab>();
        facility->cmbType->setCurrentIndex(9);
        facility->cmbType_Click();
        auto* item = window.Tab<orvex::ItemTab>();
        item->lstItem->setCurrentRow(40);
        item->lstItem_DblClick();
    }
    QPushButton* Button(const char* name) {
        return window.findChild<QPushButton*>(QLatin1String(name));
    }
    // Answers the button's prompt with values in turn and clicks it.
    void Edit(benchmark::State& state, const char* name, int limit) {
        QPushButton* button = Button(name);
        int value = 0;
        for (auto _ : state) {
            dialogs.AnswerInput(QString::number(value++ % (limit + 1)));
            button->click();
        }
        dialogs.asked.clear();
    }
};

// What each executable edit's snapshot costs on its own.
void BM_CopyOfExecutable(benchmark::State& state) {
    Window w;
    const QByteArray& exe = w.window.EditorState().files.ExeImage;
    for (auto _ : state) {
        QByteArray copy = exe;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyOfExecutable)->Unit(benchmark::kMicrosecond);

void BM_FacilityByteEdit(benchmark::State& state) {
    Window w;
    w.Edit(state, "cmdDays", 255);
}
BENCHMARK(BM_FacilityByteEdit)->Unit(benchmark::kMicrosecond);

// The 16-bit prompt, its write and the redraw that follows it.
void BM_FacilityWordEdit(benchmark::State& state) {
    Window w;
    w.Edit(state, "cmdPrice", 28671);
}
BENCHMARK(BM_FacilityWordEdit)->Unit(benchmark::kMicrosecond);

void BM_CopyOfObData(benchmark::State& state) {
    Window w;
    const QByteArray& ob = w.window.EditorState().files.ObDataImage;
    for (auto _ : state) {
        QByteArray copy = ob;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyOfObData)->Unit(benchmark::kMicrosecond);

void BM_ItemValueEdit(benchmark::State& state) {
    Window w;
    w.Edit(state, "cmdDamage", 255);
}
BENCHMARK(BM_ItemValueEdit)->Unit(benchmark::kMicrosecond);

// A name edit also rebuilds the list of 80 names.
void BM_ItemNameEdit(benchmark::State& state) {
    Window w;
    QPushButton* cmdName = w.Button("cmdName");
    int n = 0;
    for (auto _ : state) {
        w.dialogs.AnswerInput(QStringLiteral("Name %1").arg(n++ % 1000));
        cmdName->click();
    }
    w.dialogs.asked.clear();
}
BENCHMARK(BM_ItemNameEdit)->Unit(benchmark::kMicrosecond);

} // namespace
