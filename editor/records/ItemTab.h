#pragma once
// The "Item Editor" tab: the list of the 80 item names, the name button,
// thirteen value buttons and three option groups of the record at
// ItemRecordOffset in ObDataImage.
#include "editor/records/ItemLayout.h"
#include "editor/widgets/EditorTab.h"

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orvex {

class ItemTab : public EditorTab {
    Q_OBJECT
public:
    explicit ItemTab(const TabContext& context);

    void FormLoad() override;
    void EnableAll() override;
    // The list keeps its lines; buttons, frames and lblIndex are cleared and
    // switched off, the options unselected without handlers.
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Draws the record at ItemRecordOffset. Touches neither the list, nor
    // lblIndex, nor what is enabled; a byte that no option of its group
    // stands for leaves the group as it was.
    void UpdateItem();
    // Appends the 80 name lines; the caller empties the list first.
    void UpdateItemNames();
    void ClearItemList();

    void lstItem_Click();
    void lstItem_DblClick();
    void ChangeName();
    void ValueButton_Click(std::size_t field);                // a row of kItemFields
    void Option_Click(std::size_t group, std::size_t option); // of kItemOptionGroups

    QLabel* lblList;
    QListWidget* lstItem;
    QLabel* lblIndexCaption;
    QLabel* lblIndex;
    QLabel* lblName;
    QPushButton* cmdName;
    std::array<QPushButton*, kItemFields.size()> valueButtons{};
    // Frame2, frmGren, frmClip, in the order of kItemOptionGroups.
    std::array<QGroupBox*, kItemOptionGroups.size()> frames{};
    // Each group's options, in the order of its table.
    std::array<std::vector<QRadioButton*>, kItemOptionGroups.size()> options;
};

} // namespace orvex
