/*
 * Keeps the links between a pattern's mesh vertices and triangles: which vertices count as one
 * after sewing, which triangles share an edge, and where the 3D vertices lie. Triangles have two
 * corner lists with the same triangle numbers: the flat 2D corners in triangles and the 3D corners
 * from GetTriangleIndices(). The seam weld groups must be in place first; RebuildWeldGroups turns
 * them into vertex welds and a welded edge table, and BuildTriangleNeighbours then reads that
 * table's triangle lists. The later queries answer in either 2D corner numbers or weld
 * representatives, and callers must not mix the two.
 */
#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_patternmeshvertices {

using VertexPair = std::pair<qint32, qint32>;

// The pair group encoding of the weld groups: a set holding exactly one smaller pair names the
// group's representative; any other set belongs to a representative.
VertexPair PairRepresentative(const std::vector<std::set<VertexPair>>& groups, const VertexPair& pair)
{
    // A pair with no group slot stands for itself. The slot is chosen by the second number alone,
    // so the groups passed in must belong to the pattern that the first number names.
    if (groups.empty() || pair.second < 0 || static_cast<std::size_t>(pair.second) >= groups.size())
        return pair;
    const std::set<VertexPair>& group = groups[static_cast<std::size_t>(pair.second)];
    // With the group of vertex 7 holding only (0, 3), the pair (1, 7) answers (0, 3). If it holds
    // only (2, 1), that pair is not smaller than (1, 7), so (1, 7) is itself the representative.
    if (group.size() == 1 && *group.begin() < pair)
        return *group.begin();
    return pair;
}

vec3 ApplyMatrix(const Matrix4& m, const vec3& p)
{
    // The elements are read column by column, with the translation in m[12] to m[14]. The bottom
    // row is not used and nothing is divided by w, so only affine matrices give a correct result.
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

} // namespace detail_patternmeshvertices

using namespace detail_patternmeshvertices;

// Joins two whole groups under their smaller representative, keeping every member one step away
// from it. Welding 5 and 8 gives group 5 = {5, 8} and group 8 = {5}. Joining vertex 3 to that
// group then gives group 3 = {3, 5, 8}, while 5 and 8 both hold just {3}.
void Pattern::WeldVertices(qint32 a, qint32 b)
{
    const qint32 ra = GetWeldRepresentative(a);
    const qint32 rb = GetWeldRepresentative(b);
    if (ra == rb)
        return;
    const qint32 lo = std::min(ra, rb);
    const qint32 hi = std::max(ra, rb);
    // As lo is the smaller of the two, testing lo against zero and hi against the size covers both
    // indexes.
    if (!vlAssert(lo >= 0 && static_cast<std::size_t>(hi) < WeldGroups.size(), __FILE__, __LINE__))
        return;
    std::set<qint32>& low = WeldGroups[static_cast<std::size_t>(lo)];
    const std::set<qint32>& high = WeldGroups[static_cast<std::size_t>(hi)];
    // The members of high must be copied before the loop below, which clears that set when it
    // reaches hi.
    low.insert(high.begin(), high.end());
    low.insert(hi);
    low.insert(lo);
    // The loop rewrites the sets of the other members only. Skipping lo keeps the set being walked
    // unchanged, so the iteration stays valid.
    for (qint32 member : low) {
        if (member == lo)
            continue;
        std::set<qint32>& own = WeldGroups[static_cast<std::size_t>(member)];
        own.clear();
        own.insert(lo);
    }
}

std::pair<qint32, qint32> Pattern::GetSeamWeldRepresentative(const std::pair<qint32, qint32>& pair) const
{
    return PairRepresentative(SeamWeldGroups, pair);
}

std::pair<qint32, qint32> Pattern::GetSeamContactRepresentative(const std::pair<qint32, qint32>& pair) const
{
    return PairRepresentative(SeamContactGroups, pair);
}

namespace detail_patternmeshvertices {

// Welds the ends of every mesh edge whose ends the seam welds joined into one pair.
void WeldAlongSeamEdges(Pattern& pattern)
{
    // Starts again from empty groups, so welds from an earlier call do not survive a change of the
    // seams.
    pattern.WeldGroups.assign(pattern.GetVertexCount(), {});
    const std::vector<quint32>& corners = pattern.GetTriangleIndices();
    const qint32 index = pattern.patternIndex;
    for (std::size_t t = 0; 3 * t + 2 < corners.size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const auto first = static_cast<qint32>(corners[3 * t + k]);
            const auto second = static_cast<qint32>(corners[3 * t + (k + 1) % 3]);
            // Only vertices that share a triangle side are compared. Two vertices sewn to the same
            // pair but not linked by such sides stay separate here.
            if (pattern.GetSeamWeldRepresentative({index, first}) == pattern.GetSeamWeldRepresentative({index, second}))
                pattern.WeldVertices(first, second);
        }
    }
}

// The three corners of triangle t as the edge table sees them.
void EdgeCorners(const Pattern& pattern, std::size_t t, bool welded, qint32 (&out)[3])
{
    const std::vector<quint32>& corners = welded ? pattern.GetTriangleIndices() : pattern.triangles;
    for (int k = 0; k < 3; ++k) {
        const auto corner = static_cast<qint32>(corners[3 * t + k]);
        // Welded corners depend on WeldGroups, so the welds must be current before an edge table
        // is built or read in this mode.
        out[k] = welded ? pattern.GetWeldRepresentative(corner) : corner;
    }
}

// Empties the table and numbers the distinct edges of the first count triangles (an edge whose
// ends fall together is left out) in order of first appearance; answers how many there are.
qint32 NumberEdges(const Pattern& pattern, std::size_t count, bool welded, HashTable& table)
{
    table.Clear();
    // Three edges a triangle is the most there can be, so the table has room for all of them. The
    // minimum of 1 covers a mesh without triangles.
    table.Resize(static_cast<std::uint32_t>(std::max<std::size_t>(3 * count, 1)));
    qint32 edges = 0;
    ElementInfo found;
    for (std::size_t t = 0; t < count; ++t) {
        qint32 c[3];
        EdgeCorners(pattern, t, welded, c);
        for (int k = 0; k < 3; ++k) {
            const qint32 p = c[k];
            const qint32 q = c[(k + 1) % 3];
            // The counter advances only on an insertion, so the numbers run from 0 without gaps
            // and can index a vector of the returned size.
            if (p != q && !table.Find(static_cast<quint32>(p), static_cast<quint32>(q), found))
                table.Insert(static_cast<quint32>(p), static_cast<quint32>(q), edges++);
        }
    }
    return edges;
}

} // namespace detail_patternmeshvertices

void Pattern::RebuildWeldGroups()
{
    // The welds come first because the edge table is keyed by weld representatives.
    WeldAlongSeamEdges(*this);
    BuildEdgeTable(EdgeTable, EdgeTriangles, true);
}

// Fills edgeTriangles so that the number stored for an edge in the table is the index of the list
// of triangles using it. Triangles are visited in rising order, so each list is in rising order
// too.
void Pattern::BuildEdgeTable(HashTable& table, std::vector<std::vector<qint32>>& edgeTriangles, bool welded)
{
    const std::size_t count = (welded ? GetTriangleIndices().size() : triangles.size()) / 3;
    const qint32 edges = NumberEdges(*this, count, welded, table);
    ElementInfo found;
    edgeTriangles.assign(static_cast<std::size_t>(edges), {});
    for (std::size_t t = 0; t < count; ++t) {
        // Collapsed triangles enter no list and so never become anyone's neighbour.
        if (welded && IsTriangleCollapsed(static_cast<qint32>(t)))
            continue;
        qint32 c[3];
        EdgeCorners(*this, t, welded, c);
        for (int k = 0; k < 3; ++k) {
            if (!vlAssert(table.Find(static_cast<quint32>(c[k]), static_cast<quint32>(c[(k + 1) % 3]), found), __FILE__,
                          __LINE__))
                continue;
            edgeTriangles[static_cast<std::size_t>(found.value)].push_back(static_cast<qint32>(t));
        }
    }
    if (!welded)
        return;
    // Edges that only collapsed triangles use leave the table; their numbers stay allocated.
    for (std::size_t t = 0; t < count; ++t) {
        qint32 c[3];
        EdgeCorners(*this, t, welded, c);
        for (int k = 0; k < 3; ++k) {
            const auto p = static_cast<quint32>(c[k]);
            const auto q = static_cast<quint32>(c[(k + 1) % 3]);
            // Later lookups of a removed edge fail, and the short circuit then keeps the old
            // found.value from being used. The remaining edges keep their numbers, so their lists
            // need no move.
            if (table.Find(p, q, found) && edgeTriangles[static_cast<std::size_t>(found.value)].empty())
                table.Remove(p, q);
        }
    }
}

// Needs EdgeTriangles built for the present welded mesh. A list {2, 5} makes 5 a neighbour of 2
// and 2 a neighbour of 5; triangles that share two edges name each other twice.
void Pattern::BuildTriangleNeighbours()
{
    TriangleNeighbours.assign(GetTriangleIndices().size() / 3, {});
    for (const std::vector<qint32>& list : EdgeTriangles) {
        for (std::size_t j = 0; j < list.size(); ++j) {
            for (std::size_t k = j + 1; k < list.size(); ++k) {
                TriangleNeighbours[static_cast<std::size_t>(list[j])].push_back(list[k]);
                TriangleNeighbours[static_cast<std::size_t>(list[k])].push_back(list[j]);
            }
        }
    }
    // A triangle has three sides, so it has at most three entries while no edge is shared by more
    // than two triangles. The check only reports; the lists stay as built.
    for (const std::vector<qint32>& neighbours : TriangleNeighbours)
        vlAssert(neighbours.size() <= 3, __FILE__, __LINE__);
}

// Finds the edges used by collapsed triangles alone. It rebuilds WeldGroups on the way but works
// on a table of its own, leaving EdgeTable and EdgeTriangles as they are. Results are appended,
// and equal positions in firsts and seconds form one edge.
void Pattern::CollectCollapsedEdges(std::vector<qint32>& firsts, std::vector<qint32>& seconds)
{
    WeldAlongSeamEdges(*this);
    HashTable table;
    const std::size_t count = GetTriangleIndices().size() / 3;
    const qint32 edges = NumberEdges(*this, count, true, table);
    ElementInfo found;
    std::vector<bool> marked(static_cast<std::size_t>(edges), false);
    for (std::size_t t = 0; t < count; ++t) {
        qint32 c[3];
        EdgeCorners(*this, t, true, c);
        // Only triangles with three distinct representatives mark their edges as kept.
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2])
            continue;
        for (int k = 0; k < 3; ++k) {
            if (vlAssert(table.Find(static_cast<quint32>(c[k]), static_cast<quint32>(c[(k + 1) % 3]), found), __FILE__,
                         __LINE__))
                marked[static_cast<std::size_t>(found.value)] = true;
        }
    }
    for (std::size_t t = 0; t < count; ++t) {
        qint32 c[3];
        EdgeCorners(*this, t, true, c);
        for (int k = 0; k < 3; ++k) {
            if (table.Find(static_cast<quint32>(c[k]), static_cast<quint32>(c[(k + 1) % 3]), found) &&
                !marked[static_cast<std::size_t>(found.value)]) {
                // An edge can be reported more than once. Corners welded to (4, 4, 6) give both
                // 4-6 and 6-4 when no whole triangle uses that edge; 4-4 was never numbered.
                firsts.push_back(c[k]);
                seconds.push_back(c[(k + 1) % 3]);
            }
        }
    }
}

bool Pattern::IsDegenerate2DTriangle(qint32 triangle) const
{
    const auto at = 3 * static_cast<std::size_t>(triangle);
    if (!vlAssert(triangle >= 0 && at + 2 < triangles.size(), __FILE__, __LINE__))
        return false;
    const vec2& a = positions[triangles[at]];
    const vec2& b = positions[triangles[at + 1]];
    const vec2& c = positions[triangles[at + 2]];
    // The area alone: corners on one line far apart are as flat as corners on one point.
    const float k = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // The sign of k depends on the corners' turn, hence the absolute value. Legs of 1 and 0.008 at
    // a right angle give an area of 0.004, which counts as degenerate.
    return 0.5f * std::fabs(k) < 0.005f;
}

bool Pattern::FindShortTriangleEdge(qint32 triangle, qint32& a, qint32& b) const
{
    std::array<std::pair<qint32, qint32>, 3> edges;
    // Takes the first short side in the order tested there. When there is none, a and b keep the
    // caller's values.
    if (FindShortTriangleEdges(triangle, edges) == 0)
        return false;
    a = edges[0].first;
    b = edges[0].second;
    return true;
}

// Lengths are measured on the 2D corners, but the sides are named by the 3D corners at the same
// places, without welding. Entries beyond the returned count are not written.
int Pattern::FindShortTriangleEdges(qint32 triangle, std::array<std::pair<qint32, qint32>, 3>& edges) const
{
    const auto at = 3 * static_cast<std::size_t>(triangle);
    const std::vector<quint32>& corners3D = GetTriangleIndices();
    if (!vlAssert(triangle >= 0 && at + 2 < triangles.size() && at + 2 < corners3D.size(), __FILE__, __LINE__))
        return 0;
    const vec2& pa = positions[triangles[at]];
    const vec2& pb = positions[triangles[at + 1]];
    const vec2& pc = positions[triangles[at + 2]];
    const auto va = static_cast<qint32>(corners3D[at]);
    const auto vb = static_cast<qint32>(corners3D[at + 1]);
    const auto vc = static_cast<qint32>(corners3D[at + 2]);
    int count = 0;
    if (Length(pb - pa) < 0.1f)
        edges[static_cast<std::size_t>(count++)] = {vb, va};
    if (Length(pc - pb) < 0.1f)
        edges[static_cast<std::size_t>(count++)] = {vb, vc};
    if (Length(pa - pc) < 0.1f)
        edges[static_cast<std::size_t>(count++)] = {va, vc};
    return count;
}

// Answers weld representatives, in the corner order of t1. Representatives (3, 7, 9) and (9, 3,
// 12) give first = 3 and second = 9.
void Pattern::GetSharedTriangleVertices(qint32 t1, qint32 t2, qint32& first, qint32& second) const
{
    const std::vector<quint32>& corners = GetTriangleIndices();
    const auto at1 = 3 * static_cast<std::size_t>(t1);
    const auto at2 = 3 * static_cast<std::size_t>(t2);
    if (!vlAssert(t1 >= 0 && t2 >= 0 && at1 + 2 < corners.size() && at2 + 2 < corners.size(), __FILE__, __LINE__))
        return;
    int matches = 0;
    for (int j = 0; j < 3; ++j) {
        const qint32 r = GetWeldRepresentative(static_cast<qint32>(corners[at1 + j]));
        for (int k = 0; k < 3; ++k) {
            if (r != GetWeldRepresentative(static_cast<qint32>(corners[at2 + k])))
                continue;
            (matches == 0 ? first : second) = r;
            if (++matches == 2)
                return;
        }
    }
    vlAssert(false, __FILE__, __LINE__);
}

namespace detail_patternmeshvertices {

// The corner of (p, q, r) that is neither a nor b when {a, b} is an edge; 0 after a failed check.
qint32 OppositeCorner(const qint32 (&c)[3], qint32 a, qint32 b)
{
    for (int k = 0; k < 3; ++k) {
        const qint32 p = c[k];
        const qint32 q = c[(k + 1) % 3];
        // The edge may be given in either direction: in (5, 8, 2), both 2, 8 and 8, 2 give 5.
        if ((p == a && q == b) || (p == b && q == a))
            return c[(k + 2) % 3];
    }
    vlAssert(false, __FILE__, __LINE__);
    return 0;
}

bool Corners(const std::vector<quint32>& corners, qint32 triangle, qint32 (&out)[3])
{
    const auto at = 3 * static_cast<std::size_t>(triangle);
    if (!vlAssert(triangle >= 0 && at + 2 < corners.size(), __FILE__, __LINE__))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<qint32>(corners[at + k]);
    return true;
}

} // namespace detail_patternmeshvertices

qint32 Pattern::GetOppositeVertex2D(qint32 triangle, qint32 a, qint32 b) const
{
    qint32 c[3];
    return Corners(triangles, triangle, c) ? OppositeCorner(c, a, b) : 0;
}

qint32 Pattern::GetOppositeWeldedVertex(qint32 triangle, qint32 a, qint32 b) const
{
    qint32 c[3];
    if (!Corners(GetTriangleIndices(), triangle, c))
        return 0;
    // Only the triangle's corners are mapped here, so a and b must already be weld
    // representatives.
    for (qint32& corner : c)
        corner = GetWeldRepresentative(corner);
    return OppositeCorner(c, a, b);
}

qint32 Pattern::GetNextVertex2D(qint32 triangle, qint32 vertex) const
{
    qint32 c[3];
    if (!Corners(triangles, triangle, c))
        return 0;
    for (int k = 0; k < 3; ++k) {
        if (c[k] == vertex)
            return c[(k + 1) % 3];
    }
    vlAssert(false, __FILE__, __LINE__);
    return 0;
}

// Any member of a weld group may be passed, and the answer is a representative. The first matching
// corner decides, so in a triangle welded to (4, 4, 6) the corner after 4 is 4 again.
qint32 Pattern::GetNextWeldedVertex(qint32 triangle, qint32 vertex) const
{
    qint32 c[3];
    if (!Corners(GetTriangleIndices(), triangle, c))
        return 0;
    const qint32 r = GetWeldRepresentative(vertex);
    for (int k = 0; k < 3; ++k) {
        if (GetWeldRepresentative(c[k]) == r)
            return GetWeldRepresentative(c[(k + 1) % 3]);
    }
    // A vertex that is not in the triangle yields the first corner's representative, without a
    // failed check.
    return GetWeldRepresentative(c[0]);
}

// The candidates come from the welded edges, but the side is compared with their 2D corners, so u
// and v must be 2D numbers. A side on the border, or a triangle without a neighbour list, gives
// -1.
qint32 Pattern::FindNeighbourAcrossEdge(qint32 triangle, qint32 u, qint32 v) const
{
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= TriangleNeighbours.size())
        return -1;
    for (qint32 neighbour : TriangleNeighbours[static_cast<std::size_t>(triangle)]) {
        qint32 c[3];
        if (!Corners(triangles, neighbour, c))
            continue;
        for (int k = 0; k < 3; ++k) {
            const qint32 p = c[k];
            const qint32 q = c[(k + 1) % 3];
            if ((p == u && q == v) || (p == v && q == u))
                return neighbour;
        }
    }
    return -1;
}

qint32 Pattern::FindTriangleWithVertices(qint32 u, qint32 v) const
{
    const auto size = static_cast<qint32>(VertexTriangles.size());
    if (vlAssert(u >= 0 && v >= 0 && u < size && v < size, __FILE__, __LINE__)) {
        const std::vector<qint32>& around = VertexTriangles[static_cast<std::size_t>(v)];
        for (qint32 t : VertexTriangles[static_cast<std::size_t>(u)]) {
            // The order of u's list decides when several triangles hold both vertices.
            if (std::find(around.begin(), around.end(), t) != around.end())
                return t;
        }
    }
    vlAssert(false, __FILE__, __LINE__);
    return 0;
}

// Direction counts: (5, 8, 2) has 5 to 8 but not 8 to 5. The first corner equal to u or v settles
// the answer, looking forward from u or backward from v.
bool Pattern::HasDirectedEdge(qint32 triangle, qint32 u, qint32 v) const
{
    qint32 c[3];
    if (!Corners(triangles, triangle, c))
        return false;
    for (int k = 0; k < 3; ++k) {
        if (c[k] == u)
            return c[(k + 1) % 3] == v;
        if (c[k] == v)
            return c[(k + 2) % 3] == u;
    }
    return false;
}

// Measures the third corner from u: along is signed and grows towards v, across is a distance
// without a side. With u at (0, 0), v at (4, 0) and the corner at (1, 3), along is 1 and across is
// 3.
void Pattern::GetOppositeVertexEdgeCoordinates(qint32 triangle, qint32 u, qint32 v, float& along, float& across) const
{
    along = 0.f;
    across = 0.f;
    qint32 c[3];
    if (!Corners(triangles, triangle, c))
        return;
    // If u and v are not a side of the triangle, v itself is measured, which gives about the edge
    // length along and 0 across.
    qint32 opposite = v;
    for (int k = 0; k < 3; ++k) {
        const qint32 p = c[k];
        const qint32 q = c[(k + 1) % 3];
        if ((p == u && q == v) || (p == v && q == u))
            opposite = c[(k + 2) % 3];
    }
    const auto n = static_cast<qint32>(positions.size());
    if (!vlAssert(u >= 0 && u < n && v >= 0 && v < n && opposite >= 0 && opposite < n, __FILE__, __LINE__))
        return;
    const vec2 pu = positions[static_cast<std::size_t>(u)];
    const vec2 edge = positions[static_cast<std::size_t>(v)] - pu;
    const float length = Length(edge);
    // An edge of almost no length has no usable direction, so the x axis stands in and the
    // division by zero is avoided.
    const vec2 d = length < 0.00001f ? vec2(1.f, 0.f) : edge / length;
    const vec2 o = positions[static_cast<std::size_t>(opposite)] - pu;
    along = Dot(o, d);
    across = Length(o - d * along);
}

void Pattern::TransformMeshVertex(qint32 vertex, const Matrix4& m)
{
    const auto at = 3 * static_cast<std::size_t>(vertex);
    if (!vlAssert(vertex >= 0 && at + 2 < positions3D.size(), __FILE__, __LINE__))
        return;
    const vec3 p = ApplyMatrix(m, {positions3D[at], positions3D[at + 1], positions3D[at + 2]});
    positions3D[at] = p.x;
    positions3D[at + 1] = p.y;
    positions3D[at + 2] = p.z;
}

void Pattern::TransformMeshVertices(const Matrix4& m)
{
    // Bounded by both sizes, so vertices without a 3D position are left out instead of failing the
    // check in TransformMeshVertex.
    const auto count = static_cast<qint32>(std::min<std::size_t>(GetVertexCount(), positions3D.size() / 3));
    for (qint32 v = 0; v < count; ++v)
        TransformMeshVertex(v, m);
}

void Pattern::TransformSelectedVertices(const Matrix4& m)
{
    for (qint32 v : selectedVertices)
        TransformMeshVertex(v, m);
}

void Pattern::RollUpSelectedVertices(const Matrix4& rotation, const vec3& planeNormal, const vec3& pivot)
{
    // Read from right to left: the pivot moves to the origin, the rotation acts there, and the
    // pivot moves back. Without the two shifts the vertices would turn about the origin.
    const Matrix4 about = Matrix4::Translation(pivot) * rotation * Matrix4::Translation(pivot * -1.f);
    if (clothController != nullptr)
        TransformSelectedVertices(about);
    const float nn = Dot(planeNormal, planeNormal);
    // A zero normal defines no plane, so the mirroring is skipped while a turn made above stays.
    if (nn <= 0.f)
        return;
    for (qint32 v : selectedVertices) {
        const auto at = 3 * static_cast<std::size_t>(v);
        if (v < 0 || at + 2 >= positions3D.size())
            continue;
        const vec3 p{positions3D[at], positions3D[at + 1], positions3D[at + 2]};
        // Dividing by nn lets the normal have any length. With normal (0, 0, 2), pivot height 1
        // and a point at height 4, the factor is 2 * (2 - 8) / 4 = -3, which puts the point at
        // height -2.
        const vec3 mirrored = p + planeNormal * (2.f * (Dot(planeNormal, pivot) - Dot(planeNormal, p)) / nn);
        positions3D[at] = mirrored.x;
        positions3D[at + 1] = mirrored.y;
        positions3D[at + 2] = mirrored.z;
    }
}

void Pattern::FlipNormal()
{
    if (!vlAssert(vertexCount > 0, __FILE__, __LINE__))
        return;
    // The matrix from before the mirroring is kept because the meshes are updated from the change
    // between it and the new one.
    const Matrix3 kept = m_Matrix;
    // The bounds must be current here, as the mirroring below runs through their centre.
    UpdateBounds(true);
    Scale2D({-1.f, 1.f}, m_BoundingRectangle.GetCentre(), false, true, true);
    CarryMatrixChangeToMeshes(kept);
    for (FabricShape2D* graphic : PrintTextures) {
        if (graphic != nullptr)
            graphic->SwapPrintedFace();
    }
    // Mirroring reverses the turn of a triangle's corners. Swapping the last two, as in (5, 8, 2)
    // to (5, 2, 8), turns them back while the first corner keeps its place.
    for (std::size_t t = 0; 3 * t + 2 < triangles.size(); ++t)
        std::swap(triangles[3 * t + 1], triangles[3 * t + 2]);
    // Has to come after the swap, since the search boxes hold copies of the triangles' corners.
    BuildTriangleSearchGrid();
}

// All lines add to the same list, the outline's first and then those of each internal shape, so
// the order of the pairs follows the order of the lines.
void Pattern::CollectSeamLinePairs(SeamLinePairList& pairs)
{
    for (Line* line : m_LineList)
        line->BuildSeamsFromSeamPointPairs(pairs);
    for (Shape2D* shape : InternalShapes) {
        for (Line* line : shape->m_LineList)
            line->BuildSeamsFromSeamPointPairs(pairs);
    }
}

} // namespace Velira
