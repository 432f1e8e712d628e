#pragma once

#include <QtCore/QString>

namespace Velira {

class AvatarRoot;
class SceneGraph;
struct FbxScene;

// Turns the scene an FBX file was read into into an avatar: the node tree below the effective
// root as 3D nodes (the nodes the meshes' skins name become joints), each mesh a material shape
// on its node with a skin controller that carries the file's joint weights (a rigid skin on its
// node when the mesh has none), and the file's cameras as scene cameras.
class FbxAvatarBuilder
{
public:
    // The new avatar root, named after path, with its shapes and skin controllers registered in
    // the library; none, after telling the user, when the scene holds no mesh. Animation takes are
    // not built.
    static AvatarRoot* BuildAvatar(const FbxScene& scene, const QString& path, bool importAnimation,
                                   bool importCacheAnimation);
    // Adds a transient, inactive camera to the scene graph for every camera of the scene that hangs
    // below the effective root, at the camera's position in the world.
    static void ImportCameras(const FbxScene& scene, SceneGraph& sceneGraph);
};

} // namespace Velira
