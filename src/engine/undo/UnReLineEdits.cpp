/*
 * Reverses and repeats four edits of outline lines: merging two lines, bending or straightening
 * one, adding cubic control points and deleting them. Each record is built after its edit and
 * swaps the kept state with the shape's live state, apart from the bend record, which switches the
 * line between its two forms. Where an edit created lines or points, ownership of them moves with
 * each step, so that the side using them is the one that frees them. The three records that do
 * this keep an undone flag, which ignores a repeated undo or redo and tells what the destructor
 * has to free.
 */
#include "engine/undo/UnReLineEdits.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// Gives null when the line has no twin or the twin is not a Line, so callers test the result
// before using it.
Line* TwinLine(const Line& line)
{
    return dynamic_cast<Line*>(line.GetTwin());
}

// The line's control points as a kept list, and the line set to a kept list.
KeptControlPoints Keep(const Line& line)
{
    // Only the pointers are copied in. The kept list stays non-owning, and the line's flag travels
    // beside it for Apply to put back.
    KeptControlPoints kept;
    kept.points.assign(line.m_ControlPoints.begin(), line.m_ControlPoints.end());
    kept.owning = line.m_ControlPoints.owning;
    return kept;
}

void Apply(Line& line, const KeptControlPoints& kept, bool mirror)
{
    // The flag is set after the points, so the line ends with the kept flag whatever
    // SetControlPoints leaves there.
    line.SetControlPoints(kept.points, mirror);
    line.m_ControlPoints.owning = kept.owning;
}

void ClearSamples(Line& line)
{
    // Samples and their parameters are emptied together, so that neither list goes on describing
    // the previous control points.
    line.m_Samples.clear();
    line.m_SampleParameters.clear();
}

// Takes the point out of the line's own list without deleting it.
void Disown(Line& line, Point* point)
{
    // Erasing through the plain vector drops the pointer and frees nothing; whoever takes the
    // point over must delete it.
    auto& owned = static_cast<std::vector<Point*>&>(line.m_OwnedControlPoints);
    owned.erase(std::remove(owned.begin(), owned.end(), point), owned.end());
}

// The line's own list takes the point, unless its control-point list already owns it.
void Own(Line& line, Point* point)
{
    // An owning control-point list already frees the point, and a second entry would give it two
    // owners.
    if (line.m_ControlPoints.owning)
        return;
    if (std::find(line.m_OwnedControlPoints.begin(), line.m_OwnedControlPoints.end(), point) ==
        line.m_OwnedControlPoints.end())
        line.m_OwnedControlPoints.push_back(point);
}

void Reselect(Editor2D* editor, const SelectionList& selection)
{
    if (editor == nullptr)
        return;
    // The old selection is cleared first, so that only the kept entries are selected afterwards.
    editor->DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    editor->UpdateView3D();
    // The browser's entry and the page follow the selection put back (an empty page without one).
    if (MainFrameBase* frame = editor->GetMainFrame())
        frame->RefreshElementEntry(selection.empty() ? nullptr : selection.front().GetElement());
}

// The edited shape becomes the browser's current entry and the page shows the selection as the
// edit left it.
void RefreshFirstShape(Editor2D* editor, const std::vector<Shape2D*>& shapes)
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame != nullptr && !shapes.empty())
        frame->RefreshElementEntry(shapes.front());
}

int MarkModified(const std::vector<Shape2D*>& shapes, int level)
{
    // The level is handed back so that MarkShapesModified can mark and return in one statement.
    for (Shape2D* shape : shapes)
        shape->MarkModified(level);
    return level;
}

} // namespace

// The lists run in parallel by shape. Exchange reads the saved points, saved lines and attached
// ends at every shape's index without a check, so each needs an entry per shape; the list of
// merged lines may be shorter or hold null.
UnReMergeLine::UnReMergeLine(Editor2D* editor, std::vector<Shape2D*> shapes, std::vector<PointList> savedPoints,
                             std::vector<LineList> savedLines, std::vector<LineList*> mergedLines,
                             std::vector<std::vector<ParametricLine*>> attachedParametricLines,
                             std::vector<std::vector<Line*>> savedEndLines,
                             std::vector<std::vector<float>> savedEndPositions,
                             std::vector<std::vector<bool>> endIsStart, SelectionList selectionBefore,
                             SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_SavedPoints(std::move(savedPoints)),
      m_SavedLines(std::move(savedLines)), m_MergedLines(std::move(mergedLines)),
      m_AttachedParametricLines(std::move(attachedParametricLines)), m_SavedEndLines(std::move(savedEndLines)),
      m_SavedEndPositions(std::move(savedEndPositions)), m_EndIsStart(std::move(endIsStart)),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    for (PointList& points : m_SavedPoints) {
        // The flag is noted before it is cleared, because Exchange later gives it to the shape
        // together with the list.
        m_SavedPointsOwning.push_back(points.owning);
        points.owning = false;
    }
    for (LineList& lines : m_SavedLines) {
        m_SavedLinesOwning.push_back(lines.owning);
        lines.owning = false;
    }
    GiveMergedLinesToShapes(true);
    RefreshFirstShape(editor, m_Shapes);
}

UnReMergeLine::~UnReMergeLine()
{
    // An owning list deletes its merged line: only while the merge is undone does the record own it.
    for (LineList* merged : m_MergedLines) {
        vlAssert(merged != nullptr);
        delete merged;
    }
}

// Enters the merged lines in their shape's own list, or takes them out again, and sets the
// record's list to the opposite ownership. Exactly one side may own a merged line, or it would be
// freed twice or not at all.
void UnReMergeLine::GiveMergedLinesToShapes(bool give)
{
    for (std::size_t i = 0; i < m_Shapes.size() && i < m_MergedLines.size(); ++i) {
        LineList* merged = m_MergedLines[i];
        if (merged == nullptr)
            continue;
        auto& owned = static_cast<std::vector<Line*>&>(m_Shapes[i]->m_OwnedLineList);
        for (Line* line : *merged) {
            if (give) {
                // A line already listed is not entered again.
                if (std::find(owned.begin(), owned.end(), line) == owned.end())
                    owned.push_back(line);
            } else {
                owned.erase(std::remove(owned.begin(), owned.end(), line), owned.end());
            }
        }
        merged->owning = !give;
    }
}

// Swaps each shape's point and line lists, with their owning flags, and the recorded ends of the
// attached lines with the kept values. Running it twice gives the first state back, which is why
// undo and redo can share it and why both check the undone flag before calling it.
void UnReMergeLine::Exchange()
{
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        Shape2D& shape = *m_Shapes[i];
        PointList points = shape.m_PointList;
        LineList lines = shape.m_LineList;
        const bool pointsOwning = points.owning;
        const bool linesOwning = lines.owning;
        // The copies must not delete what they share with the shape.
        points.owning = false;
        lines.owning = false;
        // The shape's lists give up ownership before they are overwritten, so that replacing their
        // contents cannot free elements the copies still hold.
        shape.m_PointList.owning = false;
        shape.m_LineList.owning = false;
        shape.m_PointList = m_SavedPoints[i];
        shape.m_LineList = m_SavedLines[i];
        // Ownership comes back only once the new contents are in, with the flag that was kept for
        // them.
        shape.m_PointList.owning = m_SavedPointsOwning[i];
        shape.m_LineList.owning = m_SavedLinesOwning[i];
        m_SavedPoints[i] = std::move(points);
        m_SavedLines[i] = std::move(lines);
        m_SavedPointsOwning[i] = pointsOwning;
        m_SavedLinesOwning[i] = linesOwning;

        std::vector<ParametricLine*>& attached = m_AttachedParametricLines[i];
        std::vector<Line*> endLines(attached.size());
        std::vector<float> endPositions(attached.size());
        for (std::size_t k = 0; k < attached.size(); ++k) {
            ParametricLine& line = *attached[k];
            // Only the flagged end is swapped, and the flag itself never changes. If it marks the
            // start, with 0.25 live and 0.75 kept, the line gets 0.75 and the record keeps 0.25
            // for the next step.
            const bool start = m_EndIsStart[i][k];
            endLines[k] = start ? line.startLine : line.endLine;
            endPositions[k] = start ? line.startPosition : line.endPosition;
            (start ? line.startLine : line.endLine) = m_SavedEndLines[i][k];
            (start ? line.startPosition : line.endPosition) = m_SavedEndPositions[i][k];
        }
        m_SavedEndLines[i] = std::move(endLines);
        m_SavedEndPositions[i] = std::move(endPositions);
        // Points and geometry are rebuilt last, when the shape's lists and the attached ends are
        // both in place.
        shape.m_LineList.RebuildAllPoints();
        shape.RefreshGeometry(true);
    }
}

void UnReMergeLine::Undo(Editor2D* editor)
{
    if (m_Undone)
        return;
    // The merged lines leave the shape's line list before the record becomes their owner again.
    Exchange();
    GiveMergedLinesToShapes(false);
    m_Undone = true;
    Reselect(editor, m_SelectionBefore);
}

void UnReMergeLine::Redo(Editor2D* editor)
{
    if (!m_Undone)
        return;
    Exchange();
    GiveMergedLinesToShapes(true);
    m_Undone = false;
    Reselect(editor, m_SelectionAfter);
}

int UnReMergeLine::MarkShapesModified()
{
    return MarkModified(m_Shapes, GetSyncLevel());
}

// The line must not be null, since it is dereferenced at once to find its twin. A null control
// point leaves its twin null as well, and the ownership step skips both.
UnReChangeToCurve::UnReChangeToCurve(Editor2D* editor, Shape2D* shape, Line* line, Point* controlPoint, bool toStraight,
                                     SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Shape(shape), m_Line(line), m_ControlPoint(controlPoint),
      m_TwinControlPoint(controlPoint != nullptr ? dynamic_cast<Point*>(controlPoint->GetTwin()) : nullptr),
      m_ToStraight(toStraight), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    // A curve's point is the line's for good once it is straightened; a new curve's while it exists.
    GivePointsToLines(true);
    // The click that bends a straight line also picks it: the page shows the line, as a pick does.
    // The pass after the step only follows a selection the page was showing, and a page that showed
    // nothing (a garment just opened) stayed blank.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->RefreshElementEntry(m_Shape);
}

UnReChangeToCurve::~UnReChangeToCurve()
{
    // The record owns the points only when the edit made the curve and that curve is undone. In
    // the other three combinations the lines keep them and nothing is freed here.
    if (m_ToStraight || !m_Undone)
        return;
    delete m_TwinControlPoint;
    delete m_ControlPoint;
}

void UnReChangeToCurve::GivePointsToLines(bool give)
{
    Line* twin = TwinLine(*m_Line);
    // The line is paired with the control point and its twin with the twin point; a pair with
    // either half missing is skipped.
    for (auto [line, point] : {std::pair{m_Line, m_ControlPoint}, std::pair{twin, m_TwinControlPoint}}) {
        if (line == nullptr || point == nullptr)
            continue;
        give ? Own(*line, point) : Disown(*line, point);
    }
}

void UnReChangeToCurve::SetCurved(bool curved)
{
    // The same control point is used each time, so a curve that comes back has the point it had
    // before.
    if (curved)
        m_Line->MakeQuadratic(m_ControlPoint, true);
    else
        m_Line->MakeStraight(true);
    m_Shape->RefreshGeometry(true);
}

void UnReChangeToCurve::Undo(Editor2D* editor)
{
    if (m_Undone)
        return;
    // Undo goes to the opposite of what the edit did: a bend (m_ToStraight false) becomes
    // straight, and a straightening becomes curved.
    SetCurved(m_ToStraight);
    // The points are taken back only after the line has been made straight. After a straightening
    // they stay with the line, so nothing moves.
    if (!m_ToStraight)
        GivePointsToLines(false);
    m_Undone = true;
    Reselect(editor, m_SelectionBefore);
}

void UnReChangeToCurve::Redo(Editor2D* editor)
{
    if (!m_Undone)
        return;
    SetCurved(!m_ToStraight);
    if (!m_ToStraight)
        GivePointsToLines(true);
    m_Undone = false;
    Reselect(editor, m_SelectionAfter);
}

int UnReChangeToCurve::MarkShapesModified()
{
    return MarkModified({m_Shape}, GetSyncLevel());
}

UnReAddCubicControlPoint::UnReAddCubicControlPoint(Editor2D* editor, std::vector<Shape2D*> shapes,
                                                   std::vector<KeptControlPoints> saved,
                                                   std::vector<Point*> addedPoints, std::uint64_t lineIndex,
                                                   std::vector<std::int32_t> kinds, SelectionList selectionBefore,
                                                   SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_SavedControlPoints(std::move(saved)),
      m_AddedPoints(std::move(addedPoints)), m_LineIndex(lineIndex), m_SavedKinds(std::move(kinds)),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    // A null is stored for a point without a twin, so that both lists keep the same indices.
    for (Point* point : m_AddedPoints)
        m_AddedTwinPoints.push_back(point != nullptr ? dynamic_cast<Point*>(point->GetTwin()) : nullptr);
    // The edit is done: its points are the lines' from now on.
    GiveAddedPointsToLines(true);
    RefreshFirstShape(editor, m_Shapes);
}

UnReAddCubicControlPoint::~UnReAddCubicControlPoint()
{
    // Done, the lines own the points; undone, they are outside the model and only the record has them.
    if (!m_Undone)
        return;
    // Entries may be null, which delete accepts.
    for (std::size_t i = 0; i < m_AddedPoints.size(); ++i) {
        delete m_AddedTwinPoints[i];
        delete m_AddedPoints[i];
    }
}

// Finds the line by its position in the shape's live list, so that list must have the same order
// as when the record was made.
Line* UnReAddCubicControlPoint::EditedLine(std::size_t entry) const
{
    return m_Shapes[entry]->m_LineList[static_cast<std::size_t>(m_LineIndex)];
}

// Works on the lines as they are in the shapes at the time of the call. A twin point moves only
// when the twin line exists too.
void UnReAddCubicControlPoint::GiveAddedPointsToLines(bool give)
{
    for (std::size_t i = 0; i < m_AddedPoints.size(); ++i) {
        Line* line = EditedLine(i);
        Line* twin = TwinLine(*line);
        if (m_AddedPoints[i] != nullptr)
            give ? Own(*line, m_AddedPoints[i]) : Disown(*line, m_AddedPoints[i]);
        if (twin != nullptr && m_AddedTwinPoints[i] != nullptr)
            give ? Own(*twin, m_AddedTwinPoints[i]) : Disown(*twin, m_AddedTwinPoints[i]);
    }
}

void UnReAddCubicControlPoint::Exchange()
{
    for (std::size_t i = 0; i < m_AddedPoints.size(); ++i) {
        Line* line = EditedLine(i);
        // The live points and kind are copied first, because the calls below overwrite them.
        KeptControlPoints current = Keep(*line);
        const std::int32_t kind = line->m_Kind;
        line->SetKind(m_SavedKinds[i], true);
        Apply(*line, m_SavedControlPoints[i], true);
        line->UnselectControlPoints(true);
        ClearSamples(*line);
        // The calls above pass true to carry the change to the twin line, but its samples have to
        // be emptied separately.
        if (Line* twin = TwinLine(*line))
            ClearSamples(*twin);
        m_SavedControlPoints[i] = std::move(current);
        m_SavedKinds[i] = kind;
        m_Shapes[i]->RefreshGeometry(true);
    }
}

void UnReAddCubicControlPoint::Undo(Editor2D* editor)
{
    if (m_Undone)
        return;
    // The lines get their earlier points back first; only then are the added ones taken out of
    // their ownership.
    Exchange();
    GiveAddedPointsToLines(false);
    m_Undone = true;
    Reselect(editor, m_SelectionBefore);
}

void UnReAddCubicControlPoint::Redo(Editor2D* editor)
{
    if (!m_Undone)
        return;
    Exchange();
    GiveAddedPointsToLines(true);
    m_Undone = false;
    Reselect(editor, m_SelectionAfter);
}

int UnReAddCubicControlPoint::MarkShapesModified()
{
    return MarkModified(m_Shapes, GetSyncLevel());
}

// No selection and no undone flag are kept. Undo and redo run the same swap, so calling either
// twice in a row would turn the edit the wrong way.
UnReDeleteCubicControlPoint::UnReDeleteCubicControlPoint(Editor2D* editor, std::vector<Shape2D*> shapes,
                                                         std::vector<KeptControlPoints> saved,
                                                         std::vector<std::uint64_t> lineIndices,
                                                         std::vector<std::int32_t> kinds)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_SavedControlPoints(std::move(saved)),
      m_LineIndices(std::move(lineIndices)), m_SavedKinds(std::move(kinds))
{
    RefreshFirstShape(editor, m_Shapes);
}

void UnReDeleteCubicControlPoint::Exchange(Editor2D* editor)
{
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        // Each entry has its own line index here, unlike the adding record, where one index serves
        // all shapes.
        Line* line = m_Shapes[i]->m_LineList[static_cast<std::size_t>(m_LineIndices[i])];
        KeptControlPoints current = Keep(*line);
        const std::int32_t kind = line->m_Kind;
        // False is passed here and in the two calls below, so that the twin line is not changed
        // along with this one.
        line->SetKind(m_SavedKinds[i], false);
        Apply(*line, m_SavedControlPoints[i], false);
        line->UnselectControlPoints(false);
        ClearSamples(*line);
        m_SavedControlPoints[i] = std::move(current);
        m_SavedKinds[i] = kind;
        m_Shapes[i]->RefreshGeometry(true);
    }
    // With no selection to restore, the page is refreshed for the first shape after every step.
    RefreshFirstShape(editor, m_Shapes);
}

int UnReDeleteCubicControlPoint::MarkShapesModified()
{
    return MarkModified(m_Shapes, GetSyncLevel());
}

} // namespace Velira
