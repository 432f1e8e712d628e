#pragma once

#include "engine/undo/UnReFunctionAvatar.h"

#include <memory>
#include <vector>

namespace Velira {

class AvatarRoot;
class Transformer3D;

// Resetting the joints of avatars to their rest pose. The record owns, for every avatar root, a copy
// of its joint tree with the pose from before the reset: undo copies that pose back onto the avatar
// and rebuilds its body, redo resets it to the rest pose again. The roots are not owned.
class UnReJointReset : public UnReFunctionAvatar
{
public:
    // savedPoses[i] is the copy of avatarRoots[i]'s joint tree; the lists have the same length.
    UnReJointReset(std::vector<AvatarRoot*> avatarRoots, std::vector<std::unique_ptr<Transformer3D>> savedPoses);
    // Deletes each copy's nodes below its root, then the root, detached from any parent.
    ~UnReJointReset() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The plain format.
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<AvatarRoot*> m_AvatarRoots;
    std::vector<std::unique_ptr<Transformer3D>> m_SavedPoses;
};

} // namespace Velira
