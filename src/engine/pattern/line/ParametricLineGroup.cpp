/*
 * Treats a chain of parametric lines as one path from 0 to 1 and finds a frame on the simulated
 * cloth at a point of it. UpdateFractions turns the lines' mesh lengths into cumulative fractions;
 * GetFrameAt uses them to get from the path to one line, then to an outline position and a mesh
 * edge. The fractions are a cache, so UpdateFractions has to run again after the lines or their
 * lengths change.
 */
#include "engine/pattern/line/ParametricLineGroup.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <map>

namespace Velira {

namespace detail_parametriclinegroup {

// Vectors shorter than 1e-5 become the x axis, so a collapsed edge or cancelling normals never
// cause a division by zero.
vec3 UnitOrX(const vec3& v)
{
    const float length = Length(v);
    return length < 1e-5f ? vec3(1.f, 0.f, 0.f) : v / length;
}

vec3 VertexPosition(const Pattern& pattern, qint32 vertex)
{
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    // Coordinates lie flat, three floats per vertex: vertex 2 uses entries 6 to 8. An index
    // outside the array gives a default vector.
    if (vertex < 0 || at + 2 >= pattern.positions3D.size())
        return {};
    return {pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2]};
}

// The triangles of the pattern's 2D mesh that hold both vertices, from the per-vertex triangle
// lists when the pattern keeps them.
std::vector<qint32> TrianglesWithEdge(const Pattern& pattern, qint32 a, qint32 b)
{
    const auto holds = [&pattern](qint32 triangle, qint32 vertex) {
        const std::size_t at = 3 * static_cast<std::size_t>(triangle);
        if (triangle < 0 || at + 2 >= pattern.triangles.size())
            return false;
        return std::find(pattern.triangles.begin() + static_cast<std::ptrdiff_t>(at),
                         pattern.triangles.begin() + static_cast<std::ptrdiff_t>(at + 3),
                         static_cast<quint32>(vertex)) !=
               pattern.triangles.begin() + static_cast<std::ptrdiff_t>(at + 3);
    };
    std::vector<qint32> found;
    // A triangle with both vertices is also in a's list, so that list alone is searched; without
    // one every triangle is tested.
    if (a >= 0 && static_cast<std::size_t>(a) < pattern.VertexTriangles.size()) {
        for (qint32 triangle : pattern.VertexTriangles[static_cast<std::size_t>(a)]) {
            if (holds(triangle, a) && holds(triangle, b))
                found.push_back(triangle);
        }
        return found;
    }
    const auto count = static_cast<qint32>(pattern.triangles.size() / 3);
    for (qint32 triangle = 0; triangle < count; ++triangle) {
        if (holds(triangle, a) && holds(triangle, b))
            found.push_back(triangle);
    }
    return found;
}

// Per pattern index the first vertex of the set on that pattern.
std::map<qint32, qint32> FirstVertexPerPattern(const std::set<std::pair<qint32, qint32>>& sewn)
{
    std::map<qint32, qint32> first;
    // The set is ordered by pattern and then vertex, and emplace keeps an existing entry, so the
    // lowest vertex of each pattern stays.
    for (const auto& [patternIndex, vertex] : sewn)
        first.emplace(patternIndex, vertex);
    return first;
}

} // namespace detail_parametriclinegroup

float ParametricLineGroup::GetTotalLength() const
{
    float total = 0.f;
    for (const ParametricLine* line : lines)
        total += line->GetMeshLength();
    return total;
}

void ParametricLineGroup::UpdateFractions()
{
    const std::size_t count = lines.size();
    fractions.assign(count + 1, 0.f);
    const float total = GetTotalLength();
    for (std::size_t i = 0; i < count; ++i) {
        // A chain without length (lines on unmeshed pieces) would divide by zero.
        const float share = total > 0.f ? lines[i]->GetMeshLength() / total : 1.f / static_cast<float>(count);
        // Mesh lengths 30 and 10 give fractions 0, 0.75 and 1.
        fractions[i + 1] = share + fractions[i];
    }
    fractions.back() = 1.f;
}

int ParametricLineGroup::FindLineAt(float x) const
{
    if (!vlAssert(!fractions.empty(), __FILE__, __LINE__))
        return 0;
    for (std::size_t i = 0; i + 1 < fractions.size(); ++i) {
        if (x <= fractions[i + 1])
            return static_cast<int>(i);
    }
    return 0;
}

bool ParametricLineGroup::IsClosed() const
{
    if (lines.empty())
        return false;
    const ParametricLine* first = lines.front();
    const ParametricLine* last = lines.back();
    return last->endLine == first->startLine && std::fabs(first->startPosition - last->endPosition) < 1e-5f;
}

bool ParametricLineGroup::GetFrameAt(const std::vector<Pattern*>& patterns, float x, vec3& position, vec3& normal,
                                     vec3& tangent) const
{
    using namespace detail_parametriclinegroup;
    // This catches fractions left from a different number of lines, but not lengths that changed
    // since.
    if (lines.empty() || fractions.size() != lines.size() + 1)
        return false;
    x = std::clamp(x, 0.f, 1.f);
    const auto i = static_cast<std::size_t>(FindLineAt(x));
    const ParametricLine& line = *lines[i];
    const float range = fractions[i + 1] - fractions[i];
    const float own = range > 0.f ? (x - fractions[i]) / range : 0.f;
    const float p = line.ToOutlineParameter(own, false);
    if (!vlAssert(line.shape != nullptr && line.shape->GetPattern() != nullptr, __FILE__, __LINE__))
        return false;
    const Pattern& pattern = *line.shape->GetPattern();
    float local = 0.f;
    const Line* outline = line.shape->m_LineList.FindLineAt(p, local);
    if (outline == nullptr)
        return false;
    qint32 e = -1;
    qint32 f = -1;
    float weight = 0.f;
    const vec3 at = outline->GetMeshPositionAt(local, pattern.positions3D, e, f, weight);
    if (e < 0 || f < 0)
        return false;
    // No refusal follows from here on, so a false return leaves position, normal and tangent as
    // the caller passed them.
    tangent = UnitOrX(VertexPosition(pattern, f) - VertexPosition(pattern, e));

    const std::vector<qint32> sides = TrianglesWithEdge(pattern, e, f);
    if (sides.size() >= 2) {
        normal = UnitOrX(pattern.GetTriangleNormal(sides[0]) + pattern.GetTriangleNormal(sides[1]));
    } else if (sides.size() == 1) {
        // A free edge of the piece: the direction that leaves the piece across the edge in the
        // cloth's own surface, unless the edge is sewn and the cloth goes on past the seam.
        const qint32 third = pattern.GetThirdVertex(sides[0], e, f);
        const vec3 origin = VertexPosition(pattern, e);
        const vec3 apex = VertexPosition(pattern, third);
        // foot is the apex dropped squarely onto the edge line, so foot minus apex points out of
        // the triangle. For an edge from (0,0,0) to (1,0,0) and apex (0.3,-2,0), foot is (0.3,0,0)
        // and side (0,1,0).
        const vec3 foot = origin + Dot(apex - origin, tangent) * tangent;
        const vec3 side = UnitOrX(foot - apex);
        normal = side;
        const auto& sewnE = pattern.GetSewnVertices(e);
        const auto& sewnF = pattern.GetSewnVertices(f);
        // Both edge vertices must be sewn, and to the same pattern, before a triangle across the
        // seam can hold the matching edge.
        if (!sewnE.empty() && !sewnF.empty()) {
            const std::map<qint32, qint32> acrossE = FirstVertexPerPattern(sewnE);
            const std::map<qint32, qint32> acrossF = FirstVertexPerPattern(sewnF);
            vec3 sum;
            int count = 0;
            for (const auto& [patternIndex, vertexE] : acrossE) {
                const auto match = acrossF.find(patternIndex);
                if (match == acrossF.end() || patternIndex < 0 ||
                    static_cast<std::size_t>(patternIndex) >= patterns.size())
                    continue;
                const Pattern* other = patterns[static_cast<std::size_t>(patternIndex)];
                if (other == nullptr || other->IsSpecialPattern())
                    continue;
                if (count == 0) {
                    sum = pattern.GetTriangleNormal(sides[0]);
                    count = 1;
                    continue;
                }
                for (qint32 triangle : TrianglesWithEdge(*other, vertexE, match->second)) {
                    sum = sum + other->GetTriangleNormal(triangle);
                    ++count;
                }
            }
            // A count of 1 means no triangle across the seam was added, so the outward side
            // direction stays.
            if (count > 1)
                normal = UnitOrX(sum);
        }
    } else {
        normal = vec3(1.f, 0.f, 0.f);
    }
    position = at;
    return true;
}

} // namespace Velira
