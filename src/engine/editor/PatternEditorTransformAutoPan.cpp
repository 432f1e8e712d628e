// Scrolling the 2D view toward the cursor while something is dragged near or past its border.
#include "engine/core/MainFrameBase.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"

#include <cmath>

namespace Velira {

// Scrolls the 2D view while the cursor is within 20 pixels of its border or beyond. UpdateAutoPan
// stores the cursor and switches panning and the view's timer on or off, UpdateEdgeScroll feeds it
// the current point as a screen position, and AutoPanStep moves the camera from the given centre
// toward the stored cursor.
void PatternEditor::UpdateAutoPan(const QPoint& cursor)
{
    m_AutoPanCursor = cursor;
    MainFrameBase* frame = GetMainFrame();
    if (frame == nullptr)
        return;
    const QRect inner = frame->GetView2DScreenRect().adjusted(20, 20, -20, -20);
    if (inner.contains(cursor)) {
        StopAutoPan();
        // StopAutoPan halts the timer only if panning was active; this call halts it in either
        // case.
        if (View2DBase* view = frame->GetView2D())
            view->RunTimer(false);
        return;
    }
    m_AutoPanActive = true;
    if (View2DBase* view = frame->GetView2D())
        view->RunTimer(true);
}

void PatternEditor::StopAutoPan()
{
    const bool wasActive = m_AutoPanActive;
    m_AutoPanActive = false;
    m_AutoPanPausedByMenu = false;
    m_AutoPanPausedByFocus = false;
    MainFrameBase* frame = GetMainFrame();
    View2DBase* view = frame != nullptr ? frame->GetView2D() : nullptr;
    if (wasActive && view != nullptr)
        view->RunTimer(false);
}

void PatternEditor::UpdateEdgeScroll()
{
    MainFrameBase* frame = GetMainFrame();
    if (frame == nullptr || camera == nullptr)
        return;
    // The cursor in global screen pixels: the view's rectangle holds the viewport, whose y grows
    // upwards.
    const QRect rect = frame->GetView2DScreenRect();
    const vec2 pixel = camera->WorldToScreen(vec3(m_CurrentPoint.x, m_CurrentPoint.y, 0.f));
    UpdateAutoPan(QPoint(rect.left() + static_cast<int>(pixel.x - static_cast<float>(camera->viewportX)),
                         rect.top() + static_cast<int>(static_cast<float>(camera->viewportHeight) -
                                                       (pixel.y - static_cast<float>(camera->viewportY)))));
}

void PatternEditor::AutoPanStep(const QPoint& centre)
{
    if (camera == nullptr)
        return;
    // Screen y grows downwards and world y upwards, hence the swapped difference.
    vec3 direction(static_cast<float>(m_AutoPanCursor.x() - centre.x()),
                   static_cast<float>(centre.y() - m_AutoPanCursor.y()), 0.f);
    const float length = Length(direction);
    // A cursor right on the centre has no direction; the fallback to the right avoids dividing by
    // zero.
    direction = length >= 0.00001f ? direction / length : vec3(1.f, 0.f, 0.f);
    // Scales with the visible width: a speed of 100 at a half width of 500 gives a step of 5.
    const auto step = static_cast<float>(static_cast<double>(ColorAndStyle::VL_SMART_PANNING_SPEED) *
                                         static_cast<double>(camera->halfWidth) * 0.0001);
    camera->Move(direction * step);
}

} // namespace Velira
