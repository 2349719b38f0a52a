#pragma once
// The "Facility Editor" tab: the facility type list, five value buttons and
// the standard-to-build option of the chosen facility record.
#include "editor/records/FacilityLayout.h"
#include "editor/widgets/EditorTab.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvex {

class ChoiceCombo;

class FacilityTab : public EditorTab {
    Q_OBJECT
public:
    explicit FacilityTab(const TabContext& context);

    void FormLoad() override;
    void EnableAll() override;
    // Buttons and frame off, captions empty, options cleared without
    // handlers; the list keeps its entries, its choice and its text.
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    // Redraws the chosen record from ExeImage. Selecting the standard-to-build
    // option runs its handler when the draw changes the selection, as a click
    // would: a byte 12 outside its pair then becomes the No value.
    void UpdateFacility();

    void cmbType_Click();
    void ByteButton_Click(std::size_t field); // a row of kFacilityByteFields
    void WordButton_Click(std::size_t field); // a row of kFacilityWordFields
    void optYes_Click();
    void optNo_Click();

    std::size_t FacilityIndex() const { return FacilityIndex_; }
    std::size_t FacilityRecordOffset() const { return FacilityIndex_ * kFacilityRecordLength; }

    QLabel* lblType;
    ChoiceCombo* cmbType;
    std::array<QPushButton*, kFacilityByteFields.size()> byteButtons{};
    std::array<QPushButton*, kFacilityWordFields.size()> wordButtons{};
    QGroupBox* frmBuild;
    QRadioButton* optYes;
    QRadioButton* optNo;

private:
    void SetStandardBuild(bool yes);

    std::size_t FacilityIndex_ = 0;
};

} // namespace orvex
