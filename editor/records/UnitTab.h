#pragma once
// The "Unit Editor" tab: the unit list, fifteen value buttons and the
// flying option of the chosen unit record.
#include "editor/records/UnitLayout.h"
#include "editor/widgets/EditorTab.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvex {

class ChoiceCombo;

class UnitTab : public EditorTab {
    Q_OBJECT
public:
    explicit UnitTab(const TabContext& context);

    void FormLoad() override;
    // Buttons and frame off, captions empty, options cleared without handlers.
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Redraws the chosen unit from ExeImage. Selecting the flying option runs
    // its handler when the draw changes the selection, as a click would.
    void UpdateUnit();

    void cmbUnit_Click();
    void ValueButton_Click(std::size_t field);
    void optYesU_Click();
    void optNoU_Click();

    std::size_t UnitRecordOffset() const { return UnitRecordOffset_; }

    QLabel* lblUnit;
    ChoiceCombo* cmbUnit;
    std::array<QPushButton*, kUnitFields.size()> valueButtons{};
    QGroupBox* Frame1;
    QRadioButton* optYesU;
    QRadioButton* optNoU;

private:
    void SetFlying(std::uint8_t value);

    std::size_t UnitRecordOffset_ = 0;
};

} // namespace orvex
