/*
 * Moves volumes between two full placements, the one before the joint choice and the one after it.
 * Undo writes m_ToApply into the volumes and then swaps the two lists, so the same code serves
 * redo.
 */
#include "engine/undo/UnReSetPanJoints.h"

#include "engine/scene/arrange/Pan.h"

#include <utility>

namespace Velira {

UnReSetPanJoints::Placement UnReSetPanJoints::Take(const Pan& volume)
{
    return {volume.jointName0, volume.jointName1, volume.height, volume.jointFrame, volume.userOffset, volume.local};
}

UnReSetPanJoints::UnReSetPanJoints(Editor2D* editor, std::vector<Pan*> volumes, std::vector<Placement> before)
    : UnReFunctionCloth(editor), m_Volumes(std::move(volumes)), m_ToApply(std::move(before))
{
    m_RefreshMeasures = true;
    // The volumes must already stand on their new joints here. The loop reads m_Volumes because
    // the parameter has been moved from.
    for (const Pan* volume : m_Volumes)
        m_ToKeep.push_back(Take(*volume));
}

void UnReSetPanJoints::Undo(Editor2D* /*editor*/)
{
    for (std::size_t i = 0; i < m_Volumes.size() && i < m_ToApply.size(); ++i) {
        Pan& volume = *m_Volumes[i];
        const Placement& placement = m_ToApply[i];
        volume.jointName0 = placement.jointName0;
        volume.jointName1 = placement.jointName1;
        volume.height = placement.height;
        volume.jointFrame = placement.jointFrame;
        volume.userOffset = placement.userOffset;
        volume.SetLocalTransform(placement.local);
    }
    std::swap(m_ToApply, m_ToKeep);
}

} // namespace Velira
