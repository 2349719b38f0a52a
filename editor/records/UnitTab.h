#pragma once
// The "Unit Editor" tab: the unit list, fifteen value buttons and the
// flying option of the chosen unit record.
#include "editor/files/Editor.h"
#include "editor/records/UnitLayout.h"
#include "editor/shell/TabPlacer.h"
#include "shared/io/Dialogs.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvex {

class ChoiceCombo;

class UnitTab : public QWidget {
    Q_OBJECT
public:
    UnitTab(Editor& editor, Dialogs& dialogs, const TabPlacer& place, QWidget* parent = nullptr);

    // Redraws the chosen unit from ExeImage. Selecting the flying option runs
    // its handler when the draw changes the selection, as a click would.
    void UpdateUnit();
    // Buttons and frame off, captions empty, options cleared without handlers.
    void DisableAll();

    void cmbUnit_Click();
    void ValueButton_Click(std::size_t field);
    void optYesU_Click();
    void optNoU_Click();

    std::size_t UnitRecordOffset() const { return UnitRecordOffset_; }

    QLabel* lblUnit;
    ChoiceCombo* cmbUnit;
    std::array<QPushButton*, kUnitFields.size()> valueButtons{};
    std::array<QLabel*, kUnitFields.size()> valueLabels{};
    QGroupBox* Frame1;
    QRadioButton* optYesU;
    QRadioButton* optNoU;

private:
    void SetFlying(std::uint8_t value);

    Editor& editor_;
    Dialogs& dialogs_;
    std::size_t UnitRecordOffset_ = 0;
};

} // namespace orvex
