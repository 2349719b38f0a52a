#include "editor/records/ItemTab.h"

namespace orvex {

ItemTab::ItemTab(const TabContext& context) : EditorTab(context) {}

// The item editor's current record is the first.
void ItemTab::FormLoad() {
    editor_.ItemRecordOffset = 0;
}

void ItemTab::RegisterViews(ViewRegistry&) {}

} // namespace orvex
