#pragma once

#include "engine/core/math/Vector.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;

// What the fabric assignment steps keep of shapes that were given another fabric: each shape's
// fabric of the state that is not live, its texture frame (origin and grain angle) and the base
// texture sizes of the fabrics involved. Exchange swaps all of it with the live values, so the same
// call serves undo and redo.
//
// The fabrics are kept by pointer with one reference each rather than by their position in the
// library's fabric store, which a purge in between would shift; the references go with the
// snapshot, and the caller purges afterwards.
class FabricAssignment
{
public:
    // The shapes already use their new fabric; fabricsBefore holds each shape's fabric before the
    // change (same order). Refreshes the render meshes of every shape.
    FabricAssignment(std::vector<FabricShape2D*> shapes, std::vector<Fabric*> fabricsBefore);
    // Release, if it has not run.
    ~FabricAssignment();
    FabricAssignment(const FabricAssignment&) = delete;
    FabricAssignment& operator=(const FabricAssignment&) = delete;

    // Points every shape at its kept fabric and keeps the one it had; a shape without a kept fabric
    // is left as it is. Texture frames and base texture sizes go back to the kept ones likewise.
    void Exchange();

    // Lets go of the kept fabrics (the owner purges afterwards); nothing is exchanged after it.
    void Release();

    const std::vector<FabricShape2D*>& Shapes() const { return m_Shapes; }

    // Texture coordinates and render materials of the three faces of a shape, front to side.
    static void RefreshFaces(FabricShape2D& shape);

    // One entry per face in use of each fabric (front, then back and side when used): the entry's
    // fabric position and face, and the base texture's width and height ((1, 1) without one).
    struct TextureSizes
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> faces;
        std::vector<vec2> sizes;
    };
    static TextureSizes CaptureTextureSizes(const std::vector<Fabric*>& fabrics);
    static void RestoreTextureSizes(const std::vector<Fabric*>& fabrics, const TextureSizes& kept);

private:
    std::vector<FabricShape2D*> m_Shapes; // not owned
    std::vector<Fabric*> m_Fabrics;       // per shape, the state that is not live; held
    std::vector<Fabric*> m_ShapeFabrics;  // the shapes' distinct fabrics at construction; held
    std::vector<vec2> m_TextureOrigins;   // per shape
    TextureSizes m_TextureSizes;          // per face entry of m_ShapeFabrics
    std::vector<float> m_GrainAngles;     // per shape
};

} // namespace Velira
