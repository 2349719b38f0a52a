/*
 * Shows one unit record of the executable and changes it in place. Choosing a unit stores its
 * record offset, enables the controls and draws them; the value buttons and the flying option then
 * work on that offset. Value buttons go through the shared byte prompt, which calls UpdateUnit
 * after a write, while the option writes its byte through SetFlying. Every path to the image first
 * checks GameVersion, since the position of the unit table depends on the release.
 */
#include "editor/records/UnitTab.h"

#include "editor/widgets/ChoiceCombo.h"
#include "editor/widgets/Options.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace orvex {

namespace {
// Three columns of label and button, rows 720 twips apart: the first seven
// fields, the five armours, then psi and bravery.
constexpr int kColumnLeft[3] = {480, 5160, 9840};
// Runs parallel to kUnitFields: entry i is the column of field i. A field added there without an
// entry here would land in column 0, because missing initializers are zero.
constexpr int kColumnOf[kUnitFields.size()] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2};
constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 720;

} // namespace

UnitTab::UnitTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    lblUnit = MakeLabel(this, QString(), QStringLiteral("Unit Name:"), font);
    place_(lblUnit, 480, 840, 1575, 300);
    cmbUnit = MakeChoiceCombo(this, QStringLiteral("cmbUnit"), QString());
    place_(cmbUnit, 2040, 840, 3255, 300);
    // activated is sent for a choice made by the user, not for a change made in code, so filling
    // the list does not pick a unit.
    connect(cmbUnit, &QComboBox::activated, this, [this] { cmbUnit_Click(); });

    int row[3] = {0, 0, 0};
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        const ValueField& f = kUnitFields[i];
        const int left = kColumnLeft[kColumnOf[i]];
        // row counts the fields placed so far in each column. Field 7, the first armour, gets row
        // 0 of column 1: left 5160, top 1560. Field 8 follows at 2280.
        const int top = kFirstRowTop + kRowStep * row[kColumnOf[i]]++;
        const LabelledButton lb =
            MakeLabelledButton(this, f.control.toString(), f.label.toString(), font);
        place_(lb.label, left, top + 90, 2400, 300);
        place_(lb.button, left + 2520, top, 1335, 495);
        connect(lb.button, &QPushButton::clicked, this, [this, i] { ValueButton_Click(i); });
        valueButtons[i] = lb.button;
    }

    const YesNoOptions flying =
        MakeYesNoFrame(this, QStringLiteral("Frame1"), QStringLiteral("Flying Ability?:"),
                       QStringLiteral("optYesU"), QStringLiteral("optNoU"), font);
    Frame1 = flying.frame;
    optYesU = flying.yes;
    optNoU = flying.no;
    // After the loop row[2] is 3, so the frame takes the next free row of the third column, at
    // 1560 + 3 * 720 = 3720.
    place_(Frame1, kColumnLeft[2], kFirstRowTop + kRowStep * row[2], 3855, 855);
    connect(optYesU, &QRadioButton::clicked, this, [this] { optYesU_Click(); });
    connect(optNoU, &QRadioButton::clicked, this, [this] { optNoU_Click(); });
}

void UnitTab::FormLoad() {
    cmbUnit->Fill(UnitChoices());
}

void UnitTab::RegisterViews(ViewRegistry& views) {
    // Undo redraws the unit only once one has been picked since the last load.
    views.Set(View::UpdateUnit, [this] {
        // UnitRecordOffset_ starts at 0, so without this test the first record would be drawn
        // though nobody chose it.
        if (editor_.UnitSelected) {
            UpdateUnit();
        }
    });
}

void UnitTab::cmbUnit_Click() {
    const int unit = cmbUnit->ChosenNumber();
    if (unit < 0) {
        return;
    }
    Frame1->setEnabled(true);
    optYesU->setEnabled(true);
    optNoU->setEnabled(true);
    for (QPushButton* b : valueButtons) {
        b->setEnabled(true);
    }
    editor_.UnitSelected = true;
    // Must be set before UpdateUnit, which reads the record at this offset.
    UnitRecordOffset_ = static_cast<std::size_t>(unit) * kUnitRecordLength;
    UpdateUnit();
}

void UnitTab::ValueButton_Click(std::size_t field) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    // The prompt gets the start of the record and adds the field's own offset to it.
    ChangeByteAmount(editor_, dialogs_, kUnitFields[field],
                     UnitRecordAt(files.GameVersion, UnitRecordOffset_), [this] { UpdateUnit(); });
}

void UnitTab::SetFlying(std::uint8_t value) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t at = UnitRecordAt(files.GameVersion, UnitRecordOffset_) + kUnitFlyingOffset;
    const std::optional<std::uint8_t> current = ReadByte(files.ExeImage, at);
    // Writing an unchanged value would add an undo step that undoes nothing. The test also lets
    // UpdateUnit run the option handlers on a byte that already matches without a write.
    if (!current || *current == value) {
        return;
    }
    editor_.PushUndo(FileId::Exe);
    WriteByte(editor_.files.ExeImage, at, value);
}

void UnitTab::optYesU_Click() {
    SetFlying(1);
}

void UnitTab::optNoU_Click() {
    SetFlying(0);
}

void UnitTab::UpdateUnit() {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t record = UnitRecordAt(files.GameVersion, UnitRecordOffset_);
    const auto byteAt = [&](std::size_t fieldOffset) {
        // A byte outside the image reads as 0, so drawing goes on; bravery would then show 110.
        return ReadByte(files.ExeImage, record + fieldOffset).value_or(0);
    };
    // The option first: its handler may rewrite the flying byte.
    QRadioButton* pick = byteAt(kUnitFlyingOffset) == 1 ? optYesU : optNoU;
    SelectFromView(pick, [this, pick] { pick == optYesU ? optYesU_Click() : optNoU_Click(); });
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        const ValueField& f = kUnitFields[i];
        valueButtons[i]->setText(QString::number(ShownValue(f, byteAt(f.offset))));
    }
}

// Empties the captions as well, so that no numbers of the last unit stay on show. cmbUnit_Click
// enables the controls again.
void UnitTab::DisableAll() {
    for (QPushButton* b : valueButtons) {
        b->setEnabled(false);
        b->setText(QString());
    }
    Frame1->setEnabled(false);
    UnselectAll({optYesU, optNoU});
}

} // namespace orvex
