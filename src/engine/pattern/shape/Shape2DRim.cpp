#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_shape2drim {

// Every rim column of the outline in the order all three passes number them: per line one column
// per mesh vertex, then the junction column that repeats the first mesh vertex of the next line.
// visit(profile line, its index, position in its mesh strip, junction) is called once per column.
template <class Visit>
void ForEachRimColumn(const Shape2D& shape, Visit visit)
{
    const LineList& lines = shape.m_LineList;
    const std::size_t count = lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t meshVertices = lines[i]->m_MeshPointIndexes.size();
        for (std::size_t j = 0; j < meshVertices; ++j)
            visit(*lines[i], static_cast<int>(i), static_cast<int>(j), false);
        const std::size_t next = (i + 1) % count;
        visit(*lines[next], static_cast<int>(next), 0, true);
    }
}

// An index of the caller's arrays; one outside them is a failed consistency check.
bool Fits(std::size_t index, std::size_t size)
{
    return vlAssert(index < size, __FILE__, __LINE__);
}

vec2 UnitOrX(const vec2& v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : vec2(1.f, 0.f);
}

// A texture coordinate for d whose distances to the coordinates of f and g match the 3D distances
// a = |d f|, b = |d g| (and c = |f g|), on the side that keeps u growing where it can.
vec2 PlaceByDistances(const vec2& tf, const vec2& tg, float a, float b, float c)
{
    if (a == 0.f)
        return tf;
    if (b == 0.f)
        return tg;
    if (c == 0.f)
        return tg + vec2(a, 0.f);
    const float e = std::clamp((c * c + a * a - b * b) / (2.f * a * c), -1.f, 1.f);
    const float r = std::sqrt(1.f - e * e);
    const vec2 t = tg - tf;
    const vec2 counterClockwise(t.x * e - t.y * r, t.x * r + t.y * e);
    const vec2 clockwise(t.x * e + t.y * r, t.y * e - t.x * r);
    const vec2 chosen = counterClockwise.x >= 0.f || clockwise.x < 0.f ? counterClockwise : clockwise;
    return tf + a * UnitOrX(chosen);
}

} // namespace detail_shape2drim

void Shape2D::ComputeRimRadii(float thickness, int layers, int stride, std::vector<float>& radii, int& column) const
{
    using namespace detail_shape2drim;
    const auto s = static_cast<std::size_t>(std::max(stride, 0));
    ForEachRimColumn(*this, [&](const Line& profile, int, int, bool) {
        for (int k = 0; k <= layers; ++k) {
            const std::size_t at = static_cast<std::size_t>(column) + static_cast<std::size_t>(k) * s;
            if (!Fits(at, radii.size()))
                break;
            radii[at] = profile.GetProfileRadius(profile.GetProfilePosition(thickness, k, layers), thickness / 2.f);
        }
        ++column;
    });
}

void Shape2D::ComputeRimDirections(float thickness, int layers, int stride, std::vector<vec3>& directions,
                                   const std::vector<float>& radii, std::span<const float> meshPositions,
                                   int& column) const
{
    using namespace detail_shape2drim;
    const auto s = static_cast<std::size_t>(std::max(stride, 0));
    const bool winding = GetOutlineWinding();
    ForEachRimColumn(*this, [&](const Line& profile, int lineIndex, int position, bool) {
        const auto q = static_cast<std::size_t>(column++);
        const std::size_t last = q + static_cast<std::size_t>(std::max(layers, 0)) * s;
        if (profile.m_MeshPointIndexes.empty() || !Fits(last, directions.size()) || !Fits(last, radii.size()))
            return;
        const auto vertex = static_cast<std::size_t>(profile.m_MeshPointIndexes[static_cast<std::size_t>(position)]);
        if (!Fits(vertex, directions.size()))
            return;
        vec3 axis = m_LineList.GetMeshTangent(lineIndex, position, meshPositions);
        // An outline turning the one way, or a hole turning the other, rolls the rim the other way.
        if (winding == m_IsHole)
            axis = -axis;
        const vec3 front = directions[vertex];
        directions[q] = front;
        for (int k = 1; k < layers; ++k) {
            const std::size_t at = q + static_cast<std::size_t>(k) * s;
            const float place = profile.GetProfilePosition(thickness, k, layers);
            const float angle = profile.GetProfileAngle(place, thickness / 2.f, radii[at]);
            Matrix3 rotation;
            RotationMatrix3FromAxisAngle(rotation, angle, axis);
            directions[at] = rotation.Transform(front);
        }
        directions[last] = -front;
    });
}

void Shape2D::ComputeRimTexCoords(int layers, int stride, std::vector<vec2>& texCoords,
                                  const std::vector<vec3>& rimPositions, int& column) const
{
    using namespace detail_shape2drim;
    const auto s = static_cast<std::size_t>(std::max(stride, 0));
    const auto n = static_cast<std::size_t>(std::max(layers, 0));
    const bool winding = GetOutlineWinding();
    const bool outline = type == ElementType::PatternOutline;
    if (!outline)
        vlAssert(m_IsHole, __FILE__, __LINE__);
    const std::size_t size = std::min(texCoords.size(), rimPositions.size());
    const auto distance = [&rimPositions](std::size_t i, std::size_t j) {
        return Length(rimPositions[i] - rimPositions[j]);
    };
    float u = 0.f;
    for (const Line* line : m_LineList)
        vlAssert(!line->m_MeshPointIndexes.empty(), __FILE__, __LINE__);
    ForEachRimColumn(*this, [&](const Line&, int, int position, bool junction) {
        const auto q = static_cast<std::size_t>(column++);
        if (!Fits(q + n * s, size))
            return;
        if (!junction) {
            // u runs along the line from 0 at its first column; v falls from the front face by the
            // 3D distance between successive layers.
            u = position == 0 || q == 0 ? 0.f : u + distance(q, q - 1);
            float v = 0.f;
            texCoords[q] = vec2(u, v);
            for (std::size_t k = 1; k <= n; ++k) {
                v -= distance(q + k * s, q + (k - 1) * s);
                texCoords[q + k * s] = vec2(u, v);
            }
            return;
        }
        if (!vlAssert(q != 0, __FILE__, __LINE__))
            return;
        // The junction's layer 0 leans on its own layer 1 when the rim rolls that way: the column is
        // then placed from its back face down, so that layer 1 is placed first.
        const bool downward = outline ? winding : !winding;
        for (std::size_t step = 0; step <= n; ++step) {
            const std::size_t k = downward ? n - step : step;
            const std::size_t d = q + k * s;
            std::size_t f = 0;
            std::size_t g = 0;
            if (!downward) {
                f = k < n ? d - 1 : q + (k - 1) * s;
                g = k < n ? q + (k + 1) * s - 1 : d - 1;
            } else {
                f = k > 0 ? d - 1 : q + s;
                g = k > 0 ? q + (k - 1) * s - 1 : q - 1;
            }
            if (!Fits(f, size) || !Fits(g, size))
                return;
            texCoords[d] = PlaceByDistances(texCoords[f], texCoords[g], distance(f, d), distance(g, d), distance(g, f));
        }
    });
}

} // namespace Velira
