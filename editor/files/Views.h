#pragma once
// The views that Load and Undo redraw, by name. Each tab registers its own
// views here once; Load and PopUndo run them through this one place, and a
// view that no tab has registered yet does nothing.
#include <array>
#include <cstddef>
#include <functional>

namespace orvex {

enum class View : std::size_t {
    UpdateBase,
    UpdateItemsList,
    UpdateItemNames,
    ClearItemList, // empties lstItem
    UpdateStringLists,
    ClearStringLists, // empties lstEng1 and lstEng2
    UpdateFirstNames,
    UpdateLastNames,
    UpdateUnit,
    UpdateFacility,
    UpdateItem,
    Count
};

class ViewRegistry {
public:
    void Set(View view, std::function<void()> run) {
        views_[static_cast<std::size_t>(view)] = std::move(run);
    }
    void Run(View view) const {
        if (const auto& run = views_[static_cast<std::size_t>(view)]) {
            run();
        }
    }

private:
    std::array<std::function<void()>, static_cast<std::size_t>(View::Count)> views_{};
};

} // namespace orvex
