/*
 * Shows one facility record of ExeImage and passes edits on to it. Choosing a type sets
 * FacilityIndex_, from which the click handlers and UpdateFacility work out the record's place in
 * the file. The value buttons change their fields through prompts, while the two options write
 * byte 12 directly, and UpdateFacility draws the result. FormLoad must fill the list before a type
 * can be chosen.
 */
#include "editor/records/FacilityTab.h"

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

// The rows top to bottom under the type list: cost, monthly cost, time,
// strength, hit ratio; each a word field or a byte field.
struct Row {
    // Selects the table that field indexes: kFacilityWordFields when true, kFacilityByteFields
    // when false.
    bool word;
    std::size_t field;
};
constexpr Row kRows[] = {{true, 0}, {false, 0}, {false, 1}, {true, 1}, {false, 2}};

constexpr int kLabelLeft = 480;
constexpr int kButtonLeft = 2760;
constexpr int kFirstRowTop = 1560;
constexpr int kRowStep = 720;

} // namespace

FacilityTab::FacilityTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    lblType = MakeLabel(this, QString(), QStringLiteral("Facility Name:"), font);
    place_(lblType, kLabelLeft, 840, 2160, 300);
    cmbType = MakeChoiceCombo(this, QStringLiteral("cmbType"), QString());
    place_(cmbType, kButtonLeft, 840, 3255, 300);
    // Qt emits activated only for a choice by the user, so filling the list or setting its index
    // in code does not run the handler.
    connect(cmbType, &QComboBox::activated, this, [this] { cmbType_Click(); });

    int top = kFirstRowTop;
    for (const Row& row : kRows) {
        const QStringView control = row.word ? kFacilityWordFields[row.field].control
                                             : kFacilityByteFields[row.field].control;
        const QStringView label =
            row.word ? kFacilityWordFields[row.field].label : kFacilityByteFields[row.field].label;
        const LabelledButton lb =
            MakeLabelledButton(this, control.toString(), label.toString(), font);
        place_(lb.label, kLabelLeft, top + 90, 2160, 300);
        place_(lb.button, kButtonLeft, top, 1335, 495);
        // Copied so that each lambda keeps its own field number after the loop has moved on.
        const std::size_t i = row.field;
        if (row.word) {
            connect(lb.button, &QPushButton::clicked, this, [this, i] { WordButton_Click(i); });
            // Stored by field number, not by row, because UpdateFacility pairs wordButtons[i] with
            // kFacilityWordFields[i]; the byte buttons follow the same rule.
            wordButtons[i] = lb.button;
        } else {
            connect(lb.button, &QPushButton::clicked, this, [this, i] { ByteButton_Click(i); });
            byteButtons[i] = lb.button;
        }
        top += kRowStep;
    }

    const YesNoOptions build =
        MakeYesNoFrame(this, QStringLiteral("frmBuild"), QStringLiteral("Standard to Build?:"),
                       QStringLiteral("optYes"), QStringLiteral("optNo"), font);
    frmBuild = build.frame;
    optYes = build.yes;
    optNo = build.no;
    // After five rows top is 1560 + 5 * 720 = 5160, so the frame starts at 5280 and moves down by
    // itself when a row is added.
    place_(frmBuild, kLabelLeft, top + 120, 3615, 855);
    // A radio button emits clicked for a user's click but not for setChecked, which is why
    // UpdateFacility hands the handler to SelectFromView.
    connect(optYes, &QRadioButton::clicked, this, [this] { optYes_Click(); });
    connect(optNo, &QRadioButton::clicked, this, [this] { optNo_Click(); });
}

void FacilityTab::FormLoad() {
    cmbType->Fill(FacilityTypes());
}

// Only the list is switched on here; the buttons and options wait until cmbType_Click has a record
// for them to act on.
void FacilityTab::EnableAll() {
    cmbType->setEnabled(true);
}

void FacilityTab::DisableAll() {
    cmbType->setEnabled(false);
    for (QPushButton* b : byteButtons) {
        b->setEnabled(false);
        b->setText(QString());
    }
    for (QPushButton* b : wordButtons) {
        b->setEnabled(false);
        b->setText(QString());
    }
    frmBuild->setEnabled(false);
    UnselectAll({optYes, optNo});
}

void FacilityTab::RegisterViews(ViewRegistry& views) {
    // Undo redraws the record only once a type has been chosen since the last load.
    views.Set(View::UpdateFacility, [this] {
        if (editor_.FacilitySelected) {
            UpdateFacility();
        }
    });
}

void FacilityTab::cmbType_Click() {
    const int type = cmbType->ChosenNumber();
    // A number that is no record leaves the earlier choice in place, so FacilityIndex_ stays
    // within the tables it indexes.
    if (type < 0 || type >= static_cast<int>(kFacilityCount)) {
        return;
    }
    FacilityIndex_ = static_cast<std::size_t>(type);
    for (QPushButton* b : byteButtons) {
        b->setEnabled(true);
    }
    for (QPushButton* b : wordButtons) {
        b->setEnabled(true);
    }
    optYes->setEnabled(true);
    optNo->setEnabled(true);
    // A disabled group box also disables its children, so the options respond only once the frame
    // is on.
    frmBuild->setEnabled(true);
    // Lets the UpdateFacility view draw from now on; the direct call below does not test this
    // flag.
    editor_.FacilitySelected = true;
    UpdateFacility();
}

void FacilityTab::ByteButton_Click(std::size_t field) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    ChangeByteAmount(editor_, dialogs_, kFacilityByteFields[field],
                     FacilityRecordAt(files.GameVersion, FacilityRecordOffset()),
                     [this] { UpdateFacility(); });
}

// The prompt tells nothing of what it did, so the tab is redrawn either way.
void FacilityTab::WordButton_Click(std::size_t field) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const WordField& f = kFacilityWordFields[field];
    const std::size_t record = FacilityRecordAt(files.GameVersion, FacilityRecordOffset());
    // Both offsets are counted from the start of the file. For type 3 the record begins 48 bytes
    // into the table, so the cost lies at table bytes 50 and 51.
    ChangeFacilityAmount(editor_, dialogs_, record + f.hiOffset, record + f.loOffset);
    UpdateFacility();
}

void FacilityTab::SetStandardBuild(bool yes) {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0 || FacilityIndex_ >= kFacilityCount) {
        return;
    }
    // The pair depends on the type: for type 9 Yes writes 14 and No writes 10, at table byte 9 *
    // 16 + 12 = 156.
    const StandardBuildPair pair = StandardBuildValues[FacilityIndex_];
    const std::uint8_t value = yes ? pair.yes : pair.no;
    const std::size_t at =
        FacilityRecordAt(files.GameVersion, FacilityRecordOffset()) + kStandardBuildOffset;
    const std::optional<std::uint8_t> current = ReadByte(files.ExeImage, at);
    // A byte that cannot be read or already holds the value ends the call here, so no undo slot is
    // used up and Save is not enabled for nothing.
    if (!current || *current == value) {
        return;
    }
    // The snapshot has to come before the write, or undo would bring back the new byte.
    editor_.PushUndo(FileId::Exe);
    WriteByte(editor_.files.ExeImage, at, value);
}

void FacilityTab::optYes_Click() {
    SetStandardBuild(true);
}

void FacilityTab::optNo_Click() {
    SetStandardBuild(false);
}

void FacilityTab::UpdateFacility() {
    const FileSet& files = editor_.files;
    if (files.GameVersion == 0) {
        return;
    }
    const std::size_t record = FacilityRecordAt(files.GameVersion, FacilityRecordOffset());
    const auto byteAt = [&](std::size_t fieldOffset) {
        // A byte that ReadByte cannot supply is shown as 0.
        return ReadByte(files.ExeImage, record + fieldOffset).value_or(0);
    };
    for (std::size_t i = 0; i < kFacilityWordFields.size(); ++i) {
        const WordField& f = kFacilityWordFields[i];
        wordButtons[i]->setText(ShownWord(byteAt(f.hiOffset), byteAt(f.loOffset)));
    }
    for (std::size_t i = 0; i < kFacilityByteFields.size(); ++i) {
        byteButtons[i]->setText(QString::number(byteAt(kFacilityByteFields[i].offset)));
    }
    // Last: its handler may rewrite byte 12, which no caption shows.
    const bool yes =
        IsStandardBuild(static_cast<int>(FacilityIndex_), byteAt(kStandardBuildOffset));
    QRadioButton* pick = yes ? optYes : optNo;
    // The handler ends in SetStandardBuild, which writes only when byte 12 differs from the picked
    // value. For type 9, 14 picks Yes and stays; 12 picks No and, if that changes the selection,
    // becomes 10 after a snapshot is pushed.
    SelectFromView(pick, [this, yes] { yes ? optYes_Click() : optNo_Click(); });
}

} // namespace orvex
