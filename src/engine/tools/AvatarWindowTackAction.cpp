/*
 * Collects two garment points from mouse events and turns them into a tack. Points are kept as
 * pattern, triangle and weights, and Position works out the place when asked. Moves refresh hover,
 * presses fill first and then second, and a release with both set calls CreateTack, which clears
 * them for the next tack. Camera handling comes first in each mouse event, and the tool acts only
 * on what that left unhandled. The static selection and drawing helpers use no state of the tool.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowTackAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <cmath>

namespace Velira {

vec3 GarmentPoint::Position() const
{
    // Read from the mesh on each call, so a marker follows the cloth as it moves. An unset point
    // gives a default vector.
    return pattern != nullptr ? pattern->GetMeshPoint3D(triangle, weights) : vec3();
}

AvatarWindowTackAction::AvatarWindowTackAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowCameraAction(camera), AvatarWindowPickingBase(sceneObjects)
{
    // Virtual calls in a constructor run this class's version, so a derived tool has to reset its
    // own state in its own constructor.
    ResetState();
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowTackAction::ResetState()
{
    ClearPickedElement();
    first = second = hover = GarmentPoint();
}

bool AvatarWindowTackAction::DeleteSelection()
{
    // second is only ever set while first is, so testing first is enough to know that a tack is
    // half made.
    if (first.IsSet()) {
        first = second = hover = GarmentPoint();
        return true;
    }
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelectedBastingsWithUndo();
    return true;
}

void AvatarWindowTackAction::SelectAllBastings()
{
    // The snapshot has to be taken before DeselectAll, or the earlier selection would be lost to
    // the undo step.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    if (ClothController* cloth = Library::GetClothController())
        for (Basting* basting : cloth->bastings)
            if (basting != nullptr)
                basting->Select();
    ToolSupport::RecordSelectionChange(std::move(before));
    ToolSupport::RedrawViews();
}

void AvatarWindowTackAction::SelectAll()
{
    SelectAllBastings();
}

GarmentPoint AvatarWindowTackAction::PickGarmentPoint(const vec2& position)
{
    GarmentPoint point;
    int triangle = -1;
    vec3 weights;
    point.pattern = PickPatternTriangle(position, false, triangle, weights, camera);
    point.triangle = triangle;
    point.weights = weights;
    return point;
}

bool AvatarWindowTackAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                        bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    const GarmentPoint found = PickGarmentPoint(position);
    // The first hit on cloth becomes first. A later hit becomes second only if hover is set, that
    // is, if a move since the last press found cloth; any other press, such as one beside the
    // garment, drops the half-made tack.
    if (found.IsSet() && !first.IsSet())
        first = found;
    else if (found.IsSet() && hover.IsSet())
        second = found;
    else
        first = second = GarmentPoint();
    hover = GarmentPoint();
    handled = true;
    return true;
}

bool AvatarWindowTackAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    hover = PickGarmentPoint(position);
    if (cursorCode != nullptr)
        *cursorCode = 107;
    return true;
}

bool AvatarWindowTackAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    // The release after the first press ends here, because second is still unset.
    if (!first.IsSet() || !second.IsSet())
        return false;
    handled = true;
    CreateTack();
    return true;
}

void AvatarWindowTackAction::CreateTack()
{
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    ParametricPoint a, b;
    a.SetOnTriangle(first.pattern, first.triangle, first.weights);
    b.SetOnTriangle(second.pattern, second.triangle, second.weights);
    editor->AddBastingWithUndo(new Tack(a, b));
    // Clearing both points keeps the next release from making the same tack again.
    first = second = GarmentPoint();
}

bool AvatarWindowTackAction::ComputeSelectionPivot(const std::vector<Element*>& elements, const Camera& pivotCamera,
                                                   vec3& centre, vec3& normal, float& radius)
{
    if (!first.IsSet())
        return AvatarWindowCameraAction::ComputeSelectionPivot(elements, pivotCamera, centre, normal, radius);
    centre = first.Position();
    normal = first.pattern->GetTriangleNormal(first.triangle);
    const vec3 offset = first.pattern->GetPosition() - centre;
    // The sphere around the picked point has to hold the whole pattern, so the distance from the
    // pattern's position to that point is added to the pattern's radius: radius 30 and distance 40
    // give 70.
    radius = first.pattern->GetRadius() + std::sqrt(Dot(offset, offset));
    const Matrix4& view = pivotCamera.GetViewMatrix();
    // The negated third row of the view matrix is the direction the camera looks along. Should it
    // be nearly zero, a fixed axis stands in so that nothing is divided by zero.
    vec3 viewing(-view.m[2], -view.m[6], -view.m[10]);
    const float length = std::sqrt(Dot(viewing, viewing));
    viewing = length < 1e-5f ? vec3(1.f, 0.f, 0.f) : viewing * (1.f / length);
    // A normal along the viewing direction points away from the viewer, so it is turned round: the
    // pivot's normal faces the camera whichever side of the cloth was picked.
    if (Dot(normal, viewing) > 0.f)
        normal = normal * -1.f;
    return true;
}

void AvatarWindowTackAction::DrawSceneWithBastings(View3DBase& view, int width, int height)
{
    ClothController* cloth = Library::GetClothController();
    ClothControllerDisplayState saved;
    if (cloth != nullptr) {
        // The switches belong to the shared cloth controller, so they are saved before the change
        // and put back after drawing; otherwise other tools would inherit them.
        saved.CopyDisplaySwitches(*cloth);
        cloth->displayFlags[ClothControllerDisplayState::SeamSpringsShown] = 1;
        cloth->displayFlags[ClothControllerDisplayState::TackFlag] = 1;
        cloth->displayValue = 1.f;
    }
    DrawSceneBehindTool(view, width, height);
    if (cloth != nullptr)
        cloth->CopyDisplaySwitches(saved);
}

int AvatarWindowTackAction::DrawScene(View3DBase& view, int width, int height)
{
    DrawSceneWithBastings(view, width, height);
    return 0;
}

void AvatarWindowTackAction::BeginTackOverlay()
{
    const IPatternHost& host = IPatternHost::Get();
    PushOverlayState();
    glPointSize(host.GetAppearanceValue(QStringLiteral("TackPointSize")));
    glLineWidth(host.GetAppearanceValue(QStringLiteral("TackLineWidth")));
}

void AvatarWindowTackAction::DrawTackLine(const vec3& from, const vec3& to, const QString& colourKey)
{
    // Two passes whose dashes alternate in the two colours.
    glEnable(GL_LINE_STIPPLE);
    // Each pattern bit covers two pixels. 0xEEEE leaves out one bit in four and 0x1111 sets just
    // that one, so every 8 pixels hold 6 of the given colour and 2 of the stipple colour. Both
    // passes must start at the same end for the gaps to line up. Stippling stays enabled on
    // return, until the caller pops the state.
    glLineStipple(2, 0xEEEE);
    ToolSupport::GlAppearanceColour(colourKey);
    glBegin(GL_LINES);
    ToolSupport::GlVertex(from);
    ToolSupport::GlVertex(to);
    glEnd();
    glLineStipple(2, 0x1111);
    ToolSupport::GlAppearanceColour(QStringLiteral("TackLineStippleColor"));
    glBegin(GL_LINES);
    ToolSupport::GlVertex(from);
    ToolSupport::GlVertex(to);
    glEnd();
}

void AvatarWindowTackAction::DrawOverlay()
{
    if (Library::GetClothController() == nullptr)
        return;
    BeginTackOverlay();
    ToolSupport::GlAppearanceColour(QStringLiteral("TackPointColor"));
    glBegin(GL_POINTS);
    for (const GarmentPoint* point : {&hover, &first, &second})
        if (point->IsSet())
            ToolSupport::GlVertex(point->Position());
    glEnd();
    // The line follows the mouse while hover is set. The second press clears hover, so until the
    // release the line runs to second instead.
    const GarmentPoint* target = hover.IsSet() ? &hover : (second.IsSet() ? &second : nullptr);
    if (first.IsSet() && target != nullptr) {
        DrawTackLine(target->Position(), first.Position(), QStringLiteral("TackLineColor"));
    }
    glPopAttrib();
}

} // namespace Velira
