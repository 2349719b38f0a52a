#pragma once
// The "Soldier Names" tab: its help label. The two name lists follow.
#include "editor/widgets/EditorTab.h"

class QLabel;

namespace orvex {

class NamesTab : public EditorTab {
    Q_OBJECT
public:
    explicit NamesTab(const TabContext& context);

    void FormLoad() override;
    void RegisterViews(ViewRegistry& views) override;

    QLabel* lblName;
};

} // namespace orvex
