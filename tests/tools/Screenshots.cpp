// screenshots OUTDIR: draws the main window over a synthetic installation of
// release 1, one PNG a tab, and the patch applier's window, for looking at
// layouts without clicking through them. Not a test; run it under Xvfb or
// with QT_QPA_PLATFORM=offscreen.
#include "editor/base/BaseLayout.h"
#include "editor/base/BaseTab.h"
#include "editor/records/FacilityTab.h"
#include "editor/records/ItemTab.h"
#include "editor/records/StringTab.h"
#include "editor/shell/frmMain.h"
#include "editor/widgets/ChoiceCombo.h"
#include "editor/widgets/EditorTab.h"
#include "editor/widgets/GameTextList.h"
#include "patcher/ui/frmPatch.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempInstall.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: screenshots OUTDIR\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // ENGLISH.DAT opens with a string of every code from 1 to 255, to see
    // how each is drawn in a list line, in lblStrShow and in Text1.
    orvex::synth::Options options;
    QByteArray everyCode;
    for (int code = 1; code <= 255; ++code) {
        everyCode.append(static_cast<char>(code));
    }
    options.english = everyCode + '\0' + orvex::synth::MakeStringFile(200, options.seed);
    orvex::test::TempInstall install(options);
    orvex::test::ScriptedDialogs dialogs;
    orvex::frmMain window(dialogs);
    window.show();
    dialogs.AnswerFile(install.ExePath());
    window.mnuOpen_Click();
    // A record chosen on the tabs that show one.
    auto* facility = window.Tab<orvex::FacilityTab>();
    facility->cmbType->setCurrentIndex(11);
    facility->cmbType_Click();
    auto* item = window.Tab<orvex::ItemTab>();
    item->lstItem->setCurrentRow(3);
    item->lstItem_DblClick();
    for (int i = 0; i < window.tabFac->count(); ++i) {
        window.tabFac->setCurrentIndex(i);
        QApplication::processEvents();
        const QString name = window.tabFac->tabText(i).remove(QLatin1Char(' '));
        window.grab().save(QDir(out).filePath(QStringLiteral("%1-%2.png").arg(i).arg(name)));
    }
    // The base grid's chooser open on a cell with the longest name, and each
    // of its lists popped up.
    auto* base = window.Tab<orvex::BaseTab>();
    window.tabFac->setCurrentWidget(base);
    const std::size_t cell = orvex::CellOfButton(20);
    QByteArray& exe = window.EditorState().files.ExeImage;
    const std::size_t at = orvex::BaseLayoutAt(window.EditorState().files.GameVersion) + cell;
    exe[static_cast<qsizetype>(at)] = 19;
    exe[static_cast<qsizetype>(at + orvex::kBaseDaysOffset)] = 46;
    base->UpdateBase();
    base->Command[19]->click();
    QApplication::processEvents();
    window.grab().save(QDir(out).filePath(QStringLiteral("0-BaseEditor-chooser.png")));
    for (orvex::ChoiceCombo* combo : {base->Combo1, base->Combo2}) {
        combo->showPopup();
        QApplication::processEvents();
        combo->view()->window()->grab().save(
            QDir(out).filePath(QStringLiteral("0-BaseEditor-%1.png").arg(combo->objectName())));
        combo->hidePopup();
    }
    // The string tab with the first string clicked and its edit open.
    auto* strings = window.Tab<orvex::StringTab>();
    window.tabFac->setCurrentWidget(strings);
    strings->lstEng1->setCurrentIndex(strings->lstEng1->model()->index(0, 0));
    strings->lstEng1_DblClick();
    QApplication::processEvents();
    window.grab().save(QDir(out).filePath(QStringLiteral("6-StringEditor-Edit.png")));
    orvex::frmPatch patcher(dialogs);
    patcher.show();
    QApplication::processEvents();
    patcher.grab().save(QDir(out).filePath(QStringLiteral("Drennel-frmPatch.png")));
    return 0;
}
