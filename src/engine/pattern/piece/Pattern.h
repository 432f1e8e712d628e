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
    // Simulated 3D cloth positions, x, y, z per simulated vertex.
    std::vector<float> positions3D;
    // The pattern's own position buffer, flagged for upload together with its render shape's.
    VertexBuffer* positionBuffer = nullptr;
    // The piece's band lines (topstitches), not owned here.
    std::vector<ThickParametricLine*> thickLines;

    // The quad-dominant mesh is the Mesh2D part's: quads and the triangle faces left over.
    bool HasQuads() const { return quadCount > 0 && !quads.empty(); }
};

} // namespace Velira
