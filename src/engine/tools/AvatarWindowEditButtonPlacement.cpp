// Where a new or moved button sits: the placed point on the pattern under the mouse and the
// layers of cloth lying directly beneath it, which the button is sewn through.
#include "engine/tools/AvatarWindowEditButtonAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/PlacedButton.h"
#include "engine/core/Assert.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReChangeButtonItems.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Velira {

namespace detail_button_placement_tool {

// A layer more than this far behind the one before it is not sewn through.
constexpr float kStackGap = 50.f;
// A 3D click asks for the number of layers only when the second layer lies this close.
constexpr float kAskDistance = 20.f;
// Two hits on one pattern this close are one hit on an edge shared by two triangles.
constexpr float kSameHit = 0.1f;

// Passing a weight of one for corner k and zero for the others turns a point lookup into a corner
// lookup: k == 1 gives (0, 1, 0), the triangle's second corner.
vec3 LayerCorner(const Pattern& pattern, int triangle, int k)
{
    return pattern.GetMeshPoint3D(triangle, vec3(k == 0 ? 1.f : 0.f, k == 1 ? 1.f : 0.f, k == 2 ? 1.f : 0.f));
}

} // namespace detail_button_placement_tool

using namespace detail_button_placement_tool;

// Tests the pattern's triangles one by one and returns the index of the nearest one hit, or -1.
// The hit comes back as hit.x and hit.y, the weights of the second and third corners, and hit.z,
// the distance along the ray, so a negative hit.z lies behind the origin and is passed over. On
// -1, u and v keep whatever the caller put in them.
int AvatarWindowEditButtonAction::IntersectPatternRay(const Pattern& pattern, const vec3& origin, const vec3& direction,
                                                      float& u, float& v)
{
    int best = -1;
    float nearest = 0.f;
    const int count = static_cast<int>(pattern.GetTriangleCount());
    for (int t = 0; t < count; ++t) {
        vec3 hit;
        if (!IntersectRayTriangle(LayerCorner(pattern, t, 0), LayerCorner(pattern, t, 1), LayerCorner(pattern, t, 2),
                                  origin, direction, hit) ||
            hit.z < 0.f)
            continue;
        // The strict comparison lets the lower triangle index win when two triangles are hit at
        // the same distance, as on a shared edge.
        if (best < 0 || hit.z < nearest) {
            best = t;
            nearest = hit.z;
            u = hit.x;
            v = hit.y;
        }
    }
    return best;
}

// Returns false for an invalid point, leaving origin and direction unwritten, so callers must test
// the result before they use either.
bool AvatarWindowEditButtonAction::ComputeLayerRay(const ParametricPoint& placed, bool from3DClick, qint32 face,
                                                   vec3& origin, vec3& direction) const
{
    if (!placed.IsValid())
        return false;
    origin = placed.pattern->GetMeshPoint3D(placed.triangleIndex, placed.weights);
    const vec3 n = placed.pattern->GetTriangleNormal(placed.triangleIndex);
    if (from3DClick) {
        // Without a camera the eye is put one normal out from the cloth. With n = (0, 0, 1),
        // towards becomes (0, 0, -1), the dot product is negative and the ray runs along -n, as if
        // the cloth were seen from its front.
        const vec3 eye = camera != nullptr ? camera->GetEye() : origin + n;
        const vec3 towards = Normalized3(origin - eye);
        // Away from the viewer, into the garment.
        direction = Dot(n, towards) < 0.f ? -n : n;
    } else {
        // From the button's face through the cloth.
        direction = face == 1 ? n : -n;
    }
    return true;
}

// Expects hits to hold just the placed point and adds the other layers the ray meets, ordered by
// distance. The assertion guards the read of hits.front() below as well as the ordering.
void AvatarWindowEditButtonAction::FindLayerHits(const vec3& origin, const vec3& direction,
                                                 std::vector<LayerHit>& hits) const
{
    if (!vlAssert(hits.size() == 1, __FILE__, __LINE__))
        return;
    const ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    // The placed point already stands for its own pattern, so that pattern is left out of the
    // search, even where another fold of it lies on the ray.
    const Pattern* own = hits.front().point.pattern;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr || pattern->IsButtonHead() || pattern->IsSpecialPattern() || pattern == own)
            continue;
        const int count = static_cast<int>(pattern->GetTriangleCount());
        for (int t = 0; t < count; ++t) {
            vec3 hit;
            if (!IntersectRayTriangle(LayerCorner(*pattern, t, 0), LayerCorner(*pattern, t, 1),
                                      LayerCorner(*pattern, t, 2), origin, direction, hit) ||
                hit.z < 0.f)
                continue;
            const float distance = hit.z;
            // Another pattern may count more than once when it is folded: hits at 4 and 9 become
            // two layers, while hits at 4.00 and 4.05 on that pattern become one. The pattern is
            // compared too, so two different patterns that touch both stay.
            const bool seen = std::any_of(hits.begin(), hits.end(), [&](const LayerHit& other) {
                return other.point.pattern == pattern && std::fabs(other.distance - distance) <= kSameHit;
            });
            if (seen)
                continue;
            LayerHit layer;
            // hit.x and hit.y weigh the second and third corners, and the first takes the
            // remainder: (0.2, 0.3) becomes the weights (0.5, 0.2, 0.3).
            layer.point.SetOnTriangle(pattern, t, vec3(1.f - hit.x - hit.y, hit.x, hit.y));
            layer.distance = distance;
            // Inserting before the first farther hit keeps the list sorted, which StackDepth
            // relies on. With distances 0, 3 and 9, a hit at 5 goes between 3 and 9; equal
            // distances stay in the order they were found.
            const auto after = std::find_if(hits.begin(), hits.end(),
                                            [distance](const LayerHit& other) { return other.distance > distance; });
            hits.insert(after, layer);
        }
    }
}

// Counts the layers from the top down to the first large gap. The gap is measured from the
// previous layer and not from the top: 0, 40, 85 gives 3, while 0, 4, 60 gives 2 because 60
// exceeds 4 + 50. The result is at least 1, even for an empty list.
int AvatarWindowEditButtonAction::StackDepth(const std::vector<LayerHit>& hits)
{
    for (std::size_t i = 1; i < hits.size(); ++i)
        if (hits[i].distance > hits[i - 1].distance + kStackGap)
            return static_cast<int>(i);
    return std::max(1, static_cast<int>(hits.size()));
}

// Both outputs are set before the dialog is looked up, so they hold one layer and face 0 even when
// the service is absent. False means there was no dialog or it did not accept, and the caller then
// places nothing.
bool AvatarWindowEditButtonAction::AskLayers(bool showFace, int& layers, int& face) const
{
    const ButtonLayerDialog ask = Services::Get<ButtonLayerDialog>();
    layers = 1;
    face = 0;
    return ask != nullptr && ask(toolId == 23, showFace, layers, face);
}

// Fills two parallel lists, top layer first: the points to sew through and the face of the cloth
// at each. Both are cleared at the start, so each early return leaves them empty, which
// CreateAtPoint and MoveToPoint take as a sign to stop.
void AvatarWindowEditButtonAction::CollectLayerPlacements(const ParametricPoint& placed,
                                                          std::vector<ParametricPoint>& candidates,
                                                          std::vector<qint32>& faces, bool creating, bool from3DClick)
{
    candidates.clear();
    faces.clear();
    if (Library::GetClothController() == nullptr)
        return;
    qint32 firstFace = 0;
    int requested = 1;
    // In the 2D window the question has to come before the search, because the chosen face decides
    // which way the ray runs. A 3D click gets its direction from the camera and can wait until the
    // layers are known.
    if (!from3DClick && creating) {
        int face = 0;
        if (!AskLayers(true, requested, face))
            return;
        firstFace = face;
    } else if (!from3DClick) {
        const ButtonBase* target = targetButton != nullptr ? static_cast<const ButtonBase*>(targetButton)
                                                           : static_cast<const ButtonBase*>(targetButtonHole);
        // A moved item keeps the face of its first placement, so the search runs to the same side
        // of the cloth as before.
        firstFace = target != nullptr && !target->placements.empty() ? target->placements.front().side : 0;
    }
    vec3 origin;
    vec3 direction;
    if (!ComputeLayerRay(placed, from3DClick, firstFace, origin, direction))
        return;
    std::vector<LayerHit> hits(1);
    hits.front().point = placed;
    FindLayerHits(origin, direction, hits);
    const int depth = StackDepth(hits);

    if (!creating) {
        const ButtonBase* target = targetButton != nullptr ? static_cast<const ButtonBase*>(targetButton)
                                                           : static_cast<const ButtonBase*>(targetButtonHole);
        if (!vlAssert(target != nullptr, __FILE__, __LINE__))
            return;
        // A move asks for as many layers as the item has now, but the stack at the new place
        // limits it: three placements moved to where two layers lie become two.
        requested = static_cast<int>(target->placements.size());
    } else if (from3DClick && depth > 1 && hits[1].distance <= kAskDistance) {
        // The face is not asked for and the value passed here is dropped, since a 3D click derives
        // the faces from the normals below. The depth test in the condition above also guarantees
        // that hits[1] exists.
        int face = 0;
        if (!AskLayers(false, requested, face))
            return;
    }
    const int n = std::min(depth, requested);
    for (int l = 0; l < n; ++l) {
        const ParametricPoint& point = hits[static_cast<std::size_t>(l)].point;
        // Face 1 means that the layer's normal points along the ray, matching ComputeLayerRay.
        // With the ray at (0, 0, -1), a layer whose normal is (0, 0, 1) gets face 0. In the 2D
        // window the top layer keeps the chosen face instead.
        const qint32 f = Dot(point.pattern->GetTriangleNormal(point.triangleIndex), direction) >= 0.f ? 1 : 0;
        candidates.push_back(point);
        faces.push_back(from3DClick || l > 0 ? f : firstFace);
    }
}

// Builds a button for tool 23 or a buttonhole for tool 24 from the library's default style. The
// creating flag is up while the layer dialog may be open and is taken down on both ways out, so a
// new early return must clear it too.
void AvatarWindowEditButtonAction::CreateAtPoint(const ParametricPoint& placed, bool from3DClick)
{
    creating = true;
    std::vector<ParametricPoint> candidates;
    std::vector<qint32> faces;
    CollectLayerPlacements(placed, candidates, faces, true, from3DClick);
    PatternEditor* editor = Library::GetPatternEditor();
    if (candidates.empty() || editor == nullptr) {
        creating = false;
        return;
    }
    if (toolId == 23) {
        if (ButtonHeadStyle* style = Library::GetDefaultButtonStyle()) {
            auto* button = new PlacedButton;
            button->InitializeFromStyle(style, candidates, faces);
            button->Rebuild(ParametricPoint());
            // The cloth takes the new button without meshing it again: its vertex flags are made here.
            button->ResetVertexFlags(true);
            // The creator's reference, which the insert's undo record keeps.
            ++button->referCount;
            ClothItems added;
            added.patterns.push_back(button);
            editor->AddPatternsWithUndo(added, FabricLibrary(), TopStitchStylePropertyLibrary(), SymmetricPairList(),
                                        true, nullptr);
        } else {
            ShowMessage(QCoreApplication::translate("AvatarWindowEditButtonAction", "Please select a button style."));
        }
    }
    if (toolId == 24) {
        if (ButtonHoleStyle* style = Library::GetDefaultButtonHoleStyle()) {
            // Centred on the placed point of the top layer, in the 2D window.
            auto* hole = new ButtonHole(style, candidates, faces, candidates.front().GetGlobalPosition());
            // The buttonhole is handed to the top layer's pattern alone, though its placements may
            // run through several patterns.
            editor->AddPrintTextureWithUndo(candidates.front().pattern, hole);
            hole->RebuildTacks();
            hole->Deselect();
        } else {
            ShowMessage(
                QCoreApplication::translate("AvatarWindowEditButtonAction", "Please select a buttonhole style."));
        }
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->RefreshObjectBrowserForSelection();
        frame->RefreshColorwayPanel();
    }
    creating = false;
}

// Commits a move as one undo step. The placements are collected afresh at the new point, so the
// number of layers and their faces can change with the move. If both targets are set, the button
// is the one moved.
void AvatarWindowEditButtonAction::MoveToPoint(const ParametricPoint& point, bool from3DClick)
{
    PatternEditor* editor = Library::GetPatternEditor();
    ButtonBase* target =
        targetButton != nullptr ? static_cast<ButtonBase*>(targetButton) : static_cast<ButtonBase*>(targetButtonHole);
    if (editor == nullptr || target == nullptr)
        return;
    if (target->fastened) {
        ShowMessage(QCoreApplication::translate("AvatarWindowEditButtonAction",
                                                "Fastened buttons/buttonholes cannot be moved."));
        return;
    }
    if (!point.IsValid() || point.pattern != target->GetPlacementPattern(0)) {
        // A button or buttonhole stays on its own pattern.
        if (targetButton != nullptr) {
            // PreviewMoveToPoint may have drawn the button elsewhere during the drag, so the
            // matrix saved before it is put back and the vertices follow. The preview leaves a
            // buttonhole where it is, so that has nothing to restore.
            targetButton->PlacementMatrix = savedButtonMatrix;
            targetButton->TransformStyleVertices();
        }
        return;
    }
    std::vector<ParametricPoint> candidates;
    std::vector<qint32> faces;
    CollectLayerPlacements(point, candidates, faces, false, from3DClick);
    if (candidates.empty())
        return;
    Transformer& root = Library::GetEditorRoot();
    // This snapshot and the copy of the placements must be taken before the list is cleared below;
    // the second snapshot follows once the new placements and their selection are in place.
    auto before = std::make_unique<HierarchyDeposit>(&root);
    std::vector<ButtonPlacementPoint> oldPlacements = target->placements;
    const vec2 oldPosition = oldPlacements.empty() ? vec2() : oldPlacements.front().point.GetGlobalPosition();
    target->placements.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ButtonPlacementPoint placement;
        placement.point = candidates[i];
        placement.reserved = 0;
        placement.side = faces[i];
        placement.inUse = true;
        placement.selected = false;
        target->placements.push_back(placement);
    }
    // The new placements start unselected, so the old selection is carried over by index: if the
    // second layer was selected before the move, the second is selected again.
    RestoreSelectedPlacements(oldPlacements);
    if (targetButtonHole != nullptr)
        targetButtonHole->MarkModified(4);
    auto after = std::make_unique<HierarchyDeposit>(&root);

    std::vector<ButtonHead*> buttons;
    std::vector<ButtonHole*> holes;
    std::vector<Matrix4> oldMatrices;
    if (targetButton != nullptr) {
        buttons.push_back(targetButton);
        // The undo step needs the matrix from before the drag, not the button's present one, which
        // the preview may have changed. The saved copy is renewed below, so that the next move
        // starts from the new place.
        oldMatrices.push_back(savedButtonMatrix);
        Matrix4 placed;
        targetButton->ComputePlacementMatrix(placed, true, ParametricPoint());
        targetButton->RebuildTacks();
        savedButtonMatrix = targetButton->PlacementMatrix;
    } else {
        holes.push_back(targetButtonHole);
        // The hole is shifted by the difference between the old and new first placements in 2D:
        // from (10, 5) to (14, 3) it moves by (4, -2). The first placement exists because empty
        // candidates have returned above.
        targetButtonHole->TranslateGlobal(target->placements.front().point.GetGlobalPosition() - oldPosition);
        targetButtonHole->UpdatePlacement(true);
        targetButtonHole->RebuildTacks();
    }
    editor->PushBackUndoStack(std::make_unique<UnReChangeButtonItems>(
        editor, std::move(buttons), std::move(holes), std::vector<std::vector<ButtonPlacementPoint>>{oldPlacements},
        std::move(oldMatrices), std::vector<Pattern*>{}, std::vector<PrintTextureList>{}, std::move(before),
        std::move(after)));
    gizmoFrame = ComputeGizmoFrame();
}

// Shows a drag without recording an undo step. Over another pattern it does nothing, so the last
// preview stays until MoveToPoint settles or reverts it.
void AvatarWindowEditButtonAction::PreviewMoveToPoint(const ParametricPoint& point)
{
    ButtonBase* target =
        targetButton != nullptr ? static_cast<ButtonBase*>(targetButton) : static_cast<ButtonBase*>(targetButtonHole);
    if (target == nullptr || target->fastened || !point.IsValid() || point.pattern != target->GetPlacementPattern(0))
        return;
    if (targetButton != nullptr && Library::GetPatternEditor() != nullptr)
        targetButton->Rebuild(point);
    gizmoFrame = ComputeGizmoFrame();
}

void AvatarWindowEditButtonAction::RestoreSelectedPlacements(const std::vector<ButtonPlacementPoint>& oldPlacements)
{
    ButtonBase* target =
        targetButton != nullptr ? static_cast<ButtonBase*>(targetButton) : static_cast<ButtonBase*>(targetButtonHole);
    if (target == nullptr)
        return;
    for (std::size_t i = 0; i < oldPlacements.size(); ++i)
        if (oldPlacements[i].selected)
            target->SelectPlacement(static_cast<int>(i));
}

// Takes the position and axes from the button's matrix or from the buttonhole's first placement.
// Without a target, or with an invalid placement, the caller gets a default-constructed matrix.
Matrix4 AvatarWindowEditButtonAction::ComputeGizmoFrame() const
{
    vec3 position;
    vec3 r0(1.f, 0.f, 0.f);
    vec3 r1(0.f, 1.f, 0.f);
    vec3 r2(0.f, 0.f, 1.f);
    if (targetButton != nullptr) {
        if (!targetButton->IsPlacementValid() || !targetButton->GetCurrentPlacementPoint().IsValid())
            return Matrix4();
        position = targetButton->PlacementMatrix.GetTranslation();
        const Matrix3 rotation = targetButton->GetPlacementRotation();
        r0 = vec3(rotation(0, 0), rotation(1, 0), rotation(2, 0));
        r1 = vec3(rotation(0, 1), rotation(1, 1), rotation(2, 1));
        r2 = vec3(rotation(0, 2), rotation(1, 2), rotation(2, 2));
    } else if (targetButtonHole != nullptr) {
        if (!vlAssert(!targetButtonHole->placements.empty() && targetButtonHole->placements.front().point.IsValid(),
                      __FILE__, __LINE__))
            return Matrix4();
        const ParametricPoint& at = targetButtonHole->placements.front().point;
        position = at.GetPosition3D();
        const Matrix3 rotation = targetButtonHole->GetOrientation3D(0.f);
        r0 = vec3(rotation(0, 0), rotation(1, 0), rotation(2, 0));
        r1 = vec3(rotation(0, 1), rotation(1, 1), rotation(2, 1));
        r2 = vec3(rotation(0, 2), rotation(1, 2), rotation(2, 2));
    } else {
        return Matrix4();
    }
    Matrix4 frame;
    // Negating two axes is a half turn about r1, which keeps the frame's handedness; negating one
    // alone would mirror it. Unit axes give the columns (-1, 0, 0), (0, 1, 0) and (0, 0, -1).
    frame.SetColumn(0, -r0);
    frame.SetColumn(1, r1);
    frame.SetColumn(2, -r2);
    frame.SetColumn(3, position);
    return frame;
}

} // namespace Velira
