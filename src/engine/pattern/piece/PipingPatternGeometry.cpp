#include "engine/core/Assert.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/PipingPattern.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace Velira {

namespace {

// Coordinates closer than this are one grid line.
constexpr double kSameCoordinate = 1e-3;

// The distinct values, ascending, merging those within kSameCoordinate.
std::vector<double> DistinctValues(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (const double v : values) {
        if (distinct.empty() || v - distinct.back() > kSameCoordinate)
            distinct.push_back(v);
    }
    return distinct;
}

// The position of the grid line holding value.
std::size_t GridLineOf(const std::vector<double>& lines, double value)
{
    const auto at = std::lower_bound(lines.begin(), lines.end(), value - kSameCoordinate);
    return static_cast<std::size_t>(at - lines.begin());
}

} // namespace

void PipingPattern::SetLength(float length)
{
    PipingLength = length;
    // The strip lies centred on its origin along x: its corners sit on either side of it.
    for (Point* point : m_PointList) {
        if (point == nullptr || point->position.x == 0.f)
            continue;
        point->position.x = point->position.x < 0.f ? -0.5f * length : 0.5f * length;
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
    const std::size_t count = input.points.size() / 2;
    // The strip's own frame runs along its length; the input is global.
    const Matrix3 toLocal = GetInverseGlobalMatrix();
    const Matrix3 toGlobal = GetGlobalMatrix();
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<vec2> local(count);
    for (std::size_t i = 0; i < count; ++i) {
        local[i] = toLocal.TransformPoint(
            vec2(static_cast<float>(input.points[2 * i]), static_cast<float>(input.points[2 * i + 1])));
        xs.push_back(local[i].x);
        ys.push_back(local[i].y);
    }
    xs = DistinctValues(std::move(xs));
    ys = DistinctValues(std::move(ys));
    if (xs.size() < 2 || ys.size() < 2)
        return false;

    output = TriangulateOutput();
    output.points.assign(input.points.begin(), input.points.begin() + static_cast<std::ptrdiff_t>(2 * count));
    // The input point at each grid node (the first of repeated ones), the rest added: column j runs
    // across the strip at the j-th point along it, row k along it at the k-th point across.
    std::vector<std::int32_t> node(xs.size() * ys.size(), -1);
    const auto at = [&](std::size_t column, std::size_t row) -> std::int32_t& {
        return node[column * ys.size() + row];
    };
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t& slot = at(GridLineOf(xs, local[i].x), GridLineOf(ys, local[i].y));
        if (slot < 0)
            slot = static_cast<std::int32_t>(i);
    }
    // The inner nodes, column after column, stand a tenth of a millimetre along the strip from
    // their column, so that none lies exactly across from an outline point.
    constexpr double kInnerShift = 0.1;
    for (std::size_t column = 0; column < xs.size(); ++column) {
        for (std::size_t row = 0; row < ys.size(); ++row) {
            std::int32_t& slot = at(column, row);
            if (slot >= 0)
                continue;
            slot = static_cast<std::int32_t>(output.points.size() / 2);
            const vec2 p = toGlobal.TransformPoint(
                vec2(static_cast<float>(xs[column] + kInnerShift), static_cast<float>(ys[row])));
            output.points.push_back(p.x);
            output.points.push_back(p.y);
        }
    }
    // Counter-clockwise in the strip's frame, and globally unless the strip is mirrored; each cell
    // as two triangles that pair into its quad.
    const bool mirrored = toGlobal[0] * toGlobal[4] - toGlobal[1] * toGlobal[3] < 0.f;
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
        for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
            std::int32_t q[4] = {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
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
