#pragma once
// The six tabs of the main window, in their order: caption and how to build one.
#include "editor/widgets/EditorTab.h"

#include <QStringView>

#include <array>

namespace orvex {

struct TabRow {
    QStringView caption;
    EditorTab* (*make)(const TabContext& context);
};

extern const std::array<TabRow, 6> kTabs;

} // namespace orvex
