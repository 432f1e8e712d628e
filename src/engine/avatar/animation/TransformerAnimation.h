#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace Velira {

class BvhMotion;
struct BvhJoint;
class DomSourceReader;
class Transformer3D;

// One key of a transform channel: a time on the animation's own axis and a matrix. Channels of one
// number keep it in element 12, channels of three numbers in elements 12, 13 and 14.
class KeyPose
{
public:
    KeyPose() = default;
    KeyPose(float keyTime, const Matrix4& keyMatrix) : time(keyTime), matrix(keyMatrix) {}
    virtual ~KeyPose() = default;
    KeyPose(const KeyPose&) = default;
    KeyPose& operator=(const KeyPose&) = default;

    // The key of the motion file: the time, then the matrix row by row (binary), or seventeen
    // numbers followed by a line end (version 1) or "|^^|" (versions 2 and 3). False on a short or
    // malformed key.
    void WriteMotion(std::FILE* stream) const;
    bool ReadMotion(std::FILE* stream, int version);

    float time = 0.0f;
    Matrix4 matrix;
};

// The result of reading a channel record.
enum class ChannelReadResult
{
    TargetFound,
    NoTarget,
    // The record is short or malformed; the stream is left at its end.
    Corrupt,
};

// One channel of a scene node's transform, keyed over time. Evaluating it at a time blends the two
// keys around it into the channel's matrix, which the node takes with a priority: a time inside
// the keys (level 3) beats one clamped after the last key (level 2), which beats one clamped
// before the first (level 1); among clamped times of one level the nearer wins. The node keeps the
// winning matrix until the owner commits it at the end of the pass.
class TransformerAnimation
{
public:
    enum Kind : uint32_t
    {
        Rotation = 0,
        Translation = 1,
        Scale = 2,
        MatrixElement = 3,
        WholeMatrix = 4,
    };
    enum Component : uint32_t
    {
        X = 0,
        Y = 1,
        Z = 2,
        XYZ = 3,
        Angle = 4,
        Element = 5,
    };
    // The name written for a channel without target.
    static constexpr const char* kNoTargetName = "BRE_asdfoij02342";

    TransformerAnimation() = default;
    // A whole-matrix channel of node (joint motions, transitions, recordings).
    explicit TransformerAnimation(Transformer3D* node) : target(node), kind(WholeMatrix) {}
    // A whole-matrix channel holding a copy of the keys, without target.
    explicit TransformerAnimation(const std::vector<KeyPose>& keyList) : keys(keyList), kind(WholeMatrix) {}
    // A whole-matrix channel of one joint of a motion capture, one key per frame at frame x frame
    // time and a last one at frame count x frame time holding the last frame. A key turns by the
    // joint's rotation channels in their order and stands at the joint's offset plus its position
    // channels (a joint of sixteen channels gives the matrix row by row instead); the translation
    // is scaled, then the key's column i and translation component i are taken from the source
    // axis given for i (0, 1 or 2; any other value keeps i) and negated when i's flip is set. The
    // target is the node of the joint's name, or none.
    TransformerAnimation(const BvhMotion& motion, const BvhJoint& joint, float scale, int axisX, int axisY, int axisZ,
                         bool flipX, bool flipY, bool flipZ, const std::map<QString, Transformer3D*>& nodes);
    virtual ~TransformerAnimation() = default;

    // ---- Keys -------------------------------------------------------------------------------
    // Appends count keys at time 0 holding the identity.
    void AddIdentityKeys(uint32_t count);
    // Key index gets the time and the matrix with its translation scaled by unitScale, and the
    // channel the interpolation code; false when there is no such key.
    bool SetKey(float time, const Matrix4& matrix, float unitScale, uint32_t index, uint32_t interpolationCode);
    // Appends a key whose translation is scaled by unitScale.
    void AppendKey(float time, const Matrix4& matrix, float unitScale);
    // Appends a key holding the target's current local matrix.
    void AppendCurrentPose(float t);
    // Takes one input of a COLLADA animation sampler into the keys (TransformerAnimationKeyPose.cpp):
    // "INPUT" gives key i the time of entry i, "OUTPUT" its value by the source's kind (one float
    // into element 12, three into 12 to 14, or a whole matrix; translations scaled by unitScale),
    // "INTERPOLATION" the channel's code by the first name; other semantics change nothing. False,
    // changing nothing, when the source's entry count is not the key count.
    bool SetKeyPose(const QString& semantic, const DomSourceReader& source, float unitScale);

    // ---- Playback ---------------------------------------------------------------------------
    // The channel's matrix at t by its kind, with the priority of t; false when the channel cannot
    // be evaluated (fewer than two keys, no key interval holding t, or a kind without a defined
    // matrix).
    bool Evaluate(float t, Matrix4& matrix, int32_t& level, float& distance) const;
    // Hands the matrix at t to the target, unless the target holds one of a higher priority.
    // Needs a target and two keys.
    void ApplyAtTime(float t);
    // ApplyAtTime at the first key's time.
    void PrepareTarget();
    // Ends a pass: a target with a pending matrix takes it as its local transform.
    void CommitTarget();
    // Holds the pose at time a until time b: the pose at a is inserted at a and at b, and the keys
    // behind move b - a later.
    void InsertHold(float a, float b);
    // Every key delta earlier.
    void ShiftTime(float delta);

    // ---- Records ----------------------------------------------------------------------------
    // The channel record of the animation file for [a, b]: keys inside the range unchanged, and
    // interpolated keys at a and b when they fall inside a key interval.
    void Write(std::FILE* stream, float a, float b) const;
    // Reads an animation-file record into an empty channel; the target is nodes[name].
    ChannelReadResult Read(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes);
    // The channel record of the motion file (always binary, matrices row by row).
    void WriteMotion(std::FILE* stream, float a, float b) const;
    // Reads a motion-file record: the text form up to version 3, binary from version 4. A channel
    // whose target is not found is kept without one.
    ChannelReadResult ReadMotion(std::FILE* stream, int version, const std::map<QString, Transformer3D*>& nodes);

    // The animated node (not owned); a channel without target is never applied.
    Transformer3D* target = nullptr;
    // In ascending time; nothing sorts them.
    std::vector<KeyPose> keys;
    // The slot of the channel in the target's channel matrices.
    uint32_t channelIndex = 0;
    uint32_t kind = MatrixElement;
    uint32_t component = XYZ;
    // 0 step, 1 linear, 2 Bezier, 3 Hermite, 4 cardinal, 5 B-spline: kept and saved; playback
    // always blends linearly.
    uint32_t interpolation = 1;
    // The element (row + 4 x column) that an element channel drives.
    uint32_t elementRow = 0;
    uint32_t elementColumn = 0;
    uint32_t reserved = 0;
    // The axis of an angle channel, the base translation or scale of the others.
    vec3 baseVector;
    // The matrix that an element channel modifies.
    Matrix4 baseMatrix;

private:
    // The keys of [a, b] by the range rule, boundary keys interpolated.
    std::vector<KeyPose> KeysInRange(float a, float b) const;
    QString TargetName() const;
};

// Writes the keys that [a, b] selects from a sorted time list, by the rule of every animation
// record: times within [a - 1e-5, b + 1e-5] count, and a and b count again each when they fall
// inside an interval (more than 1e-5 from both ends). visit(i, time, boundary, u) is called in
// order: for a stored entry i, or for a boundary inside the interval from entry i to i + 1 at the
// blend factor u. Returns the number of entries.
template <class Visit>
uint32_t ForEachEntryInRange(const std::vector<float>& times, float a, float b, Visit visit);

// The matrix as sixteen floats row by row, and back.
void MatrixToRows(const Matrix4& matrix, float rows[16]);
Matrix4 MatrixFromRows(const float rows[16]);

} // namespace Velira

#include "engine/avatar/animation/TransformerAnimationRange.h"
