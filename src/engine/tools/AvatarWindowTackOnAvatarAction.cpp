/*
 * Joins a point of the garment with a point on the avatar, either on a collision body or on a
 * tape, picked in either order. Moves show which kind of point the next press can take, presses
 * fill garment and avatar, and a release with both set calls CreateTackOnAvatar. Mouse events go
 * straight to the camera action and bypass the parent tool's handlers, so the parent's first,
 * second and hover stay unset. Avatar points are kept as indices into lists that can change, so
 * the indices are checked against the current list before use.
 */
#include <GL/glew.h>

#include "engine/tools/AvatarWindowTackOnAvatarAction.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/Measure.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/tools/ToolSupport.h"
#include "engine/view/View3DBase.h"

namespace Velira {

namespace {

std::vector<Measure*> AvatarTapes()
{
    // The list is fetched anew on each call, so a tape index holds only as long as the list keeps
    // its order.
    std::vector<Measure*> tapes;
    Library::GetAvatar().GetAvatarTapes(tapes);
    return tapes;
}

} // namespace

bool AvatarPoint::Position(vec3& out) const
{
    if (OnBody()) {
        const ClothController* cloth = Library::GetClothController();
        // The cast turns a negative index into a huge one, so a single comparison covers both ends
        // of the range. On false, out is left untouched and must not be read.
        if (cloth == nullptr || static_cast<std::size_t>(meshIndex) >= cloth->GetCollisionBodies().size())
            return false;
        const Mesh* mesh = cloth->GetCollisionBodies()[static_cast<std::size_t>(meshIndex)];
        if (mesh == nullptr)
            return false;
        out = mesh->GetPointOnTriangle(triangle, weights.x, weights.y, weights.z);
        return true;
    }
    if (OnTape()) {
        const std::vector<Measure*> tapes = AvatarTapes();
        if (static_cast<std::size_t>(tapeIndex) >= tapes.size() ||
            tapes[static_cast<std::size_t>(tapeIndex)] == nullptr)
            return false;
        tapes[static_cast<std::size_t>(tapeIndex)]->GetPathPoint(out, tapeSegment, tapeParameter);
        return true;
    }
    return false;
}

AvatarWindowTackOnAvatarAction::AvatarWindowTackOnAvatarAction(Camera* camera,
                                                               std::vector<Transformer3D*>* sceneObjects)
    : AvatarWindowTackAction(camera, sceneObjects)
{
    // The parent's constructor could only run its own ResetState; this call runs the one that also
    // clears the garment and avatar points.
    ResetState();
}

void AvatarWindowTackOnAvatarAction::ForgetAll()
{
    garment = hoverGarment = GarmentPoint();
    avatar = hoverAvatar = AvatarPoint();
}

void AvatarWindowTackOnAvatarAction::ResetState()
{
    AvatarWindowTackAction::ResetState();
    ForgetAll();
}

bool AvatarWindowTackOnAvatarAction::DeleteSelection()
{
    // Only a chosen garment point is cancelled here; otherwise the call goes on to the selected
    // bastings.
    if (garment.IsSet()) {
        ForgetAll();
        return true;
    }
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->DeleteSelectedBastingsWithUndo();
    return true;
}

AvatarPoint AvatarWindowTackOnAvatarAction::PickAvatarPoint(const vec2& position)
{
    AvatarPoint point;
    int triangle = 0, meshIndex = -1, tapeIndex = -1, segment = 0;
    vec3 weights;
    float parameter = 0.f;
    bool onBody = false;
    if (!PickTapeOrBodyPoint(position, triangle, weights, meshIndex, tapeIndex, segment, parameter, onBody, camera))
        return point;
    // Only the fields of the kind that was hit are filled; the others keep their defaults, which
    // is how OnBody and OnTape can tell the two apart.
    if (onBody) {
        point.meshIndex = meshIndex;
        point.triangle = triangle;
        point.weights = weights;
    } else {
        point.tapeIndex = tapeIndex;
        point.tapeSegment = segment;
        point.tapeParameter = parameter;
    }
    return point;
}

bool AvatarWindowTackOnAvatarAction::MouseMove(const vec2& position, bool shift, bool control, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseMove(position, shift, control, cursorCode);
    if (handled)
        return answer;
    handled = true;
    hoverGarment = GarmentPoint();
    hoverAvatar = AvatarPoint();
    // With nothing chosen, cloth is tried first and the avatar only where there is none, so cloth
    // lying over the body wins. Once one side is chosen, only the other side is picked.
    if (!garment.IsSet() && !avatar.IsSet()) {
        hoverGarment = PickGarmentPoint(position);
        if (!hoverGarment.IsSet())
            hoverAvatar = PickAvatarPoint(position);
    } else if (!garment.IsSet()) {
        hoverGarment = PickGarmentPoint(position);
    } else {
        hoverAvatar = PickAvatarPoint(position);
    }
    if (cursorCode != nullptr)
        *cursorCode = 108;
    return true;
}

bool AvatarWindowTackOnAvatarAction::MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick,
                                                bool shift, bool control, int* cursorCode)
{
    const bool answer =
        AvatarWindowCameraAction::MousePress(position, screenPosition, doubleClick, shift, control, cursorCode);
    if (handled)
        return answer;
    // The avatar point under the mouse counts only when it is of the kind the hover showed.
    const auto takeAvatarPoint = [&] {
        // An avatar point needs a hover from a move since the last press. Without one, or when the
        // pick finds nothing, the whole choice is dropped, a garment point included.
        if (!hoverAvatar.IsSet()) {
            ForgetAll();
            return;
        }
        const AvatarPoint picked = PickAvatarPoint(position);
        if (!picked.IsSet()) {
            ForgetAll();
            return;
        }
        // When the kinds differ, nothing is taken and nothing dropped: if the hover showed a tape
        // and the press meets the body, a garment point already chosen stays and the user can
        // press again.
        if (picked.OnBody() == hoverAvatar.OnBody())
            avatar = picked;
    };
    // The order of picking matches MouseMove, so that a press takes the side that the hover
    // marked. With only an avatar point chosen, a press that misses the cloth starts over.
    if (!garment.IsSet() && !avatar.IsSet()) {
        const GarmentPoint found = PickGarmentPoint(position);
        if (found.IsSet())
            garment = found;
        else
            takeAvatarPoint();
    } else if (!garment.IsSet()) {
        const GarmentPoint found = PickGarmentPoint(position);
        if (found.IsSet())
            garment = found;
        else
            ForgetAll();
    } else {
        takeAvatarPoint();
    }
    // The hovers belong to the state before this press; left in place, they would be drawn for a
    // side that may already be filled.
    hoverGarment = GarmentPoint();
    hoverAvatar = AvatarPoint();
    handled = true;
    return true;
}

bool AvatarWindowTackOnAvatarAction::MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode)
{
    const bool answer = AvatarWindowCameraAction::MouseRelease(position, screenPosition, cursorCode);
    if (handled)
        return answer;
    if (garment.IsSet() && avatar.IsSet()) {
        handled = true;
        CreateTackOnAvatar();
        return true;
    }
    const AVPreset& preset = AVPreset::Program();
    // With no tack to make, the answer is true only for the popup menu's binding over cloth.
    // handled stays false, and the pick is run only when the binding matches.
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse) && PickGarmentPoint(position).IsSet();
}

void AvatarWindowTackOnAvatarAction::CreateTackOnAvatar()
{
    PatternEditor* editor = Library::GetPatternEditor();
    ClothController* cloth = Library::GetClothController();
    if (editor == nullptr || cloth == nullptr)
        return;
    SolidParametricPoint solid;
    // A body point and a tape point fill different fields of solid; onAvatar is true for the tape
    // and false for the body mesh.
    if (avatar.OnBody()) {
        const std::vector<Mesh*>& bodies = cloth->GetCollisionBodies();
        if (static_cast<std::size_t>(avatar.meshIndex) >= bodies.size() ||
            bodies[static_cast<std::size_t>(avatar.meshIndex)] == nullptr)
            return;
        const Mesh* mesh = bodies[static_cast<std::size_t>(avatar.meshIndex)];
        solid.triangleIndex = avatar.triangle;
        solid.weights = avatar.weights;
        solid.onAvatar = false;
        solid.meshIndex = avatar.meshIndex;
        // The mesh's size is stored along with the triangle, as the index has meaning only for a
        // mesh with that same layout.
        solid.meshTriangleCount = static_cast<qint32>(mesh->triangleCount);
        solid.meshVertexCount = static_cast<qint32>(mesh->vertexCount);
    } else {
        // A tape that left the list since it was picked makes no tack; the choice is dropped.
        const std::vector<Measure*> tapes = AvatarTapes();
        if (static_cast<std::size_t>(avatar.tapeIndex) >= tapes.size() ||
            tapes[static_cast<std::size_t>(avatar.tapeIndex)] == nullptr) {
            ForgetAll();
            return;
        }
        solid.onAvatar = true;
        solid.measureIndex = avatar.tapeIndex;
        // The count the tack checks its tape against later.
        solid.measurePointCount = tapes[static_cast<std::size_t>(avatar.tapeIndex)]->CountDistinctPoints();
        solid.segmentIndex = avatar.tapeSegment;
        solid.segmentFraction = avatar.tapeParameter;
    }
    ParametricPoint point;
    point.SetOnTriangle(garment.pattern, garment.triangle, garment.weights);
    editor->AddBastingWithUndo(new TackOnAvatar(solid, point));
    // Both sides are cleared once the tack is handed over, so the next release does not add it a
    // second time.
    garment = GarmentPoint();
    avatar = AvatarPoint();
}

bool AvatarWindowTackOnAvatarAction::ComputeSelectionPivot(const std::vector<Element*>& elements,
                                                           const Camera& pivotCamera, vec3& centre, vec3& normal,
                                                           float& radius)
{
    // The parent computes the pivot from first, so the garment point is lent to it for the call
    // and the old value put back afterwards. With no garment point, first is unset and the parent
    // falls back to the camera action's pivot.
    const GarmentPoint saved = first;
    first = garment;
    const bool answer = AvatarWindowTackAction::ComputeSelectionPivot(elements, pivotCamera, centre, normal, radius);
    first = saved;
    return answer;
}

int AvatarWindowTackOnAvatarAction::DrawScene(View3DBase& view, int width, int height)
{
    ToolSupport::FabricOpacities opacities;
    // Once the garment point is chosen, the cloth is drawn at 0.1 opacity so that the avatar
    // beneath can be seen for the second pick. The opacities have to be restored after drawing, or
    // the garment would stay faint.
    if (garment.IsSet())
        opacities = ToolSupport::DimGarment(0.1f);
    DrawSceneWithBastings(view, width, height);
    ToolSupport::RestoreOpacities(opacities);
    return 0;
}

void AvatarWindowTackOnAvatarAction::DrawOverlay()
{
    if (Library::GetClothController() == nullptr)
        return;
    BeginTackOverlay();
    ToolSupport::GlAppearanceColour(QStringLiteral("TackOnAvatarClothPointColor"));
    glBegin(GL_POINTS);
    for (const GarmentPoint* point : {&hoverGarment, &garment})
        if (point->IsSet())
            ToolSupport::GlVertex(point->Position());
    glEnd();
    ToolSupport::GlAppearanceColour(QStringLiteral("TackOnAvatarAvatarPointColor"));
    glBegin(GL_POINTS);
    vec3 p;
    for (const AvatarPoint* point : {&hoverAvatar, &avatar})
        if (point->Position(p))
            ToolSupport::GlVertex(p);
    glEnd();
    vec3 from, to;
    bool line = false;
    // The line joins the chosen side to the hover on the other side, so it shows only while one
    // end is still open. After the second press the hovers are cleared, and no line is drawn until
    // the release.
    if (garment.IsSet() && hoverAvatar.Position(from)) {
        to = garment.Position();
        line = true;
    } else if (!garment.IsSet() && avatar.Position(from) && hoverGarment.IsSet()) {
        to = hoverGarment.Position();
        line = true;
    }
    if (line)
        DrawTackLine(from, to, QStringLiteral("TackOnAvatarLineColor"));
    glPopAttrib();
}

} // namespace Velira
