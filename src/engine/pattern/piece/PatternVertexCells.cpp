/*
 * Builds and draws the cell of a mesh vertex, the share of the surrounding triangles that belongs
 * to it. Every usable triangle at the vertex adds one quad, running from the vertex to the middle
 * of one edge, the triangle's centre and the middle of the other edge. The flat and 3D versions
 * share the vertex-to-triangle table but take corners from different index lists. The drawing
 * methods only emit vertices, so the caller must have a quad batch open. Selection can also be
 * copied between pieces of equal structure.
 */
#include "engine/pattern/piece/Pattern.h"

#include "engine/core/Assert.h"

#include <GL/glew.h>
#include <algorithm>

namespace Velira {

// Appends four corners per triangle and leaves what the vector already held. For vertex 0 of the
// triangle (0, 0), (6, 0), (0, 6) they are (0, 0), (3, 0), (2, 2) and (0, 3), a third of its area.
void Pattern::CollectVertexCell2D(const std::vector<vec2>& positions, qint32 vertex, std::vector<vec2>& corners) const
{
    // A table whose size differs from the vertex count does not match the present mesh, so no cell
    // is built from it.
    if (VertexTriangles.empty() || VertexTriangles.size() != vertexCount || vertex < 0 ||
        static_cast<std::size_t>(vertex) >= VertexTriangles.size())
        return;
    const auto v = static_cast<quint32>(vertex);
    for (const qint32 t : VertexTriangles[v]) {
        if (t < 0 || 3 * static_cast<std::size_t>(t) + 2 >= triangles.size())
            continue;
        const quint32* c = &triangles[3 * static_cast<std::size_t>(t)];
        if (c[0] >= positions.size() || c[1] >= positions.size() || c[2] >= positions.size())
            continue;
        int at = -1;
        int others = 0;
        for (int k = 0; k < 3; ++k) {
            if (c[k] == v)
                at = k;
            else
                ++others;
        }
        // Skips a triangle that lacks the vertex or uses it more than once, as there would not be
        // two edges to halve.
        if (at < 0 || others != 2)
            continue;
        const vec2& p = positions[v];
        const vec2& next = positions[c[(at + 1) % 3]];
        const vec2& previous = positions[c[(at + 2) % 3]];
        const vec2 centre = (positions[c[0]] + positions[c[1]] + positions[c[2]]) * 0.33333334f;
        corners.push_back(p);
        corners.push_back((p + next) * 0.5f);
        corners.push_back(centre);
        corners.push_back((p + previous) * 0.5f);
    }
}

void Pattern::DrawVertexMarker(std::span<const float> positions, quint32 offset, qint32 vertex) const
{
    // On the cloth the cell is made of the 3D triangles, which a piece made from a model numbers
    // apart from its flat 2D ones.
    const std::vector<quint32>& corners3D = GetTriangleIndices();
    if (VertexTriangles.size() != GetVertexCount() || vertex < 0 ||
        static_cast<std::size_t>(vertex) >= VertexTriangles.size())
        return;
    const auto at = [&](quint32 c) {
        // The offset counts vertices, not floats: corner 2 with offset 10 starts at float 36.
        const std::size_t i = 3 * (static_cast<std::size_t>(c) + offset);
        return vec3(positions[i], positions[i + 1], positions[i + 2]);
    };
    const std::size_t count = positions.size() / 3;
    const auto v = static_cast<quint32>(vertex);
    for (const qint32 t : VertexTriangles[v]) {
        if (t < 0 || 3 * static_cast<std::size_t>(t) + 2 >= corners3D.size())
            continue;
        const quint32* c = &corners3D[3 * static_cast<std::size_t>(t)];
        int k = 0;
        while (k < 3 && c[k] != v)
            ++k;
        // A triangle that uses the vertex twice has no part of its cell.
        const int uses = int(c[0] == v) + int(c[1] == v) + int(c[2] == v);
        // Testing the largest corner covers all three, and it must come before the positions are
        // read, because the lookup itself checks nothing.
        if (k == 3 || uses != 1 || std::max({c[0], c[1], c[2]}) + std::size_t(offset) >= count)
            continue;
        const vec3 p = at(v);
        const vec3 next = at(c[(k + 1) % 3]);
        const vec3 previous = at(c[(k + 2) % 3]);
        const vec3 centre = (at(c[0]) + at(c[1]) + at(c[2])) * 0.33333334f;
        for (const vec3& q : {p, (p + next) * 0.5f, centre, (p + previous) * 0.5f})
            glVertex3f(q.x, q.y, q.z);
    }
}

void Pattern::DrawVertexCell2D(const std::vector<vec2>& positions, qint32 vertex) const
{
    std::vector<vec2> corners;
    CollectVertexCell2D(positions, vertex, corners);
    for (const vec2& corner : corners)
        glVertex2f(corner.x, corner.y);
}

void Pattern::DrawVertexCells2D(const std::vector<vec2>& positions, const std::set<qint32>& vertices) const
{
    for (const qint32 vertex : vertices)
        DrawVertexCell2D(positions, vertex);
}

void Pattern::DrawSelectedVertexCells2D()
{
    // Inside the caller's quad batch no state can be saved (GL refuses attribute pushes and
    // queries between begin and end): the colour is only set, and the caller's attribute push
    // around its batch gives the previous one back.
    glColor4f(0.f, 0.8f, 0.f, 0.6f);
    DrawVertexCells2D(positions, selectedVertices);
}

// Points, lines and internal shapes are paired by index, so their counts must agree. The outline
// counts are tested before anything is copied. Internal shapes are tested after the outline's
// selection has been taken over, so a mismatch there leaves only the inner selection untouched.
void Pattern::CopySelectionFrom(const Pattern& other)
{
    if (!vlAssert(other.m_PointList.size() == m_PointList.size(), __FILE__, __LINE__) ||
        !vlAssert(other.m_LineList.size() == m_LineList.size(), __FILE__, __LINE__))
        return;
    Shape2D::CopySelectionFrom(other);
    if (!vlAssert(other.InternalShapes.size() == InternalShapes.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < InternalShapes.size(); ++i) {
        if (InternalShapes[i] != nullptr && other.InternalShapes[i] != nullptr)
            InternalShapes[i]->CopySelectionFrom(*other.InternalShapes[i]);
    }
}

} // namespace Velira
