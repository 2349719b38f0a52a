#pragma once
// The "Facility Editor" tab: the facility type list. Its value buttons and
// the standard-to-build option follow.
#include "editor/widgets/EditorTab.h"

class QLabel;

namespace orvex {

class ChoiceCombo;

class FacilityTab : public EditorTab {
    Q_OBJECT
public:
    explicit FacilityTab(const TabContext& context);

    void FormLoad() override;
    void EnableAll() override;
    void DisableAll() override;
    void RegisterViews(ViewRegistry& views) override;

    QLabel* lblType;
    ChoiceCombo* cmbType;
};

} // namespace orvex
