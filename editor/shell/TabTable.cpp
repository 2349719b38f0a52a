/*
 * Pairs each tab caption with an instance of one factory template, so that a loop can build every
 * tab through the same function-pointer type.
 */
#include "editor/shell/TabTable.h"

#include "editor/base/BaseTab.h"
#include "editor/records/FacilityTab.h"
#include "editor/records/ItemTab.h"
#include "editor/records/NamesTab.h"
#include "editor/records/StringTab.h"
#include "editor/records/UnitTab.h"

namespace orvex {

namespace {
template <class T> EditorTab* Make(const TabContext& context) {
    return new T(context);
}
} // namespace

// The row count is repeated in the header's declaration, so both change together.
const std::array<TabRow, 6> kTabs{{
    {u"Base Editor", Make<BaseTab>},
    {u"Facility Editor", Make<FacilityTab>},
    {u"Soldier Names", Make<NamesTab>},
    {u"Unit Editor", Make<UnitTab>},
    {u"Item Editor", Make<ItemTab>},
    {u"String Editor", Make<StringTab>},
}};

} // namespace orvex
