#pragma once

#include "engine/core/math/Matrix.h"

#include <utility>
#include <vector>

namespace Velira {

class AnimationInstance;
class Transformer3D;

// The body as the main time line's joint motions and the body's vertex animations (a morph, an
// imported cache) put it at a time, for the exports that write the avatar frame by frame; the
// joints go back where they stood when the keeper goes, the skins with them, and the body's vertex
// animations to the time line's time. Nothing when the time line holds neither.
class PosedBody
{
public:
    PosedBody();
    ~PosedBody();
    PosedBody(const PosedBody&) = delete;
    PosedBody& operator=(const PosedBody&) = delete;

    // Poses the joints as the joint motions have them at t (a time of the time line), skins the
    // body there and applies the body's vertex animations at t.
    void PoseAt(float t, float step);
    // Whether there is a joint motion to pose the body by.
    bool Moves() const { return !kept.empty(); }

private:
    static void Skin(float step);
    void ApplyBodyVertices(float t, float step);

    std::vector<std::pair<Transformer3D*, Matrix4>> kept;
    // The time line's instances stay put while the export runs.
    std::vector<AnimationInstance*> bodyVertices;
};

} // namespace Velira
