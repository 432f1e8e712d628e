/*
 * Passes a request to reset picking on to the 3D view's current tool, looked up afresh at each
 * call; without a frame, view or tool nothing happens.
 */
#include "engine/view/ViewToolPicking.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/View3DBase.h"

namespace Velira {

void ViewToolPicking::ResetCurrentToolPicking()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view != nullptr && view->currentTool)
        view->currentTool->ResetPicking();
}

} // namespace Velira
