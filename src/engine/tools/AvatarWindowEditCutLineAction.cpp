/*
 * Lets the user drag control points of finished cut lines over the avatar's skin. The camera
 * action gets each mouse event first, and the tool acts only when that leaves handled false. A
 * press stores the point to drag, a move picks the skin again and hands the hit to MovePoint, and
 * the release lets go. The dragged point is a bare pointer into the lines, so press, move and
 * drawing call KeepPointsOnTheirBody before they use it.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowEditCutLineAction.h"

#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/tools/ToolSupport.h"

#include <QtCore/QString>
#include <QtGui/QKeyEvent>

#include <memory>

namespace Velira {

namespace detail_editcutline {

// The point is held as a triangle and weights, so its position is worked out from the skin at each
// draw.
void DrawMarker(const Mesh& skin, const MeshPointOnTriangle& point, const QString& colourKey)
{
    ToolSupport::GlAppearanceColour(colourKey);
    glPointSize(8.f);
    glBegin(GL_POINTS);
    ToolSupport::GlVertex(point.GetPosition(skin));
    glEnd();
}

} // namespace detail_editcutline

using namespace detail_editcutline;

AvatarWindowEditCutLineAction::AvatarWindowEditCutLineAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowEditCutLineAction::ResetState()
{
    ClearPickedElement();
    draggedPoint = nullptr;
    hoverValid = false;
}

void AvatarWindowEditCutLineAction::KeepPointsOnTheirBody()
{
    const Body now = CurrentBody();
    if (now == pointsBody)
        return;
    // The old pointer may refer to a line that went with its body, so it is dropped here without
    // being read.
    draggedPoint = nullptr;
    hoverValid = false;
    pointsBody = now;
}

bool AvatarWindowEditCutLineAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                               bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    KeepPointsOnTheirBody();
    if (Skin() == nullptr)
        return false;
    CutLinePoint* point = nullptr;
    // Owns the picked point when the hit is off the lines. It dies with this call, so such a point
    // must never end up in draggedPoint.
    std::unique_ptr<CutLinePoint> fresh;
    // A point off the lines is not dragged.
    if (!PickCutLinePoint(position, point, fresh, camera) || fresh != nullptr)
        return true;
    // Only the points the user placed are dragged; traced points follow them.
    if (point->isControlPoint) {
        draggedPoint = point;
        hoverValid = false;
        handled = true;
    }
    return true;
}

bool AvatarWindowEditCutLineAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    KeepPointsOnTheirBody();
    if (Skin() == nullptr)
        return false;
    handled = true;
    CutLinePoint* point = nullptr;
    std::unique_ptr<CutLinePoint> fresh;
    const bool picked = PickCutLinePoint(position, point, fresh, camera);
    // During a drag a hit on or off the lines serves as the target. When the pick fails the point
    // stays where the last successful move put it.
    if (draggedPoint != nullptr) {
        if (picked)
            MovePoint(draggedPoint, *point);
        else
            hoverValid = false;
    } else if (picked && fresh == nullptr && point->isControlPoint) {
        hoverValid = true;
        // Copied by value, so the hover marker does not depend on the line's point staying alive.
        hoverPoint.Set(point->triangle, point->weights[0], point->weights[1], point->weights[2]);
    } else {
        hoverValid = false;
    }
    if (cursorCode != nullptr)
        *cursorCode = 108;
    return true;
}

bool AvatarWindowEditCutLineAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    draggedPoint = nullptr;
    hoverValid = false;
    return false;
}

bool AvatarWindowEditCutLineAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        handled = true;
        // Letting go does not take back the moves MovePoint has already made.
        draggedPoint = nullptr;
        hoverValid = false;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        handled = true;
        CreatePatternsFromCutLines();
        return true;
    default:
        return AvatarWindowCameraAction::KeyPress(event, cursorCode);
    }
}

bool AvatarWindowEditCutLineAction::MovePoint(CutLinePoint* point, const CutLinePoint& target)
{
    if (point == nullptr)
        return false;
    // Taken before Set, because each failure below has to put back the triangle, the weights and
    // the tag.
    const MeshPointOnTriangle old = *point;
    const auto restore = [&]() {
        point->triangle = old.triangle;
        for (int k = 0; k < 3; ++k)
            point->weights[k] = old.weights[k];
        point->tag = old.tag;
    };
    point->Set(target.triangle, target.weights[0], target.weights[1], target.weights[2]);
    // All the lines are checked before any is traced again, so a failure here needs only the point
    // put back.
    const std::vector<std::unique_ptr<CutLine>>& lines = CutLines();
    for (const auto& line : lines) {
        if (!line->HasNoRepeatedControlPoints()) {
            restore();
            return false;
        }
    }
    // Lines already traced through the new position. If A, B and C hold the point and C fails, the
    // point is restored first and then A and B are traced again, so that they start from the old
    // position.
    std::vector<CutLine*> followed;
    for (const auto& line : lines) {
        if (!line->ContainsPoint(point))
            continue;
        if (!line->Retrace()) {
            restore();
            // The lines that already followed go back along with the point: they were traced
            // from there before, so they can be again.
            for (CutLine* done : followed)
                done->Retrace();
            return false;
        }
        followed.push_back(line.get());
    }
    return true;
}

void AvatarWindowEditCutLineAction::DrawOverlay()
{
    KeepPointsOnTheirBody();
    const SkinController* skin = Skin();
    if (skin == nullptr)
        return;
    DrawFinishedLines();
    PushOverlayState();
    if (hoverValid)
        DrawMarker(*skin, hoverPoint, QStringLiteral("SelectingColor"));
    if (draggedPoint != nullptr)
        DrawMarker(*skin, *draggedPoint, QStringLiteral("SelectedColor"));
    glPopAttrib();
}

} // namespace Velira
