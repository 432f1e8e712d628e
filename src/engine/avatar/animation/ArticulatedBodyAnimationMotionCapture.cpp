// Joint motions made from motion-capture data: one channel per captured joint, keyed per frame.
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"

#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/BvhMotion.h"
#include "engine/scene/Transformer3D.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Velira {

namespace motion_capture {

constexpr size_t kMatrixChannels = 16;
constexpr int32_t kFirstMatrixChannel = 6;
constexpr double kDegreesToRadians = 3.1415927410125732 / 180.0;

// The motion's end: its last frame lasts a frame time like every other.
float EndTime(const BvhMotion& motion)
{
    return static_cast<float>(static_cast<double>(motion.frameCount) * motion.frameTime);
}

// The keys of a channel: one per frame, then one at the motion's end holding the last frame. The
// range a motion has is the one its keys give once it is read back, shifted or held: without a key
// at the end, a reopened capture would lose its last frame time.
size_t KeyCount(const BvhMotion& motion)
{
    return motion.frameCount > 0 ? static_cast<size_t>(motion.frameCount) + 1 : 0;
}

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
            // A joint whose channels hold its whole place replaces the offset's part.
            double& part = t[channel->type - 3];
            part = joint.positionsReplaceOffset ? value : part + value;
        }
    }
}

// The rotation part of a transform, and a transform of a rotation part and a place.
Matrix4 TurnOf(const Matrix4& m)
{
    Matrix4 turn = m;
    turn.SetColumn(3, vec3());
    return turn;
}

Matrix4 Placed(const Matrix4& linear, const vec3& place)
{
    Matrix4 m = TurnOf(linear);
    m.SetColumn(3, place);
    return m;
}

// The rotation of a frame with its scale (and any shear) left out: its axes made unit and
// upright to each other in their order.
Matrix4 Orthonormal(const Matrix4& frame)
{
    vec3 x = frame.GetColumn(0);
    vec3 y = frame.GetColumn(1);
    x = x * (1.0f / std::max(Length(x), 1e-20f));
    y = y - x * Dot(x, y);
    y = y * (1.0f / std::max(Length(y), 1e-20f));
    vec3 z = Cross(x, y);
    // A mirrored frame stays mirrored.
    if (Dot(z, frame.GetColumn(2)) < 0.0f)
        z = z * -1.0f;
    Matrix4 turn;
    turn.SetColumn(0, x);
    turn.SetColumn(1, y);
    turn.SetColumn(2, z);
    return turn;
}

// Every frame of a capture in its own axes: per joint its turn from the capture's rest and its
// place, both relative to the capture's origin.
struct CapturedPose
{
    std::vector<Matrix4> turns;
    std::vector<vec3> places;
};

void CaptureFrame(const BvhMotion& motion, int64_t k, CapturedPose& pose)
{
    pose.turns.resize(motion.joints.size());
    pose.places.resize(motion.joints.size());
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints) {
        Matrix4 turn;
        double t[3];
        FrameTransform(motion, *joint, k, turn, t);
        const vec3 offset(static_cast<float>(t[0]), static_cast<float>(t[1]), static_cast<float>(t[2]));
        const auto j = static_cast<size_t>(joint->index);
        if (joint->parent == nullptr) {
            pose.turns[j] = TurnOf(turn);
            pose.places[j] = offset;
            continue;
        }
        const auto p = static_cast<size_t>(joint->parent->index);
        pose.turns[j] = pose.turns[p] * TurnOf(turn);
        pose.places[j] = pose.places[p] + pose.turns[p].TransformVector(offset);
    }
}

// The rest world transforms of nodes from their rest locals down from the top of the tree, each
// node's once.
class RestWorlds
{
public:
    explicit RestWorlds(const ArticulatedBodyAnimation::RestLocal& local) : restLocal(local) {}

    Matrix4 operator()(const Transformer3D* node)
    {
        if (node == nullptr)
            return Matrix4();
        if (const auto found = worlds.find(node); found != worlds.end())
            return found->second;
        const Matrix4 world = (*this)(ParentOf(*node)) * restLocal(*node);
        worlds.emplace(node, world);
        return world;
    }

    static const Transformer3D* ParentOf(const Transformer3D& node)
    {
        return dynamic_cast<const Transformer3D*>(node.parent);
    }

private:
    const ArticulatedBodyAnimation::RestLocal& restLocal;
    std::map<const Transformer3D*, Matrix4> worlds;
};

// The node of the joint's name, or null.
Transformer3D* NodeOf(const BvhJoint& joint, const std::map<QString, Transformer3D*>& nodes)
{
    // Node names are matched the way the model files store them, in the local 8-bit encoding.
    const auto found = nodes.find(QString::fromLocal8Bit(joint.name));
    return found != nodes.end() ? found->second : nullptr;
}

bool HasPositionChannels(const BvhJoint& joint)
{
    return joint.channels.size() == kMatrixChannels ||
           std::any_of(joint.channels.begin(), joint.channels.end(),
                       [](const BvhChannel* channel) { return channel->type >= 3 && channel->type <= 5; });
}

} // namespace motion_capture

TransformerAnimation::TransformerAnimation(const BvhMotion& motion, const BvhJoint& joint, float scale, int axisX,
                                           int axisY, int axisZ, bool flipX, bool flipY, bool flipZ,
                                           const std::map<QString, Transformer3D*>& nodes)
    : kind(WholeMatrix)
{
    namespace D = motion_capture;
    target = D::NodeOf(joint, nodes);
    const int axes[3] = {D::SourceAxis(axisX, 0), D::SourceAxis(axisY, 1), D::SourceAxis(axisZ, 2)};
    const float signs[3] = {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, flipZ ? -1.0f : 1.0f};
    keys.reserve(D::KeyCount(motion));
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
    if (!keys.empty()) {
        const Matrix4 last = keys.back().matrix;
        keys.emplace_back(D::EndTime(motion), last);
    }
}

ArticulatedBodyAnimation::ArticulatedBodyAnimation(const QString& animationName, const BvhMotion& motion, float scale,
                                                   int xAxis, int yAxis, int zAxis, bool flipX, bool flipY, bool flipZ,
                                                   const std::map<QString, Transformer3D*>& nodes)
{
    name = animationName;
    startTime = 0.0f;
    endTime = motion_capture::EndTime(motion);
    // Only a whole record holds a value for every frame and channel.
    if (!motion.loaded || motion.frameCount < 0 ||
        motion.values.size() != static_cast<size_t>(motion.frameCount) * motion.channelCount)
        return;
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints)
        channels.push_back(std::make_unique<TransformerAnimation>(motion, *joint, scale, xAxis, yAxis, zAxis, flipX,
                                                                  flipY, flipZ, nodes));
}

void ArticulatedBodyAnimation::FitToRestPose(const BvhMotion& motion, float scale, int xAxis, int yAxis, int zAxis,
                                             bool flipX, bool flipY, bool flipZ, const RestLocal& restLocal)
{
    namespace D = motion_capture;
    // The channels stand in the capture's joint order; each one's joint and target.
    if (channels.size() != motion.joints.size())
        return;
    std::map<const Transformer3D*, const BvhJoint*> driven;
    const Transformer3D* highest = nullptr;
    for (size_t j = 0; j < channels.size(); ++j) {
        const Transformer3D* target = channels[j]->target;
        if (target == nullptr || channels[j]->keys.size() != D::KeyCount(motion))
            continue;
        driven[target] = motion.joints[j].get();
        if (highest == nullptr)
            highest = target;
    }
    if (highest == nullptr)
        return;
    const auto parentOf = [](const Transformer3D& node) { return D::RestWorlds::ParentOf(node); };

    // The rest pose of the nodes above and among the driven joints.
    D::RestWorlds restWorld(restLocal);

    // The capture's axes in the frame of the node the highest driven joint hangs from.
    const Matrix4 frame = restWorld(parentOf(*highest));
    const Matrix4 frameTurn = D::Orthonormal(frame);
    const vec3 origin = frame.GetTranslation();
    const int axes[3] = {D::SourceAxis(xAxis, 0), D::SourceAxis(yAxis, 1), D::SourceAxis(zAxis, 2)};
    const float signs[3] = {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, flipZ ? -1.0f : 1.0f};
    Matrix4 pick;
    for (int i = 0; i < 3; ++i) {
        pick.SetColumn(i, vec3());
    }
    for (int i = 0; i < 3; ++i)
        pick(i, axes[i]) = signs[i];
    // A permutation with flips: its inverse is its transpose.
    Matrix4 unpick;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            unpick(r, c) = pick(c, r);
    const Matrix4 toWorld = frameTurn * pick;
    const Matrix4 fromWorld = unpick * Matrix4RigidInverse(frameTurn);

    D::CapturedPose pose;
    // The move across the floor (the frame's up left as it is) that takes the highest driven joint
    // from its place in the capture's first frame to its rest place.
    vec3 across;
    if (motion.frameCount > 0) {
        D::CaptureFrame(motion, 0, pose);
        const auto first = static_cast<size_t>(driven.at(highest)->index);
        const vec3 start = origin + toWorld.TransformVector(pose.places[first] * scale);
        const vec3 up = frameTurn.GetColumn(1);
        across = restWorld(highest).GetTranslation() - start;
        across = across - up * Dot(across, up);
    }
    std::map<const Transformer3D*, Matrix4> posed;
    std::function<Matrix4(const Transformer3D*)> posedWorld = [&](const Transformer3D* node) -> Matrix4 {
        if (node == nullptr)
            return Matrix4();
        if (const auto found = posed.find(node); found != posed.end())
            return found->second;
        const Transformer3D* parent = parentOf(*node);
        Matrix4 world;
        const auto drivenBy = driven.find(node);
        if (drivenBy == driven.end()) {
            world = posedWorld(parent) * restLocal(*node);
        } else {
            const BvhJoint& joint = *drivenBy->second;
            const auto j = static_cast<size_t>(joint.index);
            const Matrix4 turn = toWorld * pose.turns[j] * fromWorld;
            const vec3 place = node == highest || D::HasPositionChannels(joint)
                                   ? origin + across + toWorld.TransformVector(pose.places[j] * scale)
                                   : posedWorld(parent).TransformPoint(restLocal(*node).GetTranslation());
            world = D::Placed(turn * restWorld(node), place);
        }
        posed.emplace(node, world);
        return world;
    };

    for (int64_t k = 0; k < motion.frameCount; ++k) {
        D::CaptureFrame(motion, k, pose);
        posed.clear();
        for (size_t j = 0; j < channels.size(); ++j) {
            const Transformer3D* target = channels[j]->target;
            if (target == nullptr || driven.at(target) != motion.joints[j].get() ||
                channels[j]->keys.size() != D::KeyCount(motion))
                continue;
            channels[j]->keys[static_cast<size_t>(k)].matrix =
                Matrix4Inverse(posedWorld(parentOf(*target))) * posedWorld(target);
        }
    }
    // The key at the end holds the last frame as it now stands.
    for (const std::unique_ptr<TransformerAnimation>& channel : channels)
        if (channel->keys.size() >= 2 && channel->keys.size() == D::KeyCount(motion))
            channel->keys.back().matrix = channel->keys[channel->keys.size() - 2].matrix;
}

float ArticulatedBodyAnimation::LegFittingScale(const BvhMotion& motion, const std::map<QString, Transformer3D*>& nodes,
                                                const RestLocal& restLocal)
{
    namespace D = motion_capture;
    // The capture's joints at rest, each placed by its offset from its parent; joints come in file
    // order, each after its parent.
    std::vector<vec3> places(motion.joints.size());
    const BvhJoint* lowest = nullptr;
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints) {
        const auto j = static_cast<size_t>(joint->index);
        if (j >= places.size())
            return 0.0f;
        places[j] = vec3(float(joint->offset[0]), float(joint->offset[1]), float(joint->offset[2]));
        if (joint->parent != nullptr && static_cast<size_t>(joint->parent->index) < places.size())
            places[j] = places[j] + places[static_cast<size_t>(joint->parent->index)];
        if (D::NodeOf(*joint, nodes) != nullptr &&
            (lowest == nullptr || places[j].y < places[static_cast<size_t>(lowest->index)].y))
            lowest = joint.get();
    }
    // The legs' lengths along their bones, whichever way the rest poses turn them: from the lowest
    // driven joint up through the driven joints above it, on both skeletons.
    D::RestWorlds restWorld(restLocal);
    double capture = 0.0;
    double avatar = 0.0;
    const BvhJoint* below = lowest;
    for (const BvhJoint* joint = lowest != nullptr ? lowest->parent : nullptr; joint != nullptr;
         joint = joint->parent) {
        const Transformer3D* node = D::NodeOf(*joint, nodes);
        if (node == nullptr)
            continue;
        capture += Length(places[static_cast<size_t>(below->index)] - places[static_cast<size_t>(joint->index)]);
        avatar += Length(restWorld(D::NodeOf(*below, nodes)).GetTranslation() - restWorld(node).GetTranslation());
        below = joint;
    }
    if (!(capture > 1e-9) || !(avatar > 1e-9))
        return 0.0f;
    return static_cast<float>(avatar / capture);
}

} // namespace Velira
