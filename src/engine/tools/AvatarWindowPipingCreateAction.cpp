/*
 * Builds a piping from clicks on the cloth's edges. MouseMove finds the hover point and updates
 * the preview path, MousePress adds that point to the path or finishes it, and CreatePiping turns
 * the path into a piping that goes to the 2D editor as an undoable step. A press relies on the
 * hover point and preview left by the last move, and DrawOverlay uses the same IsClickBlocked test
 * as the press, so the colour of the point matches what a click would do. The mouse and key
 * handlers run the base class first and leave the event alone when it set handled.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowPipingCreateAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/tools/ToolSupport.h"

#include <QtGui/QKeyEvent>

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_piping_create {

// Largest screen distance, exclusive, at which the hover point counts as lying on an end of the
// path.
constexpr float kFinishPixels = 15.f;
constexpr int kCursor = 105;

} // namespace detail_piping_create

using namespace detail_piping_create;

AvatarWindowPipingCreateAction::AvatarWindowPipingCreateAction(Camera* camera,
                                                               std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowPipingAction(camera), AvatarWindowSegmentSelectBase(sceneObjects)
{
    ClearPaths();
    previewVisible = false;
    ApplyToolDisplayMode();
    InitTabTarget();
}

bool AvatarWindowPipingCreateAction::DeleteSelection()
{
    // While the segment selection is busy, Delete goes to it; otherwise it removes the 2D editor's
    // selection.
    if (IsBusy())
        return AvatarWindowSegmentSelectBase::DeleteSelection();
    return AvatarWindowPipingAction::DeleteSelection();
}

void AvatarWindowPipingCreateAction::CancelOperation()
{
    ClearPaths();
    previewVisible = false;
    ResetState();
}

bool AvatarWindowPipingCreateAction::IsNearPathEnd(bool first) const
{
    // Without a waypoint there is no front or back to read, so the empty path has to be ruled out
    // first.
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || camera == nullptr || path.waypoints.empty() || hoverPoint.edge == nullptr)
        return false;
    std::vector<vec3> hovered;
    std::vector<vec3> end;
    hoverPoint.GetPositions3D(cloth, hovered);
    (first ? path.waypoints.front() : path.waypoints.back()).GetPositions3D(cloth, end);
    // A point can have several 3D positions, and one close pair is enough. The distance is taken
    // on screen, so it does not change with the zoom: 9 pixels across and 12 down make exactly 15,
    // which is no longer near.
    for (const vec3& a : hovered)
        for (const vec3& b : end)
            if (Length(camera->WorldToScreen(a) - camera->WorldToScreen(b)) < kFinishPixels)
                return true;
    return false;
}

bool AvatarWindowPipingCreateAction::IsClickBlocked() const
{
    // No valid merged graph counts as not blocked, so MousePress still needs its own checks after
    // this one.
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || !cloth->mergedGraphValid)
        return false;
    if (hoverPoint.edge == nullptr)
        return true;
    // Once the path has begun, a click needs a preview with at least one part leading to the hover
    // point. The last waypoint is exempt, because clicking it finishes the path and needs no
    // further part.
    return !path.waypoints.empty() && previewPath.parts.empty() && !IsNearPathEnd(false);
}

bool AvatarWindowPipingCreateAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowPipingAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    if (cursorCode != nullptr)
        *cursorCode = kCursor;
    bool found = SelectPointAt(position, camera, true);
    if (!found && !path.parts.empty()) {
        // A path that starts or ends between two vertices has its first or last part on the very
        // edge under the mouse, so points just beside that end count as lying on the path. Within
        // the finishing distance of the end they still mean the end itself (closing the loop or
        // finishing the path); anywhere else the refusal stands and the hover point stays.
        const MergedGraphPoint kept = hoverPoint;
        if (SelectPointAt(position, camera, false) && (IsNearPathEnd(true) || IsNearPathEnd(false)))
            found = true;
        else
            hoverPoint = kept;
    }
    // Snaps the hover point to the exact waypoint, so a loop closes on its first point and not
    // just beside it. The first end is tested before the last, so when both are within reach,
    // closing the loop wins. With a single waypoint both ends are the same point, hence the test
    // for parts.
    if (!path.parts.empty()) {
        if (IsNearPathEnd(true))
            hoverPoint = path.waypoints.front();
        else if (IsNearPathEnd(false))
            hoverPoint = path.waypoints.back();
    }
    if (found) {
        previewVisible = true;
        UpdatePreview();
        handled = true;
        return true;
    }
    // Emptying the preview does more than hide it: IsClickBlocked then refuses a click on a begun
    // path unless the hover point is near its last waypoint.
    previewVisible = false;
    previewPath.parts.clear();
    previewPath.waypoints.clear();
    return true;
}

bool AvatarWindowPipingCreateAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                bool shift, bool control, int* cursorCode)
{
    bool answer =
        AvatarWindowPipingAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled || IsClickBlocked())
        return answer;
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || camera == nullptr)
        return answer;
    int first = -1;
    int second = -1;
    float along = 0.f;
    // The vertical coordinate is flipped for the pick: with a viewport height of 600, a y of 100
    // becomes 500. Only whether a segment was found matters; the indices and the position along it
    // are not used afterwards.
    if (PickLineSegment(static_cast<int>(position.x), camera->viewportHeight - static_cast<int>(position.y), 15.f,
                        first, second, along, camera) == nullptr)
        return answer;
    // Tested before AddHoverPoint, so a click on the last point finishes the path as it stands
    // without adding that point again.
    if (!path.parts.empty() && IsNearPathEnd(false)) {
        CreatePiping();
        return true;
    }
    answer = AddHoverPoint();
    // A double click finishes at the point just added, and a point near the start closes the loop.
    // CreatePiping returns at once while the path has no part, so a double click cannot make a
    // piping from a lone point.
    if (doubleClick || (!path.parts.empty() && IsNearPathEnd(true)))
        CreatePiping();
    handled = true;
    if (cursorCode != nullptr)
        *cursorCode = kCursor;
    return answer;
}

bool AvatarWindowPipingCreateAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowPipingAction::MouseRelease(position, screenPosition, cursorCode);
    if (!handled && cursorCode != nullptr)
        *cursorCode = kCursor;
    return answer;
}

bool AvatarWindowPipingCreateAction::KeyPress(QKeyEvent& event, int* cursorCode)
{
    const bool answer = AvatarWindowPipingAction::KeyPress(event, cursorCode);
    if (handled)
        return answer;
    if (event.key() != Qt::Key_Escape)
        return false;
    // Escape is consumed even when no path was begun. Only the paths are dropped here;
    // CancelOperation also hides the preview and resets the tool state.
    event.accept();
    ClearPaths();
    return true;
}

void AvatarWindowPipingCreateAction::CreatePiping()
{
    if (path.parts.empty())
        return;
    ClothController* cloth = Library::GetClothController();
    PatternEditor* editor = Library::GetPatternEditor();
    if (!vlAssert(cloth != nullptr && editor != nullptr, __FILE__, __LINE__))
        return;
    std::unique_ptr<Piping> piping = BuildPiping(path);
    // The path is cleared only after the editor took the piping; if there are no lines or the
    // editor refuses, it stays as it was. The line test must come first, because the move gives
    // the piping away.
    if (piping->lines.empty() || !editor->AddPipingWithUndo(std::move(piping)))
        return;
    ClearPaths();
    previewVisible = false;
}

void AvatarWindowPipingCreateAction::DrawOverlay()
{
    AvatarWindowPipingAction::DrawOverlay();
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    // The ends of the pipings made so far, where a new one may start or end; seen through the
    // cloth unless the appearance says otherwise.
    if (const PatternEditor* editor = Library::GetPatternEditor()) {
        // Remembered so that the depth test is switched back on only if it was on before. The
        // range starting at 0.003 puts the pipings between the scene, drawn from 0.007, and the
        // new path, drawn from 0: a depth of 0.5 becomes 0.5035, 0.5015 and 0.5.
        const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
        glDepthRange(0.003, 1.0);
        if (ColorAndStyle::PipingUITransparent)
            glDisable(GL_DEPTH_TEST);
        const Piping::DrawStyle style = Piping::AppearanceStyle();
        for (const Piping* piping : editor->pipings)
            if (piping != nullptr)
                piping->Draw3D(style, 0, false);
        if (depthTest == GL_TRUE)
            glEnable(GL_DEPTH_TEST);
        glDepthRange(0.0, 1.0);
    }
    const bool blocked = IsClickBlocked();
    const vec4 hoverColour =
        blocked ? IPatternHost::AppearanceColorOr("PipingUICreatingDisabledPointColor", vec4(0.8f, 0.f, 0.f, 1.f))
                : IPatternHost::AppearanceColorOr("PipingUICreatingPointColor", vec4(0.18f, 0.667f, 0.945f, 1.f));
    const float hoverSize = blocked ? IPatternHost::AppearanceValueOr("PipingUICreatingDisabledPointSize", 10.f)
                                    : IPatternHost::AppearanceValueOr("PipingUICreatingPointSize", 10.f);
    const vec4 pointColour =
        IPatternHost::AppearanceColorOr("PipingUICreatingPointColor", vec4(0.18f, 0.667f, 0.945f, 1.f));
    const vec4 lineColour =
        IPatternHost::AppearanceColorOr("PipingUICreatingLineColor", vec4(0.18f, 0.667f, 0.945f, 1.f));
    const float pointSize = IPatternHost::AppearanceValueOr("PipingUICreatingPointSize", 10.f);
    const float lineWidth = IPatternHost::AppearanceValueOr("PipingUICreatingLineWidth", 3.f);
    // The hover point and preview depend on previewVisible, while the path itself is drawn
    // regardless, so the points already placed stay on screen when the mouse leaves the edges.
    if (previewVisible) {
        hoverPoint.Draw(cloth, hoverColour, hoverSize);
        previewPath.Draw(cloth, pointColour, lineColour, pointSize, lineWidth);
    }
    path.Draw(cloth, pointColour, lineColour, pointSize, lineWidth);
    glPopAttrib();
}

} // namespace Velira
