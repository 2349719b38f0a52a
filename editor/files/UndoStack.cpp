/*
 * Keeps a bounded stack of whole images and redraws after a restore. The newest snapshot sits at
 * UndoDepth - 1; PushUndo must run before the image is changed, and PopUndo copies the snapshot
 * back before it runs the views from RefreshAfterUndo.
 */
#include "editor/files/UndoStack.h"

namespace orvex {

std::vector<View> RefreshAfterUndo(FileId id) {
    switch (id) {
    case FileId::Exe:
        return {View::UpdateBase,      View::UpdateItemsList, View::UpdateFirstNames,
                View::UpdateLastNames, View::UpdateFacility,  View::UpdateUnit};
    case FileId::English:
    case FileId::English2:
        // Clearing comes first, so that the refill starts from empty lists.
        return {View::ClearStringLists, View::UpdateStringLists};
    case FileId::ObData:
        return {View::UpdateItem, View::ClearItemList, View::UpdateItemNames};
    }
    return {};
}

void UndoStack::PushUndo(FileId id, const FileSet& files, ShellSwitches& switches) {
    switches.SetSaveEnabled(true);
    if (UndoDepth < kSlots) {
        UndoSnapshots[UndoDepth] = files.Image(id);
        UndoFileIds[UndoDepth] = id;
        ++UndoDepth;
        if (UndoDepth == 1) {
            switches.SetUndoEnabled(true);
        }
        return;
    }
    // When full, slots 1 to 4 move down to 0 to 3, which drops the oldest; the depth stays 5.
    for (std::uint16_t j = 1; j < kSlots; ++j) {
        UndoSnapshots[j - 1] = std::move(UndoSnapshots[j]);
        UndoFileIds[j - 1] = UndoFileIds[j];
    }
    UndoSnapshots[kSlots - 1] = files.Image(id);
    UndoFileIds[kSlots - 1] = id;
}

void UndoStack::PopUndo(FileSet& files, ShellSwitches& switches, const ViewRegistry& views) {
    const std::uint16_t d = UndoDepth;
    if (d == 0) {
        return;
    }
    const std::uint16_t k = d - 1;
    const FileId id = UndoFileIds[k];
    files.Image(id) = UndoSnapshots[k];
    for (View view : RefreshAfterUndo(id)) {
        views.Run(view);
    }
    UndoDepth = k;
    // Releases the snapshot's hold on its image data.
    UndoSnapshots[k] = QByteArray();
    if (k == 0) {
        switches.SetUndoEnabled(false);
    }
}

} // namespace orvex
