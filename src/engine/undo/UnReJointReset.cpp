/*
 * Puts avatars back into the pose they had before a joint reset, or into the rest pose again,
 * rebuilding each body after its joints change. Undo only reads the saved poses, so they can be
 * applied again after every redo.
 */
#include "engine/undo/UnReJointReset.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Assert.h"
#include "engine/scene/Transformer3D.h"

namespace Velira {

UnReJointReset::UnReJointReset(std::vector<AvatarRoot*> avatarRoots,
                               std::vector<std::unique_ptr<Transformer3D>> savedPoses)
    : m_AvatarRoots(std::move(avatarRoots)), m_SavedPoses(std::move(savedPoses))
{
    vlAssert(m_AvatarRoots.size() == m_SavedPoses.size(), __FILE__, __LINE__);
}

UnReJointReset::~UnReJointReset()
{
    for (std::unique_ptr<Transformer3D>& pose : m_SavedPoses) {
        if (pose == nullptr)
            continue;
        pose->DeleteChildrenRecursive();
        pose->DetachFromParent();
        pose.reset();
    }
}

void UnReJointReset::Undo(Editor2D* /*editor*/)
{
    // Both bounds are tested, so unequal lists are walked only as far as the shorter one.
    for (std::size_t i = 0; i < m_AvatarRoots.size() && i < m_SavedPoses.size(); ++i) {
        if (m_AvatarRoots[i] == nullptr || m_SavedPoses[i] == nullptr)
            continue;
        m_AvatarRoots[i]->CopyTransformsFrom(*m_SavedPoses[i]);
        m_AvatarRoots[i]->RebuildBody();
    }
}

void UnReJointReset::Redo(Editor2D* /*editor*/)
{
    for (AvatarRoot* root : m_AvatarRoots) {
        if (root == nullptr)
            continue;
        // A root without a rest skeleton keeps its pose, but its body is still rebuilt.
        if (root->restSkeleton != nullptr)
            root->CopyTransformsFrom(*root->restSkeleton);
        root->RebuildBody();
    }
}

} // namespace Velira
