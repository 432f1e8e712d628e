#pragma once

#include "engine/pattern/piece/PatternVertexSelection.h"
#include "engine/pattern/shape/FabricShape2D.h"

#include <vector>

namespace Velira {

class VertexBuffer;
class ThickParametricLine;

// A garment pattern piece, as far as its 3D render shapes read it.
class Pattern : public FabricShape2D, public PatternVertexSelection
{
public:
    // Quad-dominant mesh: the quads and the triangles left over.
    int quadCount = 0;
    std::vector<unsigned int> quadIndices; // 4 per quad
    int quadTriangleCount = 0;
    std::vector<unsigned int> quadTriangleIndices; // 3 per triangle
    // Simulated 3D cloth positions, x, y, z per simulated vertex.
    std::vector<float> positions3D;
    // The pattern's own position buffer, flagged for upload together with its render shape's.
    VertexBuffer* positionBuffer = nullptr;
    // The piece's band lines (topstitches), not owned here.
    std::vector<ThickParametricLine*> thickLines;

    bool HasQuads() const { return quadCount > 0 && !quadIndices.empty(); }
};

} // namespace Velira
