// Cutting a mesh along lines drawn over it: the lines' points become vertices, the triangles they
// touch are triangulated again with the lines as constraints, and the result falls apart into
// the pieces that the cut edges divide.
#include "engine/scene/mesh/Mesh.h"

#include "engine/core/triangulate/Triangulate.h"
#include "engine/scene/mesh/MeshPointOnTriangle.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <utility>

namespace Velira {

namespace MeshCutDetail {

// One end of a constraint segment inside a triangle: a cut point (>= 0) or corner k (-1 - k).
using End = int;
constexpr End CornerEnd(int corner)
{
    return -1 - corner;
}

enum class Kind
{
    Interior,
    Side,
    Corner
};

Kind KindOf(const PointOnTriangle& p)
{
    if (p.IsOnVertex())
        return Kind::Corner;
    return p.IsOnEdge() ? Kind::Side : Kind::Interior;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

int CornerOf(const Mesh& mesh, std::int32_t t, std::uint32_t v)
{
    for (int k = 0; k < 3; ++k) {
        if (mesh.triangleIndices[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(k)] == v)
            return k;
    }
    return -1;
}

// Vertices that turned out to be the same place: each points at the vertex it stands for.
class VertexAliases
{
public:
    std::uint32_t Find(std::uint32_t v) const
    {
        while (v < target.size() && target[v] != v)
            v = target[v];
        return v;
    }
    void Merge(std::uint32_t later, std::uint32_t earlier)
    {
        const std::size_t size = std::max<std::size_t>(later, earlier) + 1;
        if (target.size() < size) {
            const std::size_t old = target.size();
            target.resize(size);
            std::iota(target.begin() + static_cast<std::ptrdiff_t>(old), target.end(), static_cast<std::uint32_t>(old));
        }
        const std::uint32_t a = Find(later), b = Find(earlier);
        if (a != b)
            target[a] = b;
    }

private:
    std::vector<std::uint32_t> target;
};

// Everything one cut works with.
struct CutState
{
    const Mesh& mesh;
    const std::vector<MeshPointOnTriangle>& points;
    std::vector<vec3> vertices;                             // the mesh's, then one per new cut vertex
    std::vector<std::uint32_t> vertexOfPoint;               // per cut point
    std::vector<std::vector<int>> edgePoints;               // per mesh edge, its cut points
    std::vector<std::vector<int>> interiorPoints;           // per triangle
    std::vector<std::vector<std::pair<End, End>>> segments; // per triangle
    std::vector<std::uint32_t> corners;                     // the new triangle list
    std::vector<std::vector<std::uint32_t>> extraLines;     // pieces of lines split where lines cross
    VertexAliases aliases;
};

void AddSegments(CutState& s, const std::vector<int>& line)
{
    const Mesh& mesh = s.mesh;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const int a = line[k];
        const int b = line[k + 1];
        const MeshPointOnTriangle& pa = s.points[static_cast<std::size_t>(a)];
        const MeshPointOnTriangle& pb = s.points[static_cast<std::size_t>(b)];
        const auto ta = static_cast<std::int32_t>(pa.triangle);
        const auto tb = static_cast<std::int32_t>(pb.triangle);
        const auto add = [&s](std::int32_t t, End from, End to) {
            s.segments[static_cast<std::size_t>(t)].push_back({from, to});
        };
        // A corner end is written as the corner of its vertex in the triangle concerned.
        const auto cornerEnd = [&](std::int32_t t, int point, End& end) {
            const int corner = CornerOf(mesh, t, s.vertexOfPoint[static_cast<std::size_t>(point)]);
            end = CornerEnd(corner);
            return corner >= 0;
        };
        const Kind kb = KindOf(pb);
        End end = 0;
        switch (KindOf(pa)) {
        case Kind::Interior:
            if (kb == Kind::Interior)
                add(tb, a, b);
            else if (kb == Kind::Side)
                add(ta, a, b);
            else if (cornerEnd(ta, b, end))
                add(ta, a, end);
            break;
        case Kind::Side: {
            const std::vector<std::int32_t>& aTriangles =
                mesh.edgeTriangles[static_cast<std::size_t>(pa.GetMeshEdge(mesh.triangleEdges))];
            if (kb == Kind::Interior) {
                add(tb, a, b);
            } else if (kb == Kind::Side) {
                const std::vector<std::int32_t>& bTriangles =
                    mesh.edgeTriangles[static_cast<std::size_t>(pb.GetMeshEdge(mesh.triangleEdges))];
                for (const std::int32_t t : aTriangles) {
                    if (Contains(bTriangles, t))
                        add(t, a, b);
                }
            } else {
                const std::vector<std::int32_t>& around =
                    mesh.vertexTriangles[s.vertexOfPoint[static_cast<std::size_t>(b)]];
                for (const std::int32_t t : aTriangles) {
                    if (Contains(around, t) && cornerEnd(t, b, end))
                        add(t, a, end);
                }
            }
            break;
        }
        case Kind::Corner:
            if (kb == Kind::Interior) {
                if (cornerEnd(tb, a, end))
                    add(tb, end, b);
            } else if (kb == Kind::Side) {
                const std::vector<std::int32_t>& around =
                    mesh.vertexTriangles[s.vertexOfPoint[static_cast<std::size_t>(a)]];
                for (const std::int32_t t :
                     mesh.edgeTriangles[static_cast<std::size_t>(pb.GetMeshEdge(mesh.triangleEdges))]) {
                    if (Contains(around, t) && cornerEnd(t, a, end))
                        add(t, end, b);
                }
            }
            // Two corners: an existing edge between them, if any, is the cut.
            break;
        }
    }
}

// Lays triangle t out in the plane with its cut points and constraint segments, triangulates it
// and appends the new triangles. A triangle without area, or one the triangulation fails on,
// keeps its three corners.
void RetriangulateTriangle(CutState& s, std::uint32_t t)
{
    const Mesh& mesh = s.mesh;
    const std::uint32_t* c = &mesh.triangleIndices[3 * static_cast<std::size_t>(t)];
    const vec3 p[3] = {mesh.positions[c[0]], mesh.positions[c[1]], mesh.positions[c[2]]};
    vec3 axis = p[1] - p[0];
    const float length = Normalize3(axis);
    const float along = Dot(p[2] - p[0], axis);
    const float height = Length(p[2] - p[0] - axis * along);
    if (length <= 0.0f || height <= 0.0f) {
        s.corners.insert(s.corners.end(), c, c + 3);
        return;
    }
    const vec2 flat[3] = {{0.0f, 0.0f}, {length, 0.0f}, {along, height}};

    TriangulateInput in;
    std::vector<std::uint32_t> vertexOfNumber;
    std::vector<unsigned> sidesOfNumber; // bit s: the point lies on side s
    std::map<End, std::int32_t> numberOfEnd;
    // Adds a point, or hands back the number of an earlier point at the same place: the
    // triangulation would merge the two anyway, so their vertices are made one here.
    const auto addPoint = [&](End end, const vec2& at, std::uint32_t vertex, unsigned sides) {
        for (std::size_t n = 0; n < vertexOfNumber.size(); ++n) {
            if (in.points[2 * n] == static_cast<double>(at.x) && in.points[2 * n + 1] == static_cast<double>(at.y)) {
                s.aliases.Merge(vertex, vertexOfNumber[n]);
                sidesOfNumber[n] |= sides;
                numberOfEnd[end] = static_cast<std::int32_t>(n);
                return static_cast<std::int32_t>(n);
            }
        }
        in.points.push_back(at.x);
        in.points.push_back(at.y);
        vertexOfNumber.push_back(vertex);
        sidesOfNumber.push_back(sides);
        const auto number = static_cast<std::int32_t>(vertexOfNumber.size() - 1);
        numberOfEnd[end] = number;
        return number;
    };

    // The boundary ring: each corner, then the points of the side that starts there, ordered by
    // their distance from that corner.
    std::vector<std::int32_t> ring;
    for (int side = 0; side < 3; ++side) {
        ring.push_back(addPoint(CornerEnd(side), flat[side], c[side], (1u << side) | (1u << (side + 2) % 3)));
        std::vector<int> onSide =
            s.edgePoints[static_cast<std::size_t>(mesh.triangleEdges[t][static_cast<std::size_t>(side)])];
        const vec3 start = p[side];
        const float sideLength = Length(p[(side + 1) % 3] - start);
        const auto distance = [&](int point) {
            return Length(s.vertices[s.vertexOfPoint[static_cast<std::size_t>(point)]] - start);
        };
        std::stable_sort(onSide.begin(), onSide.end(), [&](int a, int b) { return distance(a) < distance(b); });
        for (const int point : onSide) {
            const float f = sideLength > 0.0f ? distance(point) / sideLength : 0.0f;
            const vec2 at = flat[side] + (flat[(side + 1) % 3] - flat[side]) * f;
            ring.push_back(addPoint(point, at, s.vertexOfPoint[static_cast<std::size_t>(point)], 1u << side));
        }
    }
    for (const int point : s.interiorPoints[t]) {
        const float* w = s.points[static_cast<std::size_t>(point)].weights;
        addPoint(point, vec2(w[1] * length + w[2] * along, w[2] * height),
                 s.vertexOfPoint[static_cast<std::size_t>(point)], 0u);
    }
    const std::size_t inputCount = vertexOfNumber.size();

    for (std::size_t k = 0; k < ring.size(); ++k) {
        in.segments.push_back(ring[k]);
        in.segments.push_back(ring[(k + 1) % ring.size()]);
        in.segmentMarkers.push_back(0);
    }
    for (const auto& [from, to] : s.segments[t]) {
        const auto a = numberOfEnd.find(from);
        const auto b = numberOfEnd.find(to);
        if (a == numberOfEnd.end() || b == numberOfEnd.end())
            continue; // an end that is not in this triangle: consecutive points without a common triangle
        in.segments.push_back(a->second);
        in.segments.push_back(b->second);
        in.segmentMarkers.push_back(1);
    }

    TriangulateOutput out;
    if (!Triangulate(in, TriangulateOptions(), out) || out.triangles.empty()) {
        s.corners.insert(s.corners.end(), c, c + 3);
        return;
    }
    // Points the triangulation added where two lines cross inside the triangle become vertices
    // too, placed on the triangle through their weights in the layout.
    for (std::size_t n = inputCount; n < out.points.size() / 2; ++n) {
        const float x = static_cast<float>(out.points[2 * n]);
        const float y = static_cast<float>(out.points[2 * n + 1]);
        const float w2 = y / height;
        const float w1 = (x - w2 * along) / length;
        vertexOfNumber.push_back(static_cast<std::uint32_t>(s.vertices.size()));
        s.vertices.push_back(p[0] * (1.0f - w1 - w2) + p[1] * w1 + p[2] * w2);
    }
    sidesOfNumber.resize(vertexOfNumber.size(), 0u);
    for (std::size_t k = 0; k + 2 < out.triangles.size(); k += 3) {
        const auto a = static_cast<std::size_t>(out.triangles[k]);
        const auto b = static_cast<std::size_t>(out.triangles[k + 1]);
        const auto d = static_cast<std::size_t>(out.triangles[k + 2]);
        // Points on a slanted side are on it only up to rounding, and the exact triangulation may
        // find a sliver between three of them. Such a triangle has no area, and its third side
        // would join two pieces across the cut: it is left out.
        if ((sidesOfNumber[a] & sidesOfNumber[b] & sidesOfNumber[d]) != 0u)
            continue;
        s.corners.insert(s.corners.end(), {vertexOfNumber[a], vertexOfNumber[b], vertexOfNumber[d]});
    }
    // The pieces of a line on either side of such a crossing are cut edges of their own.
    for (std::size_t k = 0; k < out.segmentMarkers.size(); ++k) {
        const auto a = static_cast<std::size_t>(out.segments[2 * k]);
        const auto b = static_cast<std::size_t>(out.segments[2 * k + 1]);
        if (out.segmentMarkers[k] == 1 && (a >= inputCount || b >= inputCount))
            s.extraLines.push_back({vertexOfNumber[a], vertexOfNumber[b]});
    }
}

} // namespace MeshCutDetail

std::vector<std::unique_ptr<Mesh>> Mesh::CutAlongLines(const std::vector<MeshPointOnTriangle>& points,
                                                       const std::vector<std::vector<int>>& lines) const
{
    using namespace MeshCutDetail;
    if (edgeTriangles.empty() || triangleEdges.empty())
        return {};
    // Indices that lead nowhere are refused outright rather than read past the lists.
    for (const MeshPointOnTriangle& p : points) {
        if (p.triangle >= triangleCount)
            return {};
    }
    for (const std::vector<int>& line : lines) {
        for (const int index : line) {
            if (index < 0 || static_cast<std::size_t>(index) >= points.size())
                return {};
        }
    }

    CutState s{*this,
               points,
               positions,
               {},
               std::vector<std::vector<int>>(edgeTriangles.size()),
               std::vector<std::vector<int>>(triangleCount),
               std::vector<std::vector<std::pair<End, End>>>(triangleCount),
               {},
               {},
               {}};
    s.vertexOfPoint.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MeshPointOnTriangle& p = points[i];
        switch (KindOf(p)) {
        case Kind::Corner:
            s.vertexOfPoint[i] = triangleIndices[3 * static_cast<std::size_t>(p.triangle) +
                                                 static_cast<std::size_t>(p.GetVertexIndex())];
            break;
        case Kind::Side:
            s.vertexOfPoint[i] = static_cast<std::uint32_t>(s.vertices.size());
            s.vertices.push_back(p.GetPosition(*this));
            s.edgePoints[static_cast<std::size_t>(p.GetMeshEdge(triangleEdges))].push_back(static_cast<int>(i));
            break;
        case Kind::Interior:
            s.vertexOfPoint[i] = static_cast<std::uint32_t>(s.vertices.size());
            s.vertices.push_back(p.GetPosition(*this));
            s.interiorPoints[p.triangle].push_back(static_cast<int>(i));
            break;
        }
    }
    for (const std::vector<int>& line : lines)
        AddSegments(s, line);

    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        bool touched = !s.interiorPoints[t].empty();
        for (int side = 0; side < 3 && !touched; ++side)
            touched = !s.edgePoints[static_cast<std::size_t>(triangleEdges[t][static_cast<std::size_t>(side)])].empty();
        if (touched)
            RetriangulateTriangle(s, t);
        else
            s.corners.insert(s.corners.end(), &triangleIndices[3 * static_cast<std::size_t>(t)],
                             &triangleIndices[3 * static_cast<std::size_t>(t)] + 3);
    }

    // Vertices made one stand for each other everywhere; a triangle that loses a corner that way
    // has no area and goes.
    std::vector<std::uint32_t> corners;
    for (std::size_t k = 0; k + 2 < s.corners.size(); k += 3) {
        const std::uint32_t a = s.aliases.Find(s.corners[k]);
        const std::uint32_t b = s.aliases.Find(s.corners[k + 1]);
        const std::uint32_t c = s.aliases.Find(s.corners[k + 2]);
        if (a != b && b != c && a != c)
            corners.insert(corners.end(), {a, b, c});
    }
    Mesh cut;
    cut.InitFromVectors(s.vertices, corners);
    cut.BuildAdjacency();

    std::vector<std::vector<std::uint32_t>> vertexLines;
    for (const std::vector<int>& line : lines) {
        std::vector<std::uint32_t>& vertices = vertexLines.emplace_back();
        for (const int index : line)
            vertices.push_back(s.aliases.Find(s.vertexOfPoint[static_cast<std::size_t>(index)]));
    }
    for (const std::vector<std::uint32_t>& piece : s.extraLines)
        vertexLines.push_back({s.aliases.Find(piece[0]), s.aliases.Find(piece[1])});
    return cut.SplitAtCutEdges(vertexLines);
}

std::vector<std::unique_ptr<Mesh>> Mesh::SplitAtCutEdges(const std::vector<std::vector<std::uint32_t>>& lines) const
{
    std::vector<std::unique_ptr<Mesh>> pieces;
    if (edgeTriangles.empty() || triangleEdges.empty())
        return pieces;

    std::vector<unsigned char> cut(edgeTriangles.size(), 0);
    ElementInfo found;
    for (const std::vector<std::uint32_t>& line : lines) {
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            if (line[k] != line[k + 1] && edgeTable.Find(line[k], line[k + 1], found))
                cut[static_cast<std::size_t>(found.value)] = 1;
        }
    }

    std::vector<unsigned char> visited(triangleCount, 0);
    std::vector<std::int32_t> newNumber(vertexCount, -1);
    for (std::uint32_t first = 0; first < triangleCount; ++first) {
        if (visited[first] != 0)
            continue;
        std::vector<std::uint32_t> region;
        std::deque<std::uint32_t> queue{first};
        visited[first] = 1;
        while (!queue.empty()) {
            const std::uint32_t r = queue.front();
            queue.pop_front();
            region.push_back(r);
            const std::uint32_t* c = &triangleIndices[3 * static_cast<std::size_t>(r)];
            for (int side = 0; side < 3; ++side) {
                // A side whose ends are one vertex has no edge of its own.
                if (c[side] == c[(side + 1) % 3])
                    continue;
                const auto edge = static_cast<std::size_t>(triangleEdges[r][static_cast<std::size_t>(side)]);
                if (cut[edge] != 0)
                    continue;
                for (const std::int32_t u : edgeTriangles[edge]) {
                    if (visited[static_cast<std::size_t>(u)] == 0) {
                        visited[static_cast<std::size_t>(u)] = 1;
                        queue.push_back(static_cast<std::uint32_t>(u));
                    }
                }
            }
        }

        std::vector<vec3> piecePositions;
        std::vector<std::uint32_t> pieceCorners;
        std::vector<std::uint32_t> used;
        for (const std::uint32_t r : region) {
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = triangleIndices[3 * static_cast<std::size_t>(r) + static_cast<std::size_t>(k)];
                if (newNumber[v] < 0) {
                    newNumber[v] = static_cast<std::int32_t>(piecePositions.size());
                    piecePositions.push_back(positions[v]);
                    used.push_back(v);
                }
                pieceCorners.push_back(static_cast<std::uint32_t>(newNumber[v]));
            }
        }
        for (const std::uint32_t v : used)
            newNumber[v] = -1;
        auto piece = std::make_unique<Mesh>();
        piece->InitFromVectors(piecePositions, pieceCorners);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace Velira
