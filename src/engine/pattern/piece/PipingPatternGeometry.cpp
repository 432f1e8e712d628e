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
// Coordinates closer than this are one grid line of a strip whose sides do not pair up.
constexpr float kSameCoordinate = 1e-3f;

// The nodes of a strip's grid: column j along the strip at xs[j], row k across it at ys[k]; each
// node the input point on it, or -1 for a node still to be made.
struct StripGrid
{
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<std::int32_t> nodes;
    std::int32_t& At(std::size_t j, std::size_t k) { return nodes[j * ys.size() + k]; }
};

// The grid over the mesh points of the strip's four sides (local positions of the input points):
// the ends (sides 0 and 2) give its rows across the strip, the long sides (1 and 3) its columns
// along it. False when the sides do not pair up (counts that differ or are below 2, points across
// from each other more than the tolerance apart) or leave input points off the grid (an outline of
// more than four lines, points inside the strip), which no cell would then hold.
bool GridFromSides(const std::vector<std::vector<quint32>>& sides, const std::vector<vec2>& local, StripGrid& grid)
{
    if (sides.size() != 4)
        return false;
    const std::vector<quint32>& start = sides[0];
    const std::vector<quint32>& top = sides[1];
    const std::vector<quint32>& finish = sides[2];
    const std::vector<quint32>& bottom = sides[3];
    const std::size_t m = start.size();
    const std::size_t n = top.size();
    if (finish.size() != m || bottom.size() != n || m < 2 || n < 2 || local.size() != 2 * (n + m) - 4)
        return false;
    for (const std::vector<quint32>* side : {&start, &top, &finish, &bottom}) {
        for (const quint32 index : *side) {
            if (index >= local.size())
                return false;
        }
    }
    grid.xs.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        grid.xs[j] = local[top[j]].x;
        if (std::abs(grid.xs[j] - local[bottom[n - 1 - j]].x) > kGridTolerance)
            return false;
    }
    grid.ys.resize(m);
    for (std::size_t k = 0; k < m; ++k) {
        grid.ys[k] = local[start[k]].y;
        if (std::abs(grid.ys[k] - local[finish[m - 1 - k]].y) > kGridTolerance)
            return false;
    }
    grid.nodes.assign(n * m, -1);
    for (std::size_t k = 0; k < m; ++k) {
        grid.At(0, k) = static_cast<std::int32_t>(start[k]);
        grid.At(n - 1, m - 1 - k) = static_cast<std::int32_t>(finish[k]);
    }
    for (std::size_t j = 0; j < n; ++j) {
        grid.At(j, m - 1) = static_cast<std::int32_t>(top[j]);
        grid.At(n - 1 - j, 0) = static_cast<std::int32_t>(bottom[j]);
    }
    return true;
}

// The distinct values, ascending, merging those within kSameCoordinate.
std::vector<float> DistinctValues(std::vector<float> values)
{
    std::sort(values.begin(), values.end());
    std::vector<float> distinct;
    for (const float v : values) {
        if (distinct.empty() || v - distinct.back() > kSameCoordinate)
            distinct.push_back(v);
    }
    return distinct;
}

std::size_t GridLineOf(const std::vector<float>& lines, float value)
{
    return static_cast<std::size_t>(std::lower_bound(lines.begin(), lines.end(), value - kSameCoordinate) -
                                    lines.begin());
}

// The grid of a strip whose sides do not pair up (one end sewn to a longer line takes that line's
// mesh points): a grid line through every distinct coordinate of the input points, each node the
// first input point on it.
void GridFromCoordinates(const std::vector<vec2>& local, StripGrid& grid)
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (const vec2& p : local) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    grid.xs = DistinctValues(std::move(xs));
    grid.ys = DistinctValues(std::move(ys));
    grid.nodes.assign(grid.xs.size() * grid.ys.size(), -1);
    for (std::size_t i = 0; i < local.size(); ++i) {
        std::int32_t& slot = grid.At(GridLineOf(grid.xs, local[i].x), GridLineOf(grid.ys, local[i].y));
        if (slot < 0)
            slot = static_cast<std::int32_t>(i);
    }
}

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
    return line == GetFirstSewnLine() || line == GetSecondSewnLine();
}

bool PipingPattern::BuildPipingGeometry(const TriangulateInput& input, TriangulateOutput& output)
{
    if (!vlAssert(PipingType == 0, __FILE__, __LINE__))
        return false;
    const std::size_t count = input.points.size() / 2;
    // The strip's own frame runs along its length; the input is global.
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    const Matrix3 toGlobal = GetGlobalMatrix();
    std::vector<vec2> local(count);
    for (std::size_t i = 0; i < count; ++i)
        local[i] = toLocal.TransformPoint(
            vec2(static_cast<float>(input.points[2 * i]), static_cast<float>(input.points[2 * i + 1])));
    std::vector<std::vector<quint32>> sides;
    std::vector<std::vector<bool>> flags;
    CollectLineMeshIndices(*this, true, sides, flags);
    StripGrid grid;
    if (!GridFromSides(sides, local, grid))
        GridFromCoordinates(local, grid);
    const std::size_t n = grid.xs.size();
    const std::size_t m = grid.ys.size();
    if (n < 2 || m < 2)
        return false;

    output = TriangulateOutput();
    output.points.assign(input.points.begin(), input.points.begin() + static_cast<std::ptrdiff_t>(2 * count));
    // The nodes still to be made, column after column, stand a tenth of a millimetre along the
    // strip from their column, so that none lies exactly across from an outline point.
    constexpr float kInnerShift = 0.1f;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < m; ++k) {
            std::int32_t& node = grid.At(j, k);
            if (node >= 0)
                continue;
            node = static_cast<std::int32_t>(output.points.size() / 2);
            const vec2 p = toGlobal.TransformPoint(vec2(grid.xs[j] + kInnerShift, grid.ys[k]));
            output.points.push_back(p.x);
            output.points.push_back(p.y);
        }
    }
    // Counter-clockwise in the strip's frame, and globally unless the strip is mirrored; each cell
    // as two triangles that pair into its quad.
    const bool mirrored = toGlobal[0] * toGlobal[4] - toGlobal[1] * toGlobal[3] < 0.f;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        for (std::size_t k = 0; k + 1 < m; ++k) {
            std::int32_t q[4] = {grid.At(j, k), grid.At(j + 1, k), grid.At(j + 1, k + 1), grid.At(j, k + 1)};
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

void PipingPattern::StoreQuadMesh(const TriangulateOutput& output)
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
