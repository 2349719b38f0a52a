#pragma once
// The names of the views, for recording and comparing the order they run in.
#include "editor/files/Views.h"

#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <iterator>

namespace orvex::test {

inline QString ViewName(View v) {
    static const char* const kNames[] = {
        "UpdateBase",        "UpdateItemsList",  "UpdateItemNames",  "ClearItemList",
        "UpdateStringLists", "ClearStringLists", "UpdateFirstNames", "UpdateLastNames",
        "UpdateUnit",        "UpdateFacility",   "UpdateItem"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(View::Count));
    return QLatin1String(kNames[static_cast<std::size_t>(v)]);
}

} // namespace orvex::test
