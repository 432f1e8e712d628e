/*
 * Answers where a pattern piece lies in 3D and which mesh vertex a ray or a 2D point picks, and
 * keeps the set of selected vertices. A ray goes through PickTriangle to a triangle with two
 * corner weights, and NearestCornerOfPick turns those into a vertex index, with -1 for a miss. The
 * selection methods share selectedVertices: adding and toggling pass over pinned vertices, while
 * removing takes out whatever it is given.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <algorithm>
#include <limits>

namespace Velira {

bool Pattern::IsVertexPinned(qint32 vertex) const
{
    return vertex >= 0 && static_cast<std::size_t>(vertex) < PinnedVertexFlags.size() &&
           PinnedVertexFlags[static_cast<std::size_t>(vertex)] != 0;
}

vec3 Pattern::GetPosition() const
{
    const quint32 count = GetVertexCount();
    // Without a full set of 3D positions, three floats to a vertex, the centre of the 2D bounding
    // rectangle stands in, at z = 1. The bounds are refreshed first, which needs the const_cast.
    if (count == 0 || positions3D.size() < static_cast<std::size_t>(count) * 3) {
        const_cast<Pattern*>(this)->UpdateBounds(true);
        const vec2 centre = m_BoundingRectangle.GetCentre();
        return {centre.x, centre.y, 1.f};
    }
    vec3 sum;
    for (quint32 v = 0; v < count; ++v)
        sum = sum + vec3(positions3D[v * 3], positions3D[v * 3 + 1], positions3D[v * 3 + 2]);
    return sum * (1.f / static_cast<float>(count));
}

vec3 Pattern::GetNormal() const
{
    vec3 sum;
    for (quint32 t = 0; t < triangleCount; ++t)
        sum = sum + GetTriangleNormal(static_cast<qint32>(t));
    return Normalized3(sum);
}

float Pattern::GetRadius() const
{
    const quint32 count = GetVertexCount();
    // Tested before GetPosition is called, so that no radius is measured from its 2D fallback
    // centre.
    if (count == 0 || positions3D.size() < static_cast<std::size_t>(count) * 3)
        return 0.f;
    const vec3 centre = GetPosition();
    float radius = 0.f;
    for (quint32 v = 0; v < count; ++v)
        radius =
            std::max(radius, Length(vec3(positions3D[v * 3], positions3D[v * 3 + 1], positions3D[v * 3 + 2]) - centre));
    return radius;
}

vec3 Pattern::GetPickedPoint3D() const
{
    quint32 corners[3];
    vec3 points[3];
    if (PickedPoint.triangle < 0 || static_cast<quint32>(PickedPoint.triangle) >= triangleCount ||
        !TriangleCorners3D(static_cast<std::size_t>(PickedPoint.triangle), corners, points))
        return {};
    // The weights belong to corners 1 and 2, and corner 0 has the rest: weights 0.25 and 0.5 leave
    // 0.25 for corner 0.
    return points[0] + (points[1] - points[0]) * PickedPoint.weight1 + (points[2] - points[0]) * PickedPoint.weight2;
}

qint32 Pattern::FindNearestVertexOnRay(const vec3& origin, const vec3& direction)
{
    vec3 hit;
    const qint32 triangle = PickTriangle(origin, direction, hit);
    if (triangle < 0)
        return -1;
    // For a hit, x and y carry the weights of corners 1 and 2, not coordinates.
    return NearestCornerOfPick(triangle, hit.x, hit.y);
}

qint32 Pattern::NearestCornerOfPick(qint32 triangle, float w1, float w2) const
{
    quint32 corners[3];
    vec3 points[3];
    if (triangle < 0 || !TriangleCorners3D(static_cast<std::size_t>(triangle), corners, points))
        return -1;
    const float w0 = 1.f - w1 - w2;
    // Corner 0 wins only when its weight is strictly the largest. Weights w1 = 0.2 and w2 = 0.3
    // leave w0 = 0.5 and give corner 0; a tie between corners 0 and 1 goes to 1, and a tie with
    // corner 2 goes to 2.
    if (w1 < w0 && w2 < w0)
        return static_cast<qint32>(corners[0]);
    if (w1 >= w0 && w1 > w2)
        return static_cast<qint32>(corners[1]);
    return static_cast<qint32>(corners[2]);
}

qint32 Pattern::FindNearestVertex2D(const vec2& point) const
{
    // The smaller of the two counts keeps the loop inside positions when vertexCount is ahead of
    // it.
    const quint32 count = std::min<quint32>(vertexCount, static_cast<quint32>(positions.size()));
    qint32 nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (quint32 v = 0; v < count; ++v) {
        const vec2 offset = positions[v] - point;
        const float distance = offset.x * offset.x + offset.y * offset.y;
        // Squared distances give the same order without a root. The strict comparison keeps the
        // lowest index among equally near vertices, and an empty mesh leaves -1.
        if (distance < best) {
            best = distance;
            nearest = static_cast<qint32>(v);
        }
    }
    return nearest;
}

void Pattern::AddToVertexSelection(const std::set<qint32>& vertices)
{
    std::set<qint32> unpinned;
    for (qint32 vertex : vertices) {
        // Pinned vertices are filtered out here, before the base class sees the set.
        if (!IsVertexPinned(vertex))
            unpinned.insert(vertex);
    }
    PatternVertexSelection::AddToVertexSelection(unpinned);
}

void Pattern::RemoveFromVertexSelection(const std::set<qint32>& vertices)
{
    for (qint32 vertex : vertices)
        selectedVertices.erase(vertex);
}

void Pattern::ToggleVertexSelection(const std::set<qint32>& vertices)
{
    for (qint32 vertex : vertices) {
        if (IsVertexPinned(vertex))
            continue;
        ToggleVertex(vertex);
    }
}

void Pattern::ToggleVertex(qint32 vertex)
{
    // erase returns the number of elements removed, so 0 means the vertex was not selected and has
    // to be added.
    if (selectedVertices.erase(vertex) == 0)
        selectedVertices.insert(vertex);
}

void Pattern::ClearVertexSelection()
{
    selectedVertices.clear();
    // Pins carry a selection state of their own, apart from selectedVertices, so those of the
    // piece and of its outline lines are deselected one by one.
    for (Pin* pin : *Pins) {
        if (pin != nullptr)
            pin->Deselect();
    }
    for (Line* line : m_LineList) {
        for (Pin* pin : line->m_Pins) {
            if (pin != nullptr)
                pin->Deselect();
        }
    }
    // A triangle of -1 marks that nothing is picked; GetPickedPoint3D then returns a default
    // point.
    PickedPoint.triangle = -1;
}

bool Pattern::IsPickSelected(qint32 vertex, int tool) const
{
    // Tools 13 to 16 ask about the single vertex; for other tools the vertex is ignored and the
    // selection state of points and lines decides.
    if (tool >= 13 && tool <= 16)
        return selectedVertices.count(vertex) != 0;
    return HasSelectedPointOrLine();
}

bool Pattern::IsVertexSelectedAt(const vec3& origin, const vec3& direction)
{
    const int tool = IPatternHost::Get().GetCurrent3DTool();
    if (!vlAssert(tool >= 13 && tool <= 16, __FILE__, __LINE__))
        return false;
    const qint32 vertex = FindNearestVertexOnRay(origin, direction);
    // The comparison is signed, so a miss (-1) passes it and is answered with false below.
    if (!vlAssert(vertex < static_cast<qint32>(GetVertexCount()), __FILE__, __LINE__))
        return false;
    return vertex >= 0 && selectedVertices.count(vertex) != 0;
}

Shape2D* Pattern::FindShapeOfLine(const Line* line)
{
    const auto holds = [line](const Shape2D& shape) {
        return std::find(shape.m_LineList.begin(), shape.m_LineList.end(), line) != shape.m_LineList.end();
    };
    // The piece is itself a shape, so its own outline is searched before its internal shapes.
    if (holds(*this))
        return this;
    for (Shape2D* shape : InternalShapes) {
        if (shape != nullptr && holds(*shape))
            return shape;
    }
    return nullptr;
}

} // namespace Velira
