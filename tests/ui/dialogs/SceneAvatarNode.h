#pragma once

#include "engine/avatar/Avatar.h"

namespace Velira {
class Transformer3D;
}

namespace ImportOBJTest {

// The scene's avatar node for the scope of a test (none stands for a scene no avatar was imported
// into); the node that was there before comes back afterwards.
class SceneAvatarNode
{
public:
    explicit SceneAvatarNode(Velira::Transformer3D* node) : previous(Velira::Avatar::Instance().GetAvatarNode())
    {
        Velira::Avatar::Instance().SetAvatarNode(node);
    }
    ~SceneAvatarNode() { Velira::Avatar::Instance().SetAvatarNode(previous); }
    SceneAvatarNode(const SceneAvatarNode&) = delete;
    SceneAvatarNode& operator=(const SceneAvatarNode&) = delete;

private:
    Velira::Transformer3D* previous;
};

} // namespace ImportOBJTest
