#include "engine/view/ViewRedraw.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/view/View3DBase.h"

namespace Velira {

void RedrawBothViews(MainFrameBase* frame)
{
    if (frame == nullptr)
        return;
    if (View2DBase* view = frame->GetView2D())
        view->Redraw();
    if (View3DBase* view = frame->GetView3D())
        view->Redraw(false);
}

} // namespace Velira
