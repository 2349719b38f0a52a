#pragma once
// What the editor's core switches on the main window: the commands that an
// edit enables, and what a load turns on. The main window implements it.

namespace orvex {

class ShellSwitches {
public:
    virtual ~ShellSwitches() = default;
    virtual void SetSaveEnabled(bool enabled) = 0; // mnuSave
    virtual void SetUndoEnabled(bool enabled) = 0; // mnuUndo
    virtual void EnableAll() = 0;
    virtual void SwitchTabsOn() = 0; // tabFac
};

} // namespace orvex
