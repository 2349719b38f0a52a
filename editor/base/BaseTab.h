#pragma once
// The "Base Editor" tab: the 6 by 6 grid of the starting base, the facility
// chooser, the General Stores list and the release label.
#include "editor/widgets/EditorTab.h"

#include <array>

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
};

} // namespace orvex
