/*
 * Brings the 2D and 3D views up to date after an edit, reaching both through the main frame and
 * the gizmo through the 3D view's current tool.
 */
#include "engine/view/ViewRedraw.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/View3DBase.h"

namespace Velira {

void RedrawBothViews(MainFrameBase* frame)
{
    if (frame == nullptr)
        return;
    if (View2DBase* view = frame->GetView2D())
        view->Redraw();
    FollowSelectionIn3D(frame);
    if (View3DBase* view = frame->GetView3D())
        view->Redraw(false);
}

void FollowSelectionIn3D(MainFrameBase* frame)
{
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    // The cast gives null for a null pointer as well as for a tool of another type, so one test
    // covers no frame, no view and no tool.
    if (auto* picking = dynamic_cast<AvatarWindowPickingBase*>(view != nullptr ? view->currentTool.get() : nullptr))
        picking->UpdatePickCenter(nullptr);
}

void GiveGizmoBackIn3D(MainFrameBase* frame)
{
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view != nullptr && view->currentTool)
        view->currentTool->GiveGizmoBack();
}

} // namespace Velira
