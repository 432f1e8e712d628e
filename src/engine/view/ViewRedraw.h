#pragma once

namespace Velira {

class MainFrameBase;

// After an edit both windows show: the 2D view redraws, the 3D view without forcing a frame, and
// the 3D tool's gizmo follows what it works on (FollowSelectionIn3D). Nothing without a main frame
// or for a view it does not have.
void RedrawBothViews(MainFrameBase* frame);

// The current 3D tool, when it picks, puts its gizmo again on what it works on: an edit that moved
// the selection (its arrangement on the property page, say) leaves no gizmo behind.
void FollowSelectionIn3D(MainFrameBase* frame);

// The current 3D tool shows again the gizmo that the undo key hid, when the step undone or redone
// put what it works on back where it stood with its gizmo.
void GiveGizmoBackIn3D(MainFrameBase* frame);

} // namespace Velira
