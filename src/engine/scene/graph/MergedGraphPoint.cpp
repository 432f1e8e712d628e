/*
 * Decides whether two graph points are the same place and turns a point into garment coordinates.
 * Comparison uses only node numbers and t, never positions, so it needs no garment. The 3D and 2D
 * lookups share one template that interpolates on every part of the edge, and Draw builds on the
 * 3D one.
 */
#include <GL/glew.h>

#include "engine/scene/graph/MergedGraphPoint.h"

#include "engine/core/Assert.h"
#include "engine/scene/graph/MergedGraphEdge.h"
#include "engine/scene/graph/MergedGraphGarment.h"

#include <cmath>

namespace Velira {

namespace MergedGraphPointDetail {

// Measured in t, so it is a fraction of the edge and not a distance: on an edge of length 50 it
// spans 0.05.
constexpr float kSamePlace = 0.001f;

// The node a point sits on: its edge's first or second node when t is that close to 0 or 1.
bool NodeOf(const MergedGraphPoint& p, std::uint32_t& node)
{
    // The point must have an edge; IsSamePlace checks that before calling.
    if (std::fabs(p.t) < kSamePlace) {
        node = p.edge->firstNode;
        return true;
    }
    if (std::fabs(p.t - 1.0f) < kSamePlace) {
        node = p.edge->secondNode;
        return true;
    }
    return false;
}

// p1 + t (p2 - p1) on every part of the point's edge, with the garment's positions.
template <typename Vec, typename Lookup>
void CollectPositions(const MergedGraphPoint& point, const Lookup& lookup, std::vector<Vec>& out)
{
    // Whether a part yields a position depends on its vertices and not on t. Two points on one
    // edge therefore get lists of equal length in the same order, which MergedGraphPath::Draw
    // relies on.
    for (const MeshEdge& part : point.edge->parts) {
        if (!vlAssert(part.ends.first.pattern == part.ends.second.pattern, __FILE__, __LINE__))
            continue;
        Vec a, b;
        if (lookup(part.ends.first, a) && lookup(part.ends.second, b))
            out.push_back(a + (b - a) * point.t);
    }
}

} // namespace MergedGraphPointDetail

bool MergedGraphPoint::IsSamePlace(const MergedGraphPoint& other) const
{
    if (edge == nullptr || other.edge == nullptr)
        return false;
    const std::uint32_t a = edge->firstNode, b = edge->secondNode;
    const std::uint32_t c = other.edge->firstNode, d = other.edge->secondNode;
    // Edges without a common node cannot share a place.
    if (a != c && b != d && a != d && b != c)
        return false;
    std::uint32_t mine = 0, theirs = 0;
    // Covers points on different edges that meet at a node, such as t = 1 on edge (3, 5) and t = 0
    // on edge (5, 8).
    if (MergedGraphPointDetail::NodeOf(*this, mine) && MergedGraphPointDetail::NodeOf(other, theirs) && mine == theirs)
        return true;
    if (a == c && b == d)
        return std::fabs(t - other.t) < MergedGraphPointDetail::kSamePlace;
    // The edge is stored the other way round, so t = 0.3 on one is t = 0.7 on the other.
    if (a == d && b == c)
        return std::fabs(1.0f - t - other.t) < MergedGraphPointDetail::kSamePlace;
    return false;
}

void MergedGraphPoint::GetPositions3D(const MergedGraphGarment* garment, std::vector<vec3>& out) const
{
    if (!vlAssert(garment != nullptr, __FILE__, __LINE__) || edge == nullptr)
        return;
    MergedGraphPointDetail::CollectPositions<vec3>(
        *this,
        [garment](const PLIndex& v, vec3& p) {
            return garment->Position3D(v.pattern, static_cast<std::uint32_t>(v.vertex), p);
        },
        out);
}

void MergedGraphPoint::GetPositions2D(const MergedGraphGarment* garment, std::vector<vec2>& out) const
{
    if (!vlAssert(garment != nullptr, __FILE__, __LINE__) || edge == nullptr)
        return;
    MergedGraphPointDetail::CollectPositions<vec2>(
        *this,
        [garment](const PLIndex& v, vec2& p) {
            return garment->Position2D(v.pattern, static_cast<std::uint32_t>(v.vertex), p);
        },
        out);
}

void MergedGraphPoint::Draw(const MergedGraphGarment* garment, const vec4& colour, float size) const
{
    if (edge == nullptr || garment == nullptr)
        return;
    std::vector<vec3> positions;
    GetPositions3D(garment, positions);
    // Has to come before glBegin, as OpenGL rejects a point size change inside the block.
    glPointSize(size);
    glColor4f(colour.x, colour.y, colour.z, colour.w);
    glBegin(GL_POINTS);
    for (const vec3& p : positions)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

} // namespace Velira
