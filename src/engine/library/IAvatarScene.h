#pragma once

#include <vector>

namespace Velira {

class Camera;

// What the library asks of the 3D view's scene when the avatar changes or a tool needs the view's
// camera: the scene sits above the library, so the view's scene registers itself with the library
// while it exists (Library::SetAvatarScene).
class IAvatarScene
{
public:
    virtual ~IAvatarScene() = default;

    // Every camera of the view, the active one among them.
    virtual const std::vector<Camera*>& GetSceneCameras() const = 0;
    // Deletes the cameras that came with the previous avatar and makes a standard camera active.
    virtual void RemoveImportedCameras() = 0;
    // Deletes the object the view keeps for the previous avatar (the loader of its FBX file).
    virtual void ReleaseAvatarDependents() = 0;
    // Deletes every avatar the scene holds, each with its skins and render shapes, as closing an
    // avatar does; the avatar node and the avatar's settings stay for the next one.
    virtual void CloseAvatars() = 0;
};

} // namespace Velira
