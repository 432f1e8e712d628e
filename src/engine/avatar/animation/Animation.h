#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace Velira {

class Transformer3D;

// The record one pass of the time line hands to every animation it applies; zeroed at the start of
// each pass.
struct AnimationPass
{
    // Set by a vertex animation that applied a frame in this pass.
    bool frameApplied = false;
    // Set by the exports, which move a recording through its frames to write each of them: the
    // time line's playback leaves a garment being simulated to its solver, an export does not.
    bool evenWhileSimulated = false;
};

// Something the time line plays: joint motion, a vertex animation or a camera motion, over its own
// time from startTime to endTime (seconds). The base plays nothing; the kinds override what they
// do. Times are compared with a tolerance of 1e-5 s.
class Animation : public Element
{
public:
    // Counts the animation in the program-wide animation counter.
    Animation();
    ~Animation() override = default;

    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Appends a frame at time t when t lies after the end time, which then becomes t.
    virtual void RecordFrame(float t);
    // Sets the targets to their state at own time t; step is the caller's time step.
    virtual void ApplyAtTime(float t, float step, AnimationPass& pass);
    // Ends a pass: each target takes the pass's result and its per-pass state is reset.
    virtual void ResetTarget();
    // Leaves on the targets, pending, their state at the first key of every track.
    virtual void PrepareTargets();
    // Adds the animated scene nodes to the set.
    virtual void CollectTargets(std::set<Transformer3D*>& targets);
    // Whether own time t lies within the animation and it has something to play.
    virtual bool IsTimeInRange(float t) const;
    virtual bool IsClothAnimation() const;
    virtual bool IsBodyAnimation() const;
    virtual bool IsCameraAnimation() const;
    // Moves every frame delta earlier and recomputes startTime and endTime.
    virtual void ShiftTime(float delta);
    // The animation's record in the time-line file for [from, to] and its joint-motion record in
    // the motion file; the base writes nothing.
    virtual void Save(std::FILE* stream, float from, float to);
    virtual void SaveMotion(std::FILE* stream, float from, float to, bool whole);
    // Reads the record; false when the animation is not to be kept: the record is damaged (then
    // damagedRecord is set), or it was read whole but has nothing to play in this scene. The base
    // reads nothing and succeeds.
    virtual bool Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodeMap);

    // How many animations the program has made; a vertex animation names its frame file after it.
    static int GetAnimationCounter() { return animationCounter; }

    // The user's switch on the animation's track: a disabled animation applies nothing and does
    // not make the time line playable.
    bool enabled = true;
    float startTime = -1.0f;
    float endTime = -1.0f;
    // Set by Load on a record cut short or malformed: nothing after it in the file can be read.
    bool damagedRecord = false;

private:
    static inline int animationCounter = 0;
};

// The tolerance of every time comparison of the time lines, in seconds.
inline constexpr float kAnimationTimeTolerance = 1e-5f;

} // namespace Velira
