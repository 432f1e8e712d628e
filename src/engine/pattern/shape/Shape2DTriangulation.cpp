#include "engine/core/Assert.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cmath>

namespace Velira {

void Shape2D::FindPointInsideHole(vec2& point)
{
    Pattern* piece = GetPattern();
    if (piece == nullptr)
        piece = dynamic_cast<Pattern*>(parent);
    if (!vlAssert(piece != nullptr, __FILE__, __LINE__))
        return;

    // The same points, in the same order, as the piece's meshing input: the roots' indices then
    // name them.
    TriangulateInput input;
    for (UBP* ubp : piece->boundaryPoints) {
        if (ubp->GetRoot() == ubp && ubp->isMeshVertex && (ubp->isBoundary || !ubp->isOutside)) {
            input.points.push_back(ubp->position.x);
            input.points.push_back(ubp->position.y);
        }
    }
    int counted = 0;
    CountMeshSegments(counted);
    input.segments.assign(2 * static_cast<std::size_t>(counted), 0);
    // The markers are not wanted: only the hole's own segments bound the region.
    std::vector<int> markers(static_cast<std::size_t>(counted), 0);
    int written = 0;
    int marker = 1;
    EmitMeshSegments(written, input.points.data(), input.segments.data(), markers.data(), marker, false);
    if (!vlAssert(written == counted, __FILE__, __LINE__))
        return;

    TriangulateOutput output;
    Triangulate(input, TriangulateOptions(), output);
    const std::size_t triangles = output.triangles.size() / 3;
    if (!vlAssert(triangles >= 1, __FILE__, __LINE__))
        return;
    for (std::size_t t = 0; t < triangles; ++t) {
        vec2 corner[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const auto p = static_cast<std::size_t>(output.triangles[3 * t + k]);
            corner[k] = vec2(static_cast<float>(output.points[2 * p]), static_cast<float>(output.points[2 * p + 1]));
        }
        if (std::fabs(Cross(corner[1] - corner[0], corner[2] - corner[0])) > 0.f)
            point = (corner[0] + corner[1] + corner[2]) * 0.33333334f;
    }
}

void Shape2D::AssignSegmentMeshIndicesToLines(bool byPoints)
{
    std::size_t s = 0;
    for (Line* line : m_LineList) {
        line->m_MeshPointIndexes.clear();
        line->m_MeshPointFlags.clear();
        const std::size_t first = s;
        const float spanStart = byPoints ? line->m_SegmentStart : line->m_OutlineStart;
        const float spanEnd = byPoints ? line->m_SegmentEnd : line->m_OutlineEnd;
        for (; s < m_SegmentList.size(); ++s) {
            const Segment* segment = m_SegmentList[s];
            float d = byPoints ? segment->GetFirstPosition() : segment->start;
            float e = byPoints ? segment->GetLastPosition() : segment->end;
            if (d > e)
                std::swap(d, e);
            if (!vlAssert(d < e, __FILE__, __LINE__))
                return;
            if (d < spanStart || e > spanEnd) {
                vlAssert(s > first, __FILE__, __LINE__);
                break;
            }
            if (segment->isOutside)
                continue;
            const bool previousOutside = s > 0 && m_SegmentList[s - 1]->isOutside;
            for (std::size_t k = 0; k < segment->meshIndexes.size(); ++k) {
                if (k == 0 && s != first && !previousOutside)
                    continue; // shared with the segment before
                line->m_MeshPointIndexes.push_back(static_cast<quint32>(segment->GetMeshIndex(static_cast<int>(k))));
                line->m_MeshPointFlags.push_back(k != 0 || !previousOutside);
            }
        }
    }
}

} // namespace Velira
