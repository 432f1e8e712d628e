#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

namespace Velira {

class Transformer3D;

// Deletes a tree built from a pose file: its nodes below, then the top node.
struct PoseTreeDeleter
{
    void operator()(Transformer3D* top) const;
};
using PoseTree = std::unique_ptr<Transformer3D, PoseTreeDeleter>;

// What one reading of a pose file asks for and what it gives back. The trees belong to no scene;
// their nodes carry the file's element ids as saved ids (sourceId).
struct PoseReading
{
    // Asked: the retarget tree (mode 1) and, instead of setting the joints, the transition lists.
    bool retarget = false;
    bool transition = false;

    // The base skeleton, the current pose and the current pose as a change against the base
    // (versions 14 to 17).
    PoseTree baseTree;
    PoseTree currentTree;
    PoseTree retargetTree;
    std::vector<quint32> rootIds;
    std::vector<quint32> pelvisIds;
    // The live joints and the local transforms they are to take.
    std::vector<Transformer3D*> transitionJoints;
    std::vector<Matrix4> transitionTargets;
};

// The oldest pose versions: up to this one a file lists named joints only.
inline constexpr int kPoseNamedJointsVersion = 12;
// The version the program writes, and the first it refuses.
inline constexpr int kPoseFileVersion = 17;
// The most joints a pose file may list. An avatar's skeleton has some hundred joints, a rig with a
// face and fingers a few thousand; a file that lists more is no avatar's, and building its three
// trees of that many nodes would only cost time and memory.
inline constexpr quint32 kPoseMostJoints = 65536;
// The length of the transition into a pose or a BVH motion: the float just below 1.5 s.
inline constexpr float kPoseTransitionLength = 1.4999999f;

} // namespace Velira
