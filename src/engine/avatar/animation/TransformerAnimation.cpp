/*
 * Keeps a channel's keys and turns them into matrices for a scene node. Evaluate clamps the time,
 * finds the key interval around it and blends by kind and component; ApplyAtTime hands the result
 * to the target together with its priority. CommitTarget comes last in a pass, because until then
 * another channel may still replace the pending matrix. InsertHold, ShiftTime and KeysInRange edit
 * or copy the key list and rely on its ascending times.
 */
#include "engine/avatar/animation/TransformerAnimation.h"

#include "engine/avatar/animation/Animation.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/Transformer3D.h"

#include <cfloat>
#include <cmath>

namespace Velira {

namespace channel_blend {

// Matrices are stored column by column, so elements 12 to 14 are the translation. A channel that
// keeps a single number in element 12 has that number scaled too, and a unitScale of 1 leaves it
// as given.
void ScaleTranslation(Matrix4& matrix, float unitScale)
{
    matrix[12] *= unitScale;
    matrix[13] *= unitScale;
    matrix[14] *= unitScale;
}

float Blend(float a, float b, float u)
{
    return (1.0f - u) * a + u * b;
}

} // namespace channel_blend

void TransformerAnimation::AddIdentityKeys(uint32_t count)
{
    // SetKey and SetKeyPose only write to existing keys, so the keys are made here first and
    // filled afterwards.
    keys.insert(keys.end(), count, KeyPose(0.0f, Matrix4::Identity()));
}

bool TransformerAnimation::SetKey(float time, const Matrix4& matrix, float unitScale, uint32_t index,
                                  uint32_t interpolationCode)
{
    if (index >= keys.size())
        return false;
    keys[index].time = time;
    keys[index].matrix = matrix;
    // The scaling works on the stored copy; the caller's matrix stays as it was.
    channel_blend::ScaleTranslation(keys[index].matrix, unitScale);
    // The code belongs to the whole channel, not to the key, so the last successful call decides
    // it.
    interpolation = interpolationCode;
    return true;
}

void TransformerAnimation::AppendKey(float time, const Matrix4& matrix, float unitScale)
{
    keys.emplace_back(time, matrix);
    channel_blend::ScaleTranslation(keys.back().matrix, unitScale);
}

void TransformerAnimation::AppendCurrentPose(float t)
{
    if (target != nullptr)
        keys.emplace_back(t, target->local);
}

// The level and distance are written before the interval search and the kind are checked, so the
// outputs mean something only when the result is true.
bool TransformerAnimation::Evaluate(float t, Matrix4& matrix, int32_t& level, float& distance) const
{
    const size_t n = keys.size();
    if (n < 2)
        return false;
    // With keys at 1 and 3, t = 0 gives level 1, distance 1 and is evaluated at 1; t = 5 gives
    // level 2, distance 2 and is evaluated at 3; t = 2 stays as it is with level 3.
    if (t < keys.front().time) {
        level = 1;
        distance = std::fabs(t - keys.front().time);
        t = keys.front().time;
    } else if (t > keys.back().time) {
        level = 2;
        distance = t - keys.back().time;
        t = keys.back().time;
    } else {
        level = 3;
        distance = FLT_MAX;
    }
    size_t i = 0;
    // Both ends of an interval count, and the first match wins: at an inner key time the interval
    // before the key is taken with u = 1. A NaN time matches no interval and ends in false.
    while (i + 1 < n && !(keys[i].time <= t && t <= keys[i + 1].time))
        ++i;
    if (i + 1 >= n)
        return false;
    const KeyPose& k0 = keys[i];
    const KeyPose& k1 = keys[i + 1];
    const float span = k1.time - k0.time;
    // A zero-length interval takes its later key, as an inner key time does.
    const float u = span > 0.0f ? (t - k0.time) / span : 1.0f;

    matrix = Matrix4::Identity();
    switch (kind) {
    case Rotation: {
        if (component != Angle)
            return false; // an animated axis has no defined matrix
        const float degrees = channel_blend::Blend(k0.matrix[12], k1.matrix[12], u);
        RotationMatrix4FromAxisAngle(matrix, degrees * 3.1415927f / 180.0f, baseVector);
        return true;
    }
    case Translation:
    case Scale: {
        // Coordinates that are not animated keep their base value: a Y scale channel with base (1,
        // 1, 1) and a blended value of 2 gives (1, 2, 1).
        vec3 value = baseVector;
        if (component <= Z) {
            value[static_cast<int>(component)] = channel_blend::Blend(k0.matrix[12], k1.matrix[12], u);
        } else if (component == XYZ) {
            value = vec3(channel_blend::Blend(k0.matrix[12], k1.matrix[12], u),
                         channel_blend::Blend(k0.matrix[13], k1.matrix[13], u),
                         channel_blend::Blend(k0.matrix[14], k1.matrix[14], u));
        }
        if (kind == Translation) {
            matrix[12] = value.x;
            matrix[13] = value.y;
            matrix[14] = value.z;
        } else {
            matrix[0] = value.x;
            matrix[5] = value.y;
            matrix[10] = value.z;
        }
        return true;
    }
    case MatrixElement:
        if (component == Element) {
            // Only the sixteen elements of the matrix can be driven.
            if (elementRow > 3 || elementColumn > 3)
                return false;
            // The other fifteen elements come from the base matrix. Row 1, column 3 writes element
            // 1 + 4 * 3 = 13, the y translation.
            matrix = baseMatrix;
            matrix[static_cast<int>(elementRow + 4 * elementColumn)] =
                channel_blend::Blend(k0.matrix[12], k1.matrix[12], u);
            return true;
        }
        // An element channel without a single element to drive is blended as a whole matrix.
        [[fallthrough]];
    case WholeMatrix:
        matrix = Matrix4Interpolate(k0.matrix, k1.matrix, u);
        return true;
    default:
        return false;
    }
}

void TransformerAnimation::ApplyAtTime(float t)
{
    if (target == nullptr)
        return;
    Matrix4 matrix;
    int32_t level = 0;
    float distance = FLT_MAX;
    if (!Evaluate(t, matrix, level, distance))
        return;
    // A tie in level still goes to the target, which gets the distance to settle it.
    if (target->animationLevel > level)
        return;
    target->SetAnimatedChannel(static_cast<int>(channelIndex), matrix, kind == WholeMatrix, level, distance);
}

void TransformerAnimation::PrepareTarget()
{
    if (target != nullptr && !keys.empty())
        ApplyAtTime(keys.front().time);
}

void TransformerAnimation::CommitTarget()
{
    // A target that no channel reached in this pass has nothing pending and keeps its local
    // transform.
    if (target != nullptr && target->animationPending)
        target->SetLocalTransform(target->TakeAnimatedLocal());
}

// With keys at 0 and 10, InsertHold(4, 6) puts the pose at u = 0.4 at times 4 and 6 and moves the
// last key from 10 to 12.
void TransformerAnimation::InsertHold(float a, float b)
{
    if (keys.size() < 2)
        return;
    size_t inserted = 0; // index of the first of the two inserted keys
    Matrix4 held;
    // The two keys go in front of the first one, which then moves to b itself.
    if (a == keys.front().time) {
        held = keys.front().matrix;
        inserted = 0;
    } else {
        size_t i = 0;
        // The interval is open at its end, so the span divided by below is above zero. A time
        // outside the keys, or on the last one, finds no interval and changes nothing.
        while (i + 1 < keys.size() && !(keys[i].time <= a && a < keys[i + 1].time))
            ++i;
        if (i + 1 >= keys.size())
            return;
        held = Matrix4Interpolate(keys[i].matrix, keys[i + 1].matrix,
                                  (a - keys[i].time) / (keys[i + 1].time - keys[i].time));
        inserted = i + 1;
    }
    const auto at = keys.begin() + static_cast<std::ptrdiff_t>(inserted);
    keys.insert(at, {KeyPose(a, held), KeyPose(b, held)});
    // Works with the index, because the insertion invalidates iterators into the list.
    for (size_t k = inserted + 2; k < keys.size(); ++k)
        keys[k].time += b - a;
}

void TransformerAnimation::ShiftTime(float delta)
{
    for (KeyPose& key : keys)
        key.time -= delta;
}

std::vector<KeyPose> TransformerAnimation::KeysInRange(float a, float b) const
{
    std::vector<float> times;
    times.reserve(keys.size());
    for (const KeyPose& key : keys)
        times.push_back(key.time);
    std::vector<KeyPose> selected;
    ForEachEntryInRange(times, a, b, [&](size_t i, float time, bool boundary, float u) {
        // A boundary is reported only between entries i and i + 1, so the second key exists.
        if (boundary)
            selected.emplace_back(time, Matrix4Interpolate(keys[i].matrix, keys[i + 1].matrix, u));
        else
            selected.push_back(keys[i]);
    });
    return selected;
}

QString TransformerAnimation::TargetName() const
{
    return target != nullptr ? target->name : QString::fromLatin1(kNoTargetName);
}

// The storage runs by columns and the output by rows: the translation in elements 12 to 14 lands
// in rows[3], rows[7] and rows[11].
void MatrixToRows(const Matrix4& matrix, float rows[16])
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            rows[4 * r + c] = matrix(r, c);
    }
}

Matrix4 MatrixFromRows(const float rows[16])
{
    Matrix4 matrix;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            matrix(r, c) = rows[4 * r + c];
    }
    return matrix;
}

} // namespace Velira
