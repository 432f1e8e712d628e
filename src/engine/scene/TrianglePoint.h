#pragma once

#include "engine/scene/Mesh2D.h"

#include <QtCore/QtGlobal>
#include <cstring>

namespace Velira {

// Binds one vertex of a mesh cut out of a pattern mesh (a graphic, a band region) to the pattern
// triangle it lies in, so that the vertex follows the pattern's 3D mesh: its 3D position is the sum
// of the triangle's three 3D corners weighted by the three weights. The layout is the 32-byte
// record that Mesh2D keeps per vertex and the garment file stores.
struct TrianglePoint
{
    // A graphic's vertex: the pattern vertex that is the corner of the bound triangle at this
    // vertex's place in its own triangle. A band mesh's vertex: the bound triangle's number.
    qint32 first = 0;
    qint32 vertices[3] = {0, 0, 0};
    float weights[3] = {1.f, 0.f, 0.f};
    quint32 reserved = 0; // written as zero, ignored on reading

    VertexPlacement ToPlacement() const
    {
        TrianglePoint copy = *this;
        copy.reserved = 0;
        VertexPlacement placement;
        std::memcpy(placement.data, &copy, sizeof(copy));
        return placement;
    }
    static TrianglePoint FromPlacement(const VertexPlacement& placement)
    {
        TrianglePoint point;
        std::memcpy(&point, placement.data, sizeof(point));
        point.reserved = 0;
        return point;
    }
};
static_assert(sizeof(TrianglePoint) == sizeof(VertexPlacement), "a triangle point is one 32-byte placement");

} // namespace Velira
