#pragma once

namespace Velira {

class Animation;

// An animation placed on a time line: its own time 0 lies at startTime. The instance does not own
// the animation; the time line that holds the instance does.
class AnimationInstance
{
public:
    AnimationInstance() = default;
    AnimationInstance(float start, Animation* placed) : startTime(start), animation(placed) {}
    virtual ~AnimationInstance() = default;
    AnimationInstance(const AnimationInstance&) = default;
    AnimationInstance& operator=(const AnimationInstance&) = default;

    float startTime = 0.0f;
    Animation* animation = nullptr;
};

} // namespace Velira
