// Editing sewn seam lines and stitches with the mouse: SeamModify drags the ends of seam lines along
// their outlines with snapping and length matching; the stitch modes lay topstitches and hems on
// outline lines or between two picked positions, drag their ends, and lay stitches along seams.
// Every change made on release is one undo record.
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/IBandRegion.h"
#include "engine/pattern/line/IThickLineServices.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ParametricLineForUndo.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLineList.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/undo/UnReStitchLists.h"
#include "engine/undo/UnReTranslateParametricLines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_editor_seam_edit {

// A null line counts as position 0, so the end order of a line that is not fully placed can still
// be compared. Whoever must tell this from a real 0 has to check the pointer first.
float OutlinePosition(const Line* line, float t)
{
    return line != nullptr ? line->ToOutlineParameter(t) : 0.f;
}

// The outline position nearest to the point (the pattern window's coordinates) on the shape's
// outline and its distance there; false for a shape without lines.
bool NearestOutlinePosition(const Shape2D& shape, const vec2& point, float& position, float& distance)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    // The search runs in the shape's own coordinates, but each distance is measured after
    // transforming the found point back to the window. Results are therefore comparable with the
    // pixel tolerances the callers use, whatever scale the shape's matrix carries.
    const vec2 local = shape.GetInverseGlobalMatrix().TransformPoint(point);
    distance = FLT_MAX;
    for (const Line* line : shape.m_LineList) {
        if (line == nullptr)
            continue;
        vec2 nearest;
        float t = 0.f;
        line->FindNearestPoint(local, nearest, t);
        const float d = Length(global.TransformPoint(nearest) - point);
        // The comparison is strict, so where two lines meet in a corner at equal distance the
        // earlier one in the list keeps the hit. Position is written only here and stays untouched
        // when the function returns false.
        if (d < distance) {
            distance = d;
            position = line->ToOutlineParameter(t);
        }
    }
    return distance < FLT_MAX;
}

// Where the outline position lies along the line, 0 at its start and 1 at its end in its direction
// (a line of no span counts as the whole outline); -1 outside the line.
float FractionAlong(const ParametricLine& line, float position)
{
    // Containment has to be settled before measuring, because a wrapped span would also yield a
    // number for a position outside the line. Example on a closed outline: a forward line from 0.9
    // to 0.1 spans 0.2, and position 0.0 lies 0.1 past its start, giving 0.5.
    if (!line.ContainsOutlinePosition(position, true, false))
        return -1.f;
    const float start = OutlinePosition(line.startLine, line.startPosition);
    const float span = line.GetSpan(false);
    // The negated comparison sends a NaN span this way as well, so neither zero nor NaN reaches
    // the division below.
    if (!(span > 0.f))
        return 1.f;
    return ParametricLine::WrappedSpan(start, position, line.isForward) / span;
}

// Takes the geometry of source (shape, end lines, positions, direction).
void PlaceLike(ParametricLine& line, const ParametricLine& source)
{
    // Only geometry is handed over. Colour, id and selection stay with the target, which is why
    // SeamModifyMove copies the colour separately, and why placing a picked line like its work
    // line keeps its identity.
    line.Reposition(source.shape, source.startLine, source.endLine, source.startPosition, source.endPosition,
                    source.isForward);
}

// On an open outline the line runs forward when its start is not after its end.
void FollowEndOrder(ParametricLine& line)
{
    // On a closed outline two routes join the same ends, so their order says nothing about the
    // direction and isForward keeps its value.
    if (line.shape == nullptr || line.shape->m_LineList.IsClosed())
        return;
    // Dragging one end past the other flips the direction: with the start at 0.3, an end dragged
    // from 0.5 to 0.2 makes the line run backward. Equal positions count as forward.
    line.isForward =
        OutlinePosition(line.startLine, line.startPosition) <= OutlinePosition(line.endLine, line.endPosition);
}

// The ParametricLine part (shape, end lines and positions, direction) of a line, kept and put back.
struct Placement
{
    // Holds plain pointers and owns nothing, so it is valid only while the shape and its lines
    // exist. It is meant for a short try and restore within one call; longer-lived undo data goes
    // into ParametricLineForUndo.
    explicit Placement(const ParametricLine& line)
        : shape(line.shape), startLine(line.startLine), endLine(line.endLine), startPosition(line.startPosition),
          endPosition(line.endPosition), forward(line.isForward)
    {}
    void Restore(ParametricLine& line) const
    {
        line.Reposition(shape, startLine, endLine, startPosition, endPosition, forward);
    }
    Shape2D* shape;
    Line* startLine;
    Line* endLine;
    float startPosition;
    float endPosition;
    bool forward;
};

// Selected or lit up, either is enough. PickThickLineFromHits uses this to prefer such a line
// among several under the cursor.
bool IsShown(const ParametricLine& line)
{
    return line.m_SelectionPart != 0 || line.IsHighlighted();
}

} // namespace detail_editor_seam_edit

using namespace detail_editor_seam_edit;

// ---- The stitch lines under the cursor -------------------------------------------------------------

void PatternEditor::ForEachStitchLineInDrawOrder(const std::function<void(ParametricLine&)>& visit) const
{
    const auto shapeLines = [&](const Shape2D& shape) {
        // Two passes per shape put its lines of kind 3 before those of kind 1; other kinds are not
        // visited. In this editor kind 1 is laid by the FreeHem mode and kind 3 by the other
        // outline stitch modes.
        for (const int kind : {3, 1}) {
            for (ThickParametricLine* line : shape.m_ThickLineList) {
                if (line != nullptr && line->m_Kind == kind)
                    visit(*line);
            }
        }
    };
    if (m_ShowStitchLines) {
        for (const Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            shapeLines(*pattern);
            for (const Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr)
                    shapeLines(*shape);
            }
        }
        for (const auto& stitchLine : CollectSeamLineStitches(seamLinePairs))
            visit(*stitchLine.second);
    }
    // Seam lines have a switch of their own, so they can be visited while stitch lines are hidden,
    // and the other way round. They come last and thus end up at the back of the hit list.
    if (m_Show2DSeamLine) {
        for (SeamLinePair* pair : seamLinePairs) {
            if (pair == nullptr)
                continue;
            visit(pair->first);
            visit(pair->second);
        }
    }
}

// Collects ids, not pointers, and replaces the list of the previous call. Since seam lines are
// visited too, a count above zero does not promise that one of the two stitch pickers finds
// something: they look up only topstitch lines or seam-line stitches.
int PatternEditor::CountStitchesAt(const vec2& point)
{
    // The lines within a 24 x 24 pixel window round the cursor, in the order they are drawn: the
    // line along the outline, or one of its stitch rows where they are drawn, set off from the edge.
    m_StitchHits.clear();
    const float half = PixelTolerance(12.f);
    const auto onStitchRow = [&](ParametricLine& line) {
        const auto* thick = dynamic_cast<const ThickParametricLine*>(&line);
        if (thick == nullptr || !thick->IsVisible())
            return false;
        for (IBandRegion* region : thick->m_Regions) {
            if (region == nullptr || region->GetRegionKind() != 0)
                continue;
            float parameter = 0.f;
            Line* on = nullptr;
            if (region->Pick(point, half, parameter, on) != 0)
                return true;
        }
        return false;
    };
    ForEachStitchLineInDrawOrder([&](ParametricLine& line) {
        if (line.shape == nullptr || line.startLine == nullptr || line.endLine == nullptr)
            return;
        // A hit on a stitch row is settled before the outline test, since a row set off from the
        // edge can lie farther from the outline than the tolerance. Returning here also keeps the
        // line from being entered twice.
        if (onStitchRow(line)) {
            m_StitchHits.push_back(line.id);
            return;
        }
        float position = 0.f;
        float distance = 0.f;
        if (!NearestOutlinePosition(*line.shape, point, position, distance) || distance > half)
            return;
        const Matrix3 global = line.shape->GetGlobalMatrix();
        const auto near = [&](const Line* on, float t) {
            return Length(global.TransformPoint(on->GetPointAt(t)) - point) <= half;
        };
        // The ends are tested on their own because the outline position nearest to the cursor may
        // fall just beyond the line. A cursor 5 pixels past an end fails the containment test, yet
        // lies within the 12 pixel half window.
        if (line.ContainsOutlinePosition(position, true, false) || near(line.startLine, line.startPosition) ||
            near(line.endLine, line.endPosition))
            m_StitchHits.push_back(line.id);
    });
    return static_cast<int>(m_StitchHits.size());
}

// Resolves the collected ids to a topstitch or hem line. Each match overwrites the one before, so
// among equals the line drawn last wins. The result is left in m_PickedShape and its
// m_PickedThickLine, not returned.
bool PatternEditor::PickThickLineFromHits(int count, bool adding, bool keepSelection)
{
    // Topstitches and seam-line stitches are never selected together.
    std::vector<SeamLineStitchPair*> stitches;
    CollectSelectedSeamLineStitches(stitches);
    if (adding && !stitches.empty())
        return false;
    Shape2D* candidateShape = nullptr;
    ThickParametricLine* candidate = nullptr;
    bool marked = false;
    const auto look = [&](Shape2D& shape, quint32 name) {
        for (ThickParametricLine* line : shape.m_ThickLineList) {
            if (line == nullptr || line->id != name)
                continue;
            // A line already selected or lit up wins over one that is not.
            if (IsShown(*line)) {
                m_PickedShape = &shape;
                shape.m_PickedThickLine = line;
                marked = true;
            } else {
                candidateShape = &shape;
                candidate = line;
            }
        }
    };
    // The count is capped by the stored hits and a negative one becomes 0, so the loop stays
    // inside the list.
    const std::size_t n = std::min<std::size_t>(m_StitchHits.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        for (Pattern* pattern : patterns) {
            if (pattern == nullptr)
                continue;
            look(*pattern, m_StitchHits[i]);
            for (Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr)
                    look(*shape, m_StitchHits[i]);
            }
        }
    }
    // The look-up has already stored the selected or lit line in the shape, so it is read back
    // here and replaces any unselected candidate found before or after it.
    if (marked) {
        candidateShape = m_PickedShape;
        candidate = dynamic_cast<ThickParametricLine*>(m_PickedShape->m_PickedThickLine);
    }
    // Deselecting has to wait until the search is over: the search prefers lines that are
    // selected, and clearing the selection earlier would remove that preference.
    if (!adding && !keepSelection)
        Library::DeselectAll();
    if (candidate != nullptr) {
        m_PickedShape = candidateShape;
        m_PickedShape->m_PickedThickLine = candidate;
    }
    // This is also true when no hit matched but a pick from earlier is still stored. A caller that
    // wants an answer about the current press clears m_PickedShape first, as EditStitchPress does.
    return (m_PickedShape != nullptr && m_PickedShape->m_PickedThickLine != nullptr) || candidate != nullptr;
}

// Mirrors the rule of PickThickLineFromHits: adding is refused while a topstitch line is selected.
// Here the first match in drawing order is taken, not the last. The line also goes into the
// shape's m_PickedThickLine, so m_PickedSeamStitch is what tells the two sorts of pick apart.
bool PatternEditor::PickSeamLineStitchFromHits(int count, bool adding)
{
    std::vector<ParametricLine*> thick;
    CollectSelectedThickLines(thick);
    if (adding && !thick.empty())
        return false;
    const std::size_t n = std::min<std::size_t>(m_StitchHits.size(), static_cast<std::size_t>(std::max(count, 0)));
    const auto stitches = CollectSeamLineStitches(seamLinePairs);
    for (std::size_t i = 0; i < n; ++i) {
        for (const auto& [stitch, line] : stitches) {
            if (line->id != m_StitchHits[i] || line->shape == nullptr)
                continue;
            m_PickedSeamStitch = stitch;
            m_PickedShape = line->shape;
            m_PickedShape->m_PickedThickLine = line;
            return true;
        }
    }
    return false;
}

void PatternEditor::RebuildAllSeamLineStitches()
{
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair != nullptr)
            pair->RebuildStitches();
    }
}

// ---- SeamModify -----------------------------------------------------------------------------------

void PatternEditor::SeamModifyPress(const vec2& point, const vec2& screenPoint, int& cursor)
{
    // The selection is captured before anything below changes it, because RecordSelectionStep
    // needs the earlier state for its comparison at the end.
    SelectionList before;
    Library::CollectSelectedElements(before);
    cursor = 22;
    float distance = FLT_MAX;
    auto* hit = dynamic_cast<Shape2D*>(
        Library::GetEditorRoot().PickNearest(point, PixelTolerance(15.f), distance, false, camera));
    m_PickedShape = hit;
    m_HoverShape = hit;
    if (!m_ShiftHeld)
        Library::DeselectAll();
    if (hit != nullptr && hit->m_PickedLine != nullptr) {
        const float x = hit->m_PickedLine->ToOutlineParameter(hit->m_PickedParameter);
        if (seamLinePairs.PickSeamLine(hit, point, x, PickTolerance(), screenPoint.x, screenPoint.y)) {
            // The pick code is kept as the selection part: 1 stands for the start, 2 for the end,
            // and other codes move both ends in SeamModifyMove. A part of 0 means not selected,
            // which is how the toggle below switches a line off.
            SeamLine* line = seamLinePairs.pickedLine;
            // Shift toggles a selected seam line off.
            line->m_SelectionPart = !m_ShiftHeld || line->m_SelectionPart == 0 ? seamLinePairs.pickCode : 0;
            m_RubberBandActive = false;
        }
    } else {
        // Clearing the old pick matters because SeamModifyMove and FinishSeamLineEdit act on
        // whatever is stored here; a rubber band drag would otherwise still refer to the last
        // seam.
        seamLinePairs.pickedLine = nullptr;
        seamLinePairs.pickedPair = nullptr;
        StartRubberBand(point);
    }
    RecordSelectionStep(before, true);
}

// Drags a copy of the picked seam line. The real line keeps its geometry until FinishSeamLineEdit
// accepts the result, so a cancelled or refused drag has little to put back.
bool PatternEditor::SeamModifyMove(const vec2& point, bool dragStartedNow, int& cursor)
{
    cursor = 22;
    if (m_RubberBandActive)
        m_RubberBandEnd = point;
    if (!IsPlainSelectInput()) {
        HighlightSeamLinesAt(point, PickTolerance());
        return true;
    }
    UpdateEdgeScroll();
    SeamLine* picked = seamLinePairs.pickedLine;
    SeamLinePair* pair = seamLinePairs.pickedPair;
    if (dragStartedNow && m_PickedShape != nullptr && m_PickedShape->m_PickedLine != nullptr && picked != nullptr) {
        m_WorkSeamLine = std::make_unique<SeamLine>();
        PlaceLike(*m_WorkSeamLine, *picked);
        m_WorkSeamLine->m_Color = picked->m_Color;
        // The outline position of the press has to be read now, before the PickLine call below
        // moves the pick along with the pointer. Every later offset of this drag is measured from
        // it.
        m_DragOffset = PickedOutlinePosition();
        m_DragStep = 1;
    }
    // PickLine stands last so that it runs only during a live drag. It refreshes the picked
    // position used below; when the pointer is more than 15 pixels from the outline it fails, and
    // the work line stays where it was.
    if (m_DragStep != 1 || m_WorkSeamLine == nullptr || picked == nullptr || m_PickedShape == nullptr ||
        !m_PickedShape->PickLine(point, PixelTolerance(15.f), false, camera))
        return true;
    SeamLine& work = *m_WorkSeamLine;
    // Each move starts again from the unchanged line and applies the whole offset since the press.
    // Adding up small steps would let earlier snaps and rounding pile up.
    PlaceLike(work, *picked);
    const int part = seamLinePairs.pickCode;
    // Part 1 moves only the start, part 2 only the end, any other part both. Pressed at 0.30 and
    // now at 0.35, the chosen ends move by 0.05 of the outline.
    work.MoveEnds(part != 2, part != 1, PickedOutlinePosition() - m_DragOffset);
    FollowEndOrder(work);
    const float tolerance = std::max(0.55f, PickTolerance());
    seamLinePairs.SnapSeamLine(work, tolerance);
    // The dragged end stops where both sides of the seam are equally long, when it comes near.
    const SeamLine* partner = pair == nullptr ? nullptr : (picked == &pair->first ? &pair->second : &pair->first);
    // A missing partner gives length 0, which skips the length matching. It is skipped for a
    // whole-line drag too, since moving both ends leaves no single end to adjust.
    const float length = partner != nullptr ? partner->GetLength(false) : 0.f;
    if (length > 0.f && (part == 1 || part == 2) && work.shape != nullptr) {
        Line* target = nullptr;
        float at = 0.f;
        // The search goes out from the end that stays put. With a partner 20 long, dragging the
        // start looks for the place 20 back from the end, and dragging the end looks 20 on from
        // the start.
        if (part == 1)
            work.FindPositionFromEnd(length, target, at);
        else
            work.FindPositionFromStart(length, target, at);
        // References to whichever end is being dragged, so one piece of code can compare and then
        // overwrite either of them in the work line.
        Line*& end = part == 1 ? work.startLine : work.endLine;
        float& position = part == 1 ? work.startPosition : work.endPosition;
        const LineList& outline = work.shape->m_LineList;
        // An end that snapped onto a line end keeps it.
        const bool onLineEnd = position == 0.f || position == 1.f;
        // The difference is a fraction of the outline and is scaled to a length before it meets
        // the tolerance. On an outline 100 long, 0.004 is a gap of 0.4 and snaps at tolerance
        // 0.55, while 0.01 is a gap of 1 and does not.
        if (target != nullptr && end != nullptr && !onLineEnd &&
            std::fabs(outline.ParameterDifference(OutlinePosition(target, at), OutlinePosition(end, position))) *
                    outline.outlineLength <
                tolerance) {
            end = target;
            position = at;
        }
    }
    return true;
}

void PatternEditor::SeamModifyRelease(const vec2& drag)
{
    // The edit is tried first, and a rubber band is evaluated only when it reports false. The
    // reset has to come last because both steps read state the drag has gathered.
    if (!FinishSeamLineEdit(drag) && m_RubberBandActive)
        FinishRubberBandSelection(m_ShiftHeld);
    ResetInteraction();
}

bool PatternEditor::RejectOverlappingEditedSeam(SeamLinePair* pair)
{
    // The edited seam against the others: taken out of the sewing while it is compared.
    const auto at = std::find(seamLinePairs.begin(), seamLinePairs.end(), pair);
    if (at == seamLinePairs.end())
        return false;
    // The index is remembered instead of the iterator, which erasing invalidates. Left in the
    // list, the seam would be compared with itself; putting it back at the same index keeps the
    // order of the seams.
    const auto index = at - seamLinePairs.begin();
    seamLinePairs.erase(at);
    SeamLinePairList edited;
    edited.push_back(pair);
    const bool refused = RejectOverlappingSeams(edited);
    seamLinePairs.insert(seamLinePairs.begin() + index, pair);
    return refused;
}

bool PatternEditor::FinishSeamLineEdit(const vec2& drag)
{
    SeamLine* line = seamLinePairs.pickedLine;
    SeamLinePair* pair = seamLinePairs.pickedPair;
    if (line == nullptr || pair == nullptr || (drag.x == 0.f && drag.y == 0.f) || m_WorkSeamLine == nullptr ||
        m_WorkSeamLine->shape == nullptr)
        return false;
    // Both copies must be taken before the line is changed: the snapshot goes into the undo
    // record, while the placement serves to put the line back when the new position is refused.
    const ParametricLineForUndo snapshot(line);
    const Placement kept(*line);
    PlaceLike(*line, *m_WorkSeamLine);
    if (RejectOverlappingEditedSeam(pair)) {
        kept.Restore(*line);
        // True here means the release has been dealt with, not that the seam changed: the line is
        // back in place and no undo record is made.
        return true;
    }
    if (!pair->IsValidPair(false, true)) {
        ShowMessage(SewingRefusalText());
        kept.Restore(*line);
        ResetInteraction();
        return false;
    }
    // Stitches along the seam are placed relative to its lines, so they are rebuilt once the new
    // geometry has passed both checks.
    pair->RebuildStitches();
    SeamLinePairList pairs;
    pairs.push_back(pair);
    PushBackUndoStack(std::make_unique<UnReTranslateParametricLines>(this, pairs, std::vector{snapshot}));
    return true;
}

bool PatternEditor::SetSeamLineLength(const vec2& point, float length)
{
    if (m_PickedShape == nullptr || m_WorkSeamLine == nullptr)
        return false;
    const LineList& outline = m_PickedShape->m_LineList;
    if (!(outline.outlineLength > 0.f))
        return false;
    const float t = std::clamp(length / outline.outlineLength, -1.f, 1.f);
    if (m_PickedShape->PickLine(point, PixelTolerance(15.f), false, camera) && m_PickedShape->m_PickedLine != nullptr) {
        SeamLine& work = *m_WorkSeamLine;
        float d = t - work.GetLength(false) / outline.outlineLength;
        if (work.isForward)
            d = -d;
        const int part = seamLinePairs.pickCode;
        if (!vlAssert(part == 1 || part == 2))
            return false;
        if (part == 1)
            work.MoveEnds(true, false, d);
        else
            work.MoveEnds(false, true, -d);
    }
    seamLinePairs.SnapSeamLine(*m_WorkSeamLine, 0.55f);
    return FinishSeamLineEdit(point);
}

// ---- Stitches on outline lines and between two positions -----------------------------------------

ThickParametricLine& PatternEditor::WorkThickLine()
{
    // Created on first use and then kept for the following moves, without a style. Code that only
    // wants to know whether a work line exists tests m_WorkThickLine directly, because calling
    // this would create one.
    if (m_WorkThickLine == nullptr)
        m_WorkThickLine = std::make_unique<ThickParametricLine>(ThickParametricLine::NoStyle{});
    return *m_WorkThickLine;
}

Shape2D* PatternEditor::PickStitchableShape(const vec2& point)
{
    float distance = FLT_MAX;
    auto* hit = dynamic_cast<Shape2D*>(
        Library::GetEditorRoot().PickNearest(point, PixelTolerance(15.f), distance, false, camera));
    m_HoverShape = hit;
    // The hover shape above is updated even when the hit is unsuitable or null. Callers get a
    // shape only if it is an outline shape with a picked line, so they may use m_PickedLine
    // unchecked.
    return hit != nullptr && hit->IsOutlineShape() && hit->m_PickedLine != nullptr ? hit : nullptr;
}

bool PatternEditor::SegmentStitchingMove(const vec2& point, int& cursor)
{
    cursor = 32;
    Shape2D* shape = PickStitchableShape(point);
    m_ShowThickLinePreview = shape != nullptr;
    if (shape != nullptr)
        WorkThickLine().Reposition(shape, shape->m_PickedLine, shape->m_PickedLine, 0.f, 1.f, true);
    return true;
}

void PatternEditor::SegmentStitchingPress(const vec2& point, int& cursor)
{
    cursor = 32;
    if (Shape2D* shape = PickStitchableShape(point)) {
        ThickParametricLine& work = WorkThickLine();
        // The press places the work line again from its own position, so the stitch does not
        // depend on a move having come just before. Positions 0 to 1 cover the whole picked
        // outline line.
        work.Reposition(shape, shape->m_PickedLine, shape->m_PickedLine, 0.f, 1.f, true);
        AddThickLineWithUndo(new ThickParametricLine(work, 3));
    }
    ResetInteraction();
}

bool PatternEditor::FreeStitchingMove(const vec2& point, int& cursor)
{
    cursor = 31;
    Shape2D* shape = PickStitchableShape(point);
    if (shape == nullptr)
        return true;
    Line* line = shape->m_PickedLine;
    float t = shape->m_PickedParameter;
    shape->m_LineList.SnapParameter({}, {}, line, t, SewingSnapTolerance(), true);
    ThickParametricLine& work = WorkThickLine();
    // An odd number of points means the start has been clicked and the end follows the pointer;
    // with an even number the start itself still follows. Both ends must lie on one shape, so
    // moves over another shape leave the work line alone.
    if (m_InputPoints.size() % 2 == 1) {
        if (work.shape != shape)
            return true;
        work.SetEnd(line, t);
        if (shape->m_LineList.IsClosed()) {
            // The first move away from the start decides which way round the line goes.
            if (!m_DirectionFixed && work.startLine != nullptr) {
                const float d = shape->m_LineList.DistanceAlongOutline(*work.startLine, work.startPosition, *line, t);
                // A distance of 0 gives no direction yet, so the choice waits for the first real
                // movement. Once fixed, the direction holds even if the pointer goes back past the
                // start, which lets a line run the long way round.
                if (d != 0.f) {
                    m_DirectionFixed = true;
                    work.isForward = d > 0.f;
                }
            }
        } else {
            FollowEndOrder(work);
        }
        return true;
    }
    m_DirectionFixed = false;
    work.Reposition(shape, line, line, t, t, true);
    // Start and end coincide until the start is clicked. As a line of no span can count as the
    // whole outline, the full loop is ruled out for this preview.
    work.m_FullLoopAllowed = false;
    return true;
}

void PatternEditor::FreeStitchingPress(const vec2& point, bool doubleClick, int& cursor)
{
    cursor = 31;
    if (PickStitchableShape(point) == nullptr) {
        ResetInteraction();
        return;
    }
    // A double click cannot lay the first point. Otherwise the second half of a double click,
    // arriving just after a line was completed, would begin another one.
    if (doubleClick && m_InputPoints.empty())
        return;
    m_InputPoints.push_back(point);
    m_InputInsidePattern = true;
    if (m_InputPoints.size() < 2)
        return;
    // The clicked points are only counted; the geometry comes from the work line as the last move
    // left it, including its snapping and direction.
    if (m_InputPoints.size() == 2 && m_WorkThickLine != nullptr && m_WorkThickLine->shape != nullptr)
        AddThickLineWithUndo(new ThickParametricLine(*m_WorkThickLine, editMode == EditMode::FreeHem ? 1 : 3));
    ResetInteraction();
}

// ---- EditStitch ------------------------------------------------------------------------------------

int PatternEditor::StitchLinePartAt(const ParametricLine& line, const vec2& point) const
{
    float position = 0.f;
    float distance = 0.f;
    if (line.shape == nullptr || !NearestOutlinePosition(*line.shape, point, position, distance))
        return 0;
    return line.HitTest(point, position, PickTolerance());
}

void PatternEditor::EditStitchPress(const vec2& point, int& cursor)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    cursor = 30;
    const int count = CountStitchesAt(point);
    // Old picks are cleared before the pickers run, because PickThickLineFromHits also reports
    // success for a pick that is still stored, and a leftover seam stitch would make the drag take
    // the wrong branch.
    m_PickedShape = nullptr;
    m_PickedSeamStitch = nullptr;
    if (count == 0) {
        StartRubberBand(point);
    } else if (PickThickLineFromHits(count, m_ShiftHeld, false) && m_PickedShape != nullptr &&
               m_PickedShape->m_PickedThickLine != nullptr) {
        ParametricLine& line = *m_PickedShape->m_PickedThickLine;
        m_PickedShape->PickThickLine(point, PickTolerance());
        // The part is saved before the outline is picked again. That second pick has no distance
        // limit, since the cursor may be on a stitch row set off from the edge and the drag still
        // needs an outline position to start from.
        const int part = m_PickedShape->m_PickedThickLinePart;
        // The press position on the outline, which a drag moves the line's ends by.
        m_PickedShape->PickLine(point, FLT_MAX, true, camera);
        line.m_SelectionPart = m_ShiftHeld && line.IsSelected() ? 0 : part;
        m_RubberBandActive = false;
    } else if (PickSeamLineStitchFromHits(count, m_ShiftHeld)) {
        ParametricLine& hit = *m_PickedShape->m_PickedThickLine;
        m_PickedStitchPart = StitchLinePartAt(hit, point);
        m_PickedShape->PickLine(point, FLT_MAX, true, camera);
        SeamLineStitchPair& stitch = *m_PickedSeamStitch;
        // Shift takes the stitch off only when both of its lines are selected; with one or none
        // selected it completes the selection instead.
        const bool bothSelected = std::all_of(std::begin(stitch.lines), std::end(stitch.lines),
                                              [](const auto& l) { return l != nullptr && l->IsSelected(); });
        const bool off = m_ShiftHeld && bothSelected;
        if (off)
            stitch.Deselect();
        else
            stitch.Select();
        for (const std::unique_ptr<SeamLineStitch>& l : stitch.lines) {
            // Both lines receive the same part, so they stay selected together. The part is raised
            // to at least 1 because a hit on an offset row may give 0, which would mean not
            // selected.
            if (l != nullptr)
                l->m_SelectionPart = off ? 0 : std::max(m_PickedStitchPart, 1);
        }
        m_RubberBandActive = false;
    }
    RecordSelectionStep(before, true);
}

bool PatternEditor::EditStitchMove(const vec2& point, bool dragStartedNow, int& cursor)
{
    cursor = 30;
    if (m_RubberBandActive)
        m_RubberBandEnd = point;
    if (!IsPlainSelectInput() || m_PickedShape == nullptr)
        return true;
    ParametricLine* picked = m_PickedShape->m_PickedThickLine;
    if (dragStartedNow && picked != nullptr) {
        if (m_PickedSeamStitch == nullptr) {
            PlaceLike(WorkThickLine(), *picked);
            m_ShowThickLinePreview = true;
            m_DragOffset = PickedOutlinePosition();
            m_DragStep = 1;
        } else {
            m_WorkStitchPair =
                std::make_unique<SeamLineStitchPair>(m_PickedSeamStitch->owner, m_PickedSeamStitch, false);
            m_ShowStitchPreview = true;
            // Here the offset is a fraction along the seam line, not an outline position, since
            // the stitch stores its range that way. It is -1 when the press lies outside the seam,
            // and the step 2 branch then does nothing.
            m_DragOffset = SeamFractionOfPickedStitch(PickedOutlinePosition());
            m_DragStep = 2;
        }
    }
    if (m_DragStep == 1 && picked != nullptr && m_PickedShape->PickLine(point, PixelTolerance(15.f), false, camera)) {
        ThickParametricLine& work = WorkThickLine();
        PlaceLike(work, *picked);
        const int part = m_PickedShape->m_PickedThickLinePart;
        work.MoveEnds(part != 2, part != 1, PickedOutlinePosition() - m_DragOffset);
        FollowEndOrder(work);
        // The picked line is left out of the snap targets; its unchanged original would otherwise
        // pull the dragged copy back to where it started.
        std::vector<ParametricLine*> others;
        for (ThickParametricLine* line : m_PickedShape->m_ThickLineList) {
            if (line != nullptr && line != picked)
                others.push_back(line);
        }
        SnapParametricLineEnds(others, work, std::max(0.55f, PickTolerance()));
    } else if (m_DragStep == 2 && picked != nullptr && m_WorkStitchPair != nullptr && m_DragOffset >= 0.f) {
        float position = 0.f;
        float distance = 0.f;
        if (!NearestOutlinePosition(*m_PickedShape, point, position, distance))
            return true;
        const float f = SeamFractionOfPickedStitch(position);
        if (f < 0.f)
            return true;
        // On a seam that runs round a closed outline the fraction jumps at the joint. From 0.05 to
        // 0.95 the raw difference is 0.9, which becomes -0.1, the short way.
        float delta = f - m_DragOffset;
        if (delta > 0.5f)
            delta -= 1.f;
        else if (delta < -0.5f)
            delta += 1.f;
        float start = m_PickedSeamStitch->startFraction;
        float end = m_PickedSeamStitch->endFraction;
        const int part = std::max(m_PickedStitchPart, 1);
        // When the whole stitch moves, the shift itself is limited so that its length survives. A
        // range of 0.2 to 0.5 moved by -0.3 is held to -0.2 and becomes 0 to 0.3. A single dragged
        // end is clamped on its own below.
        if (part == 3)
            delta = std::clamp(delta, -start, 1.f - end);
        if (part != 2)
            start = std::clamp(start + delta, 0.f, 1.f);
        if (part != 1)
            end = std::clamp(end + delta, 0.f, 1.f);
        m_WorkStitchPair->SetRange(m_PickedSeamStitch->owner, start, end, false);
    }
    return true;
}

float PatternEditor::SeamFractionOfPickedStitch(float position) const
{
    // The seam line the picked stitch line runs along.
    const SeamLinePair* seam = m_PickedSeamStitch != nullptr ? m_PickedSeamStitch->owner : nullptr;
    if (seam == nullptr || m_PickedShape == nullptr)
        return -1.f;
    // Entry 0 of the stitch's lines goes with the first seam line and the other entry with the
    // second. The fraction must be measured on the side that was picked, as the two sides lie at
    // different outline positions.
    const bool first = m_PickedSeamStitch->lines[0].get() == m_PickedShape->m_PickedThickLine;
    return FractionAlong(first ? seam->first : seam->second, position);
}

void PatternEditor::EditStitchRelease(const vec2& drag)
{
    // Each finisher returns false when the pick is not of its sort or nothing was dragged, so at
    // most one of them makes an undo record. Only when both decline is the release treated as a
    // selection.
    if (!FinishStitchLineEdit(drag) && !FinishSeamLineStitchEdit(drag)) {
        if (m_RubberBandActive)
            FinishRubberBandSelection(m_ShiftHeld);
        if (MainFrameBase* frame = GetMainFrame())
            frame->RefreshObjectBrowserForSelection();
    }
    ResetInteraction();
}

bool PatternEditor::FinishStitchLineEdit(const vec2& drag)
{
    // A picked seam-line stitch is also stored in m_PickedThickLine, so it has to be excluded here
    // and left to FinishSeamLineStitchEdit.
    if (m_PickedShape == nullptr || m_PickedSeamStitch != nullptr || (drag.x == 0.f && drag.y == 0.f) ||
        m_WorkThickLine == nullptr || m_WorkThickLine->shape == nullptr)
        return false;
    auto* picked = dynamic_cast<ThickParametricLine*>(m_PickedShape->m_PickedThickLine);
    if (picked == nullptr)
        return false;
    const ParametricLineForUndo snapshot(picked);
    PlaceLike(*picked, *m_WorkThickLine);
    // The regions hold the stitch rows that CountStitchesAt tests, so they are updated as soon as
    // the line has its new geometry.
    picked->UpdateRegions(0);
    SeamLinePairList none;
    // The undo record takes a list of seams beside the snapshots. A topstitch belongs to no seam,
    // so its entry is null.
    none.push_back(nullptr);
    PushBackUndoStack(std::make_unique<UnReTranslateParametricLines>(this, none, std::vector{snapshot}));
    return true;
}

bool PatternEditor::FinishSeamLineStitchEdit(const vec2& drag)
{
    if (m_PickedSeamStitch == nullptr || (drag.x == 0.f && drag.y == 0.f) || m_WorkStitchPair == nullptr ||
        m_WorkStitchPair->owner == nullptr || m_PickedSeamStitch->owner == nullptr)
        return false;
    // The old range must be read before SetRange overwrites it; the undo record is given these two
    // fractions.
    const float start = m_PickedSeamStitch->startFraction;
    const float end = m_PickedSeamStitch->endFraction;
    m_PickedSeamStitch->SetRange(m_WorkStitchPair->owner, m_WorkStitchPair->startFraction,
                                 m_WorkStitchPair->endFraction, false);
    PushBackUndoStack(
        std::make_unique<UnReTranslateSeamLineStitch>(this, m_PickedSeamStitch->owner, m_PickedSeamStitch, start, end));
    return true;
}

// ---- SeamLineStitching -----------------------------------------------------------------------------

bool PatternEditor::SeamLineStitchingMove(const vec2& point, int& cursor)
{
    cursor = 33;
    const auto clear = [this] {
        m_ShowStitchPreview = false;
        m_HoveredSeamPair = nullptr;
        return true;
    };
    if (CountStitchesAt(point) == 0)
        return clear();
    const bool placing = m_InputPoints.size() % 2 == 1;
    SeamLinePair* best = nullptr;
    const SeamLine* bestLine = nullptr;
    float bestDistance = FLT_MAX;
    float bestFraction = 0.f;
    for (SeamLinePair* pair : seamLinePairs) {
        // Once a seam is hovered the preview stays with it until the cursor leaves its lines and
        // the state is cleared, so crossing seams do not make it jump. After the first click only
        // the seam of that click is accepted.
        if (pair == nullptr || (m_HoveredSeamPair != nullptr && pair != m_HoveredSeamPair) ||
            (placing && pair != m_StitchSeamPair))
            continue;
        // A seam also counts as hit through stitches already laid on it. That keeps it reachable
        // when the seam lines themselves are not shown and so do not appear in the hit list.
        const auto carries = [this, pair](const SeamLine& line) {
            if (std::find(m_StitchHits.begin(), m_StitchHits.end(), line.id) != m_StitchHits.end())
                return true;
            return std::any_of(pair->stitches.begin(), pair->stitches.end(), [this](const SeamLineStitchPair* s) {
                return s != nullptr && std::any_of(std::begin(s->lines), std::end(s->lines), [this](const auto& l) {
                           return l != nullptr &&
                                  std::find(m_StitchHits.begin(), m_StitchHits.end(), l->id) != m_StitchHits.end();
                       });
            });
        };
        if (!carries(pair->first) && !carries(pair->second))
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            float position = 0.f;
            float distance = 0.f;
            if (line->shape == nullptr || !NearestOutlinePosition(*line->shape, point, position, distance) ||
                distance >= bestDistance)
                continue;
            const float fraction = FractionAlong(*line, position);
            // A fraction of -1 means the nearest outline position lies off this seam line, so that
            // side is passed over. Of the remaining sides of all candidate seams, the one closest
            // to the cursor wins.
            if (fraction < 0.f || fraction > 1.f)
                continue;
            best = pair;
            bestLine = line;
            bestDistance = distance;
            bestFraction = fraction;
        }
    }
    if (best == nullptr)
        return clear();
    m_ShowStitchPreview = true;
    m_HoverShape = bestLine->shape;
    m_HoveredSeamPair = best;
    if (m_WorkStitchPair == nullptr)
        m_WorkStitchPair = std::make_unique<SeamLineStitchPair>();
    if (placing) {
        m_WorkStitchPair->SetRange(best, m_StitchStartFraction, bestFraction, false);
    } else {
        m_WorkStitchPair->SetRange(best, bestFraction, bestFraction, false);
        for (const std::unique_ptr<SeamLineStitch>& line : m_WorkStitchPair->lines) {
            if (line != nullptr)
                line->m_FullLoopAllowed = false;
        }
    }
    return true;
}

void PatternEditor::SeamLineStitchingPress(const vec2& point, bool doubleClick)
{
    SeamLinePair* pair = m_HoveredSeamPair;
    if (pair == nullptr || m_HoverShape == nullptr || m_WorkStitchPair == nullptr) {
        ResetInteraction();
        return;
    }
    if (!vlAssert(pair->first.shape == m_HoverShape || pair->second.shape == m_HoverShape))
        return;
    if (doubleClick && m_InputPoints.size() % 2 == 0)
        return;
    m_InputPoints.push_back(point);
    m_InputInsidePattern = true;
    // The second press reads the same start again, because the moves in between changed only the
    // end of the work range. SeamLineStitchingMove needs the value to stretch the preview from the
    // first click.
    m_StitchStartFraction = m_WorkStitchPair->startFraction;
    m_StitchSeamPair = pair;
    if (m_InputPoints.size() < 2)
        return;
    if (m_InputPoints.size() == 2) {
        const vec2 step = m_InputPoints[1] - m_InputPoints[0];
        // Two clicks at one place stitch the whole seam.
        if (doubleClick || Length(step) < 1e-6f)
            m_WorkStitchPair->SetRange(pair, 0.f, 1.f, false);
        // Built from the work pair only after the whole-seam case above may have widened its
        // range, so the laid stitch takes the final fractions.
        auto* stitch = new SeamLineStitchPair(pair, m_WorkStitchPair.get(), true);
        // The work pair follows the pointer without a style; the stitch laid takes the one a new
        // topstitch line takes: the current style, else the first.
        if (const IThickLineServices* styles = Services::Get<IThickLineServices>())
            stitch->SetStitchProperty(styles->GetDefaultStyle(), true);
        AddSeamLineStitchPairWithUndo(stitch);
    }
    ResetInteraction();
}

} // namespace Velira
