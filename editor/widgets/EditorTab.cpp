/*
 * Keeps references to the caller's editor and dialogs, which must outlive the tab.
 */
#include "editor/widgets/EditorTab.h"

namespace orvex {

EditorTab::EditorTab(const TabContext& context)
    : editor_(context.editor), dialogs_(context.dialogs), place_(context.place) {}

} // namespace orvex
