/*
 * Builds one cut line from clicks on the body and moves it to the shared list when it ends.
 * Presses and moves first go to the camera, then through PickUnlessDone, which either settles the
 * event or supplies a point to work with. Before the unfinished line is used, KeepLineOnItsBody
 * discards it if the body has changed. A move only stores a hover point; DrawOverlay traces the
 * stretch to it anew at each drawing and leaves the line unchanged.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowDrawCutLineAction.h"

#include "engine/avatar/SkinController.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "engine/tools/ToolSupport.h"

#include <QtGui/QKeyEvent>

#include <memory>
#include <optional>

namespace Velira {

AvatarWindowDrawCutLineAction::AvatarWindowDrawCutLineAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowDrawCutLineAction::ResetState()
{
    // Only the unfinished line and the hover state go; the shared list of finished lines is left
    // alone.
    ClearPickedElement();
    currentLine.ReleasePoints();
    hoverValid = false;
}

void AvatarWindowDrawCutLineAction::KeepLineOnItsBody()
{
    const Body now = CurrentBody();
    if (now == currentLineBody)
        return;
    // Points and hover point are triangle numbers of the old mesh, so both must go before anything
    // reads them on the new one. On the first call with a body the mark is still all zero, and an
    // empty line is released.
    currentLine.ReleasePoints();
    hoverValid = false;
    currentLineBody = now;
}

bool AvatarWindowDrawCutLineAction::DeleteSelection()
{
    KeepLineOnItsBody();
    currentLine.RemoveLastPoint();
    return true;
}

void AvatarWindowDrawCutLineAction::FinishLine()
{
    // The click that ends the line places its end, also where Delete had left a traced point
    // last: a finished line always ends in a point the user can drag.
    if (!currentLine.points.empty())
        currentLine.points.back()->isControlPoint = true;
    // The points are copied into the new line before currentLine lets go of its own, which leaves
    // it empty for the next line.
    auto line = std::make_unique<CutLine>();
    line->CopyPointsFrom(currentLine);
    CutLines().push_back(std::move(line));
    currentLine.ReleasePoints();
}

std::optional<bool> AvatarWindowDrawCutLineAction::PickUnlessDone(bool navigationAnswer, const vec2& position,
                                                                  CutLinePoint*& point,
                                                                  std::unique_ptr<CutLinePoint>& fresh)
{
    if (handled)
        return navigationAnswer;
    KeepLineOnItsBody();
    if (Skin() == nullptr)
        return false;
    // Set even when the pick finds nothing, so the event counts as taken. Without a body the
    // return above leaves it unset.
    handled = true;
    if (!PickCutLinePoint(position, point, fresh, camera))
        return true;
    return std::nullopt;
}

bool AvatarWindowDrawCutLineAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                               bool shift, bool control, int* cursorCode)
{
    CutLinePoint* point = nullptr;
    // A new point the line does not take is not kept.
    std::unique_ptr<CutLinePoint> fresh;
    // The camera's handler runs while the arguments are evaluated, so handled already holds its
    // verdict when PickUnlessDone tests it.
    if (const std::optional<bool> done = PickUnlessDone(
            AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode),
            position, point, fresh))
        return *done;
    std::vector<CutLinePoint*>& points = currentLine.points;
    bool taken = false;
    // Points are compared by address, and the last is tested before the first because they
    // coincide in a one-point line. With A alone, clicking A does nothing. With A B, clicking B
    // ends the line open and clicking A does nothing. With A B C, clicking A gives A B C A and
    // ends it closed, provided AddPoint accepts it.
    if (points.empty()) {
        taken = currentLine.AddPoint(point);
    } else if (point == points.back()) {
        if (points.size() >= 2)
            FinishLine();
    } else if (point == points.front()) {
        if (points.size() >= 3 && currentLine.AddPoint(point)) {
            taken = true;
            FinishLine();
        }
    } else {
        taken = currentLine.AddPoint(point);
    }
    // Once the line has taken the point, fresh must not delete it. For a point that already
    // existed fresh is empty, and this does nothing.
    if (taken)
        fresh.release();
    // The line's end may have changed, so the preview stays hidden until the next move.
    hoverValid = false;
    return true;
}

bool AvatarWindowDrawCutLineAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    CutLinePoint* point = nullptr;
    std::unique_ptr<CutLinePoint> fresh;
    if (const std::optional<bool> done = PickUnlessDone(
            AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode), position, point, fresh))
        return *done;
    if (cursorCode != nullptr)
        *cursorCode = 108;
    if (!currentLine.points.empty() && point == currentLine.points.back()) {
        hoverValid = false;
    } else {
        hoverValid = true;
        // The position is copied rather than the pointer kept, since a fresh point is destroyed
        // when this method returns.
        hoverPoint.Set(point->triangle, point->weights[0], point->weights[1], point->weights[2]);
    }
    return true;
}

bool AvatarWindowDrawCutLineAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    return handled ? answer : false;
}

bool AvatarWindowDrawCutLineAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        handled = true;
        // A line still being drawn is not in the shared list, so it takes no part in the cut.
        CreatePatternsFromCutLines();
        return true;
    }
    return AvatarWindowCameraAction::KeyPress(event, cursorCode);
}

void AvatarWindowDrawCutLineAction::DrawPickExtras()
{
    KeepLineOnItsBody();
    DrawFinishedLines();
    if (const SkinController* skin = Skin())
        currentLine.Draw(*skin);
}

void AvatarWindowDrawCutLineAction::DrawOverlay()
{
    KeepLineOnItsBody();
    const SkinController* skin = Skin();
    if (skin == nullptr)
        return;
    DrawFinishedLines();
    currentLine.Draw(*skin);
    // Paired with the glPopAttrib at the end; a return between the two would leave the attribute
    // stack unbalanced.
    PushOverlayState();
    if (hoverValid) {
        glColor3f(0.f, 1.f, 0.f);
        glPointSize(6.f);
        glBegin(GL_POINTS);
        ToolSupport::GlVertex(hoverPoint.GetPosition(*skin));
        glEnd();
    }
    // The next stretch as it would be traced: orange when it reaches the mouse, red when not.
    if (hoverValid && !currentLine.points.empty()) {
        std::vector<MeshPointOnTriangle> path;
        // The path is drawn in either case, so a failed trace still shows the steps it delivered.
        const bool reached = skin->TracePath(*currentLine.points.back(), hoverPoint, path);
        if (reached)
            glColor3f(1.f, 0.608f, 0.039f);
        else
            glColor3f(1.f, 0.f, 0.f);
        glLineWidth(2.f);
        glBegin(GL_LINE_STRIP);
        for (const MeshPointOnTriangle& step : path)
            ToolSupport::GlVertex(step.GetPosition(*skin));
        glEnd();
    }
    glPopAttrib();
}

} // namespace Velira
