#pragma once
// The "String Editor" tab: its help label. The two string lists and the edit
// frame follow.
#include "editor/widgets/EditorTab.h"

class QLabel;

namespace orvex {

class StringTab : public EditorTab {
    Q_OBJECT
public:
    explicit StringTab(const TabContext& context);

    void FormLoad() override;
    void RegisterViews(ViewRegistry& views) override;

    QLabel* lblStringStuff;
};

} // namespace orvex
