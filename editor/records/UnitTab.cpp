#include "editor/records/UnitTab.h"

#include "editor/records/ValuePrompts.h"
#include "editor/shell/ChoiceCombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace orvex {

namespace {
// Three columns of label and button, rows 720 twips apart.
constexpr int kColumnLeft[3] = {480, 5160, 9840};
constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 720;

void Unselect(QRadioButton* a, QRadioButton* b) {
    for (QRadioButton* r : {a, b}) {
        const QSignalBlocker block(r);
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

const ByteConversion kBravery{BraveryShown, BraveryStored};
} // namespace

UnitTab::UnitTab(Editor& editor, Dialogs& dialogs, const TabPlacer& place, QWidget* parent)
    : QWidget(parent), editor_(editor), dialogs_(dialogs) {
    lblUnit = new QLabel(QStringLiteral("Unit Name:"), this);
    lblUnit->setFont(TerminalFont(9));
    place(lblUnit, 480, 840, 1575, 300);
    cmbUnit = MakeChoiceCombo(this, QStringLiteral("cmbUnit"), QString());
    place(cmbUnit, 2040, 840, 3255, 300);
    connect(cmbUnit, &QComboBox::activated, this, [this] { cmbUnit_Click(); });

    int row[3] = {0, 0, 0};
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        const UnitField& f = kUnitFields[i];
        const int left = kColumnLeft[f.column];
        const int top = kFirstRowTop + kRowStep * row[f.column]++;
        auto* label = new QLabel(QString::fromLatin1(f.label), this);
        label->setFont(TerminalFont(9));
        place(label, left, top + 90, 2400, 300);
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(f.control));
        button->setFont(TerminalFont(9));
        place(button, left + 2520, top, 1335, 495);
        connect(button, &QPushButton::clicked, this, [this, i] { ValueButton_Click(i); });
        valueLabels[i] = label;
        valueButtons[i] = button;
    }

    Frame1 = new QGroupBox(QStringLiteral("Flying Ability?:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(TerminalFont(9));
    place(Frame1, kColumnLeft[2], kFirstRowTop + kRowStep * row[2], 3855, 855);
    optYesU = new QRadioButton(QStringLiteral("Yes"), Frame1);
    optYesU->setObjectName(QStringLiteral("optYesU"));
    PlaceTwips(optYesU, 360, 360, 1200, 375);
    optNoU = new QRadioButton(QStringLiteral("No"), Frame1);
    optNoU->setObjectName(QStringLiteral("optNoU"));
    PlaceTwips(optNoU, 2040, 360, 1200, 375);
    connect(optYesU, &QRadioButton::clicked, this, [this] { optYesU_Click(); });
    connect(optNoU, &QRadioButton::clicked, this, [this] { optNoU_Click(); });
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
    UnitRecordOffset_ = static_cast<std::size_t>(unit) * kUnitRecordLength;
    UpdateUnit();
}

void UnitTab::ValueButton_Click(std::size_t field) {
    const FileSet& files = editor_.files;
    if (files.gameVersion == 0) {
        return;
    }
    const UnitField& f = kUnitFields[field];
    ChangeByteAmount(
        editor_, dialogs_, FileId::Exe,
        UnitFieldOffset(files.gameVersion, UnitRecordOffset_, f.offset), f.limit,
        UnitPromptText(f.prompt), [this] { UpdateUnit(); },
        f.prompt == UnitPrompt::Bravery ? &kBravery : nullptr);
}

void UnitTab::SetFlying(std::uint8_t value) {
    const FileSet& files = editor_.files;
    if (files.gameVersion == 0) {
        return;
    }
    const std::size_t at = UnitFieldOffset(files.gameVersion, UnitRecordOffset_, kUnitFlyingOffset);
    const std::optional<std::uint8_t> current = ReadByte(files.ExeImage, at);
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
    if (files.gameVersion == 0) {
        return;
    }
    const auto byteAt = [&](std::size_t fieldOffset) {
        return ReadByte(files.ExeImage,
                        UnitFieldOffset(files.gameVersion, UnitRecordOffset_, fieldOffset))
            .value_or(0);
    };
    // The option first: its handler may rewrite the flying byte.
    QRadioButton* pick = byteAt(kUnitFlyingOffset) == 1 ? optYesU : optNoU;
    if (!pick->isChecked()) {
        {
            const QSignalBlocker block(pick);
            pick->setChecked(true);
        }
        if (pick == optYesU) {
            optYesU_Click();
        } else {
            optNoU_Click();
        }
    }
    for (std::size_t i = 0; i < kUnitFields.size(); ++i) {
        const UnitField& f = kUnitFields[i];
        const std::uint8_t b = byteAt(f.offset);
        const int shown = f.prompt == UnitPrompt::Bravery ? BraveryShown(b) : b;
        valueButtons[i]->setText(QString::number(shown));
    }
}

void UnitTab::DisableAll() {
    for (QPushButton* b : valueButtons) {
        b->setEnabled(false);
        b->setText(QString());
    }
    Frame1->setEnabled(false);
    Unselect(optYesU, optNoU);
}

} // namespace orvex
