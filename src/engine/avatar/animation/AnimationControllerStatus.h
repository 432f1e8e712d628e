#pragma once

#include <cstdint>

namespace Velira {

// The playback settings of a time line, which its files and the animation editor read and set.
class AnimationControllerStatus
{
public:
    virtual ~AnimationControllerStatus() = default;

    // At the range end, continue from the range start instead of stopping.
    bool loop = false;
    // Playback advances by the elapsed wall-clock time (else by one simulation time step a tick).
    bool realTimePlayback = false;
    // Factor on every playback advance.
    float playbackSpeed = 1.0f;
    // Frames per second: converts frame numbers to seconds and snaps times to frames.
    int32_t frameRate = 30;
};

} // namespace Velira
