#pragma once
// Five whole-image snapshots, each with the FileId it was taken from. Undo
// puts the newest back into that image and redraws the views that show it.
#include "editor/files/FileSet.h"
#include "editor/files/Views.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace orvex {

// What the undo stack switches on the main window.
class UndoHost {
public:
    virtual ~UndoHost() = default;
    virtual void SetSaveEnabled(bool enabled) = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;
    // Runs one view; Undo runs them in the order that RefreshAfterUndo gives.
    virtual void RunView(View view) = 0;
};

// The views that Undo runs after restoring an image of id, in order. The
// facility and unit views run only while their editor has a record chosen.
std::vector<View> RefreshAfterUndo(FileId id, bool facilitySelected, bool unitSelected);

class UndoStack {
public:
    static constexpr std::uint16_t kSlots = 5;

    // Snapshot of the image id names, taken before every single write.
    // Enables Save; enables Undo when the stack was empty. At depth 5 the
    // oldest pair is dropped.
    void PushUndo(FileId id, const FileSet& files, UndoHost& host);

    // Puts the newest snapshot back and redraws. A view may push while this
    // runs (an option handler); the depth is then set from the value read at
    // the start, so such a snapshot is dropped, as the editor always did.
    void PopUndo(FileSet& files, UndoHost& host, bool facilitySelected, bool unitSelected);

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
