#pragma once

#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/TransformerAnimation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velira {

class BvhMotion;

// Joint motion: one owned transform channel per joint of an avatar skeleton. Its start and end are
// the earliest first key and the latest last key over its channels.
class ArticulatedBodyAnimation : public Animation
{
public:
    // A motion without channels (the file readers fill it).
    explicit ArticulatedBodyAnimation(const QString& animationName);
    // A transition: per joint a channel from the joint's current local matrix at time 0 to the
    // matching matrix at time duration. Lists of different lengths leave the motion empty.
    ArticulatedBodyAnimation(const QString& animationName, const std::vector<Transformer3D*>& joints,
                             const std::vector<Matrix4>& matrices, float duration);
    // A motion-capture motion: start 0, end frame count x frame time, and one channel per BVH joint
    // bound by name to the nodes of nodes, with the scale, source axes and flips of the import.
    ArticulatedBodyAnimation(const QString& animationName, const BvhMotion& motion, float scale, int xAxis, int yAxis,
                             int zAxis, bool flipX, bool flipY, bool flipZ,
                             const std::map<QString, Transformer3D*>& nodes);
    ~ArticulatedBodyAnimation() override = default;

    // A node's local transform at rest: the avatar's rest skeleton's, or its present one.
    using RestLocal = std::function<Matrix4(const Transformer3D&)>;
    // Refits the keys of a motion-capture motion made from motion with the same scale, axes and
    // flips onto the rest pose of the skeleton its channels drive, so that a skin bound to that
    // pose follows without being distorted: a capture's joints all stand aligned with its axes at
    // rest, a model's joints turned by their bones. Each driven joint turns away from its own rest
    // orientation as the capture's joint turns from the capture's rest (all rotations 0), in the
    // frame of the node the highest driven joint hangs from (its scale left out, the capture's
    // axes picked and flipped by the settings); the highest driven joint and the joints with
    // position channels stand where the capture puts them in that frame, lengths times scale,
    // every other joint keeps its rest offset from its parent, so bones keep their length.
    // Where the skeleton is the capture's own (joints at its offsets, not turned), the keys stay
    // as they are. The capture's first frame stands where the skeleton stands at rest, across its
    // floor: a capture walks off from wherever its actor stood, and an avatar taken there at once
    // would leave its garment behind.
    void FitToRestPose(const BvhMotion& motion, float scale, int xAxis, int yAxis, int zAxis, bool flipX, bool flipY,
                       bool flipZ, const RestLocal& restLocal);
    // The scale of a capture in its own axes (y up) that gives its legs the length of the legs of
    // the skeleton nodes names (along the bones from the lowest joint the capture drives at rest up
    // through the driven joints above it): with its own bones' lengths kept, the skeleton then
    // stands on its floor as the actor stood on theirs. 0 when the capture drives no joint above
    // its lowest or either length is none.
    static float LegFittingScale(const BvhMotion& motion, const std::map<QString, Transformer3D*>& nodes,
                                 const RestLocal& restLocal);

    // Takes the channels over, then recomputes the time range.
    void AddTransformerAnimations(std::vector<std::unique_ptr<TransformerAnimation>> channels);
    // start = earliest first key, end = latest last key over the keyed channels; FLT_MAX and -1
    // without any.
    void RecomputeTimeRange();
    // Every channel holds its pose at own time a until own time b; later keys move b - a later.
    void InsertHold(float a, float b);

    void RecordFrame(float t) override;
    void ApplyAtTime(float t, float step, AnimationPass& pass) override;
    void ResetTarget() override;
    void PrepareTargets() override;
    void CollectTargets(std::set<Transformer3D*>& targets) override;
    bool IsTimeInRange(float t) const override;
    bool IsBodyAnimation() const override { return true; }
    void ShiftTime(float delta) override;
    // The joint-motion record of the animation file for [a, b]: the name and the channels.
    void Save(std::FILE* stream, float a, float b) override;
    // The joint-motion record of the motion file; whole writes the end time, else b - a.
    void SaveMotion(std::FILE* stream, float a, float b, bool whole) override;
    // Reads the animation-file record; channels whose node is not in the scene are dropped. False
    // when none is left or the record is corrupted.
    bool Load(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes) override;
    // Reads the motion-file record (text up to version 3); channels without a node are kept. False
    // when the record is corrupted.
    bool ReadMotion(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes);

    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    // A scene prop's motion: it moves the prop's nodes, none of the avatar's, and stays on the
    // time line when the avatar's motions go.
    bool ofSceneProp = false;
};

} // namespace Velira
