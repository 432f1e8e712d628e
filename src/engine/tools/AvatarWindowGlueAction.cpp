/*
 * Picks a point on one draped pattern, follows the mouse to a point on another, and has the cloth
 * controller join the two. A press stores the source as pattern, triangle and corner weights;
 * mouse moves and gizmo drags store the target in the same form through PickTarget. World points,
 * normals and frames are computed from those mesh positions on demand, so they follow the cloth.
 * Glue consumes the target and leaves the gizmo standing at the joint. A null source or target
 * pattern means that the triangle and weights beside it hold nothing usable.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowGlueAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/tools/AvatarWindowTackAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Velira {

namespace detail_gluetool {

// Returns the fallback for vectors shorter than 1e-5, where dividing by the length would give huge
// or undefined components.
vec3 UnitOr(const vec3& v, const vec3& fallback)
{
    const float length = Length(v);
    return length < 1e-5f ? fallback : v / length;
}

} // namespace detail_gluetool

using namespace detail_gluetool;

AvatarWindowGlueAction::AvatarWindowGlueAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowNewGizmoAction(camera, sceneObjects, GizmoKind::Glue)
{
    ApplyToolDisplayMode();
    InitTabTarget();
}

void AvatarWindowGlueAction::ResetState()
{
    // The triangle and weight fields keep their old values, because the code here reads them only
    // while the matching pattern pointer is set.
    pickedVertexIndex = -1;
    ClearPickedElement();
    ShowGizmo(false);
    sourcePattern = targetPattern = nullptr;
    placing = false;
}

void AvatarWindowGlueAction::SnapToVertex(vec3& weights)
{
    const float w[3] = {std::abs(weights.x), std::abs(weights.y), std::abs(weights.z)};
    // Both comparisons use >=, which is what sends ties to the later corner: (0.2, 0.4, 0.4) picks
    // 1, then 2, and becomes (0, 0, 1).
    int best = w[1] >= w[0] ? 1 : 0;
    if (w[2] >= w[best])
        best = 2;
    weights = vec3(best == 0 ? 1.f : 0.f, best == 1 ? 1.f : 0.f, best == 2 ? 1.f : 0.f);
}

// The corner test runs over all three weights before the edge test. Otherwise (0.02, 0.96, 0.02)
// would be put on an edge instead of becoming (0, 1, 0).
void AvatarWindowGlueAction::SnapToEdgeOrVertex(vec3& weights)
{
    float w[3] = {weights.x, weights.y, weights.z};
    for (int k = 0; k < 3; ++k) {
        if (w[k] > 0.95f) {
            weights = vec3(k == 0 ? 1.f : 0.f, k == 1 ? 1.f : 0.f, k == 2 ? 1.f : 0.f);
            return;
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (w[k] < 0.05f) {
            w[k] = 0.f;
            // The two remaining weights are rescaled so that they sum to 1 again and the point
            // stays on the edge: (0.02, 0.49, 0.49) becomes (0, 0.5, 0.5). Only the first small
            // weight is cleared, since the function returns here.
            const float sum = w[(k + 1) % 3] + w[(k + 2) % 3];
            if (sum != 0.f) {
                w[(k + 1) % 3] /= sum;
                w[(k + 2) % 3] /= sum;
            }
            weights = vec3(w[0], w[1], w[2]);
            return;
        }
    }
}

Matrix4 AvatarWindowGlueAction::FrameAt(const vec3& point, const vec3& normal)
{
    const vec3 x0(1.f, 0.f, 0.f);
    const vec3 y = UnitOr(normal, x0);
    // Removes from world up its part along the normal, which leaves the up direction within the
    // surface. For a vertical normal nothing is left, so the world Z axis takes its place: normal
    // (0, 1, 0) gives Z (0, 0, 1) and X (1, 0, 0).
    vec3 z = vec3(0.f, 1.f, 0.f) - y * y.y;
    if (Length(z) < 1e-5f)
        z = vec3(0.f, 0.f, 1.f) - y * y.z;
    z = UnitOr(z, x0);
    const vec3 x = UnitOr(Cross(y, z), x0);
    Matrix4 frame;
    frame.SetColumn(0, x);
    frame.SetColumn(1, y);
    frame.SetColumn(2, z);
    frame.SetColumn(3, point);
    return frame;
}

vec3 AvatarWindowGlueAction::Viewing() const
{
    if (camera == nullptr)
        return vec3(1.f, 0.f, 0.f);
    // The camera looks along its own negative Z axis, hence the negated third column.
    return UnitOr(camera->GetPlacement().GetColumn(2) * -1.f, vec3(1.f, 0.f, 0.f));
}

void AvatarWindowGlueAction::UpdateNormalSign()
{
    // A normal that runs along the viewing direction points away from the viewer and gets -1. The
    // sign is stored, so it stays as it was when the camera turns, until the next call.
    if (sourcePattern != nullptr)
        normalSign = Dot(sourcePattern->GetTriangleNormal(sourceTriangle), Viewing()) > 0.f ? -1.f : 1.f;
}

vec3 AvatarWindowGlueAction::SourcePoint() const
{
    return sourcePattern != nullptr ? sourcePattern->GetMeshPoint3D(sourceTriangle, sourceWeights) : vec3();
}

vec3 AvatarWindowGlueAction::TargetPoint() const
{
    return targetPattern != nullptr ? targetPattern->GetMeshPoint3D(targetTriangle, targetWeights) : vec3();
}

vec3 AvatarWindowGlueAction::TargetNormal() const
{
    if (targetPattern == nullptr)
        return vec3();
    const vec3 normal = targetPattern->GetTriangleNormal(targetTriangle);
    // Worked out anew on each call, so unlike normalSign it follows the camera at once.
    return Dot(normal, Viewing()) > 0.f ? normal * -1.f : normal;
}

Matrix4 AvatarWindowGlueAction::TargetFrame() const
{
    if (targetPattern == nullptr)
        return Matrix4::Identity();
    return FrameAt(TargetPoint(), TargetNormal());
}

bool AvatarWindowGlueAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift,
                                        bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowNewGizmoAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    // The base class gets the press first; once it has set handled, the press must not also pick a
    // new source.
    if (handled)
        return answer;
    int triangle = -1;
    vec3 weights;
    Pattern* hit = PickPatternTriangle(position, false, triangle, weights, camera);
    // Collected before DeselectAll, because the recorded change needs the selection as it was
    // before this press.
    SelectionList before = ToolSupport::CollectSelection();
    Library::DeselectAll();
    if (hit != nullptr) {
        hit->Select();
        ToolSupport::RecordSelectionChange(std::move(before));
        sourcePattern = hit;
        sourceTriangle = triangle;
        sourceWeights = weights;
        // The source point is always a vertex of the source's mesh.
        SnapToVertex(sourceWeights);
        // An already glued piece gets its gizmo right away, and the sign must be updated before
        // the frame that uses it. Any other piece goes straight into placement, with no gizmo yet.
        if (sourcePattern->Glued) {
            UpdateNormalSign();
            gizmoFrame = FrameAt(SourcePoint(), sourcePattern->GetTriangleNormal(sourceTriangle) * normalSign);
            ShowGizmo(true);
        } else {
            relocating = true;
            placing = true;
        }
        // Drops the target hovered before this press, so IsBusy stays false until a later pick
        // finds one.
        targetPattern = nullptr;
        if (cursorCode != nullptr)
            *cursorCode = 77;
    } else {
        // A press beside the garment abandons the placement and still records that everything was
        // deselected.
        sourcePattern = targetPattern = nullptr;
        ToolSupport::RecordSelectionChange(std::move(before));
    }
    handled = true;
    return true;
}

bool AvatarWindowGlueAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowNewGizmoAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    PickTarget(position);
    if (cursorCode != nullptr)
        *cursorCode = 77;
    return true;
}

void AvatarWindowGlueAction::PickTarget(const vec2& mouse)
{
    int triangle = -1;
    vec3 weights;
    Pattern* hit = PickPatternTriangle(mouse, true, triangle, weights, camera);
    // The source never becomes its own target, which is what the assertion in Glue relies on.
    if (hit == nullptr || hit == sourcePattern) {
        targetPattern = nullptr;
        return;
    }
    targetPattern = hit;
    targetTriangle = triangle;
    targetWeights = weights;
    // Without a source the mouse is only hovering, so the marked point snaps to a vertex just as a
    // press there would. With a source the target may also lie on an edge or inside the triangle.
    if (sourcePattern != nullptr)
        SnapToEdgeOrVertex(targetWeights);
    else
        SnapToVertex(targetWeights);
}

void AvatarWindowGlueAction::BeginRelocate()
{
    UpdateNormalSign();
}

void AvatarWindowGlueAction::Relocate(const vec2& mouse)
{
    PickTarget(mouse);
    placing = true;
}

Matrix4 AvatarWindowGlueAction::EndRelocate(const vec2& /*mouse*/)
{
    // The frame must be taken before Glue, which clears the target. Without a target the gizmo
    // keeps its old frame.
    const Matrix4 frame = targetPattern != nullptr ? TargetFrame() : gizmoFrame;
    Glue();
    placing = false;
    return frame;
}

Matrix4 AvatarWindowGlueAction::DragHandle(const vec2& mouse)
{
    placing = true;
    // Turning the ring leaves the target alone; the other handles look for a new one under the
    // mouse.
    if (gizmo.activeHandle != GizmoHandle::RotateY)
        PickTarget(mouse);
    return targetPattern != nullptr ? TargetFrame() : gizmoFrame;
}

void AvatarWindowGlueAction::EndHandleDrag(const vec2& mouse)
{
    // The turn is applied once, on release, with the whole angle from the press position to the
    // mouse. Its centre is the source vertex, so that vertex stays in place while the piece turns
    // about it.
    if (gizmo.activeHandle == GizmoHandle::RotateY && sourcePattern != nullptr) {
        const vec3 axis = sourcePattern->GetTriangleNormal(sourceTriangle) * normalSign;
        const vec3 centre = SourcePoint();
        const float angle = gizmo.RingAngle(mouse, gizmo.pressPosition, centre, axis);
        if (ClothController* cloth = Library::GetClothController())
            cloth->RotateCloth(axis, angle, centre, false);
    } else if (gizmo.activeHandle == GizmoHandle::MoveXZ) {
        Glue();
    }
    placing = false;
}

void AvatarWindowGlueAction::Glue()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // A drop with no other pattern under the mouse ends the placement: both ends are forgotten and
    // the cloth is left unchanged.
    if (sourcePattern == nullptr || targetPattern == nullptr) {
        sourcePattern = targetPattern = nullptr;
        return;
    }
    vlAssert(sourcePattern != targetPattern, __FILE__, __LINE__);
    ParametricPoint source;
    ParametricPoint target;
    source.SetOnTriangle(sourcePattern, sourceTriangle, sourceWeights);
    target.SetOnTriangle(targetPattern, targetTriangle, targetWeights);
    cloth->Glue(target, source);
    sourcePattern->Glued = true;
    // Read while the target is still set, since TargetFrame returns the identity without one.
    // Clearing the target afterwards ends the busy state, while the source stays for the gizmo's
    // next drag.
    gizmoFrame = TargetFrame();
    ShowGizmo(true);
    targetPattern = nullptr;
}

int AvatarWindowGlueAction::DrawScene(View3DBase& view, int width, int height)
{
    ClothController* cloth = Library::GetClothController();
    // Remembers the mesh draw mode of each pattern before the source's is changed. The modes are
    // put back after drawing, so the change lasts for this one pass.
    std::vector<std::pair<MatShape*, int>> modes;
    if (cloth != nullptr && sourcePattern != nullptr) {
        for (Pattern* pattern : cloth->patterns)
            if (pattern != nullptr && pattern->matShape != nullptr)
                modes.emplace_back(pattern->matShape, pattern->matShape->GetMeshDrawMode());
        if (sourcePattern->matShape != nullptr)
            sourcePattern->matShape->SetMeshDrawMode(4);
    }
    view.DrawSceneWithoutTool(width, height);
    Library::DrawArrangements();
    Library::DrawPans();
    Avatar& avatar = Library::GetAvatar();
    avatar.DrawMeasures();
    avatar.DrawAvatarTapes();
    for (const auto& [shape, mode] : modes)
        shape->SetMeshDrawMode(mode);
    return 0;
}

void AvatarWindowGlueAction::DrawOverlay()
{
    if (Library::GetClothController() == nullptr)
        return;
    AvatarWindowTackAction::BeginTackOverlay();
    ToolSupport::GlAppearanceColour(QStringLiteral("TackPointColor"));
    glBegin(GL_POINTS);
    if (targetPattern != nullptr)
        ToolSupport::GlVertex(TargetPoint());
    if (sourcePattern != nullptr)
        ToolSupport::GlVertex(SourcePoint());
    glEnd();
    // While hovering, the whole pattern under the mouse is tinted at a quarter opacity: red if it
    // is already glued, else in the selecting colour.
    if (targetPattern != nullptr && !placing && targetPattern->matShape != nullptr) {
        const vec4 selecting = IPatternHost::Get().GetAppearanceColor(QStringLiteral("SelectingColor"));
        const vec4 colour =
            targetPattern->Glued ? vec4(1.f, 0.f, 0.f, 0.25f) : vec4(selecting.x, selecting.y, selecting.z, 0.25f);
        targetPattern->matShape->DrawHighlight(colour);
    }
    if (sourcePattern != nullptr && targetPattern != nullptr && placing) {
        const vec3 to = TargetPoint();
        const vec3 toNormal = TargetNormal();
        const vec3 from = SourcePoint();
        const vec3 fromNormal = sourcePattern->GetTriangleNormal(sourceTriangle) * normalSign;
        ToolSupport::GlAppearanceColour(QStringLiteral("TackPointColor"));
        glBegin(GL_LINES);
        ToolSupport::GlVertex(to);
        ToolSupport::GlVertex(to + toNormal * 20.f);
        ToolSupport::GlVertex(from);
        ToolSupport::GlVertex(from + fromNormal * 20.f);
        glEnd();
        AvatarWindowTackAction::DrawTackLine(to, from, QStringLiteral("TackLineColor"));
        glDisable(GL_LINE_STIPPLE);
        // The source carried rigidly onto the target point, 5 units above it, normal onto normal.
        if (sourcePattern->matShape != nullptr) {
            // Read from right to left: the inverse takes the source into the local frame of its
            // picked vertex, then the other frame sets it on the target. With the target normal at
            // (0, 1, 0), the vertex lands at the target point plus (0, 5, 0). The rigid inverse is
            // enough because FrameAt builds perpendicular unit axes. Only the drawing is moved,
            // not the mesh.
            const Matrix4 carry =
                FrameAt(to + toNormal * 5.f, toNormal) * Matrix4RigidInverse(FrameAt(from, fromNormal));
            sourcePattern->matShape->DrawShaded(carry);
        }
    }
    glPopAttrib();
    AvatarWindowNewGizmoAction::DrawOverlay();
}

} // namespace Velira
