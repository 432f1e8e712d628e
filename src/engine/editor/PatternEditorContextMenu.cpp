// The pick behind a right-click in the pattern window: what lies under the cursor is selected the
// way the edit mode sees the garment, the change is recorded, and the kind of context menu the 2D
// window opens comes back.
#include "engine/core/ElementType.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/seam/SeamLineStitch.h"

#include <cfloat>

namespace Velira {

namespace detail_editor_context_menu {

constexpr int kPlacementOnFabricMode = 3;

} // namespace detail_editor_context_menu

using namespace detail_editor_context_menu;

// Tests the outline of the guide box widened by 15 on each side, not its interior. A box from (0,
// 0) to (100, 50) is tested as (-15, -15) to (115, 65). A hidden guide or one with almost no
// diagonal never matches.
bool PatternEditor::IsOnUVGuideEdge(const vec2& point) const
{
    if (!showUVGuide || Length(uvGuideBox.m_Max - uvGuideBox.m_Min) < 1e-5f)
        return false;
    const vec2 least = uvGuideBox.m_Min - vec2(15.f, 15.f);
    const vec2 most = uvGuideBox.m_Max + vec2(15.f, 15.f);
    // The corners run in order around the box, so the modulo below closes the outline with the
    // edge from the last corner to the first.
    const vec2 corners[4] = {{least.x, most.y}, {least.x, least.y}, {most.x, least.y}, {most.x, most.y}};
    const float reach = PixelTolerance(20.f);
    for (int i = 0; i < 4; ++i) {
        float t = 0.f;
        const vec2 nearest = ClosestPointOnSegment2D(corners[i], corners[(i + 1) % 4], point, t);
        // Only a nearest point strictly inside an edge counts. With the widened box above, a
        // cursor at (-20, 70) is nearest to the corner (-15, 65) and is rejected, however large
        // the reach.
        if (t > 0.f && t < 1.f && Length(nearest - point) < reach)
            return true;
    }
    return false;
}

// kinds is a bit mask. Of the masks used in this file only 29 (16 + 8 + 4 + 1) contains bit 8,
// which lets a transform handle under the cursor win over the elements there; the first selected
// shape is then returned.
Shape2D* PatternEditor::PickForMenu(const vec2& point, int kinds, bool wholeOnly)
{
    const float tolerance = PickTolerance();
    if ((kinds & 8) != 0 && CanTransformSelection()) {
        std::vector<Shape2D*> selected;
        CollectSelectedShapes(selected, false);
        if (!selected.empty() && m_TransformBox.HitTestHandle(point, camera) >= 0)
            return selected.front();
    }
    return dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(point, tolerance, wholeOnly, kinds, camera));
}

int PatternEditor::ContextMenuPick(const vec2& point, const vec2& screenPoint)
{
    // Taken before any pick, because the picks below change the selection and RecordSelectionStep
    // needs the earlier state.
    SelectionList before;
    Library::CollectSelectedElements(before);
    if (IPatternHost::Get().GetApplicationMode() == kPlacementOnFabricMode) {
        if (m_PlacementAction != nullptr)
            m_PlacementAction->SelectPatternForMenu(point);
        return 1;
    }
    if (editMode == EditMode::CreateButton || editMode == EditMode::CreateButtonHole ||
        editMode == EditMode::EditButton)
        return 0;
    // Away from the guide's edge this mode goes on to the ordinary pick below, with mask 29.
    if (editMode == EditMode::EditUVGuide && IsOnUVGuideEdge(point))
        return 56;

    const float tolerance = PickTolerance();
    Shape2D* hit = nullptr;
    switch (editMode) {
    case EditMode::PatternEdit:
        hit = PickForMenu(point, 21, false);
        break;
    case EditMode::SeamModify:
    case EditMode::EditStitch: {
        // The nearest element is tried first. Only SeamModify falls back to the masked pick; in
        // EditStitch a miss leaves hit null.
        float distance = FLT_MAX;
        hit = dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickNearest(point, tolerance, distance, false, camera));
        if (hit == nullptr && editMode == EditMode::SeamModify)
            hit = PickForMenu(point, 29, false);
        break;
    }
    case EditMode::ChangeToCurve:
    case EditMode::EditSeamTaping:
        hit = PickForMenu(point, 4, false);
        break;
    case EditMode::EditTexture:
        hit = PickForMenu(point, 20, true);
        break;
    case EditMode::EditCurvePoint:
        hit = PickForMenu(point, 3, false);
        break;
    case EditMode::TransformShape:
    case EditMode::EditUVGuide:
        hit = PickForMenu(point, 29, true);
        break;
    case EditMode::TraceShape:
        hit = dynamic_cast<Shape2D*>(PickShapeAt(point));
        break;
    // Modes without a case leave hit null, so a right-click there clears the selection and returns
    // 1.
    default:
        break;
    }

    int kind = 1;
    if (hit == nullptr) {
        Library::DeselectAll();
    } else {
        kind = ContextMenuKindOf(*hit, point, screenPoint);
    }
    // Also runs after a miss, since DeselectAll may have changed the selection. The early returns
    // above skip it.
    RecordSelectionStep(before, false);
    return kind;
}

// Relies on the pick having filled the hit's picked point, line and parameter. The result is
// either a fixed menu code or the element's own type, and 0 is returned when no selectable target
// results.
int PatternEditor::ContextMenuKindOf(Shape2D& hit, const vec2& point, const vec2& screenPoint)
{
    const float tolerance = PickTolerance();
    // Turns the position on the picked line into a parameter along the outline, which the seam
    // search expects. pickedLine is read only after that search succeeds.
    const auto pickSeamLine = [&](Shape2D& shape) {
        if (shape.m_PickedLine == nullptr)
            return false;
        const float x = shape.m_PickedLine->ToOutlineParameter(shape.m_PickedParameter);
        if (!seamLinePairs.PickSeamLine(&shape, point, x, tolerance, screenPoint.x, screenPoint.y))
            return false;
        seamLinePairs.pickedLine->m_SelectionPart = seamLinePairs.pickCode;
        m_RubberBandActive = false;
        return true;
    };
    switch (editMode) {
    case EditMode::PatternEdit:
    case EditMode::TransformShape:
    case EditMode::EditUVGuide: {
        // The pick becomes a selection first, and m_PickedShape changes only if that worked.
        hit.SelectPicked(false, false);
        if (!hit.IsSelected())
            return 0;
        m_PickedShape = &hit;
        if (hit.type != ElementType::PatternOutline && hit.type != ElementType::InternalShape)
            return hit.type;
        // A wholly selected outline or internal shape gives the pattern code only if its whole
        // pattern is selected too; otherwise its own type is returned.
        if (hit.IsWhollySelected(true)) {
            Pattern* pattern = hit.GetPattern();
            if (pattern != nullptr && pattern->IsWhollySelected(true))
                return editMode == EditMode::EditUVGuide ? 55 : 15;
            return hit.type;
        }
        if (editMode == EditMode::EditUVGuide)
            return hit.type;
        // The point is tested before the line, so a shape with both picked gives 18.
        if (hit.m_PickedPoint != nullptr)
            return 18;
        if (hit.m_PickedLine != nullptr)
            return 19;
        return hit.type;
    }
    case EditMode::SeamModify: {
        const int selectedPairs =
            static_cast<int>(std::count_if(seamLinePairs.begin(), seamLinePairs.end(),
                                           [](const SeamLinePair* p) { return p != nullptr && p->IsSelected(); }));
        const bool patternSelected = std::any_of(patterns.begin(), patterns.end(),
                                                 [](const Pattern* p) { return p != nullptr && p->IsSelected(); });
        // A multiple selection survives the right-click: three selected pairs are kept, while a
        // single pair with no selected pattern is cleared before the new pick.
        if (selectedPairs <= 1 && !patternSelected)
            Library::DeselectAll();
        if (pickSeamLine(hit))
            return 20;
        // An internal shape without a seam under the cursor gets a second search for the nearest
        // shape, within 15 pixels. If that finds none, the picked shape is reset and 0 returned;
        // otherwise its seam is tried before it becomes the picked shape.
        if (hit.type == ElementType::InternalShape) {
            float distance = FLT_MAX;
            auto* near = dynamic_cast<Shape2D*>(
                Library::GetEditorRoot().PickNearest(point, PixelTolerance(15.f), distance, false, camera));
            if (near == nullptr) {
                m_PickedShape = nullptr;
                return 0;
            }
            if (pickSeamLine(*near))
                return 20;
            m_PickedShape = near;
        } else {
            m_PickedShape = &hit;
        }
        m_RubberBandActive = false;
        return 26;
    }
    case EditMode::ChangeToCurve:
        return 0;
    case EditMode::EditTexture:
        hit.SelectPicked(false, false);
        // Unlike in the pattern editing branch, the picked shape is set even when the selection
        // check below fails.
        m_PickedShape = &hit;
        if (!hit.IsSelected())
            return 0;
        return hit.type == ElementType::PrintTexture ? 24 : 15;
    case EditMode::EditCurvePoint:
        // The old selection is cleared before the pick is finished, so the point's selected state
        // afterwards reflects this click.
        Library::DeselectAll();
        hit.FinishPick();
        return hit.m_PickedPoint != nullptr && hit.m_PickedPoint->IsSelected() ? 18 : 0;
    case EditMode::TraceShape:
        return 32;
    case EditMode::EditStitch: {
        // The count is passed on to both pickers below, so it has to be taken before them. Zero
        // means no stitch lies here, and the shape itself becomes the target.
        const int count = CountStitchesAt(point);
        if (count == 0) {
            m_PickedShape = &hit;
            m_RubberBandActive = false;
            return 27;
        }
        // Thick lines take precedence over seam line stitches. Both pointers are checked before
        // the line is dereferenced, and a failed check falls through to the stitch pick.
        if (PickThickLineFromHits(count, false, false) && m_PickedShape != nullptr &&
            m_PickedShape->m_PickedThickLine != nullptr) {
            ParametricLine& line = *m_PickedShape->m_PickedThickLine;
            line.m_SelectionPart = 3;
            m_RubberBandActive = false;
            return line.type;
        }
        if (PickSeamLineStitchFromHits(count, false)) {
            m_PickedSeamStitch->Select();
            m_RubberBandActive = false;
            return m_PickedSeamStitch->type;
        }
        return 0;
    }
    case EditMode::EditSeamTaping:
        hit.SelectPicked(false, false);
        return 33;
    default:
        return 1;
    }
}

} // namespace Velira
