// Box selection: the release of a rubber band selects what the band encloses, by edit mode, and
// records the change as one selection step.
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/view/View3DBase.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_editor_rubber_band {

// A band whose corners lie closer than this (mm) selects nothing.
constexpr float kShortestBand = 0.1f;

// The collected points and lines of shape inside the band, selected on top of the selection.
bool CollectAndSelect(Shape2D& shape, const vec2& a, const vec2& b, bool wholeShape, const Camera* camera)
{
    // Both lists are filled before the lock is looked at, but a locked shape returns before
    // anything is selected. Earlier selections stay, because this only adds.
    std::vector<Point*> points;
    std::vector<Line*> lines;
    if (!shape.CollectInRect(a, b, points, lines, wholeShape, camera) || shape.m_IsLocked)
        return false;
    for (Point* point : points)
        point->Select();
    for (Line* line : lines)
        line->Select();
    return true;
}

// A selected stitch pair and its lines go out of the selection, an unselected one comes in whole.
void ToggleStitchPair(SeamLineStitchPair& pair)
{
    // Read once, before the pair changes: the lines follow the pair's old state and not their own,
    // so a mixed pair ends up uniform.
    const bool selected = pair.IsSelected();
    if (selected)
        pair.Deselect();
    else
        pair.Select();
    for (const std::unique_ptr<SeamLineStitch>& line : pair.lines) {
        if (line == nullptr)
            continue;
        if (selected)
            line->Deselect();
        else
            line->Select();
    }
}

} // namespace detail_editor_rubber_band

using namespace detail_editor_rubber_band;

// With keep the band works on top of the present selection; without it the selection is cleared
// first.
void PatternEditor::FinishRubberBandSelection(bool keep)
{
    if (!m_RubberBandActive)
        return;
    SelectionList before;
    // The snapshot has to come before DeselectAll, or the recorded step would lack the elements
    // that the clearing drops.
    Library::CollectSelectedElements(before);
    if (!keep)
        Library::DeselectAll();

    const vec2& a = m_RubberBandStart;
    const vec2& b = m_RubberBandEnd;
    // The corner distance counts, not the area: a band 5 mm wide and 0 mm high still passes. A
    // shorter one skips to the recording below, so a plain click still clears the selection as a
    // step.
    if (Length(b - a) >= kShortestBand) {
        if (editMode == EditMode::SeamModify) {
            std::vector<SeamLine*> inside;
            if (seamLinePairs.CollectSeamLinesInRect(a, b, inside))
                ToggleParametricLineSelection(std::vector<ParametricLine*>(inside.begin(), inside.end()));
        } else if (editMode == EditMode::EditStitch) {
            std::vector<ThickParametricLine*> inside;
            // True can also mean that stitch pairs were toggled inside the call; the list is then
            // empty and no thick line is toggled here.
            if (CollectThickLinesInRect(a, b, inside))
                ToggleParametricLineSelection(std::vector<ParametricLine*>(inside.begin(), inside.end()));
        } else {
            // UV guide editing takes patterns whole but not their children; shape transformation
            // takes both whole.
            const bool wholePatterns = editMode == EditMode::TransformShape || editMode == EditMode::EditUVGuide;
            const bool wholeChildren = editMode == EditMode::TransformShape;
            for (Pattern* pattern : patterns) {
                // Skipping a piping pattern here skips its children as well.
                if (pattern == nullptr || dynamic_cast<PipingPattern*>(pattern) != nullptr)
                    continue;
                std::vector<Point*> points;
                std::vector<Line*> lines;
                // A lock on the pattern holds back only its own points and lines. The children are
                // still tried below, each against its own lock.
                if (pattern->CollectInRect(a, b, points, lines, wholePatterns, camera) && !pattern->m_IsLocked) {
                    auto* twin = dynamic_cast<Shape2D*>(pattern->GetTwin());
                    // Equal counts mean the band took in the complete outline. With 4 points and 4
                    // lines, collecting 4 and 3 falls through to the ordinary selection below.
                    if (points.size() == pattern->m_PointList.size() && lines.size() == pattern->m_LineList.size() &&
                        twin != nullptr && twin->IsWhollySelected(false)) {
                        // One half of a symmetric piece beside its wholly selected twin.
                        if (!pattern->IsSelected())
                            pattern->SelectSelfOnly();
                        else if (pattern->IsWhollySelected(false))
                            pattern->DeselectAll();
                        // A piece that is selected only in part stays as it is. The children are
                        // passed over in all three cases.
                        continue;
                    }
                    for (Point* point : points)
                        point->Select();
                    for (Line* line : lines)
                        line->Select();
                }
                for (Transformer* node : pattern->children) {
                    // The cast gives null for a null node as well as for one that is no Shape2D,
                    // so the test below covers both.
                    auto* child = dynamic_cast<Shape2D*>(node);
                    if (child != nullptr && dynamic_cast<ButtonHole*>(child) == nullptr)
                        CollectAndSelect(*child, a, b, wholeChildren, camera);
                }
            }
            if (editMode == EditMode::TraceShape) {
                // This second pass also reaches the piping patterns that the loop above leaves
                // out.
                for (Pattern* pattern : patterns) {
                    if (pattern == nullptr)
                        continue;
                    for (DummyShape2D* base : pattern->DummyShapes) {
                        if (base != nullptr)
                            CollectAndSelect(*base, a, b, false, camera);
                    }
                }
            }
        }
    }

    RecordSelectionStep(before, false);
    if (MainFrameBase* frame = GetMainFrame()) {
        View3DBase* view = frame->GetView3D();
        if (view != nullptr && view->currentTool != nullptr)
            view->currentTool->SetSelectionChanged(true);
    }
}

void PatternEditor::SelectPatternsInRubberBand(bool keep)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    if (!keep)
        Library::DeselectAll();
    // Eight pixels: 16 half-pixel units.
    const float margin = 16.f * BoundingRectangle::ScreenUnit(camera);
    // A drag can run in any direction, so the corners are sorted per axis: from (30, 5) to (10,
    // 25) gives least (10, 5) and most (30, 25).
    const vec2 least(std::min(m_RubberBandStart.x, m_RubberBandEnd.x),
                     std::min(m_RubberBandStart.y, m_RubberBandEnd.y));
    const vec2 most(std::max(m_RubberBandStart.x, m_RubberBandEnd.x), std::max(m_RubberBandStart.y, m_RubberBandEnd.y));
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        const BoundingRectangle& box = pattern->m_BoundingRectangle;
        // A button has no outline: its box stays the inverted empty one, which passes the tests
        // below for every band, even the band of no size a click on nothing leaves. An empty box
        // has nothing for a band to enclose.
        const bool hasExtent = box.m_Min.x <= box.m_Max.x && box.m_Min.y <= box.m_Max.y;
        // The box must clear the band by the margin on all four sides. With a margin of 2, a box
        // from 10 to 20 needs a band from 8 or less to 22 or more.
        const bool inside = hasExtent && box.m_Min.x - margin >= least.x && box.m_Min.y - margin >= least.y &&
                            box.m_Max.x + margin <= most.x && box.m_Max.y + margin <= most.y;
        if (!inside)
            continue;
        // With keep, a selected pattern inside the band goes out of the selection.
        if (keep && pattern->IsSelected())
            pattern->UnselectSubtree();
        else
            pattern->SelectExclusive(false, false, true);
    }

    RecordSelectionStep(before, false);
}

// Thick lines take precedence: stitches are tried only if no thick line lies inside, and they are
// toggled here instead of being added to out.
bool PatternEditor::CollectThickLinesInRect(const vec2& cornerA, const vec2& cornerB,
                                            std::vector<ThickParametricLine*>& out)
{
    const vec2 least(std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y));
    const vec2 most(std::max(cornerA.x, cornerB.x), std::max(cornerA.y, cornerB.y));
    // The caller's list may already hold entries, so success is judged by growth.
    const std::size_t before = out.size();
    const auto collect = [&](const Shape2D& shape) {
        for (ThickParametricLine* line : shape.m_ThickLineList) {
            if (line != nullptr && line->shape != nullptr && line->IsInsideRect(least, most))
                out.push_back(line);
        }
    };
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        collect(*pattern);
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner != nullptr)
                collect(*inner);
        }
    }
    if (out.size() > before)
        return true;

    bool toggled = false;
    SeamLineStitchPair* last = nullptr;
    // Only the previous toggled stitch is remembered, so toggling once relies on a pair's lines
    // standing next to each other in this list. A second toggle would undo the first.
    for (const auto& [stitch, line] : CollectSeamLineStitches(seamLinePairs)) {
        // A stitch toggles once, for its first line inside the box.
        if (stitch == last || line->shape == nullptr || !line->IsInsideRect(least, most))
            continue;
        ToggleStitchPair(*stitch);
        last = stitch;
        toggled = true;
    }
    return toggled;
}

} // namespace Velira
