// Internal shapes from the pattern interchange file: a new shape built from one internal-shape
// record, and the internal shapes of a loaded piece brought in line with a newer version of the
// same file, every change kept for undo.
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/interchange/PacxRecords.h"
#include "engine/pattern/line/InterchangeGid.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2dinterchange {

bool SameShape(const ElementGID& gid, const InterchangeId& id)
{
    return IsSameElement(gid, id);
}

// The reader drops a line's end where another line starts; the update of a shape takes every line
// with both ends, so each line that does not end where the next one starts gets that start back
// (a closed outline's last line the first line's start). Records that have their ends already stay
// as they are.
std::vector<LineElement> WithLineEnds(const std::vector<LineElement>& lines, bool closed)
{
    std::vector<LineElement> ended = lines;
    for (std::size_t i = 0; i < ended.size(); ++i) {
        const bool last = i + 1 == ended.size();
        if (last && !closed)
            break;
        const LineElement& next = lines[last ? 0 : i + 1];
        LineElement& line = ended[i];
        if (line.points.empty() || next.points.empty())
            continue;
        const PointElement& end = *line.points.back();
        const PointElement& start = *next.points.front();
        if (line.points.size() < 2 || end.x != start.x || end.y != start.y)
            line.points.push_back(next.points.front());
    }
    return ended;
}

// A new internal shape of the pattern from the element, kept by the list and the pattern.
void AppendNewShape(Shape2DList& list, const InternalShapeElement& element, Pattern* pattern,
                    const std::vector<LineElement>& lines)
{
    auto* shape = new Shape2D;
    // An outline that does not close encloses nothing to cut out: it comes in as an internal line.
    // Taken as a hole, its inside would be looked for where there is none, and the piece's mesh
    // could not be made.
    shape->BuildFromInterchange(ToElementGID(element.gid), element.matrix, lines, true, element.hole && element.closed,
                                element.closed);
    list.push_back(shape);
    if (pattern == nullptr)
        return;
    // The pattern deletes its internal shapes; a list that is not the pattern's owning one only
    // refers to them.
    if (&list != &pattern->OwnedInternalShapes)
        pattern->OwnedInternalShapes.push_back(shape);
    pattern->AddChild(shape);
}

} // namespace detail_shape2dinterchange

using namespace detail_shape2dinterchange;

Shape2D* Shape2D::BuildFromInterchange(const ElementGID& shapeGid, const Matrix3& matrix,
                                       const std::vector<LineElement>& lines, bool setHole, bool hole, bool closed)
{
    if (setHole) {
        m_IsHole = hole;
        ResetColorToDefault();
    }
    gid = shapeGid;
    m_Matrix = matrix;

    // What the shape had goes: its lines refer to its points.
    for (Point* point : m_PointList)
        m_OwnedPointList.Remove(point);
    m_PointList.clear();
    for (Line* line : m_LineList)
        m_OwnedLineList.Remove(line);
    m_LineList.clear();
    m_LineList.pointLink = &m_PointList;

    // A placeholder shape's points are chalk points on its piece, as the shape builder makes them.
    Pattern* chalkPattern = nullptr;
    if (type == ElementType::DummyShape2D) {
        chalkPattern = m_Pattern;
        vlAssert(chalkPattern != nullptr, __FILE__, __LINE__);
    }
    for (const LineElement& line : lines) {
        std::vector<const PointElement*> records;
        records.reserve(line.points.size());
        for (const SharedPoint& point : line.points) {
            if (point != nullptr)
                records.push_back(point.get());
        }
        m_PointList.AppendFromPointElements(std::move(records), chalkPattern);
    }
    m_LineList.BuildFromLineElements(*this, lines, m_PointList, closed, gid);

    // The lines made their own control points: the outline keeps its corners only. The first
    // point always opens the outline.
    for (Line* line : m_LineList) {
        for (Point* end : {line->m_StartPoint, line->m_EndPoint}) {
            if (end != nullptr)
                end->kind = 0;
        }
    }
    const std::size_t passes = m_PointList.size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        const auto control = std::find_if(m_PointList.begin() + std::min<std::ptrdiff_t>(1, m_PointList.size()),
                                          m_PointList.end(), [](const Point* point) { return point->kind > 0; });
        if (control == m_PointList.end())
            break;
        delete *control;
        m_PointList.erase(control);
    }
    for (Point* point : m_PointList)
        m_OwnedPointList.push_back(point);

    m_PointList.Renumber();
    m_LineList.RenumberLines();
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    return dynamic_cast<Shape2D*>(GetTwin());
}

void Shape2D::UpdateFromInterchange(const ElementGID& shapeGid, const std::vector<LineElement>& lines, bool updateHole,
                                    bool hole, bool closed, bool& changed, UndoShapePointLine& undo, int size)
{
    if (shapeGid.patternGID != gid.patternGID || shapeGid.shapeGID != gid.shapeGID || shapeGid.flag1 != gid.flag1)
        return;
    if (updateHole) {
        if (m_IsHole != hole) {
            m_IsHole = hole;
            // A hole is drawn in the hole colour, a plain internal shape in its own.
            ResetColorToDefault();
            changed = true;
        }
        gid = shapeGid;
    }
    // The snapshot keeps the replaced points; the shape's owning list keeps them alive for undo.
    undo.Capture(this);
    m_PointList.clear();

    std::vector<LineElement> stamped = WithLineEnds(lines, closed);
    for (LineElement& line : stamped)
        line.gid.patternGid = static_cast<decltype(line.gid.patternGid)>(gid.patternGID);
    m_LineList.UpdateFromLineElements(stamped, *this, closed, changed, undo, size);

    m_PointList.Renumber();
    m_LineList.RenumberLines();
    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
    MarkModified(5);
}

void Shape2DList::AppendFromInterchange(const std::vector<InternalShapeElement>& elements, Pattern* pattern)
{
    for (const InternalShapeElement& element : elements)
        AppendNewShape(*this, element, pattern, element.lines);
}

void Shape2DList::UpdateFromInterchange(const std::vector<InternalShapeElement>& elements, Pattern* pattern,
                                        bool& changed, std::vector<UndoShapePointLine>& snapshots, int size)
{
    const std::vector<Shape2D*> before(begin(), end());
    for (const InternalShapeElement& element : elements) {
        const auto found = std::find_if(before.begin(), before.end(), [&element](const Shape2D* shape) {
            return shape != nullptr && SameShape(shape->gid, element.gid);
        });
        // A shape new to the piece is built as opening the file builds it, from the records as read.
        if (found == before.end()) {
            changed = true;
            AppendNewShape(*this, element, pattern, element.lines);
            continue;
        }
        UndoShapePointLine snapshot;
        (*found)->UpdateFromInterchange(ToElementGID(element.gid), element.lines, true, element.hole && element.closed,
                                        element.closed, changed, snapshot, size);
        snapshots.push_back(snapshot);
    }
    // Shapes the source no longer has leave the piece (their owner keeps them for undo); shapes
    // drawn in the program have no source and stay.
    for (Shape2D* shape : before) {
        if (shape == nullptr || shape->gid.flag2 ||
            std::any_of(elements.begin(), elements.end(),
                        [shape](const InternalShapeElement& element) { return SameShape(shape->gid, element.gid); }))
            continue;
        shape->DetachFromParent();
        erase(std::find(begin(), end(), shape));
        changed = true;
    }
}

} // namespace Velira
