#pragma once

namespace Velira {

class FbxManager;
class FbxScene;

// Geometry conversions of a scene.
class FbxGeometryConverter
{
public:
    explicit FbxGeometryConverter(FbxManager& /*manager*/) {}

    // Turns every polygon of every mesh into a fan of triangles from its first vertex, its normals,
    // texture coordinates and material following; polygons of fewer than three vertices go. With
    // replace the meshes are changed in place (the only form there is); true when every mesh could
    // be converted.
    bool Triangulate(FbxScene& scene, bool replace);
};

// Helper nodes that readers insert between a node and its parent to hold parts of its transform
// (pivots, offsets), which the scene does not need: they are folded into the nodes below them.
class FbxRootNodeUtility
{
public:
    static void RemoveAllFbxRoots(FbxScene& scene);
};

} // namespace Velira
