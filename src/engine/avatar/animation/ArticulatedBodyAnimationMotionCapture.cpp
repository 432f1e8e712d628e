// Joint motions made from motion-capture data: one channel per captured joint, keyed per frame.
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/BvhMotion.h"

namespace Velira {

namespace motion_capture {

constexpr size_t kMatrixChannels = 16;
constexpr int32_t kFirstMatrixChannel = 6;
constexpr double kDegreesToRadians = 3.1415927410125732 / 180.0;

// The source axis for slot, the slot itself when the setting names no axis.
int SourceAxis(int axis, int slot)
{
    return axis >= 0 && axis <= 2 ? axis : slot;
}

// The joint's key of frame k before the axes are remapped: the turn in m, the place in t.
void FrameTransform(const BvhMotion& motion, const BvhJoint& joint, int64_t k, Matrix4& m, double t[3])
{
    static const vec3 kAxes[3] = {vec3(1.f, 0.f, 0.f), vec3(0.f, 1.f, 0.f), vec3(0.f, 0.f, 1.f)};
    m = Matrix4::Identity();
    if (joint.channels.size() == kMatrixChannels) {
        t[0] = t[1] = t[2] = 0.0;
        for (const BvhChannel* channel : joint.channels) {
            const int32_t element = channel->type - kFirstMatrixChannel;
            if (element < 0 || element >= 16)
                continue;
            const int row = element / 4;
            const int column = element % 4;
            const double value = motion.Value(k, static_cast<uint64_t>(channel->index));
            if (column == 3 && row < 3)
                t[row] = value;
            else
                m(row, column) = static_cast<float>(value);
        }
        return;
    }
    for (int i = 0; i < 3; ++i)
        t[i] = joint.offset[i];
    for (const BvhChannel* channel : joint.channels) {
        const double value = motion.Value(k, static_cast<uint64_t>(channel->index));
        if (channel->type >= 0 && channel->type <= 2) {
            Matrix4 turn;
            RotationMatrix4FromAxisAngle(turn, static_cast<float>(value * kDegreesToRadians), kAxes[channel->type]);
            m = m * turn;
        } else if (channel->type >= 3 && channel->type <= 5) {
            t[channel->type - 3] += value;
        }
    }
}

} // namespace motion_capture

TransformerAnimation::TransformerAnimation(const BvhMotion& motion, const BvhJoint& joint, float scale, int axisX,
                                           int axisY, int axisZ, bool flipX, bool flipY, bool flipZ,
                                           const std::map<QString, Transformer3D*>& nodes)
    : kind(WholeMatrix)
{
    namespace D = motion_capture;
    // Node names are matched the way the model files store them, in the local 8-bit encoding.
    if (const auto found = nodes.find(QString::fromLocal8Bit(joint.name)); found != nodes.end())
        target = found->second;
    const int axes[3] = {D::SourceAxis(axisX, 0), D::SourceAxis(axisY, 1), D::SourceAxis(axisZ, 2)};
    const float signs[3] = {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, flipZ ? -1.0f : 1.0f};
    keys.reserve(static_cast<size_t>(motion.frameCount));
    for (int64_t k = 0; k < motion.frameCount; ++k) {
        Matrix4 m;
        double t[3];
        D::FrameTransform(motion, joint, k, m, t);
        Matrix4 key = m;
        for (int i = 0; i < 3; ++i) {
            const vec3 column = m.GetColumn(axes[i]);
            key.SetColumn(i, vec3(signs[i] * column.x, signs[i] * column.y, signs[i] * column.z));
            key(3, i) = 0.0f;
            key(i, 3) = signs[i] * static_cast<float>(t[axes[i]] * scale);
        }
        keys.emplace_back(static_cast<float>(static_cast<double>(k) * motion.frameTime), key);
    }
}

ArticulatedBodyAnimation::ArticulatedBodyAnimation(const QString& animationName, const BvhMotion& motion, float scale,
                                                   int xAxis, int yAxis, int zAxis, bool flipX, bool flipY, bool flipZ,
                                                   const std::map<QString, Transformer3D*>& nodes)
{
    name = animationName;
    startTime = 0.0f;
    endTime = static_cast<float>(static_cast<double>(motion.frameCount) * motion.frameTime);
    // Only a whole record holds a value for every frame and channel.
    if (!motion.loaded || motion.frameCount < 0 ||
        motion.values.size() != static_cast<size_t>(motion.frameCount) * motion.channelCount)
        return;
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints)
        channels.push_back(std::make_unique<TransformerAnimation>(motion, *joint, scale, xAxis, yAxis, zAxis, flipX,
                                                                  flipY, flipZ, nodes));
}

} // namespace Velira
