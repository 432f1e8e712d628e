// A shape of a piece imported from a DXF file takes the outline the changed file now gives it. The
// line objects stay where they can, so that seams and items on them stay attached; everything the
// refresh replaces or makes is kept in a snapshot for undo.
#include "engine/core/interchange/DxfOutlineRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <memory>

namespace Velira {

void Shape2D::RefreshFromOutlineRecord(const DxfOutlineRecords& records, int recordIndex,
                                       std::vector<UndoShapePointLine>& snapshots, const Matrix3& toLocal)
{
    if (recordIndex < 0 || static_cast<std::size_t>(recordIndex) >= records.size())
        return;
    const std::vector<DxfOutlineElement>& elements = records[static_cast<std::size_t>(recordIndex)];
    // Without elements there is no outline to take: the shape stays as it is.
    if (elements.empty())
        return;
    const std::size_t m = elements.size();
    const float gap = Length(elements.front().start - elements.back().end);

    m_PointList.Renumber();
    m_LineList.RenumberLines();
    const std::size_t old = m_LineList.size();

    UndoShapePointLine snapshot;
    snapshot.Capture(this);
    // The former points stay with the shape's owning list for undo; the new ones belong to the
    // snapshot's created list until the undo record hands them over.
    m_PointList.clear();
    const auto addPoint = [&](const vec2& filePosition) {
        const vec2 position = toLocal.TransformPoint(filePosition);
        Point* point = NewOutlinePoint(position, 0, std::vector<vec2>{position});
        m_PointList.push_back(point);
        snapshot.m_CreatedPoints->push_back(point);
    };
    for (const DxfOutlineElement& element : elements)
        addPoint(element.start);
    // An open outline ends at a point of its own.
    if (gap >= 1e-5f)
        addPoint(elements.back().end);
    m_PointList.Renumber();
    const std::size_t p = m_PointList.size();

    if (m < old) {
        // The lines past the new count leave the outline; the shape's owning list keeps them.
        std::vector<Line*> kept;
        for (Line* line : m_LineList) {
            if (line->m_Index < static_cast<int>(m))
                kept.push_back(line);
        }
        m_LineList.assign(kept.begin(), kept.end());
        m_LineList.RenumberLines();
    } else if (m > old) {
        for (std::size_t k = old; k < m; ++k) {
            auto* line = new Line();
            m_LineList.push_back(line);
            snapshot.m_CreatedLines->push_back(line);
        }
        m_LineList.RenumberLines();
    }

    for (std::size_t j = 0; j < m; ++j) {
        Line* line = m_LineList[j];
        PointList* created = nullptr;
        if (j < old) {
            UndoLinePoint former;
            former.m_CreatedPoints = std::make_shared<PointList>(true);
            former.m_LineIndex = static_cast<qint32>(j);
            former.m_StartPoint = line->m_StartPoint;
            former.m_EndPoint = line->m_EndPoint;
            former.m_ControlPoints = line->m_ControlPoints;
            created = former.m_CreatedPoints.get();
            snapshot.m_LinePoints.push_back(std::move(former));
        }
        line->SetCurveThroughPoints(m_PointList[j], m_PointList[(j + 1) % p], elements[j].curvePoints, toLocal,
                                    created);
    }
    snapshots.push_back(snapshot);

    m_LineList.RebuildAllPoints();
    m_LineList.UpdateParameters(GetGlobalMatrix());
    UpdateBounds(true);
}

} // namespace Velira
