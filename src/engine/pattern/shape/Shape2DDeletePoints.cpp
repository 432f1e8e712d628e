#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>

namespace Velira {

namespace detail_shape2ddeletepoints {

// Where the new line from point k goes so that the list stays in outline order: after the line
// ending at k, else before the line starting at next, else after the last line that ends at a
// point before k (or at the front).
std::size_t GapInsertIndex(const LineList& lines, const Point* k, const Point* next)
{
    if (lines.empty())
        return 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->m_EndPoint == k)
            return i + 1;
    }
    const int starting = lines.IndexOfLineStartingAt(next);
    if (starting >= 0)
        return static_cast<std::size_t>(starting);
    std::size_t index = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->m_EndPoint != nullptr && lines[i]->m_EndPoint->m_Index <= k->m_Index)
            index = i + 1;
    }
    return index;
}

} // namespace detail_shape2ddeletepoints

void Shape2D::DeleteSelectedPoints(std::shared_ptr<LineList>& newLines)
{
    const bool closed = m_LineList.IsClosed();
    const auto marked = static_cast<qint32>(m_PointList.size());
    std::erase_if(m_PointList, [marked](const Point* point) { return point->m_Index == marked; });

    const auto isMarked = [marked](const Point* point) { return point != nullptr && point->m_Index == marked; };
    std::vector<vec2> notchPositions;
    std::erase_if(m_LineList, [&](const Line* line) {
        if (!line->IsSelected() && !isMarked(line->m_StartPoint) && !isMarked(line->m_EndPoint))
            return false;
        line->GetNotchPositions(notchPositions);
        return true;
    });

    newLines = std::make_shared<LineList>(true);
    m_PointList.Renumber();
    const std::size_t n = m_PointList.size();
    const std::size_t gaps = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t k = 0; k < gaps; ++k) {
        Point* from = m_PointList[k];
        Point* to = m_PointList[(k + 1) % n];
        if (m_LineList.HasLine(from, to))
            continue;
        const std::size_t index = detail_shape2ddeletepoints::GapInsertIndex(m_LineList, from, to);
        auto* line = new Line(from, to);
        newLines->push_back(line);
        m_LineList.insert(m_LineList.begin() + static_cast<std::ptrdiff_t>(index), line);
    }
    m_LineList.RenumberLines();
    if (!notchPositions.empty())
        ReattachNotches(notchPositions, m_LineList);
    RemoveDetachedThickLines();
    RefreshGeometry(true);
}

void Shape2D::CollectSelectedThickLines(std::vector<ThickParametricLine*>& lines) const
{
    std::copy_if(m_ThickLineList.begin(), m_ThickLineList.end(), std::back_inserter(lines),
                 [](const ThickParametricLine* line) { return line->IsSelected(); });
}

bool Shape2D::HasSelectedThickLine() const
{
    return std::any_of(m_ThickLineList.begin(), m_ThickLineList.end(),
                       [](const ThickParametricLine* line) { return line->IsSelected(); });
}

void Shape2D::RemoveSelectedThickLines(std::vector<Shape2D*>& changedShapes,
                                       std::vector<ThickParametricLineList>& savedLists)
{
    if (!HasSelectedThickLine())
        return;
    changedShapes.push_back(this);
    savedLists.push_back(m_ThickLineList);
    // Taken out, not deleted: the saved list keeps them for the undo record.
    std::erase_if(m_ThickLineList, [](const ThickParametricLine* line) { return line->IsSelected(); });
}

} // namespace Velira
