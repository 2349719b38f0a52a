/*
 * Shows the starting base as a grid of buttons and its stores as a list, and edits both in the
 * executable image of the shared editor state. A click on a cell notes its two file offsets and
 * stored values and opens the chooser; picks there change only the noted values, and Apply takes
 * the undo snapshot, writes both bytes and redraws the grid. The stores list has a path of its
 * own, from a double click through a prompt to a rebuilt list. Offsets depend on the release, so
 * code that works one out first checks that the release number is not 0.
 */
#include "editor/base/BaseTab.h"

#include "editor/base/BaseLayout.h"
#include "editor/base/CellButton.h"
#include "editor/base/StoresLayout.h"
#include "editor/records/ValuePrompts.h"
#include "editor/widgets/ChoiceCombo.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvex {

namespace {

// Shows text in a chooser list's field and marks the entry that reads the
// same, if any. Runs no choice handler: only a user's pick is a choice.
void ShowInChooser(ChoiceCombo* combo, const QString& text) {
    // No match gives -1, which clears the field, so the text has to be set afterwards. A stored 50
    // days has no entry, yet the field still reads "50 Days".
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

} // namespace

BaseTab::BaseTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    for (int k = 1; k <= 36; ++k) {
        auto* b = new CellButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(k));
        // Six buttons to a column, in step with CellOfButton: button 8 stands at 1560, 2460, the
        // second column and second row, and shows cell 7. Change the two together, or a click
        // edits another cell than the one seen.
        place_(b, 120 + 1440 * ((k - 1) / 6), 1020 + 1440 * ((k - 1) % 6), 1335, 1335);
        connect(b, &QPushButton::clicked, this, [this, k] { Command_Click(CellOfButton(k)); });
        Command[static_cast<std::size_t>(k - 1)] = b;
    }
    // Only the first half carries the cell font by design; the window's load
    // gives the rest the same one.
    for (int k = 1; k <= 18; ++k) {
        Command[static_cast<std::size_t>(k - 1)]->setFont(TerminalFont(6, true));
    }

    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       QStringLiteral("This is the base that will be built when a new game is "
                                      "started. "),
                       font);
    Label1->setWordWrap(true);
    place_(Label1, 9840, 1260, 3975, 495);

    Label5 =
        MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Items in General Stores:"), font);
    place_(Label5, 9840, 3540, 3975, 255);

    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->setToolTip(QStringLiteral("A list of every item at the starting base."));
    lstItems->setFont(font);
    place_(lstItems, 9840, 3900, 3855, 2580);
    connect(lstItems, &QListWidget::itemDoubleClicked, this, [this] { lstItems_DblClick(); });

    Label2 = MakeLabel(this, QStringLiteral("Label2"),
                       QStringLiteral("Click on an item to edit the amount a player starts with."),
                       font);
    Label2->setWordWrap(true);
    place_(Label2, 9840, 6540, 3975, 375);

    frmChange = new QGroupBox(this);
    frmChange->setObjectName(QStringLiteral("frmChange"));
    frmChange->setFont(font);
    place_(frmChange, 8760, 7740, 5415, 1575);
    frmChange->hide();

    Label4 = MakeLabel(frmChange, QStringLiteral("Label4"), QStringLiteral("Facility Type:"), font);
    PlaceTwips(Label4, 0, 480, 1935, 255);

    Combo1 = MakeChoiceCombo(frmChange, QStringLiteral("Combo1"), QStringLiteral("Access Lift"));
    Combo1->setToolTip(QStringLiteral("Choose Facility Type"));
    PlaceTwips(Combo1, 1680, 480, 2175, 300);

    Label3 = MakeLabel(frmChange, QStringLiteral("Label3"), QStringLiteral("Days Left:"), font);
    PlaceTwips(Label3, 240, 1080, 1335, 255);

    Combo2 = MakeChoiceCombo(frmChange, QStringLiteral("Combo2"), QStringLiteral("0 Days"));
    Combo2->setToolTip(QStringLiteral("Choose Days To Completion"));
    PlaceTwips(Combo2, 1680, 1080, 2175, 300);

    cmdApply = MakeButton(frmChange, QStringLiteral("cmdApply"), QStringLiteral("&Apply"), font);
    PlaceTwips(cmdApply, 4080, 360, 1215, 495);

    cmdCancel = MakeButton(frmChange, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), font);
    PlaceTwips(cmdCancel, 4080, 960, 1215, 495);

    // The activated signal comes from a user's pick and not from setCurrentIndex, so filling the
    // chooser from code leaves the noted values alone.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    lblVer = MakeLabel(this, QStringLiteral("lblVer"), QString(), font);
    place_(lblVer, 8760, 9360, 5415, 255);
}

// Has to run before the first Apply, which returns both lists to their first entry and reads the
// number stored there.
void BaseTab::FormLoad() {
    Combo1->Fill(FacilityChoices());
    Combo2->Fill(DaysChoices());
    for (std::size_t k = 1; k < Command.size(); ++k) {
        Command[k]->setFont(Command[0]->font());
    }
}

// Captions and list lines that DisableAll cleared stay blank until UpdateBase and UpdateItemsList
// run. Hiding the chooser keeps offsets noted for an earlier file from being applied to the next
// one: its Apply button returns only with a new click on a cell.
void BaseTab::EnableAll() {
    for (QPushButton* b : Command) {
        b->setEnabled(true);
    }
    lstItems->setEnabled(true);
    frmChange->hide();
}

void BaseTab::DisableAll() {
    for (QPushButton* b : Command) {
        b->setEnabled(false);
        b->setText(QString());
    }
    lstItems->setEnabled(false);
    lstItems->clear();
    frmChange->hide();
    lblVer->setText(QString());
}

void BaseTab::RegisterViews(ViewRegistry& views) {
    // The handlers hold this tab and read the editor state when they run, not when they are
    // registered, so a newly loaded release needs no second registration.
    views.Set(View::ShowRelease, [this] {
        lblVer->setText(QString::fromLatin1(ReleaseText(editor_.files.GameVersion)));
    });
    views.Set(View::UpdateBase, [this] { UpdateBase(); });
    views.Set(View::UpdateItemsList, [this] { UpdateItemsList(); });
}

void BaseTab::UpdateBase() {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t baseAt = BaseLayoutAt(files.GameVersion);
    for (int k = 1; k <= 36; ++k) {
        Command[static_cast<std::size_t>(k - 1)]->setText(
            CellCaption(ReadCell(files.ExeImage, baseAt, CellOfButton(k))));
    }
}

void BaseTab::UpdateItemsList() {
    // Comes before the release check, so that with no file loaded the list ends up empty rather
    // than keeping old lines.
    lstItems->clear();
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t storesAt = StoresAt(files.GameVersion);
    QStringList lines;
    lines.reserve(GeneralStoresLines.size());
    for (const StoresLine& line : GeneralStoresLines) {
        lines.append(StoresLineText(files.ExeImage, storesAt, line));
    }
    // Cleared and filled in one go, the list keeps its place: the line just
    // edited stays in view.
    lstItems->addItems(lines);
}

void BaseTab::Command_Click(std::size_t cell) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    // Button 8 shows cell 7, so its type byte is at the grid's start + 7 and its days byte at +
    // 43. Both offsets are kept for Apply, which does not work them out again.
    CellTypeIndex_ = BaseLayoutAt(files.GameVersion) + cell;
    CellDaysIndex_ = CellTypeIndex_ + kBaseDaysOffset;
    const BaseCell stored = ReadCell(files.ExeImage, BaseLayoutAt(files.GameVersion), cell);
    // Starting from the stored bytes lets Apply write back whatever the user did not pick, even a
    // value that the lists do not offer, such as type 20 or 50 days.
    ChosenFacility_ = stored.type;
    ChosenDays_ = stored.days;
    frmChange->show();
    const QString name = ChooserFacilityText(stored.type);
    frmChange->setTitle(name);
    ShowInChooser(Combo1, name);
    ShowInChooser(Combo2, ChooserDaysText(stored.days));
}

void BaseTab::Combo1_Click() {
    // A negative number stands for no choice and leaves the noted value as it was.
    if (const int number = Combo1->ChosenNumber(); number >= 0) {
        ChosenFacility_ = number;
    }
}

void BaseTab::Combo2_Click() {
    if (const int number = Combo2->ChosenNumber(); number >= 0) {
        ChosenDays_ = number;
    }
}

void BaseTab::cmdApply_Click() {
    // An empty cell takes 255 in both bytes, whatever days were picked: "Empty" with "5 Days"
    // writes 255 and 255.
    if (ChosenFacility_ == kEmptyCell) {
        ChosenDays_ = kEmptyCell;
    }
    // The snapshot must precede both writes, so that one Undo brings back the type and the days
    // together.
    editor_.PushUndo(FileId::Exe);
    QByteArray& exe = editor_.files.ExeImage;
    WriteByte(exe, CellTypeIndex_, static_cast<std::uint8_t>(ChosenFacility_));
    WriteByte(exe, CellDaysIndex_, static_cast<std::uint8_t>(ChosenDays_));
    UpdateBase();
    frmChange->hide();
    // Selecting from code emits nothing when the entry is already selected,
    // so the handlers run here, as a pick of the first entries would run them.
    for (ChoiceCombo* combo : {Combo1, Combo2}) {
        combo->setCurrentIndex(0);
        combo->setEditText(combo->itemText(0));
    }
    Combo1_Click();
    Combo2_Click();
    editor_.switches.SetSaveEnabled(true);
}

void BaseTab::cmdCancel_Click() {
    // Nothing was written yet, so there is nothing to restore; the next click on a cell sets the
    // offsets and noted values afresh.
    frmChange->hide();
}

int BaseTab::SelectedLine() const {
    // Goes by the selection, not the current row, and gives -1 when no line is selected, as after
    // the list is refilled.
    const QList<QListWidgetItem*> selected = lstItems->selectedItems();
    return selected.isEmpty() ? -1 : lstItems->row(selected.front());
}

void BaseTab::lstItems_DblClick() {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t storesAt = StoresAt(files.GameVersion);
    const auto showList = [this] {
        emit ShowRequested();
        UpdateItemsList();
    };
    const int line = SelectedLine();
    // The row serves directly as an index into GeneralStoresLines, which holds because
    // UpdateItemsList adds one row for each table line in table order.
    if (line >= 0 && static_cast<std::size_t>(line) < GeneralStoresLines.size()) {
        const StoresLine& l = GeneralStoresLines[static_cast<std::size_t>(line)];
        if (l.width == StoresWidth::Byte) {
            // Cancel leaves the list as it is, its line still selected.
            ChangeByteAmount(editor_, dialogs_, PeopleField(l), storesAt, showList);
            return;
        }
        // These amounts span two bytes whose high and low halves have separate offsets, so both
        // are passed.
        ChangeStoresAmount(editor_, dialogs_, storesAt + SlotHiOffset(l.place),
                           storesAt + SlotLoOffset(l.place));
    }
    // Reached whether or not the amount changed, and also when no line is selected, unlike the
    // byte branch, which hands showList over and returns.
    showList();
}

} // namespace orvex
