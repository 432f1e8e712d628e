#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <algorithm>

namespace Velira {

bool Shape2D::UnfoldOnLine(UndoShapePointLine& snapshot, Line* mirrorLine, ClothItems& removedItems, bool firstSide)
{
    if (!m_LineList.IsClosed())
        return false;
    snapshot.Capture(this);
    const Matrix3 global = GetGlobalMatrix();
    const vec2 axisStart = global.TransformPoint(mirrorLine->m_StartPoint->position);
    const vec2 axisEnd = global.TransformPoint(mirrorLine->m_EndPoint->position);
    const vec2 axisDirection = Normalized2(axisEnd - axisStart);

    m_PointList.Renumber();
    m_LineList.RenumberLines();
    const int mirrorIndex = mirrorLine->m_Index;
    const int pointCount = static_cast<int>(m_PointList.size());
    PointList& createdPoints = *snapshot.m_CreatedPoints;
    // The points after the line's end, in outline order, mirrored across it.
    if (pointCount != 2) {
        for (int k = 0; k + 2 < pointCount; ++k) {
            const int source = (mirrorLine->m_EndPoint->m_Index + 1 + k) % pointCount;
            createdPoints.AddMirroredPoint(*this, *m_PointList[static_cast<std::size_t>(source)], axisDirection,
                                           axisStart, 0, firstSide);
        }
    }
    // Each inserted right after the line's start: the outline runs from there through the mirror
    // image (the last created first) back to the line's end.
    const int startIndex = m_PointList.IndexOf(mirrorLine->m_StartPoint);
    for (Point* created : createdPoints)
        m_PointList.insert(m_PointList.begin() + startIndex + 1, created);
    m_PointList.Renumber();

    // The old lines backwards from the mirror line, mirrored, join the new points.
    const int lineCount = static_cast<int>(m_LineList.size());
    const auto newPointCount = static_cast<int>(m_PointList.size());
    std::vector<Line*> newLines;
    for (int j = 0; j <= static_cast<int>(createdPoints.size()); ++j) {
        const int source = ((mirrorIndex - 1 - j) % lineCount + lineCount) % lineCount;
        Point* from = m_PointList[static_cast<std::size_t>(startIndex + j)];
        Point* to = m_PointList[static_cast<std::size_t>((startIndex + j + 1) % newPointCount)];
        auto* line = new Line(*this, *m_LineList[static_cast<std::size_t>(source)], from, to, axisStart, axisEnd);
        snapshot.m_CreatedLines->push_back(line);
        newLines.push_back(line);
    }
    // The mirror line leaves the outline; whoever owns it keeps it.
    m_LineList.erase(m_LineList.begin() + mirrorIndex);
    m_LineList.insert(m_LineList.begin() + mirrorIndex, newLines.begin(), newLines.end());
    m_LineList.RenumberLines();
    RemoveDetachedThickLines();

    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (vlAssert(editor != nullptr, __FILE__, __LINE__))
        editor->RemoveItemsOffOutlines(removedItems);
    RefreshGeometry(true);
    return true;
}

bool Shape2D::MergeLinesAtPoint(Point* point, LineList& holder, std::vector<Line*>& removedLines, qint32 kind)
{
    m_PointList.Renumber();
    const auto pointCount = static_cast<qint32>(m_PointList.size());
    if (!m_LineList.IsClosed() && (point->m_Index == 0 || point->m_Index == pointCount - 1))
        return false;
    Line* before = m_LineList.FindLineEndingAt(point);
    Line* after = m_LineList.FindLineStartingAt(point);
    if (before == nullptr || after == nullptr)
        return false;
    removedLines.push_back(before);
    removedLines.push_back(after);

    std::vector<vec2> notchPositions;
    before->GetNotchPositions(notchPositions);
    after->GetNotchPositions(notchPositions);
    // The new line keeps the shape of both: their shape points around the merged point.
    std::vector<vec2> controlPositions;
    if (before->IsCurved())
        before->GetShapePoints(controlPositions);
    controlPositions.push_back(point->position);
    if (after->IsCurved())
        after->GetShapePoints(controlPositions);
    auto* merged = new Line(before->m_StartPoint, after->m_EndPoint, controlPositions, kind, ElementGID(), GetGID());
    holder.push_back(merged);

    m_PointList.erase(m_PointList.begin() + point->m_Index);
    const auto beforeIndex = std::find(m_LineList.begin(), m_LineList.end(), before) - m_LineList.begin();
    const bool afterWasFirst = m_LineList.front() == after;
    std::erase_if(m_LineList, [&](const Line* line) { return line == before || line == after; });
    // Where the line ending at the point stood; at the front when it was the closing line.
    m_LineList.insert(afterWasFirst ? m_LineList.begin() : m_LineList.begin() + beforeIndex, merged);
    m_LineList.RenumberLines();
    m_PointList.Renumber();
    RefreshGeometry(true);
    if (!notchPositions.empty())
        ReattachNotches(notchPositions, holder);
    return true;
}

void Shape2D::ReattachNotches(const std::vector<vec2>& positions, const LineList& lines)
{
    for (const vec2& position : positions) {
        vec2 nearest;
        float parameter = 0.f;
        if (Line* winner = lines.FindNearestLine(position, nearest, parameter))
            winner->m_Notches.emplace_back(winner, parameter);
    }
}

} // namespace Velira
