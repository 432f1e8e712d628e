/*
 * Answers questions about a piece's mesh: where its vertices lie in the render buffer, whether a
 * point is on its cloth, and how its triangles and seams connect. GetClothPositions relies on
 * CountRenderFrontVertices to find where the back layer starts.
 */
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

namespace Velira {

// Outline points of internal shapes that are not holes occur twice in the front layer: 100 mesh
// vertices and 12 such points give 112.
quint32 Pattern::CountRenderFrontVertices() const
{
    int duplicates = 0;
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && !shape->m_IsHole)
            duplicates += shape->CountOutlineMeshPoints();
    }
    return GetVertexCount() + static_cast<quint32>(duplicates);
}

const float* Pattern::GetClothPositions(int face) const
{
    const Shape* shape = matShape != nullptr ? matShape->GetShape() : nullptr;
    if (shape == nullptr || shape->GetPositionData() == nullptr)
        return nullptr;
    if (face == 0)
        return shape->GetPositionData();
    const quint32 front = CountRenderFrontVertices();
    // The back follows the front in one buffer. With 112 front vertices it starts at float 336 and
    // needs 224 vertices in all; otherwise the piece's own mesh positions are returned, which lack
    // the duplicated points.
    if (!shape->HasBackLayer() || shape->GetVertexCount() < 2 * front)
        return positions3D.empty() ? nullptr : positions3D.data();
    return shape->GetPositionData() + 3 * static_cast<std::size_t>(front);
}

bool Pattern::IsPointInCloth(const vec2& localPoint, bool excludeHoles) const
{
    if (!IsPointInside(localPoint))
        return false;
    if (!excludeHoles)
        return true;
    const Matrix3 global = GetGlobalMatrix();
    for (const Shape2D* inner : InternalShapes) {
        if (inner == nullptr || !inner->m_IsHole)
            continue;
        // Each hole tests in its own coordinates, so the point goes through global space first.
        const vec2 inHole = (inner->GetInverseGlobalMatrix() * global).TransformPoint(localPoint);
        if (inner->IsPointInside(inHole))
            return false;
    }
    return true;
}

// For triangle (4, 7, 9) with a 9 and b 4 the result is 7. It is -1 when a and b are not two
// corners of the triangle.
qint32 Pattern::GetThirdVertex(qint32 triangle, qint32 a, qint32 b) const
{
    const std::size_t at = 3 * static_cast<std::size_t>(triangle);
    if (!vlAssert(triangle >= 0 && at + 2 < triangles.size(), __FILE__, __LINE__))
        return -1;
    int matched = 0;
    qint32 third = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto corner = static_cast<qint32>(triangles[at + k]);
        if (corner == a || corner == b)
            ++matched;
        else
            third = corner;
    }
    if (!vlAssert(matched == 2 && third >= 0, __FILE__, __LINE__))
        return -1;
    return third;
}

const std::set<std::pair<qint32, qint32>>& Pattern::GetSewnVertices(qint32 vertex) const
{
    // Static, so that the returned reference stays valid for a vertex without a group.
    static const std::set<std::pair<qint32, qint32>> none;
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= SeamWeldGroups.size())
        return none;
    return SeamWeldGroups[static_cast<std::size_t>(vertex)];
}

} // namespace Velira
