#pragma once

// Pieces, lines and helpers shared by the band-region tests.
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/ThickRegion.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace ThickRegionTestDetail {

using namespace Velira;

// A 100 x 100 square piece meshed as a grid of cells x cells squares, two triangles each, flat
// at z = 0 on the 3D side, with its triangle search grid.
struct SquarePiece
{
    explicit SquarePiece(int cells = 4)
    {
        PatternTest::BuildStraightOutline(pattern, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        const float step = 100.f / float(cells);
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                pattern.positions.emplace_back(float(i) * step, float(j) * step);
                pattern.positions3D.insert(pattern.positions3D.end(), {float(i) * step, float(j) * step, 0.f});
            }
        }
        const auto at = [cells](int i, int j) { return quint32(j * (cells + 1) + i); };
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                pattern.triangles.insert(pattern.triangles.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                                                   at(i + 1, j + 1), at(i, j + 1)});
            }
        }
        pattern.vertexCount = quint32(pattern.positions.size());
        pattern.triangleCount = quint32(pattern.triangles.size() / 3);
        pattern.BuildTriangleSearchGrid();
    }

    // A line on the outline from (line a, position s) to (line b, position e).
    ThickParametricLine& Place(int a, float s, int b, float e, bool forward = true)
    {
        line.Set(&pattern, pattern.m_LineList[std::size_t(a)], pattern.m_LineList[std::size_t(b)], s, e, forward);
        return line;
    }

    Pattern pattern;
    ThickParametricLine line{ThickParametricLine::NoStyle{}};
};

// The piece's render shape as the cloth controller keeps it in the thick display: a front vertex
// per mesh vertex, then their back copy, each with its normal. The piece draws through it while
// it lives.
struct RenderShape
{
    // The cloth controller's shapes of ordinary pieces carry a back layer.
    struct TwoFaced : Shape
    {
        explicit TwoFaced(unsigned int count)
        {
            SetPositionSource(AppendSource(3, count, new float[3 * count]()));
            SetNormalSource(AppendSource(3, count, new float[3 * count]()));
        }
        bool HasBackLayer() const override { return true; }
    };

    explicit RenderShape(Pattern& shownPattern) : pattern(shownPattern), shape(2 * pattern.GetVertexCount())
    {
        matShape.shape = &shape;
        pattern.matShape = &matShape;
    }
    ~RenderShape()
    {
        pattern.matShape = nullptr;
        matShape.shape = nullptr;
    }
    // Vertex v's front half a thickness along the surface normal, its back copy as far against it.
    void Place(quint32 v, const vec3& middle, const vec3& normal, float half)
    {
        const std::size_t back = pattern.GetVertexCount() + std::size_t(v);
        for (int c = 0; c < 3; ++c) {
            shape.GetPositionData()[3 * v + std::size_t(c)] = middle[c] + half * normal[c];
            shape.GetPositionData()[3 * back + std::size_t(c)] = middle[c] - half * normal[c];
            shape.GetNormalData()[3 * v + std::size_t(c)] = normal[c];
            shape.GetNormalData()[3 * back + std::size_t(c)] = -normal[c];
        }
    }
    vec3 Front(quint32 v) const { return At(v); }
    vec3 Back(quint32 v) const { return At(pattern.GetVertexCount() + v); }
    vec3 Normal(quint32 v) const
    {
        const float* n = shape.GetNormalData() + 3 * std::size_t(v);
        return {n[0], n[1], n[2]};
    }

    Pattern& pattern;
    TwoFaced shape;
    MatShape matShape;

private:
    vec3 At(quint32 v) const
    {
        const float* p = shape.GetPositionData() + 3 * std::size_t(v);
        return {p[0], p[1], p[2]};
    }
};

// The source path of a region as global positions in path order, the start of every edge then the
// end of the last.
inline std::vector<vec2> PathOf(const ThickRegion& region, std::vector<RegionEdge*>& edges,
                                std::vector<RegionPoint*>& points)
{
    region.SampleLinePath(edges, points);
    std::vector<vec2> path;
    for (const RegionEdge* edge : edges)
        path.emplace_back(points[edge->start]->x, points[edge->start]->y);
    if (!edges.empty())
        path.emplace_back(points[edges.back()->end]->x, points[edges.back()->end]->y);
    return path;
}

inline void Free(std::vector<RegionEdge*>& edges, std::vector<RegionPoint*>& points)
{
    for (RegionEdge* e : edges)
        delete e;
    for (RegionPoint* p : points)
        delete p;
    edges.clear();
    points.clear();
}

inline void ExpectNear(const vec2& actual, const vec2& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A stitch band: width 4, repeat 5, 5 mm inside the line.
inline void MakeStitch(StitchProperty& stitch)
{
    stitch.m_StitchWidth = 4.f;
    stitch.m_Period = 5.f;
    stitch.m_Offset = 5.f;
    stitch.m_Distance = 3.f;
}

// Area of the triangles of a band mesh.
inline float BandArea(const ThickRegion& region)
{
    float area = 0.f;
    for (std::size_t i = 0; i + 2 < region.positions.size(); i += 3) {
        const vec2 a = region.positions[i + 1] - region.positions[i];
        const vec2 b = region.positions[i + 2] - region.positions[i];
        area += std::fabs(a.x * b.y - a.y * b.x) / 2.f;
    }
    return area;
}

// A piece with a straight-line outline through the given corners (global millimetres, the piece
// at the identity), without a mesh; the line is placed on it with Place.
struct OutlinePiece
{
    explicit OutlinePiece(const std::vector<vec2>& corners)
    {
        PatternTest::BuildStraightOutline(pattern, corners, true);
    }

    ThickParametricLine& Place(int a, float s, int b, float e, bool forward = true)
    {
        line.Set(&pattern, pattern.m_LineList[std::size_t(a)], pattern.m_LineList[std::size_t(b)], s, e, forward);
        return line;
    }

    Pattern pattern;
    ThickParametricLine line{ThickParametricLine::NoStyle{}};
};

// Replaces a region's path by a chain through the positions, edge k carrying normals[k].
inline void SetPath(ThickRegion& region, const std::vector<vec2>& chain, const std::vector<vec2>& normals)
{
    region.ClearOutline();
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const RegionPoint* from = ThickRegion::FindOrAddPoint(chain[k], region.points);
        const RegionPoint* to = ThickRegion::FindOrAddPoint(chain[k + 1], region.points);
        region.edges.push_back(new RegionEdge{quint32(from->index), quint32(to->index), normals[k], false});
    }
}

inline vec2 PointOf(const ThickRegion& region, quint32 index)
{
    return {region.points[index]->x, region.points[index]->y};
}

// The region's path as a polyline: the start of every edge, then the end of the last. Edges that
// do not join their predecessor fail the test.
inline std::vector<vec2> RegionPath(const ThickRegion& region)
{
    std::vector<vec2> path;
    const RegionEdge* previous = nullptr;
    for (const RegionEdge* edge : region.edges) {
        if (previous != nullptr) {
            EXPECT_EQ(previous->end, edge->start) << "the path is broken after point " << path.size() - 1;
        }
        path.push_back(PointOf(region, edge->start));
        previous = edge;
    }
    if (previous != nullptr)
        path.push_back(PointOf(region, previous->end));
    return path;
}

inline void ExpectPath(const std::vector<vec2>& actual, const std::vector<vec2>& expected, float tolerance = 1e-3f)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        ExpectNear(actual[i], expected[i], tolerance);
    }
}

// An offset band (width in mm on the far side of its path, placement 2) at the given distance.
inline std::unique_ptr<ThickRegion> MakeOffsetBand(ThickParametricLine& line, float width, float distance)
{
    int placement = 2;
    return std::make_unique<ThickRegion>(&line, new float(width), placement, distance, false);
}

} // namespace ThickRegionTestDetail
