#pragma once
// The "Item Editor" tab. Its list, name button, value buttons and options follow.
#include "editor/widgets/EditorTab.h"

namespace orvex {

class ItemTab : public EditorTab {
    Q_OBJECT
public:
    explicit ItemTab(const TabContext& context);

    void FormLoad() override;
    void RegisterViews(ViewRegistry& views) override;
};

} // namespace orvex
