/*
 * Keeps a shape consistent around edits: renumbering its children, judging its selection, deleting
 * its selected points and switching it to another graded size. On the delete path the snapshot
 * comes first, then the test for a degenerate outline, then the removal, which receives the
 * created-lines list of the record just made. That path counts an element as selected when its
 * twin is. The degenerate test uses the point indices as marks, so they stop being list positions
 * until the next renumbering.
 */
#include "engine/core/ElementType.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2dupkeep {

bool IsSelfOrTwinSelected(const SymmetricElement* element)
{
    return element->IsSelected() || (element->GetTwin() != nullptr && element->GetTwin()->IsSelected());
}

} // namespace detail_shape2dupkeep

void Shape2D::RenumberChildren()
{
    Transformer::RenumberChildren();
    m_PointList.Renumber();
    m_LineList.RenumberLines();
    if (type != ElementType::PatternOutline)
        return;
    if (auto* pattern = dynamic_cast<Pattern*>(this)) {
        for (std::size_t i = 0; i < pattern->DummyShapes.size(); ++i)
            pattern->DummyShapes[i]->orderIndex = static_cast<qint32>(i);
    }
}

bool Shape2D::IsWhollySelected(bool recurse)
{
    // An empty point list has to be ruled out separately, because all_of is true for an empty
    // range.
    const bool allPoints = !m_PointList.empty() && std::all_of(m_PointList.begin(), m_PointList.end(),
                                                               [](const Point* p) { return p->IsSelected(); });
    if (!allPoints || !m_LineList.AreAllSelected())
        return false;
    if (!recurse)
        return true;
    // With recurse set, the unlocked shapes among the children must be wholly selected too. Locked
    // shapes and children of other kinds do not count against the answer.
    for (Transformer* child : children) {
        auto* inner = dynamic_cast<Shape2D*>(child);
        if (inner == nullptr || inner->m_IsLocked)
            continue;
        // What follows the first buttonhole (the graphic that stays above the others) is not
        // looked at.
        if (inner->StaysAboveGraphics())
            return true;
        // Passing false keeps the test one level deep: the inner shape's own children are not
        // examined.
        if (!inner->IsWhollySelected(false))
            return false;
    }
    return true;
}

// Counts the points that would survive by marking the doomed ones with an index equal to the point
// count, which no freshly numbered point has. The marks are still in m_Index on return.
bool Shape2D::IsDegenerateAfterDelete()
{
    using detail_shape2dupkeep::IsSelfOrTwinSelected;
    bool closed = m_LineList.IsClosed();
    // A placeholder outline of two lines stays usable as an open one.
    if (closed && m_IsDummy && m_LineList.size() == 2)
        closed = false;
    m_PointList.Renumber();
    const qint32 marked = static_cast<qint32>(m_PointList.size());
    for (Line* line : m_LineList) {
        if (!IsSelfOrTwinSelected(line))
            continue;
        // A selected line takes both its ends with it. In a closed outline of four points, one
        // selected line marks two and leaves two, which is already degenerate.
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr)
                end->m_Index = marked;
        }
    }
    for (Point* point : m_PointList) {
        if (IsSelfOrTwinSelected(point))
            point->m_Index = marked;
    }
    const auto remaining = std::count_if(m_PointList.begin(), m_PointList.end(),
                                         [marked](const Point* p) { return p->m_Index != marked; });
    // A closed outline needs at least three points left, an open one at least two.
    return closed ? remaining <= 2 : remaining <= 1;
}

// Adds at most one record, and none when nothing is selected here or on the twins. Callers learn
// which it was by comparing the size of the list before and after.
void Shape2D::SnapshotBeforePointDelete(std::vector<UndoShapePointLine>& snapshots)
{
    using detail_shape2dupkeep::IsSelfOrTwinSelected;
    // A shape that would degenerate goes as a whole instead.
    if (HasSelectedPointOrLine() && IsDegenerateAfterDelete())
        return;
    const bool touched = std::any_of(m_PointList.begin(), m_PointList.end(), IsSelfOrTwinSelected) ||
                         std::any_of(m_LineList.begin(), m_LineList.end(), IsSelfOrTwinSelected);
    if (!touched)
        return;
    const PointList points(m_PointList);
    const LineList lines(m_LineList);
    const ThickParametricLineList thickLines(m_ThickLineList);
    if (!points.empty() || !lines.empty())
        snapshots.emplace_back(this, points, lines, thickLines);
}

// A thick line stays only while both its start and end lines are still in the outline, so this
// must run after lines have been taken out of m_LineList, as UnfoldOnLine does.
void Shape2D::RemoveDetachedThickLines()
{
    const auto onOutline = [this](const Line* line) {
        return std::find(m_LineList.begin(), m_LineList.end(), line) != m_LineList.end();
    };
    // Erased, not deleted: the owning thick-line list keeps them.
    std::erase_if(m_ThickLineList, [&](const ThickParametricLine* thick) {
        return !onOutline(thick->startLine) || !onOutline(thick->endLine);
    });
}

void Shape2D::FitThickLinesToPattern(int displayMode)
{
    for (ThickParametricLine* line : m_ThickLineList) {
        if (line != nullptr)
            line->FitRegionsToPattern(displayMode);
    }
}

// The order matters: points and control points take the positions of the size first, the lines are
// then rebuilt from them, and the bounds are updated after that.
void Shape2D::SelectGradedSize(int sizeIndex)
{
    m_PointList.SelectSizePosition(sizeIndex);
    for (Line* line : m_LineList) {
        line->m_ControlPoints.SelectSizePosition(sizeIndex);
        if (auto* twinLine = dynamic_cast<Line*>(line->GetTwin()))
            twinLine->m_ControlPoints.SelectSizePosition(sizeIndex);
    }
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    if (dynamic_cast<Shape2D*>(m_Twin) == nullptr)
        return;
    // The pair is parted and joined again before the twin's geometry is refreshed. A shape without
    // a Shape2D twin has already returned.
    if (auto* twin = dynamic_cast<Shape2D*>(DetachTwin())) {
        SetTwin(twin);
        twin->RefreshGeometry(true);
    }
}

} // namespace Velira

namespace Velira {

// Returns true only when points were removed; on false the list of records is as long as it was.
// With three records, the snapshot makes four, and a degenerate result takes the list back to
// three.
bool Shape2D::DeleteSelectedItems(std::vector<UndoShapePointLine>& records)
{
    const std::size_t before = records.size();
    SnapshotBeforePointDelete(records);
    if (records.size() == before)
        return false;
    // Marks the points to go (its own selection and its twin's); a shape that would degenerate has
    // already been left alone above when it had a selection of its own.
    if (IsDegenerateAfterDelete()) {
        records.pop_back();
        return false;
    }
    // The record must still be the last in the list here, since the removal writes into its list
    // of created lines.
    DeleteSelectedPoints(records.back().m_CreatedLines);
    return true;
}

} // namespace Velira
