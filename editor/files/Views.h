#pragma once
// The views that Load and Undo redraw, by name. Each tab registers the views
// it owns here once; Load and PopUndo run them through this one place. A view
// that no tab registered is a fault of the program: running it warns.
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

namespace orvex {

enum class View : std::size_t {
    ShowRelease, // lblVer
    UpdateBase,
    UpdateItemsList,
    UpdateItemNames,
    ClearItemList, // empties lstItem
    UpdateStringLists,
    ClearStringLists, // empties lstEng1 and lstEng2
    UpdateFirstNames,
    UpdateLastNames,
    UpdateUnit,     // only while UnitSelected
    UpdateFacility, // only while FacilitySelected
    UpdateItem,
    Count
};

inline constexpr std::size_t kViewCount = static_cast<std::size_t>(View::Count);

// The view's name, for messages and tests.
QString ViewName(View view);

class ViewRegistry {
public:
    // Precondition: the view has no runner yet (each view has one owner).
    void Set(View view, std::function<void()> run);
    bool IsSet(View view) const { return static_cast<bool>(views_[Index(view)]); }
    void Run(View view) const;

private:
    static std::size_t Index(View view) { return static_cast<std::size_t>(view); }
    std::array<std::function<void()>, kViewCount> views_{};
};

} // namespace orvex
