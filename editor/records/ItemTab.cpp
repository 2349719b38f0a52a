/*
 * Shows one item record of ObDataImage as buttons and radio options and writes edits back into
 * that image. The handlers share editor_.ItemRecordOffset: a double click on the list sets it,
 * UpdateItem draws the record there, and the name, value and option handlers edit at it. The
 * constructor builds the controls from kItemFields and kItemOptionGroups, so a control's index is
 * also its table row, and the place tables here must keep the same order. RegisterViews hands the
 * redraw methods to the registry under their View keys.
 */
#include "editor/records/ItemTab.h"

#include "editor/widgets/Options.h"
#include "shared/ui/Controls.h"
#include "shared/ui/TerminalFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace orvex {

namespace {

// Two columns of label and button right of the list; the wide name button
// heads the first, so the second starts a row lower.
constexpr int kColumnLabelLeft[2] = {3600, 6960};
constexpr int kLabelWidth = 1800;
constexpr int kButtonGap = 120;
constexpr int kButtonWidth = 1080;
// Starting at 5520, the name button reaches 9120 and so runs across the second column, which
// begins at 6960. No field may therefore stand at {1, 0}.
constexpr int kNameButtonWidth = 3600;
constexpr int kButtonHeight = 495;
constexpr int kFirstRowTop = 1200;
constexpr int kRowStep = 720;

// Where each of kItemFields stands: column and row.
struct Place {
    int column;
    int row;
};
// The constructor pairs these with kItemFields by index, so a field inserted there needs its place
// inserted at the same position here. A missing last entry would still compile and put that field
// at {0, 0}, on top of the name button.
constexpr Place kFieldPlaces[kItemFields.size()] = {
    {0, 1}, {0, 2}, {0, 3}, {0, 4}, // damage, ammo types 1 to 3
    {1, 1}, {1, 2}, {1, 3},         // accuracies
    {1, 4}, {1, 5}, {1, 6},         // TU%
    {0, 5},                         // ammo amount
    {1, 7},                         // melee TU%
    {0, 6},                         // weight
};

constexpr QStringView kAmmoTip[3] = {
    u"Change Ammo Type 1. Use index number of Ammo item.",
    u"Change Ammo Type 2. Use index number of Ammo item.",
    u"Change Ammo Type 3. Use index number of Ammo item.",
};

// The frames at the right, top to bottom, and where each option stands in
// its frame (column, row) in the order of its group's table.
constexpr int kFrameLeft = 10320;
constexpr int kFrameWidth = 3720;
constexpr int kOptionColumnLeft[2] = {240, 1920};
constexpr int kOptionWidth = 1680;
constexpr int kOptionRowStep = 360;
struct FrameLayout {
    int top;
    int rows;
    // Seven fits the largest group, Damage Type. Shorter groups leave the rest at {0, 0}, unread
    // because the constructor loops over the group's own options; a group of eight would need a
    // larger array.
    std::array<Place, 7> places;
};
// Entries follow kItemOptionGroups and are not sorted by top: the third frame, at 3600, stands
// between the other two.
constexpr FrameLayout kFrameLayouts[kItemOptionGroups.size()] = {
    // Damage Type: AP, Incendiary, HE, Laser, then Plasma, Stun, None.
    {1200, 4, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}}},
    // Grenade?: Not a Grenade and Proximity Mine, then Grenade and Smoke Grenade.
    {4920, 2, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}},
    // Is it a clip?: Clip left of Not a Clip.
    {3600, 1, {{{1, 0}, {0, 0}}}},
};

// Room for the title, one step per row and a bottom margin. Four rows give 360 + 1440 + 240 =
// 2040, so the first frame ends at 3240, clear of the next one at 3600; changing the rows or steps
// means checking the tops again.
int FrameHeight(int rows) {
    return 360 + rows * kOptionRowStep + 240;
}

} // namespace

ItemTab::ItemTab(const TabContext& context) : EditorTab(context) {
    const QFont font = TerminalFont(9);
    lblList = MakeLabel(this, QString(), QStringLiteral("Double click on item to edit it."), font);
    place_(lblList, 360, 840, 2880, 300);
    lstItem = new QListWidget(this);
    lstItem->setObjectName(QStringLiteral("lstItem"));
    lstItem->setFont(font);
    lstItem->setToolTip(
        QStringLiteral("Click on item to view index number, double click to edit."));
    place_(lstItem, 360, 1200, 2880, 7080);
    // This signal also comes with keyboard moves, and with row -1 when the list is cleared, so the
    // handler must accept a missing row.
    connect(lstItem, &QListWidget::currentRowChanged, this, [this] { lstItem_Click(); });
    connect(lstItem, &QListWidget::itemDoubleClicked, this, [this] { lstItem_DblClick(); });
    lblIndexCaption = MakeLabel(this, QString(), QStringLiteral("Index:"), font);
    place_(lblIndexCaption, 360, 8400, 720, 300);
    lblIndex = MakeLabel(this, QStringLiteral("lblIndex"), QString(), font);
    place_(lblIndex, 1080, 8400, 720, 300);

    const auto labelAt = [&](QLabel* label, int column, int top) {
        label->setWordWrap(true);
        place_(label, kColumnLabelLeft[column], top, kLabelWidth, kButtonHeight);
    };
    // Left edge of a column's buttons: 3600 + 1800 + 120 = 5520 for the first, 8880 for the
    // second.
    const auto buttonLeft = [](int column) {
        return kColumnLabelLeft[column] + kLabelWidth + kButtonGap;
    };
    const LabelledButton name =
        MakeLabelledButton(this, QStringLiteral("cmdName"), QStringLiteral("Name:"), font);
    lblName = name.label;
    cmdName = name.button;
    cmdName->setToolTip(QStringLiteral("Click to change the name."));
    labelAt(lblName, 0, kFirstRowTop);
    place_(cmdName, buttonLeft(0), kFirstRowTop, kNameButtonWidth, kButtonHeight);
    connect(cmdName, &QPushButton::clicked, this, [this] { ChangeName(); });

    // The index i ties together the table row, its place, its slot in valueButtons and the
    // argument of ValueButton_Click. Damage, in row 1, gets the top 1200 + 720 = 1920.
    for (std::size_t i = 0; i < kItemFields.size(); ++i) {
        const ValueField& f = kItemFields[i];
        const Place p = kFieldPlaces[i];
        const int top = kFirstRowTop + kRowStep * p.row;
        const LabelledButton lb =
            MakeLabelledButton(this, f.control.toString(), f.label.toString(), font);
        labelAt(lb.label, p.column, top);
        place_(lb.button, buttonLeft(p.column), top, kButtonWidth, kButtonHeight);
        // The index is captured by value because the click comes long after the loop variable is
        // gone.
        connect(lb.button, &QPushButton::clicked, this, [this, i] { ValueButton_Click(i); });
        valueButtons[i] = lb.button;
    }
    valueButtons[0]->setToolTip(QStringLiteral("Click to change the damage this item deals."));
    // Relies on the three ammo types following damage directly in kItemFields, at indexes 1 to 3.
    for (std::size_t k = 0; k < 3; ++k) {
        valueButtons[1 + k]->setToolTip(kAmmoTip[k].toString());
    }

    for (std::size_t g = 0; g < kItemOptionGroups.size(); ++g) {
        const ItemOptionGroup& group = kItemOptionGroups[g];
        const FrameLayout& layout = kFrameLayouts[g];
        auto* frame = new QGroupBox(group.title.toString(), this);
        frame->setObjectName(group.frame.toString());
        frame->setFont(font);
        place_(frame, kFrameLeft, layout.top, kFrameWidth, FrameHeight(layout.rows));
        for (std::size_t o = 0; o < group.options.size(); ++o) {
            const ItemOption& option = group.options[o];
            // The frame is the parent, so Qt keeps the options exclusive within their own group,
            // and the position below is relative to the frame.
            auto* radio = new QRadioButton(option.caption.toString(), frame);
            radio->setObjectName(option.control.toString());
            const Place p = layout.places[o];
            PlaceTwips(radio, kOptionColumnLeft[p.column], 360 + kOptionRowStep * p.row,
                       kOptionWidth, kOptionRowStep);
            // clicked, unlike toggled, is not emitted by setChecked, so checking an option from
            // code does not arrive here.
            connect(radio, &QRadioButton::clicked, this, [this, g, o] { Option_Click(g, o); });
            options[g].push_back(radio);
        }
        frames[g] = frame;
    }
}

// The item editor's current record is the first.
void ItemTab::FormLoad() {
    editor_.ItemRecordOffset = 0;
}

// Switches on the list alone. The buttons and frames stay as they are until lstItem_DblClick has
// chosen a record.
void ItemTab::EnableAll() {
    lstItem->setEnabled(true);
}

void ItemTab::DisableAll() {
    lstItem->setEnabled(false);
    cmdName->setEnabled(false);
    cmdName->setText(QString());
    for (QPushButton* b : valueButtons) {
        b->setEnabled(false);
        b->setText(QString());
    }
    for (std::size_t g = 0; g < frames.size(); ++g) {
        frames[g]->setEnabled(false);
        UnselectAll(options[g]);
    }
    lblIndex->setText(QString());
}

// The lambdas capture this, so they must not be called once the tab is destroyed.
void ItemTab::RegisterViews(ViewRegistry& views) {
    views.Set(View::UpdateItem, [this] { UpdateItem(); });
    views.Set(View::UpdateItemNames, [this] { UpdateItemNames(); });
    views.Set(View::ClearItemList, [this] { ClearItemList(); });
}

void ItemTab::UpdateItem() {
    const QByteArray& obdata = editor_.files.ObDataImage;
    const std::size_t record = editor_.ItemRecordOffset;
    // The whole record must fit in the image. With a shorter or empty image nothing is redrawn and
    // the buttons keep their old texts.
    if (record + kItemRecordLength > static_cast<std::size_t>(obdata.size())) {
        return;
    }
    const auto byteAt = [&](std::size_t fieldOffset) {
        return ReadByte(obdata, record + fieldOffset).value_or(0);
    };
    cmdName->setText(ButtonText(ItemNameText(obdata, record)));
    for (std::size_t i = 0; i < kItemFields.size(); ++i) {
        valueButtons[i]->setText(QString::number(byteAt(kItemFields[i].offset)));
    }
    for (std::size_t g = 0; g < kItemOptionGroups.size(); ++g) {
        const std::optional<std::size_t> o =
            OptionOfByte(kItemOptionGroups[g], byteAt(kItemOptionGroups[g].offset));
        if (o) {
            // The option was derived from the byte in the image, so if the handler runs,
            // Option_Click finds that value already there and returns before taking a snapshot.
            SelectFromView(options[g][*o], [this, g, o] { Option_Click(g, *o); });
        }
    }
}

void ItemTab::UpdateItemNames() {
    const QByteArray& obdata = editor_.files.ObDataImage;
    QStringList lines;
    // Row n shows the record at n * kItemRecordLength, the numbering lstItem_DblClick depends on
    // when it turns a row back into an offset. Filling a list that was not emptied would show item
    // 0 again at row 80.
    for (std::size_t n = 0; n < kItemCount; ++n) {
        lines << ItemNameText(obdata, n * kItemRecordLength);
    }
    lstItem->addItems(lines);
}

void ItemTab::ClearItemList() {
    lstItem->clear();
}

void ItemTab::lstItem_Click() {
    const int line = lstItem->currentRow();
    // Row -1, as after a clear, leaves the last number standing in lblIndex.
    if (line >= 0) {
        lblIndex->setText(QString::number(line));
    }
}

// With no line selected there is no record to show: nothing happens.
void ItemTab::lstItem_DblClick() {
    const std::optional<std::size_t> record = ItemRecordOffsetOf(lstItem->currentRow());
    if (!record) {
        return;
    }
    // Must be set before UpdateItem, which reads it; from here on the edit handlers work on this
    // record too.
    editor_.ItemRecordOffset = *record;
    cmdName->setEnabled(true);
    for (QPushButton* b : valueButtons) {
        b->setEnabled(true);
    }
    for (QGroupBox* f : frames) {
        f->setEnabled(true);
    }
    UpdateItem();
}

void ItemTab::ChangeName() {
    if (!ChangeNameField(editor_, dialogs_, kItemName, editor_.ItemRecordOffset)) {
        return;
    }
    // The list holds copies of the names, so it is refilled as well as the buttons. Clearing drops
    // the current row, but ItemRecordOffset still points at the renamed item and further edits go
    // to it.
    UpdateItem();
    ClearItemList();
    UpdateItemNames();
}

void ItemTab::ValueButton_Click(std::size_t field) {
    ChangeByteAmount(editor_, dialogs_, kItemFields[field], editor_.ItemRecordOffset,
                     [this] { UpdateItem(); });
}

void ItemTab::Option_Click(std::size_t group, std::size_t option) {
    const ItemOptionGroup& g = kItemOptionGroups[group];
    const std::size_t at = editor_.ItemRecordOffset + g.offset;
    const std::uint8_t value = g.options[option].value;
    const std::optional<std::uint8_t> current = ReadByte(editor_.files.ObDataImage, at);
    // Clicking the option that is already stored, or one whose byte cannot be read, leaves no undo
    // step behind.
    if (!current || *current == value) {
        return;
    }
    // The snapshot has to come before the write, or it would hold the new byte. No redraw follows,
    // since the clicked radio button already shows the choice.
    editor_.PushUndo(FileId::ObData);
    WriteByte(editor_.files.ObDataImage, at, value);
}

} // namespace orvex
