#pragma once
// The editor's shared module: the open file set, the undo stack and the
// selections that Load and Undo read. Every window and tab works on one of these.
#include "editor/files/FileSet.h"
#include "editor/files/UndoStack.h"

namespace orvex {

struct Editor {
    FileSet files;
    UndoStack undo;
    bool UnitSelected = false;
    bool FacilitySelected = false;
    int ItemRecordOffset = 0;
    // The main window; set once when it is built.
    UndoHost* host = nullptr;

    // Snapshot before a write into the image that id names.
    void PushUndo(FileId id) { undo.PushUndo(id, files, *host); }
    void PopUndo() { undo.PopUndo(files, *host, FacilitySelected, UnitSelected); }
};

} // namespace orvex
