#pragma once

namespace Velira {

// The bindings of the view-control preset that the input tests read: for each action two key
// fields whose union is its modifier set, and mouse buttons, in the encoding of
// CurrentInputState. The renderer's view-control preset fills them from the user's settings and
// installs itself before any view takes input.
struct ViewControlBindings
{
    int AVPanning_key1 = 0;
    int AVPanning_key2 = 0;
    int AVZoom_key1 = 0;
    int AVZoom_key2 = 0;
    int AVRotation_key1 = 0;
    int AVRotation_key2 = 0;
    int AVPopupMenu_key1 = 0;
    int AVPopupMenu_key2 = 0;
    int AxisMovementKey = 0;     // modifier set of moving along an axis
    int AVPanning_mouse = 0;     // button of panning
    int AVPanning_sub_mouse = 0; // second button of panning

    int GetPanningModifiers() const { return AVPanning_key1 | AVPanning_key2; }
    int GetZoomModifiers() const { return AVZoom_key1 | AVZoom_key2; }
    int GetRotationModifiers() const { return AVRotation_key1 | AVRotation_key2; }
    int GetPopupMenuModifiers() const { return AVPopupMenu_key1 | AVPopupMenu_key2; }
};

// Installs the program-wide bindings (not owned; nullptr restores an all-zero set). Returns the
// previously installed ones, or nullptr.
const ViewControlBindings* InstallViewControlBindings(const ViewControlBindings* bindings);

// The installed bindings, or the all-zero set.
const ViewControlBindings& GetViewControlBindings();

} // namespace Velira
