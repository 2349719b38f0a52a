#pragma once
// Five whole-image snapshots, each with the FileId it was taken from. Undo
// puts the newest back into that image and redraws the views that show it.
#include "editor/files/FileSet.h"
#include "editor/files/ShellSwitches.h"
#include "editor/files/Views.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace orvex {

// The views that Undo runs after restoring an image of id, in order. The
// facility and unit views draw only while their editor has a record chosen.
std::vector<View> RefreshAfterUndo(FileId id);

class UndoStack {
public:
    static constexpr std::uint16_t kSlots = 5;

    // Snapshot of the image id names, taken before every single write.
    // Enables Save; enables Undo when the stack was empty. At depth 5 the
    // oldest pair is dropped.
    void PushUndo(FileId id, const FileSet& files, ShellSwitches& switches);

    // Puts the newest snapshot back and redraws. A view may push while this
    // runs (an option handler); the depth is then set from the value read at
    // the start, so such a snapshot is dropped, as the editor always did.
    void PopUndo(FileSet& files, ShellSwitches& switches, const ViewRegistry& views);

    // Load and Close set the depth to 0 without erasing the slots.
    void Reset() { UndoDepth = 0; }

    std::uint16_t Depth() const { return UndoDepth; }
    FileId FileIdAt(std::uint16_t slot) const { return UndoFileIds[slot]; }
    const QByteArray& SnapshotAt(std::uint16_t slot) const { return UndoSnapshots[slot]; }

private:
    std::uint16_t UndoDepth = 0;
    std::array<QByteArray, kSlots> UndoSnapshots{};
    std::array<FileId, kSlots> UndoFileIds{};
};

} // namespace orvex
