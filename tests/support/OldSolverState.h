#pragma once

#include "support/RecordBytes.h"

#include <vector>

namespace VeliraTest {

// The solver's state of the square in the binary form (versions 50 to 199): its mesh (the square
// in the x-z plane, lifted by lift along y), the vertex, edge and triangle records, one bending
// element over the diagonal and no springs. Four vertices, five edges, two triangles.
inline std::vector<unsigned char> OldSolverStateOfSquare(unsigned version, float lift = 0.f)
{
    RecordBytes r;
    r << quint32(4);
    const float corners[4][2] = {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}};
    for (const auto& corner : corners)
        r << corner[0] << lift << corner[1];
    r << quint32(2);
    for (const quint32 corner : {0u, 1u, 2u, 0u, 2u, 3u})
        r << corner;
    for (qint32 v = 0; v < 4; ++v)
        r << qint32(v == 3 ? 12 : 1) << qint32(0) << 0.f << 0.f; // the last vertex fixed
    for (int v = 0; v < 4; ++v)
        r << qint32(0);
    for (int e = 0; e < 5; ++e)
        r << qint32(0);
    for (int t = 0; t < 2; ++t) {
        r << 50.f << 3e-4f << 1e5f << 1e5f << 1e4f << 1e-4f << 1.f << 1.f << 0.8f << qint32(0);
        r << 0.1f << 0.f << 0.f << 0.1f << quint32(0) << quint32(1) << quint32(2);
        if (version >= 66)
            r << 0.03f;
        if (version >= 67)
            r << 0.8f;
        if (version >= 73)
            r << 0.f;
    }
    r << quint32(1) << 1.f << 1.f << 0.f;
    for (const quint32 index : {1u, 3u, 0u, 2u, 0u, 1u, 0u, 1u, 2u, 3u, 4u, 5u})
        r << index;
    for (int c = 0; c < 13; ++c)
        r << 0.5f;
    r << quint8(0);
    r << qint32(0);
    return r.data;
}

} // namespace VeliraTest
