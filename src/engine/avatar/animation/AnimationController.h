#pragma once

#include "engine/avatar/animation/AnimationControllerStatus.h"
#include "engine/avatar/animation/AnimationInstance.h"
#include "engine/core/ElementType.h"
#include "engine/scene/Controller.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace Velira {

class Animation;
class DeformableBodyAnimation;
class InteractiveMesh;
class Transformer3D;

// A time line: the animations placed on it, the range it plays, its clock and its play, loop and
// recording state. Playing means the controller is active. The program has two: the main time line
// the user sees and plays, and the recording time line that holds the cloth animation while the
// garment is recorded, with the recording clock as its current time. The time line owns the
// animations of its instances.
class AnimationController : public AnimationControllerStatus, public Controller
{
public:
    // Which animations SetTime and Update apply: every animation, joint motions, vertex
    // animations or camera motions (by class).
    enum KindFilter : int32_t
    {
        AllAnimations = 0,
        JointMotions = 1,
        VertexAnimations = 2,
        CameraMotions = 3,
    };

    // Empty, range and clock at -1, and playing.
    AnimationController();
    // Deletes every animation.
    ~AnimationController() override;

    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    // The program's two time lines; the element library hands them out.
    static AnimationController& GetMainTimeLine();
    static AnimationController& GetRecordingTimeLine();

    // ---- Reset and the instance list ----------------------------------------------------------
    // Range, pause mark and clock to -1, flags cleared, playing; the playback settings and the
    // animations stay.
    void ResetTimeLine();
    void ClearAnimations();
    // Places animation at startTime (a null animation is ignored); a joint motion or body vertex
    // animation sets the frame rate; with fitRange a new instance outside the range refits it.
    void AddAnimation(Animation* animation, float startTime, bool fitRange);
    float GetInstanceBeginTime(uint32_t index) const;
    float GetInstanceEndTime(uint32_t index) const;
    // The range over every instance (over the recorded cloth animations only); FLT_MAX and -1 when
    // there is none.
    void FitRangeToAnimations();
    void FitRangeToClothAnimations();
    // Moves the range and every joint motion delta later.
    void DelayBodyAnimations(float delta);
    // Remove and delete animations; each ends any recording and forgets the motion file. The body's
    // are the avatar's joint motions and vertex animations, not a scene prop's motion.
    void RemoveBodyAnimations();
    void RemoveCameraAnimations();
    void RemoveClothAnimations();
    // A recording of the target that begins at time-line time t takes the place of what the
    // target's other cloth recordings held from t on: their frames from t go, and a recording left
    // with fewer than two frames goes from the time line (which ends any recording).
    void SupersedeClothRecordings(const InteractiveMesh* target, float t);
    // Removes and deletes every animation that moves one of the nodes, whose tree is about to go,
    // and ends any recording.
    void RemoveAnimationsMoving(const std::set<Transformer3D*>& nodes);
    // Removes and deletes the selected animations and ends any recording.
    void DeleteSelectedAnimations();
    void DeselectAnimations();

    // ---- Playback, application and recording -------------------------------------------------
    // Playing, not empty, and some animation enabled.
    bool IsPlayable() const;
    // Advances the clock by timeStep within the range and applies the animations of the kind
    // filter (null: every animation); false when nothing was applied.
    bool Update(float timeStep) override;
    bool Update(float step, const int32_t* kind);
    // Moves the clock to t, clamped and snapped to the range, applies the animations of the kind
    // filter there and ends the pass.
    void SetTime(int32_t kind, float t, float step);
    // One pass over the animations of the kind filter, each at t minus its instance's start.
    void ApplyAnimations(int32_t kind, float t, float step);
    // The time the next simulation frame must reach while recording: the next frame of a playing
    // body vertex animation, else the clock advanced by step.
    float GetNextStepTime(float step) const;
    // Marks the meshes that vertex animations move during the next step of the given length.
    void MarkMovingMorphTargets(float step);
    // Clock = t, then every animation records a frame at t and the range is refitted.
    void RecordFrame(float t);
    // Splices the pause of the joint motion during a recording (from the pause mark to the clock)
    // into the joint motions.
    void InsertMotionPause();
    void PrepareTargets();
    void CollectTargets(std::set<Transformer3D*>& targets);
    // Makes the camera of the selected camera animation the 3D view's camera.
    void UseSelectedCameraAnimation();

    // ---- Time-line files (AnimationControllerFiles.cpp) ----------------------------------------
    // The time-line file (container kind 6, content version 11): range, clock, loop flag, frame
    // rate and every animation (whole) or every animation that overlaps the range, cut to it. A
    // file that cannot be written is removed.
    void SaveTimeLine(const QString& path, bool whole);
    void WriteTimeLine(std::FILE* stream, bool whole);
    // Adds a time-line file's animations (versions 1 to 11, with or without container, also
    // gzip-compressed); animations bind their nodes by name through nodeMap. A damaged vertex or
    // camera record takes back every animation this load added. False, after the message, when the
    // file cannot be opened or is newer or damaged.
    bool LoadTimeLine(const QString& path, const std::map<QString, Transformer3D*>& nodeMap);
    bool ReadTimeLine(std::FILE* stream, const std::map<QString, Transformer3D*>& nodeMap);
    // The time-line block of the motion file: the range, two flags and the joint motions.
    void WriteMotion(std::FILE* stream, bool whole);
    // Replaces the joint motion by the block of a motion file of that version, each joint motion
    // named name; whether the last joint motion was read. The block is read whole first: when the
    // last one could not be read, the time line is left as it was.
    bool LoadMotionBody(std::FILE* stream, const QString& name, int version,
                        const std::map<QString, Transformer3D*>& nodeMap);

    // ---- Queries ------------------------------------------------------------------------------
    bool HasBodyAnimation() const;
    bool HasEnabledBodyAnimation() const;
    // The time line moves the avatar: it plays and holds a body animation. A recording follows its
    // clock then; while the motion is paused the recording keeps a clock of its own.
    bool PlaysBodyAnimation() const { return active && HasBodyAnimation(); }
    bool HasJointMotion() const;
    bool HasClothAnimation() const;
    void GetClothAnimations(std::vector<DeformableBodyAnimation*>& animations) const;
    float GetClothAnimationStartTime() const;
    float GetClothAnimationEndTime() const;
    // The first and last index of the recorded cloth animation's frames inside the range.
    bool GetClothFrameRange(const DeformableBodyAnimation* animation, uint32_t& first, uint32_t& last) const;
    // Widens [first, last] to the frame numbers of the animations at the main time line's rate.
    static void GetFrameNumberRange(const std::vector<DeformableBodyAnimation*>& animations, uint32_t& first,
                                    uint32_t& last);
    // The multiple of period nearest to t (a tie goes to the upper one).
    static float SnapToFrame(float t, float period);

    float rangeStart = -1.0f;
    float rangeEnd = -1.0f;
    // When the joint motion was paused during a recording; negative: none.
    float pauseMark = -1.0f;
    float currentTime = -1.0f;
    // Carried by the motion file's time-line block.
    uint8_t motionFlag = 0;
    bool recording = false;
    std::vector<AnimationInstance> instances;
    // The wall-clock time between ticks in real-time playback.
    QElapsedTimer playbackClock;

private:
    // The clock after a step by the stepping rule (no lower clamp).
    float NextTime(float step) const;
    // Removes and deletes every instance whose animation matches, ends any recording.
    template <class Match>
    void RemoveAnimations(Match match);
    // Range over the instances that pass include.
    template <class Include>
    void FitRangeTo(Include include);
};

} // namespace Velira
