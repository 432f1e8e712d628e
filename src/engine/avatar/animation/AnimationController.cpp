/*
 * Keeps a list of animations placed on a time line and plays them by one clock. Each entry pairs
 * an animation with a start offset, so an animation's own time is the time-line time minus that
 * offset, and the playable range is fitted around the entries. Update advances the clock and hands
 * over to SetTime, which holds it within the range, applies the animations and then closes the
 * pass on their targets. The list owns its animations: removing or clearing entries deletes them,
 * and pointers handed out earlier die with them.
 */
#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Services.h"

#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/core/Assert.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/camera/ViewCameraSwitch.h"
#include "engine/solver/InteractiveMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

namespace AnimationControllerDetail {

constexpr float kDefaultTimeStep = 1.0f / 30.0f;
constexpr float kTol = kAnimationTimeTolerance;

// t is at x within the time lines' tolerance.
inline bool IsAt(float t, float x)
{
    // Both bounds are inclusive. Times built up by adding steps seldom hit a range end exactly, so
    // the callers snap to it through this test.
    return x - kTol <= t && t <= x + kTol;
}

// The kind filter tests the animation's class.
inline bool PassesFilter(const Animation* animation, int32_t kind)
{
    // The first two kinds go by class alone, so a cloth recording passes VertexAnimations just as
    // a body's vertex animation does. A value outside the three kinds, AllAnimations included,
    // lets everything through.
    switch (kind) {
    case AnimationController::JointMotions:
        return dynamic_cast<const ArticulatedBodyAnimation*>(animation) != nullptr;
    case AnimationController::VertexAnimations:
        return dynamic_cast<const DeformableBodyAnimation*>(animation) != nullptr;
    case AnimationController::CameraMotions:
        return dynamic_cast<const CameraAnimation*>(animation) != nullptr;
    default:
        return true;
    }
}

inline bool IsClothAnimation(const Animation* animation)
{
    return animation != nullptr && animation->IsClothAnimation();
}

inline const DeformableBodyAnimation* AsRecordedCloth(const Animation* animation)
{
    // Stricter than IsClothAnimation above: the class is checked as well as the answer of the
    // virtual method, so a non-null result proves that a static_cast to DeformableBodyAnimation is
    // valid.
    const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(animation);
    return vertices != nullptr && vertices->IsClothAnimation() ? vertices : nullptr;
}

} // namespace AnimationControllerDetail

AnimationController::AnimationController()
{
    type = ElementType::AnimationController;
    Controller::SetActive(true);
}

AnimationController::~AnimationController()
{
    ClearAnimations();
}

AnimationController& AnimationController::GetMainTimeLine()
{
    // Built on the first call and shared by all callers until the program ends. The recording time
    // line below is a separate object with its own list, range and clock.
    static AnimationController mainTimeLine;
    return mainTimeLine;
}

AnimationController& AnimationController::GetRecordingTimeLine()
{
    static AnimationController recordingTimeLine;
    return recordingTimeLine;
}

void AnimationController::ResetTimeLine()
{
    // -1 stands for "not set" in these times; InsertMotionPause, for one, does nothing while
    // pauseMark is negative. The entries, the loop switch and the frame rate are not touched, so
    // emptying the time line takes ClearAnimations as well.
    rangeStart = -1.0f;
    rangeEnd = -1.0f;
    pauseMark = -1.0f;
    currentTime = -1.0f;
    motionFlag = 0;
    recording = false;
    type = ElementType::AnimationController;
    Controller::SetActive(true);
}

void AnimationController::ClearAnimations()
{
    for (AnimationInstance& instance : instances) {
        Animation* animation = instance.animation;
        // The entry lets go of its pointer before the delete, so the list holds no dangling
        // pointer while the animation's destructor runs.
        instance.animation = nullptr;
        delete animation;
    }
    instances.clear();
}

void AnimationController::AddAnimation(Animation* animation, float startTime, bool fitRange)
{
    namespace D = AnimationControllerDetail;
    if (animation == nullptr)
        return;
    // From here on the time line owns the animation and will delete it. The same pointer must
    // therefore not be added twice or freed by the caller.
    instances.emplace_back(startTime, animation);
    // The latest body, joint or camera animation added sets the frame rate of the whole time line;
    // cloth recordings leave it alone.
    if (!animation->IsClothAnimation()) {
        if (const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(animation)) {
            frameRate = static_cast<int32_t>(vertices->GetFrameRate());
        } else {
            // The time step of the active simulation settings, through the slot the library's
            // settings fill; the settings' default step of 1/30 s without it.
            const SimulationTimeStepSource timeStep = Services::Get<SimulationTimeStepSource>();
            const float step = timeStep != nullptr ? timeStep() : D::kDefaultTimeStep;
            // Adding 0.5 before floor rounds to the nearest whole rate: a step of 0.03 s gives
            // 33.3 + 0.5, floored to 33, and the default step gives 30.
            frameRate = static_cast<int32_t>(std::floor(1.0f / step + 0.5f));
        }
    }
    if (!fitRange)
        return;
    const auto index = static_cast<uint32_t>(instances.size() - 1);
    // Refits only when the new entry sticks out of the range by more than the tolerance. With a
    // range of 0 to 4, an entry from 1 to 3 changes nothing, while one from 3 to 6 causes a refit
    // over all entries, which can also move the start.
    if (GetInstanceEndTime(index) > rangeEnd + D::kTol || rangeStart - D::kTol > GetInstanceBeginTime(index))
        FitRangeToAnimations();
}

float AnimationController::GetInstanceBeginTime(uint32_t index) const
{
    if (!vlAssert(index < instances.size()))
        return 0.0f;
    const AnimationInstance& instance = instances[index];
    // Offset plus own start: an animation whose own time starts at 0.5, placed at 2, begins at
    // 2.5. The entry must hold an animation, which AddAnimation ensures by turning null away.
    return instance.startTime + instance.animation->startTime;
}

float AnimationController::GetInstanceEndTime(uint32_t index) const
{
    if (!vlAssert(index < instances.size()))
        return 0.0f;
    const AnimationInstance& instance = instances[index];
    return instance.startTime + instance.animation->endTime;
}

template <class Include>
void AnimationController::FitRangeTo(Include include)
{
    // Starting from an inverted range lets the first matching entry set both ends through min and
    // max. If nothing matches, the range stays inverted, from FLT_MAX to -1.
    rangeStart = FLT_MAX;
    rangeEnd = -1.0f;
    for (uint32_t i = 0; i < instances.size(); ++i) {
        if (!include(instances[i].animation))
            continue;
        rangeStart = std::min(rangeStart, GetInstanceBeginTime(i));
        rangeEnd = std::max(rangeEnd, GetInstanceEndTime(i));
    }
}

void AnimationController::FitRangeToAnimations()
{
    FitRangeTo([](const Animation*) { return true; });
}

void AnimationController::FitRangeToClothAnimations()
{
    FitRangeTo([](const Animation* animation) { return AnimationControllerDetail::IsClothAnimation(animation); });
}

void AnimationController::DelayBodyAnimations(float delta)
{
    // The range moves as a whole instead of being refitted, while only joint motions are shifted
    // below. Vertex and camera animations keep their place, so they may afterwards lie partly
    // outside the range.
    rangeStart += delta;
    rangeEnd += delta;
    for (AnimationInstance& instance : instances) {
        if (dynamic_cast<ArticulatedBodyAnimation*>(instance.animation) != nullptr)
            instance.startTime += delta;
    }
}

template <class Match>
void AnimationController::RemoveAnimations(Match match)
{
    // The iterator advances only when an entry is kept, because erase already returns the one
    // after the removed entry. match runs before the delete and may look into the animation. The
    // range is not refitted here, and any call ends a recording, even if nothing matched.
    for (auto it = instances.begin(); it != instances.end();) {
        if (!match(it->animation)) {
            ++it;
            continue;
        }
        delete it->animation;
        it = instances.erase(it);
    }
    recording = false;
}

void AnimationController::RemoveBodyAnimations()
{
    RemoveAnimations([](const Animation* animation) {
        // Joint motions of scene props survive, as do cloth recordings and camera motions. What
        // goes is the body's own joint motion and the vertex animations that are not cloth.
        if (const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(animation))
            return !motion->ofSceneProp;
        const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(animation);
        return vertices != nullptr && !vertices->IsClothAnimation();
    });
    CurrentFileRecords::Instance().motion.SetFile(QStringLiteral("NULL"));
}

void AnimationController::RemoveCameraAnimations()
{
    RemoveAnimations(
        [](const Animation* animation) { return dynamic_cast<const CameraAnimation*>(animation) != nullptr; });
    CurrentFileRecords::Instance().motion.SetFile(QStringLiteral("NULL"));
}

void AnimationController::RemoveClothAnimations()
{
    RemoveAnimations([](const Animation* animation) { return AnimationControllerDetail::IsClothAnimation(animation); });
    CurrentFileRecords::Instance().motion.SetFile(QStringLiteral("NULL"));
}

void AnimationController::SupersedeClothRecordings(const InteractiveMesh* target, float t)
{
    // Identifies the cloth recordings made for this one mesh. Both steps below use it, and its
    // class check is what makes their static_casts valid.
    const auto ofTarget = [target](const Animation* animation) {
        const auto* recording = dynamic_cast<const DeformableBodyAnimation*>(animation);
        return recording != nullptr && recording->IsClothAnimation() && recording->target == target;
    };
    bool cut = false;
    for (AnimationInstance& instance : instances) {
        if (!ofTarget(instance.animation))
            continue;
        auto* recording = static_cast<DeformableBodyAnimation*>(instance.animation);
        const std::size_t frames = recording->frameTimes.size();
        // t is on the time line, while frames are kept in the recording's own time. For t = 5 and
        // a recording placed at 2, the frames from 3 on are dropped.
        recording->DropFramesFrom(t - instance.startTime);
        cut = cut || recording->frameTimes.size() != frames;
    }
    // A recording left with fewer than two frames spans no time and is deleted. This happens only
    // after a real cut, since RemoveAnimations also clears the recording flag and would otherwise
    // end a recording for nothing.
    if (cut)
        RemoveAnimations([&ofTarget](const Animation* animation) {
            return ofTarget(animation) && static_cast<const DeformableBodyAnimation*>(animation)->frameTimes.size() < 2;
        });
}

void AnimationController::RemoveAnimationsMoving(const std::set<Transformer3D*>& nodes)
{
    RemoveAnimations([&nodes](Animation* animation) {
        if (animation == nullptr)
            return false;
        std::set<Transformer3D*> targets;
        animation->CollectTargets(targets);
        // One shared node is enough to delete the whole animation, including its tracks for nodes
        // outside the set.
        return std::any_of(targets.begin(), targets.end(),
                           [&nodes](Transformer3D* target) { return nodes.count(target) > 0; });
    });
}

void AnimationController::DeleteSelectedAnimations()
{
    RemoveAnimations([](const Animation* animation) { return animation != nullptr && animation->IsSelected(); });
}

void AnimationController::DeselectAnimations()
{
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr)
            instance.animation->Deselect();
    }
}

bool AnimationController::IsPlayable() const
{
    if (!active || instances.empty())
        return false;
    return std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        return instance.animation != nullptr && instance.animation->enabled;
    });
}

float AnimationController::NextTime(float step) const
{
    namespace D = AnimationControllerDetail;
    const float t = currentTime + step;
    // Landing on the end returns rangeEnd itself, so a looping time line shows its last moment
    // before it wraps. With a range of 0 to 2 and a step of 0.5, 1.5 leads to 2, and the step
    // after that gives 2.5, hence 0 when looping and 2 when not.
    if (D::IsAt(t, rangeEnd))
        return rangeEnd;
    if (t > rangeEnd + D::kTol)
        return loop ? rangeStart : rangeEnd;
    return t;
}

bool AnimationController::Update(float timeStep)
{
    return Update(timeStep, nullptr);
}

bool AnimationController::Update(float step, const int32_t* kind)
{
    if (!IsPlayable())
        return false;
    // A recording never wraps around.
    if (active && recording)
        loop = false;
    const float previous = currentTime;
    currentTime = NextTime(step);
    // NextTime returns the same value again once a time line that does not loop has reached its
    // end. Exact comparison works because it hands back rangeEnd unchanged, and the false result
    // tells the caller that nothing moved.
    if (currentTime == previous)
        return false;
    SetTime(kind != nullptr ? *kind : AllAnimations, currentTime, step);
    return true;
}

void AnimationController::SetTime(int32_t kind, float t, float step)
{
    namespace D = AnimationControllerDetail;
    currentTime = t;
    // Times outside the range are pulled to its nearer end, and times within the tolerance of an
    // end take that end's exact value, so later comparisons with the range see no rounding
    // remainder.
    if (t < rangeStart - D::kTol)
        currentTime = rangeStart;
    else if (t > rangeEnd + D::kTol)
        currentTime = rangeEnd;
    else if (D::IsAt(t, rangeEnd))
        currentTime = rangeEnd;
    else if (D::IsAt(t, rangeStart))
        currentTime = rangeStart;
    ApplyAnimations(kind, currentTime, step);
    // A second loop on purpose: targets are closed only after every animation of the kind has been
    // applied. Closing them inside the first loop would end the pass for a node that a later
    // animation still has to move.
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr && D::PassesFilter(instance.animation, kind))
            instance.animation->ResetTarget();
    }
}

void AnimationController::ApplyAnimations(int32_t kind, float t, float step)
{
    // One record serves the whole pass, so what an earlier animation sets in it is visible to the
    // later ones. evenWhileSimulated keeps its default of false here. The enabled switch is not
    // tested in this loop but left to each animation.
    AnimationPass pass;
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr && AnimationControllerDetail::PassesFilter(instance.animation, kind))
            instance.animation->ApplyAtTime(t - instance.startTime, step, pass);
    }
}

float AnimationController::GetNextStepTime(float step) const
{
    namespace D = AnimationControllerDetail;
    bool found = false;
    float next = FLT_MAX;
    for (const AnimationInstance& instance : instances) {
        const auto* vertices = dynamic_cast<const DeformableBodyAnimation*>(instance.animation);
        if (vertices == nullptr || !vertices->IsBodyAnimation())
            continue;
        float frameTime = 0.0f;
        // The question is put in the animation's own time and the answer brought back to the time
        // line. At time 1 with an offset of 0.5 it asks from 0.5, and a next frame at 0.6 becomes
        // 1.1.
        if (!vertices->GetNextFrameTime(currentTime - instance.startTime, frameTime))
            continue;
        next = std::min(next, frameTime + instance.startTime);
        found = true;
    }
    // The earliest frame among the body's vertex animations wins, so no frame is stepped over.
    // Without such a frame the plain step applies, with its stop or wrap at the range end.
    return found ? next : NextTime(step);
}

void AnimationController::MarkMovingMorphTargets(float step)
{
    // Must run before the clock moves: it looks at the time the next step will reach, so a target
    // whose animation only begins with that step is already marked. A time line standing at its
    // end marks nothing.
    const float next = NextTime(step);
    if (next == currentTime)
        return;
    for (const AnimationInstance& instance : instances) {
        auto* vertices = dynamic_cast<DeformableBodyAnimation*>(instance.animation);
        if (vertices != nullptr && vertices->target != nullptr && vertices->IsTimeInRange(next - instance.startTime))
            vertices->target->movedFlag = 1;
    }
}

void AnimationController::RecordFrame(float t)
{
    currentTime = t;
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr)
            instance.animation->RecordFrame(t);
    }
    // New frames can move an animation's end, so the range follows after each recorded frame.
    FitRangeToAnimations();
}

void AnimationController::InsertMotionPause()
{
    if (pauseMark < 0.0f)
        return;
    // Holds go in first, so that the motions moved below are judged by their own start.
    for (AnimationInstance& instance : instances) {
        auto* motion = dynamic_cast<ArticulatedBodyAnimation*>(instance.animation);
        // The mark is converted to the motion's own time, and both its ends count as inside. With
        // the mark at 2 and the clock at 5, a motion placed at 1 with own time 0 to 4 is held from
        // 1 to 4 in its own time.
        const float mark = pauseMark - instance.startTime;
        if (motion != nullptr && motion->startTime <= mark && mark <= motion->endTime)
            motion->InsertHold(mark, currentTime - instance.startTime);
    }
    for (AnimationInstance& instance : instances) {
        const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(instance.animation);
        // Motions that had not begun at the mark move later by the length of the pause: with the
        // mark at 2 and the clock at 5, one beginning at 3 now begins at 6. The strict comparison
        // leaves out a motion beginning exactly at the mark, which the first loop has covered.
        if (motion != nullptr && motion->startTime > pauseMark - instance.startTime)
            instance.startTime += currentTime - pauseMark;
    }
    FitRangeToAnimations();
}

void AnimationController::PrepareTargets()
{
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr)
            instance.animation->PrepareTargets();
    }
}

void AnimationController::CollectTargets(std::set<Transformer3D*>& targets)
{
    for (AnimationInstance& instance : instances) {
        if (instance.animation != nullptr)
            instance.animation->CollectTargets(targets);
    }
}

void AnimationController::UseSelectedCameraAnimation()
{
    for (AnimationInstance& instance : instances) {
        Animation* animation = instance.animation;
        if (animation == nullptr || !animation->IsCameraAnimation() || !animation->IsSelected())
            continue;
        std::set<Transformer3D*> targets;
        animation->CollectTargets(targets);
        for (Transformer3D* node : targets) {
            auto* camera = dynamic_cast<Camera*>(node);
            // An animation without a camera among its targets does not end the search; the next
            // selected one is tried. The first camera found ends it, whether or not a view switch
            // is registered.
            if (camera == nullptr)
                continue;
            if (ViewCameraSwitch* viewSwitch = Services::Get<ViewCameraSwitch>())
                viewSwitch->SetActiveCamera(camera);
            return;
        }
    }
}

bool AnimationController::HasBodyAnimation() const
{
    return std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        return instance.animation != nullptr && instance.animation->IsBodyAnimation();
    });
}

bool AnimationController::HasEnabledBodyAnimation() const
{
    return std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        return instance.animation != nullptr && instance.animation->IsBodyAnimation() && instance.animation->enabled;
    });
}

bool AnimationController::HasJointMotion() const
{
    return std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        // Goes by class, whereas HasBodyAnimation asks the virtual IsBodyAnimation; neither looks
        // at the enabled switch.
        return dynamic_cast<const ArticulatedBodyAnimation*>(instance.animation) != nullptr;
    });
}

bool AnimationController::HasClothAnimation() const
{
    return std::any_of(instances.begin(), instances.end(), [](const AnimationInstance& instance) {
        return AnimationControllerDetail::IsClothAnimation(instance.animation);
    });
}

void AnimationController::GetClothAnimations(std::vector<DeformableBodyAnimation*>& animations) const
{
    animations.clear();
    for (const AnimationInstance& instance : instances) {
        // The class check in AsRecordedCloth justifies the cast. The pointers still belong to the
        // time line, so the list is good only until entries are removed.
        if (AnimationControllerDetail::AsRecordedCloth(instance.animation) != nullptr)
            animations.push_back(static_cast<DeformableBodyAnimation*>(instance.animation));
    }
}

float AnimationController::GetClothAnimationStartTime() const
{
    float start = FLT_MAX;
    bool found = false;
    for (uint32_t i = 0; i < instances.size(); ++i) {
        if (!AnimationControllerDetail::IsClothAnimation(instances[i].animation))
            continue;
        start = std::min(start, GetInstanceBeginTime(i));
        found = true;
    }
    return found ? start : 0.0f;
}

float AnimationController::GetClothAnimationEndTime() const
{
    // FLT_MIN is the smallest positive normal float, not the most negative one. It marks "nothing
    // found", so an end at or below zero also yields 0.
    float end = FLT_MIN;
    for (uint32_t i = 0; i < instances.size(); ++i) {
        if (AnimationControllerDetail::IsClothAnimation(instances[i].animation))
            end = std::max(end, GetInstanceEndTime(i));
    }
    return end > FLT_MIN ? end : 0.0f;
}

bool AnimationController::GetClothFrameRange(const DeformableBodyAnimation* animation, uint32_t& first,
                                             uint32_t& last) const
{
    namespace D = AnimationControllerDetail;
    if (animation == nullptr || !animation->IsClothAnimation() || animation->frameTimes.empty())
        return false;
    const std::vector<float>& f = animation->frameTimes;
    // A recording wholly outside the range is turned away before first and last are written, so on
    // false the caller's values are unchanged.
    if (rangeStart - D::kTol > f.back() || rangeEnd + D::kTol < f.front())
        return false;
    uint32_t lowest = 0;
    // Finds the first frame not before the range, then the last one not after it. Frames at 0,
    // 0.1, 0.2 and 0.3 with a range of 0.1 to 0.2 give 1 and 2; the tolerance keeps frames that
    // sit on a range end.
    while (lowest < f.size() && f[lowest] < rangeStart - D::kTol)
        ++lowest;
    uint32_t highest = static_cast<uint32_t>(f.size() - 1);
    // The test for zero comes first because the index is unsigned and would wrap around below it.
    while (highest > 0 && f[highest] > rangeEnd + D::kTol)
        --highest;
    first = lowest;
    last = highest;
    return true;
}

void AnimationController::GetFrameNumberRange(const std::vector<DeformableBodyAnimation*>& animations, uint32_t& first,
                                              uint32_t& last)
{
    // The numbering follows the main time line's rate, whichever time line the animations belong
    // to.
    const float period = 1.0f / static_cast<float>(GetMainTimeLine().frameRate);
    for (const DeformableBodyAnimation* animation : animations) {
        if (animation == nullptr || animation->frameTimes.empty())
            continue;
        // Rounds to the nearest frame number: at 30 frames per second, 0.51 s is 15.3 periods and
        // becomes frame 15. first and last are only widened, so the caller must set them
        // beforehand, and several calls can add up.
        const auto a = static_cast<uint32_t>(std::floor(animation->frameTimes.front() / period + 0.5f));
        const auto b = static_cast<uint32_t>(std::floor(animation->frameTimes.back() / period + 0.5f));
        first = std::min(first, a);
        last = std::max(last, b);
    }
}

float AnimationController::SnapToFrame(float t, float period)
{
    // Takes the two neighbouring multiples of the period and returns the nearer one, the upper on
    // a tie. For t = 0.11 and a period of 0.04, k is 2, the neighbours are 0.08 and 0.12, and the
    // result is 0.12.
    const float k = std::trunc(t / period);
    const float lower = k * period;
    const float upper = (k + 1.0f) * period;
    return std::fabs(upper - t) > std::fabs(lower - t) ? lower : upper;
}

} // namespace Velira
