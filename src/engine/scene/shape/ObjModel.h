#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/shape/ObjMesh.h"

#include <cstdint>
#include <vector>

namespace Velira {

// The geometry of an OBJ file as the shape builders take it: the positions, normals and texture
// coordinates in file order and the polygon meshes over them. The OBJ reader (ObjLoader, above the
// engine) fills it, so that every index names an element of its array; a model laid out by hand is
// checked with HasValidIndices before it is used.
class ObjModel
{
public:
    virtual ~ObjModel() = default;

    // ObjMesh::Triangulate on every mesh in order; false at the first mesh that fails, the later
    // ones left as they were. True without meshes.
    bool Triangulate();
    // The faces of every mesh, or of the SimMesh meshes only.
    std::uint32_t CountFaces(bool simMeshOnly) const;
    // Every mesh has position indices whose face sizes add up to them, its normal and
    // texture-coordinate lists are empty or one per corner, and every index lies within its array.
    bool HasValidIndices() const;
    // The size (along u, along v, in the model's units) of the picture the texture coordinates lay
    // on the surface: per triangle with texture coordinates, how far the surface runs for one unit
    // of u and for one of v, averaged over those triangles weighted by their areas. False when no
    // triangle has texture coordinates that span an area. Of triangulated meshes with valid indices.
    bool PictureSizeOnSurface(vec2& size) const;

    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> texCoords;
    std::vector<ObjMesh> meshes;
};

} // namespace Velira
