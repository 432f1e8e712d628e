// Deleting curve points, single patterns and internal shapes, and the selected patterns with what
// hangs on them, and button fastenings: each change is one undo record that keeps the removed items
// for undo.
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/FabricLibrary.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/ParametricPoint.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/SymmetricPairList.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReLineEdits.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <algorithm>

namespace Velira {

namespace detail_editor_delete_shapes {

Line* FirstLineWithSelectedControlPoint(const Shape2D& shape)
{
    const auto found = std::find_if(shape.m_LineList.begin(), shape.m_LineList.end(), [](const Line* line) {
        return line != nullptr && line->HasSelectedControlPoint();
    });
    return found != shape.m_LineList.end() ? *found : nullptr;
}

KeptControlPoints KeepControlPoints(const Line& line)
{
    KeptControlPoints kept;
    kept.points.assign(line.m_ControlPoints.begin(), line.m_ControlPoints.end());
    kept.owning = line.m_ControlPoints.owning;
    return kept;
}

void PushOrAppend(PatternEditor& editor, std::unique_ptr<UnReFunction> record, UnReMultipleOperations* group)
{
    if (group != nullptr)
        group->Append(std::move(record));
    else
        editor.PushBackUndoStack(std::move(record));
}

// A run of neighbouring outline points a delete takes out, the points before and after the run
// staying: the lines along the run become one line, and the seam lines, stitches and pipings that
// end on them move onto it. A point taken out on its own is a run of one.
struct JoinedRun
{
    Shape2D* shape = nullptr;
    // The points taken out, in outline order, and the lines along the run, one more than the points:
    // the first comes from the point staying before the run, line i ends at point i, the last goes
    // to the point staying after the run.
    std::vector<vec2> positions;
    std::vector<Line*> runLines;
    std::vector<ParametricLine*> lines;
    std::vector<SeamLinePair*> owners;
    std::vector<Line*> oldLines;
    std::vector<bool> startFlags;
    // The shape's own stitch lines in their order before the delete.
    std::vector<ThickParametricLine*> thickLines;
};

// The runs of points of the shape the delete will take out, with what ends on the lines along each.
void CollectJoinedRuns(Shape2D& shape, const ClothItems& items, std::vector<JoinedRun>& out)
{
    // Marks what goes (the shape's selection and its twin's); a shape that degenerates goes whole.
    if (shape.IsDegenerateAfterDelete())
        return;
    const auto marked = static_cast<qint32>(shape.m_PointList.size());
    const auto goes = [marked](const Point* point) { return point != nullptr && point->m_Index == marked; };
    Point* const picked = shape.m_PickedPoint;
    for (Point* first : shape.m_PointList) {
        if (!goes(first))
            continue;
        // A run starts at a point that goes whose line before comes from a point that stays.
        Line* before = shape.m_LineList.FindLineEndingAt(first);
        if (before == nullptr || goes(before->m_StartPoint))
            continue;
        JoinedRun run;
        run.shape = &shape;
        run.runLines.push_back(before);
        std::vector<Point*> points;
        bool closedByStayingPoint = false;
        for (Point* at = first; at != nullptr && run.runLines.size() <= shape.m_LineList.size();) {
            Line* after = shape.m_LineList.FindLineStartingAt(at);
            if (after == nullptr || std::find(run.runLines.begin(), run.runLines.end(), after) != run.runLines.end())
                break;
            points.push_back(at);
            run.positions.push_back(at->position);
            run.runLines.push_back(after);
            if (!goes(after->m_EndPoint)) {
                closedByStayingPoint = after->m_EndPoint != nullptr && after->m_EndPoint != before->m_StartPoint;
                break;
            }
            at = after->m_EndPoint;
        }
        // A run that reaches an open outline's end leaves no line to join.
        if (!closedByStayingPoint)
            continue;
        run.thickLines.assign(shape.m_ThickLineList.begin(), shape.m_ThickLineList.end());
        // The lines at each point of the run; a line between two of them is met at both, and each
        // end of what lies on it is taken once.
        for (Point* point : points) {
            std::vector<ParametricLine*> lines;
            std::vector<SeamLinePair*> owners;
            std::vector<Line*> oldLines;
            std::vector<float> positions;
            std::vector<bool> startFlags;
            shape.m_PickedPoint = point;
            ClothItems::CollectLineReferences(items, lines, owners, oldLines, positions, startFlags, shape);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                bool taken = false;
                for (std::size_t j = 0; j < run.lines.size() && !taken; ++j)
                    taken = run.lines[j] == lines[i] && run.startFlags[j] == startFlags[i];
                if (taken)
                    continue;
                run.lines.push_back(lines[i]);
                run.owners.push_back(owners[i]);
                run.oldLines.push_back(oldLines[i]);
                run.startFlags.push_back(startFlags[i]);
            }
        }
        shape.m_PickedPoint = picked;
        if (!run.lines.empty())
            out.push_back(std::move(run));
    }
}

// After the delete: the references move onto the line that replaced the run's lines, each into the
// part its old line became (between the places on it nearest the points taken out), and the shape's
// stitch lines among them are its own again.
void MoveOntoJoinedLine(JoinedRun& run, const ClothItems& /*items*/)
{
    Shape2D& shape = *run.shape;
    const auto contains = [](const auto& list, const auto* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    Line* joined = nullptr;
    for (Line* line : shape.m_LineList) {
        if (line != nullptr && !contains(run.runLines, line) &&
            line->m_StartPoint == run.runLines.front()->m_StartPoint &&
            line->m_EndPoint == run.runLines.back()->m_EndPoint) {
            joined = line;
            break;
        }
    }
    if (joined == nullptr)
        return;
    // Old line i became the part bounds[i]..bounds[i + 1] of the joined line; the parts keep the
    // order of the run.
    std::vector<float> bounds{0.f};
    for (const vec2& position : run.positions) {
        vec2 nearest;
        float t = 0.f;
        joined->FindNearestPoint(position, nearest, t);
        bounds.push_back(std::clamp(t, bounds.back(), 1.f));
    }
    bounds.push_back(1.f);
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        ParametricLine* line = run.lines[i];
        const auto old = std::find(run.runLines.begin(), run.runLines.end(), run.oldLines[i]);
        if (line == nullptr || old == run.runLines.end())
            continue;
        const auto part = static_cast<std::size_t>(old - run.runLines.begin());
        const float from = bounds[part];
        const float to = bounds[part + 1];
        const float p = run.startFlags[i] ? line->startPosition : line->endPosition;
        const float converted = p == 0.f ? from : (p == 1.f ? to : from + p * (to - from));
        if (run.startFlags[i]) {
            line->startLine = joined;
            line->startPosition = converted;
        } else {
            line->endLine = joined;
            line->endPosition = converted;
        }
        line->NormalizeEndPoints();
    }

    const auto onOutline = [&shape](const Line* line) {
        return std::find(shape.m_LineList.begin(), shape.m_LineList.end(), line) != shape.m_LineList.end();
    };
    // The delete let go of the stitch lines on the old lines; those moved here come back in their
    // places.
    std::vector<ThickParametricLine*> kept;
    for (ThickParametricLine* thick : run.thickLines) {
        if (contains(shape.m_ThickLineList, thick) ||
            (contains(run.lines, thick) && onOutline(thick->startLine) && onOutline(thick->endLine)))
            kept.push_back(thick);
    }
    for (ThickParametricLine* thick : shape.m_ThickLineList) {
        if (!contains(kept, thick))
            kept.push_back(thick);
    }
    static_cast<std::vector<ThickParametricLine*>&>(shape.m_ThickLineList).assign(kept.begin(), kept.end());
    for (SeamLinePair* pair : run.owners) {
        if (pair != nullptr)
            pair->RebuildStitches();
    }
    shape.RefreshGeometry(true);
}

} // namespace detail_editor_delete_shapes

using namespace detail_editor_delete_shapes;

PatternEditor::PatternSetBefore::PatternSetBefore(SelectionList selectionBefore, const ClothItems& itemsBefore)
    : selection(std::move(selectionBefore)), items(itemsBefore),
      hierarchy(std::make_unique<HierarchyDeposit>(&Library::GetEditorRoot())), fabrics(Library::GetShownFabrics())
{
    if (const TopStitchStylePropertyLibrary* list = Library::GetTopStitchStyleList())
        styles = *list;
}

PatternEditor::PatternSetBefore PatternEditor::TakePatternSetBefore() const
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    ClothItems items;
    CollectClothItems(items);
    return PatternSetBefore(std::move(selection), items);
}

void PatternEditor::PushPatternSetChange(PatternSetBefore before, std::vector<UndoPatternAndShape> patternSnapshots,
                                         std::vector<UndoShapePointLine> shapeSnapshots, const ClothItems& added,
                                         const ClothItems& removed, const SymmetricPairList& unlinked,
                                         UnReMultipleOperations* group, std::vector<ParametricLineForUndo> placements)
{
    // What the change took out keeps no twin link into the garment, as after a redo.
    SymmetricPairList(unlinked).UnlinkPairs();
    SelectionList after;
    Library::CollectSelectedElements(after);
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(&Library::GetEditorRoot());
    auto record = std::make_unique<UnReChangePatternAndRelatedToPattern>(
        this, std::move(patternSnapshots), std::move(shapeSnapshots), std::move(before.hierarchy),
        std::move(hierarchyAfter), std::move(before.selection), std::move(after), before.items, added, removed,
        before.fabrics, FabricLibrary(), before.styles, TopStitchStylePropertyLibrary(), std::move(placements),
        Shape2DList(), DummyShape2DList(), PrintTextureList(), SymmetricPairList(), unlinked);
    PushOrAppend(*this, std::move(record), group);
}

bool PatternEditor::DeleteSelectedCurvePoint(Shape2D* shape, bool& tooFew, UnReMultipleOperations* group)
{
    tooFew = false;
    Line* line = shape != nullptr ? FirstLineWithSelectedControlPoint(*shape) : nullptr;
    if (line == nullptr)
        return false;
    CreateDragPreview();
    // The preview that stands for the shape: the copy made from it, else the first one.
    Shape2D* preview = nullptr;
    for (Shape2D* candidate : m_PreviewShapes) {
        if (candidate != nullptr && candidate->m_SourceId == shape->id) {
            preview = candidate;
            break;
        }
    }
    if (preview == nullptr && !m_PreviewShapes.empty())
        preview = m_PreviewShapes.front();
    Line* previewLine = preview != nullptr ? FirstLineWithSelectedControlPoint(*preview) : nullptr;
    if (!vlAssert(previewLine != nullptr)) {
        ClearPreviews();
        return false;
    }

    const auto kind = static_cast<LineKind>(previewLine->m_Kind);
    if (kind == LineKind::QuadraticCurve) {
        previewLine->MakeStraight(true);
        preview->RefreshGeometry(true);
        if (!m_PreviewPatterns.ValidateOutlines()) {
            ClearPreviews();
            return false;
        }
        SelectionList before;
        Library::CollectSelectedElements(before);
        Point* controlPoint = line->m_ControlPoints.empty() ? nullptr : line->m_ControlPoints.front();
        line->MakeStraight(true);
        shape->RefreshGeometry(true);
        SelectionList after;
        Library::CollectSelectedElements(after);
        PushOrAppend(*this,
                     std::make_unique<UnReChangeToCurve>(this, shape, line, controlPoint, true, std::move(before),
                                                         std::move(after)),
                     group);
        ClearPreviews();
        return true;
    }
    if (kind != LineKind::CubicCurve) {
        ClearPreviews();
        return false;
    }

    previewLine->RemoveFirstSelectedControlPoint();
    previewLine->RebuildPoints();
    if (preview->m_LineList.IsClosed() && preview->m_LineList.size() < 2 && previewLine->m_ControlPoints.size() < 2) {
        tooFew = true;
        ClearPreviews();
        return false;
    }
    preview->RefreshGeometry(true);
    if (!m_PreviewPatterns.ValidateOutlines()) {
        ClearPreviews();
        return false;
    }

    std::vector<Shape2D*> shapes{shape};
    std::vector<KeptControlPoints> kept{KeepControlPoints(*line)};
    const auto lineIndex = static_cast<std::uint64_t>(
        std::find(shape->m_LineList.begin(), shape->m_LineList.end(), line) - shape->m_LineList.begin());
    std::vector<std::uint64_t> indices{lineIndex};
    std::vector<std::int32_t> kinds{line->m_Kind};
    // The twin loses the control point of the same place as the one erased here, so that the two
    // outlines keep matching.
    std::vector<quint32> erased;
    for (std::size_t i = 0; i < line->m_ControlPoints.size(); ++i) {
        if (line->m_ControlPoints[i]->IsSelected()) {
            erased.push_back(static_cast<quint32>(i));
            break;
        }
    }
    line->RemoveFirstSelectedControlPoint();
    shape->m_LineList.RebuildAllPoints();
    shape->m_LineList.UpdateParameters(shape->GetGlobalMatrix());
    shape->UpdateBounds(true);
    if (auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin())) {
        shape->DetachTwin();
        shape->SetTwin(twin);
        twin->RefreshGeometry(false);
        if (lineIndex < twin->m_LineList.size()) {
            Line* twinLine = twin->m_LineList[lineIndex];
            shapes.push_back(twin);
            kept.push_back(KeepControlPoints(*twinLine));
            indices.push_back(lineIndex);
            kinds.push_back(twinLine->m_Kind);
            twinLine->RemoveControlPointsAt(erased);
        }
        twin->RefreshGeometry(true);
    }
    PushOrAppend(*this,
                 std::make_unique<UnReDeleteCubicControlPoint>(this, std::move(shapes), std::move(kept),
                                                               std::move(indices), std::move(kinds)),
                 group);
    ClearPreviews();
    return true;
}

void PatternEditor::RemovePatternWithUndo(Pattern* pattern)
{
    if (pattern == nullptr || !ContainsPattern(pattern))
        return;
    PatternSetBefore before = TakePatternSetBefore();
    Library::DeselectAll();
    SymmetricPairList unlinked;
    if (SymmetricElement* twin = pattern->GetTwin())
        unlinked.emplace_back(pattern, twin);
    patterns.erase(std::find(patterns.begin(), patterns.end(), pattern));
    pattern->DetachFromParent();
    ClothItems removed;
    removed.patterns.push_back(pattern);
    RemoveItemsOfMissingPatterns(removed);
    PushPatternSetChange(std::move(before), {}, {}, ClothItems(), removed, unlinked, nullptr);
}

void PatternEditor::RemoveInternalShapeWithUndo(Pattern* pattern, Shape2D* shape)
{
    if (pattern == nullptr || shape == nullptr)
        return;
    const auto found = std::find(pattern->InternalShapes.begin(), pattern->InternalShapes.end(), shape);
    if (found == pattern->InternalShapes.end())
        return;
    PatternSetBefore before = TakePatternSetBefore();
    Library::DeselectAll();
    UndoPatternAndShape snapshot(pattern);
    snapshot.m_RemovedShapes.push_back(shape);
    pattern->InternalShapes.erase(found);
    shape->DetachFromParent();
    ClothItems removed;
    RemoveInvalidSeamLinePairs(removed.seamLinePairs);
    PushPatternSetChange(std::move(before), {snapshot}, {}, ClothItems(), removed, SymmetricPairList(), nullptr);
}

void PatternEditor::RemoveSelectedItems(std::vector<UndoPatternAndShape>& patternSnapshots,
                                        std::vector<UndoShapePointLine>& shapeSnapshots, ClothItems& removed,
                                        std::vector<ParametricLineForUndo>& placements)
{
    // A pattern that goes takes its twin along; locked ones stay whatever is selected.
    std::vector<Pattern*> leaving;
    patterns.DeleteSelected(&leaving);
    removed.patterns.insert(removed.patterns.end(), leaving.begin(), leaving.end());

    // What the patterns that stay lose: whole internal shapes, graphics and chalk shapes, and the
    // selected points of their outlines (the snapshots are taken before anything goes).
    // A run of neighbouring points taken out joins the lines along it into one: what ends on them
    // is kept for the joined line, with its placement before for the undo.
    ClothItems items;
    CollectClothItems(items);
    std::vector<JoinedRun> runs;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (!pattern->IsWhollySelected(false))
            CollectJoinedRuns(*pattern, items, runs);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr && !shape->IsWhollySelected(false))
                CollectJoinedRuns(*shape, items, runs);
        }
    }
    for (const JoinedRun& run : runs) {
        for (ParametricLine* line : run.lines) {
            const bool kept = std::any_of(placements.begin(), placements.end(),
                                          [line](const ParametricLineForUndo& state) { return state.line == line; });
            if (!kept)
                placements.emplace_back(line);
        }
    }

    const std::size_t firstSnapshot = patternSnapshots.size();
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->PrepareDeletion(patternSnapshots, shapeSnapshots);
    }
    for (JoinedRun& run : runs)
        MoveOntoJoinedLine(run, items);
    for (std::size_t i = firstSnapshot; i < patternSnapshots.size(); ++i) {
        Pattern* pattern = patternSnapshots[i].m_Pattern;
        pattern->InternalShapes.DeleteSelected();
        pattern->InternalShapes.DeleteShapesWithDeletedTwins();
        pattern->PrintTextures.RemoveSelected();
        pattern->DummyShapes.RemoveSelected();
    }
    RemoveItemsOfMissingPatterns(removed);
}

void PatternEditor::DeleteSelectedPatterns(const ClothItems& itemsBefore, SelectionList selectionBefore,
                                           UnReMultipleOperations* group, const std::vector<Piping*>& takenPipings)
{
    Library::GetEditorRoot().RenumberChildren();
    PatternSetBefore before(std::move(selectionBefore), itemsBefore);

    std::vector<UndoPatternAndShape> patternSnapshots;
    std::vector<UndoShapePointLine> shapeSnapshots;
    ClothItems removed;
    removed.pipings = takenPipings;
    std::vector<ParametricLineForUndo> placements;
    RemoveSelectedItems(patternSnapshots, shapeSnapshots, removed, placements);
    if (removed.patterns.empty() && patternSnapshots.empty() && shapeSnapshots.empty() && takenPipings.empty())
        return;

    SymmetricPairList unlinked;
    for (Pattern* pattern : removed.patterns) {
        if (SymmetricElement* twin = pattern->GetTwin())
            unlinked.emplace_back(pattern, twin);
    }
    Library::DeselectAll();
    PushPatternSetChange(std::move(before), std::move(patternSnapshots), std::move(shapeSnapshots), ClothItems(),
                         removed, unlinked, group, std::move(placements));
    // The scene tree lists the pieces with their lines, the seams and the pipings: the deleted ones'
    // rows go.
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshObjectBrowserForSelection();
}

bool PatternEditor::DeleteSelectedBastingsWithUndo()
{
    ClothItems removed;
    for (Basting* basting : bastings)
        if (basting != nullptr && basting->IsSelected())
            removed.bastings.push_back(basting);
    if (removed.bastings.empty())
        return false;
    PatternSetBefore before = TakePatternSetBefore();
    // The record keeps the tacks while they are out and puts them back in their places on undo.
    std::erase_if(bastings, [&](const Basting* basting) {
        return std::find(removed.bastings.begin(), removed.bastings.end(), basting) != removed.bastings.end();
    });
    PushPatternSetChange(std::move(before), {}, {}, ClothItems(), removed, SymmetricPairList(), nullptr);
    return true;
}

ButtonHead* PatternEditor::FindButtonOfButtonHole(const ButtonHole* hole) const
{
    if (hole == nullptr)
        return nullptr;
    for (const ButtonArbiter* arbiter : buttonArbiters)
        if (arbiter != nullptr && arbiter->hole == hole)
            return arbiter->head;
    return nullptr;
}

ButtonHole* PatternEditor::FindButtonHoleOfButton(const ButtonHead* button) const
{
    if (button == nullptr)
        return nullptr;
    for (const ButtonArbiter* arbiter : buttonArbiters)
        if (arbiter != nullptr && arbiter->head == button)
            return arbiter->hole;
    return nullptr;
}

bool PatternEditor::UnfastenSelectedButtons()
{
    ClothItems removed;
    for (ButtonArbiter* arbiter : buttonArbiters)
        if (arbiter != nullptr && arbiter->head != nullptr && arbiter->head->IsSelected())
            removed.buttonArbiters.push_back(arbiter);
    if (removed.buttonArbiters.empty())
        return false;
    PatternSetBefore before = TakePatternSetBefore();
    // The record keeps the pairs while the unfastening is in effect and hands them back on undo.
    std::erase_if(buttonArbiters, [&](const ButtonArbiter* arbiter) {
        return std::find(removed.buttonArbiters.begin(), removed.buttonArbiters.end(), arbiter) !=
               removed.buttonArbiters.end();
    });
    UpdateButtonFastening();
    PushPatternSetChange(std::move(before), {}, {}, ClothItems(), removed, SymmetricPairList(), nullptr);
    // The buttons let go of sit where they are placed again, not where their buttonholes held them;
    // the step keeps where they were held, and its undo puts them back there.
    for (ButtonArbiter* arbiter : removed.buttonArbiters)
        if (arbiter->head != nullptr && arbiter->head->GetHeadStyle() != nullptr)
            arbiter->head->Rebuild(ParametricPoint());
    return true;
}

} // namespace Velira
