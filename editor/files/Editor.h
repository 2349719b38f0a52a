#pragma once
// The editor's shared module: the open file set, the undo stack, the views
// that Load and Undo redraw, and the selections that the Parts of the editor
// share. Every window and tab works on the one Editor of its main window.
#include "editor/files/FileSet.h"
#include "editor/files/UndoStack.h"
#include "editor/files/Views.h"

namespace orvex {

struct Editor {
    // switches: the main window's Save and Undo commands, tabs and EnableAll.
    explicit Editor(ShellSwitches& switches) : switches(switches) {}

    FileSet files;
    UndoStack undo;
    ViewRegistry views;
    ShellSwitches& switches;
    bool UnitSelected = false;
    bool FacilitySelected = false;
    std::size_t ItemRecordOffset = 0;

    // Snapshot before a write into the image that id names.
    void PushUndo(FileId id) { undo.PushUndo(id, files, switches); }
    void PopUndo() { undo.PopUndo(files, switches, views); }
};

} // namespace orvex
