#pragma once

#include "engine/core/math/Matrix.h"

#include <utility>
#include <vector>

namespace Velira {

class Transformer3D;

// The body as the main time line's joint motions put it at a time, for the exports that write the
// avatar frame by frame; the joints go back where they stood when the keeper goes, and the skins
// with them. Nothing when the time line holds no joint motion.
class PosedBody
{
public:
    PosedBody();
    ~PosedBody();
    PosedBody(const PosedBody&) = delete;
    PosedBody& operator=(const PosedBody&) = delete;

    // Poses the joints as the joint motions have them at t (a time of the time line) and skins
    // the body there.
    void PoseAt(float t, float step);
    // Whether there is a motion to pose the body by.
    bool Moves() const { return !kept.empty(); }

private:
    static void Skin(float step);

    std::vector<std::pair<Transformer3D*, Matrix4>> kept;
};

} // namespace Velira
