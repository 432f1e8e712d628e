#pragma once

namespace Velira {

// Root of the interactive modes of the 2D pattern window and the 3D window. The window that owns
// a tool clears the handled flag before each event it hands over; whoever takes the gesture sets
// it, so that a derived tool leaves an event its base already took.
class Action
{
public:
    virtual ~Action() = default;

    // Deletes what the tool has selected; true when something was asked to delete.
    virtual bool DeleteSelection() { return false; }
    virtual void SelectAll() {}
    virtual void CancelOperation() {}
    // An operation of the tool is under way (a drag, a measure being drawn).
    virtual bool IsBusy() const { return false; }

    bool handled = false;
};

} // namespace Velira
