#include "engine/core/Assert.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/LineMeshIndices.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Velira {

namespace {

// How far the mesh points across from each other on the two long sides, or on the two ends, may
// lie apart along the grid line they share.
constexpr float kGridTolerance = 0.1f;

} // namespace

void PipingPattern::SetLength(float length)
{
    PipingLength = length;
    // The strip lies centred on its origin along x: its four corners, in point order, sit at the
    // left end twice and then at the right end twice, each keeping its place across.
    const float ends[4] = {-0.5f * length, -0.5f * length, 0.5f * length, 0.5f * length};
    for (std::size_t i = 0; i < 4 && i < m_PointList.size(); ++i) {
        if (Point* point = m_PointList[i])
            point->position.x = ends[i];
    }
    m_LineList.RebuildAllPoints();
    UpdateBounds(true);
}

bool PipingPattern::IsSewnSide(const Line* line) const
{
    if (line == nullptr)
        return false;
    for (const qint32 index : {SideLineA, SideLineB}) {
        if (index >= 0 && static_cast<std::size_t>(index) < m_LineList.size() &&
            m_LineList[static_cast<std::size_t>(index)] == line)
            return true;
    }
    return false;
}

bool PipingPattern::BuildPipingGeometry(const TriangulateInput& input, TriangulateOutput& output)
{
    if (!vlAssert(PipingType != 1, __FILE__, __LINE__))
        return false;
    if (!vlAssert(m_LineList.size() >= 4, __FILE__, __LINE__))
        return false;
    const std::size_t count = input.points.size() / 2;
    // The grid is laid over the mesh points of the four sides: the ends (lines 0 and 2) give its
    // rows across the strip, the long sides (lines 1 and 3) its columns along it.
    std::vector<std::vector<quint32>> sides;
    std::vector<std::vector<bool>> flags;
    CollectLineMeshIndices(*this, true, sides, flags);
    const std::vector<quint32>& start = sides[0];
    const std::vector<quint32>& top = sides[1];
    const std::vector<quint32>& finish = sides[2];
    const std::vector<quint32>& bottom = sides[3];
    const std::size_t m = start.size();
    const std::size_t n = top.size();
    if (!vlAssert(finish.size() == m && bottom.size() == n && m > 1 && n > 1, __FILE__, __LINE__))
        return false;
    for (const std::vector<quint32>* side : {&start, &top, &finish, &bottom}) {
        for (const quint32 index : *side) {
            if (!vlAssert(index < count, __FILE__, __LINE__))
                return false;
        }
    }

    // The strip's own frame runs along its length; the input is global.
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    const Matrix3 toGlobal = GetGlobalMatrix();
    const auto local = [&](quint32 index) {
        return toLocal.TransformPoint(
            vec2(static_cast<float>(input.points[2 * index]), static_cast<float>(input.points[2 * index + 1])));
    };
    std::vector<float> xs(n);
    for (std::size_t j = 0; j < n; ++j) {
        xs[j] = local(top[j]).x;
        if (!vlAssert(std::abs(xs[j] - local(bottom[n - 1 - j]).x) <= kGridTolerance, __FILE__, __LINE__))
            return false;
    }
    std::vector<float> ys(m);
    for (std::size_t k = 0; k < m; ++k) {
        ys[k] = local(start[k]).y;
        if (!vlAssert(std::abs(ys[k] - local(finish[m - 1 - k]).y) <= kGridTolerance, __FILE__, __LINE__))
            return false;
    }

    // g[j][k]: column j along the strip, row k across it.
    std::vector<std::int32_t> grid(n * m, -1);
    const auto g = [&grid, m](std::size_t j, std::size_t k) -> std::int32_t& { return grid[j * m + k]; };
    for (std::size_t k = 0; k < m; ++k) {
        g(0, k) = static_cast<std::int32_t>(start[k]);
        g(n - 1, m - 1 - k) = static_cast<std::int32_t>(finish[k]);
    }
    for (std::size_t j = 0; j < n; ++j) {
        g(j, m - 1) = static_cast<std::int32_t>(top[j]);
        g(n - 1 - j, 0) = static_cast<std::int32_t>(bottom[j]);
    }

    output = TriangulateOutput();
    output.points.assign(input.points.begin(), input.points.begin() + static_cast<std::ptrdiff_t>(2 * count));
    // The inner nodes, column after column, stand a tenth of a millimetre along the strip from
    // their column, so that none lies exactly across from an outline point.
    constexpr float kInnerShift = 0.1f;
    for (std::size_t j = 1; j + 1 < n; ++j) {
        for (std::size_t k = 1; k + 1 < m; ++k) {
            g(j, k) = static_cast<std::int32_t>(output.points.size() / 2);
            const vec2 p = toGlobal.TransformPoint(vec2(xs[j] + kInnerShift, ys[k]));
            output.points.push_back(p.x);
            output.points.push_back(p.y);
        }
    }
    // Counter-clockwise in the strip's frame, and globally unless the strip is mirrored; each cell
    // as two triangles that pair into its quad.
    const bool mirrored = toGlobal[0] * toGlobal[4] - toGlobal[1] * toGlobal[3] < 0.f;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        for (std::size_t k = 0; k + 1 < m; ++k) {
            std::int32_t q[4] = {g(j, k), g(j + 1, k), g(j + 1, k + 1), g(j, k + 1)};
            if (mirrored)
                std::swap(q[1], q[3]);
            output.triangles.insert(output.triangles.end(), {q[0], q[1], q[3], q[3], q[1], q[2]});
        }
    }
    output.pointMarkers.assign(output.points.size() / 2, 0);
    output.segments = input.segments;
    output.segmentMarkers = input.segmentMarkers;
    return true;
}

void PipingPattern::BuildQuadsFromTriangles(const TriangulateOutput& output)
{
    const std::size_t triangleTotal = output.triangles.size() / 3;
    if (!vlAssert(triangleTotal % 2 == 0, __FILE__, __LINE__))
        return;
    quadCount = static_cast<quint32>(triangleTotal / 2);
    quads.clear();
    for (std::size_t q = 0; q < quadCount; ++q) {
        const std::int32_t* t = &output.triangles[6 * q];
        for (const std::int32_t corner : {t[0], t[1], t[5], t[2]})
            quads.push_back(static_cast<quint32>(corner));
    }
    vertexCount = static_cast<quint32>(output.points.size() / 2);
    positions.resize(vertexCount);
    for (quint32 i = 0; i < vertexCount; ++i)
        positions[i] = vec2(static_cast<float>(output.points[2 * i]), static_cast<float>(output.points[2 * i + 1]));
    triangleCount = static_cast<quint32>(triangleTotal);
    triangles.assign(output.triangles.begin(), output.triangles.end());
    RebuildQuadEdges();
}

} // namespace Velira
