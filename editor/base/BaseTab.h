#pragma once
// The "Base Editor" tab: the 6 by 6 grid of the starting base, the facility
// chooser, the General Stores list and the release label.
#include "editor/widgets/EditorTab.h"

#include <array>
#include <cstddef>
#include <cstdint>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvex {

class ChoiceCombo;

class BaseTab : public EditorTab {
    Q_OBJECT
public:
    explicit BaseTab(const TabContext& context);

    void FormLoad() override;
    void EnableAll() override;
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Redraws the 36 captions from ExeImage.
    void UpdateBase();
    // Rebuilds lstItems from ExeImage, with no line selected.
    void UpdateItemsList();

    // The click on the button that shows cell: the chooser opens for it,
    // nothing is written.
    void Command_Click(std::size_t cell);
    // Only a pick from a list runs these; typing into the field runs neither.
    void Combo1_Click();
    void Combo2_Click();
    // Always one snapshot and both bytes, then the chooser hidden and reset.
    void cmdApply_Click();
    void cmdCancel_Click();
    void lstItems_DblClick();

    // The chooser's state.
    int ChosenDays() const { return ChosenDays_; }
    int ChosenFacility() const { return ChosenFacility_; }
    std::size_t CellTypeIndex() const { return CellTypeIndex_; }
    std::size_t CellDaysIndex() const { return CellDaysIndex_; }

    // Command[0] is Command1: button k shows column (k-1) div 6, row (k-1) mod 6.
    std::array<QPushButton*, 36> Command{};
    QLabel* Label1;
    QLabel* Label5;
    QListWidget* lstItems;
    QLabel* Label2;
    QGroupBox* frmChange;
    QLabel* Label4;
    ChoiceCombo* Combo1;
    QLabel* Label3;
    ChoiceCombo* Combo2;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;
    QLabel* lblVer;

private:
    // The selected line of lstItems, or -1.
    int SelectedLine() const;

    int ChosenDays_ = 0;
    int ChosenFacility_ = 0;
    std::size_t CellTypeIndex_ = 0;
    std::size_t CellDaysIndex_ = 0;
};

} // namespace orvex
