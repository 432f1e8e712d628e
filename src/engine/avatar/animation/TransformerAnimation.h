#pragma once

#include "engine/core/math/Matrix.h"

#include <cstdint>
#include <vector>

namespace Velira {

class Transformer3D;

// One key of a transform channel: a time on the animation's own axis and a matrix.
class KeyPose
{
public:
    KeyPose() = default;
    KeyPose(float keyTime, const Matrix4& keyMatrix) : time(keyTime), matrix(keyMatrix) {}
    virtual ~KeyPose() = default;
    KeyPose(const KeyPose&) = default;
    KeyPose& operator=(const KeyPose&) = default;

    float time = 0.0f;
    Matrix4 matrix;
};

// One channel of a scene node's transform, keyed over time; the whole matrix is blended between
// the two keys around a time. The channel hands its matrix to the node, which takes it as its local
// transform when the pass ends.
class TransformerAnimation
{
public:
    TransformerAnimation() = default;
    explicit TransformerAnimation(Transformer3D* node) : target(node) {}
    virtual ~TransformerAnimation() = default;

    // The blended matrix at t, the first or last key's outside the keys; identity without keys.
    Matrix4 Evaluate(float t) const;
    // Leaves the matrix at t pending on the target.
    void ApplyAtTime(float t);
    // Leaves the first key's matrix pending on the target.
    void PrepareTarget();
    // Ends a pass: a target with a pending matrix takes it as its local transform (once, however
    // many channels reached it).
    void CommitTarget();
    // Holds the pose at time a until time b: keys with that pose at a and b, the later keys moved
    // b - a later.
    void InsertHold(float a, float b);
    // Every key delta earlier.
    void ShiftTime(float delta);
    // Appends a key holding the target's current local matrix.
    void AppendCurrentPose(float t);

    // The animated node (not owned); a channel without target is never applied.
    Transformer3D* target = nullptr;
    // In ascending time.
    std::vector<KeyPose> keys;
    // The slot of the channel in the target's channel matrices.
    uint32_t channelIndex = 0;
};

} // namespace Velira
