/*
 * Finds a point inside a hole shape, and deals the mesh vertex indices held by a shape's segments
 * out to its lines. The hole point comes from a triangulation input built from the piece's
 * boundary points and this shape's own segments. The line indices come from a single walk over
 * lines and segments together, so both lists must run in the same order along the outline.
 * AssignSegmentMeshIndicesToLines moves the result of that walk into the lines.
 */
#include "engine/core/Assert.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FindPointInsideTriangulation.h"
#include "engine/pattern/shape/LineMeshIndices.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
        // A point whose root is another point is passed over, so a place shared by several points
        // enters the input once, through its root.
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
    // The arrays are written through raw pointers, so the counting pass has to size them first:
    // three segments need six indices and three markers.
    EmitMeshSegments(written, input.points.data(), input.segments.data(), markers.data(), marker, false);
    if (!vlAssert(written == counted, __FILE__, __LINE__))
        return;

    TriangulateOutput output;
    FindPointInsideTriangulation(point, input, output);
}

std::size_t CollectLineMeshIndices(const Shape2D& shape, bool byPoints, std::vector<std::vector<quint32>>& indexes,
                                   std::vector<std::vector<bool>>& flags)
{
    const LineList& lines = shape.m_LineList;
    const SegmentList& segments = shape.m_SegmentList;
    indexes.assign(lines.size(), {});
    flags.assign(lines.size(), {});
    std::size_t s = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line* line = lines[l];
        const std::size_t first = s;
        const float spanStart = byPoints ? line->m_SegmentStart : line->m_OutlineStart;
        const float spanEnd = byPoints ? line->m_SegmentEnd : line->m_OutlineEnd;
        for (; s < segments.size(); ++s) {
            const Segment* segment = segments[s];
            float d = byPoints ? segment->GetFirstPosition() : segment->start;
            float e = byPoints ? segment->GetLastPosition() : segment->end;
            // A segment may run against the line's direction; one from 0.7 to 0.4 is tested as 0.4
            // to 0.7.
            if (d > e)
                std::swap(d, e);
            if (!vlAssert(d < e, __FILE__, __LINE__))
                return l;
            // The segment belongs to a later line. Leaving without advancing s makes it the first
            // one of the next line: with a span of 0 to 0.5, the segment 0.5 to 0.75 stops here.
            if (d < spanStart || e > spanEnd) {
                vlAssert(s > first, __FILE__, __LINE__);
                break;
            }
            if (segment->isOutside)
                continue;
            const bool previousOutside = s > 0 && segments[s - 1]->isOutside;
            for (std::size_t k = 0; k < segment->meshIndexes.size(); ++k) {
                // Neighbouring segments share an end vertex, so 4 5 6 followed by 6 7 8 gives 4 5
                // 6 7 8. After an outside segment, whose vertices were skipped, the first vertex
                // is kept and its flag is false, marking where the run starts anew.
                if (k == 0 && s != first && !previousOutside)
                    continue; // shared with the segment before
                indexes[l].push_back(static_cast<quint32>(segment->GetMeshIndex(static_cast<int>(k))));
                flags[l].push_back(k != 0 || !previousOutside);
            }
        }
    }
    return lines.size();
}

void Shape2D::AssignSegmentMeshIndicesToLines(bool byPoints)
{
    std::vector<std::vector<quint32>> indexes;
    std::vector<std::vector<bool>> flags;
    // A line after one whose segments do not fit keeps what it had.
    const std::size_t dealt = std::min(CollectLineMeshIndices(*this, byPoints, indexes, flags) + 1, m_LineList.size());
    for (std::size_t l = 0; l < dealt; ++l) {
        m_LineList[l]->m_MeshPointIndexes = std::move(indexes[l]);
        m_LineList[l]->m_MeshPointFlags = std::move(flags[l]);
    }
}

} // namespace Velira
