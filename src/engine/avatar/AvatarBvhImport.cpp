// Importing a BVH motion capture as the main time line's joint motion, behind an optional
// transition.
#include "engine/avatar/Avatar.h"

#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/Messages.h"
#include "engine/scene/BvhMotion.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MeshImportOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

namespace AvatarBvhImportDetail {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Avatar", text);
}

void TellFailure(const QString& reason)
{
    ShowMessage(QStringLiteral("Failed to Load BVH!") + QLatin1Char('\n') + reason);
}

// The largest extent of the skeleton at rest, in file units: the joints and end sites placed by
// their offsets from the root.
float SkeletonExtent(const BvhMotion& motion)
{
    std::map<const BvhJoint*, vec3> at;
    vec3 low(0.f, 0.f, 0.f);
    vec3 high(0.f, 0.f, 0.f);
    const auto take = [&low, &high](const vec3& p) {
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    };
    // Joints come in file order, each after its parent.
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints) {
        const auto parent = at.find(joint->parent);
        const vec3 base = parent != at.end() ? parent->second : vec3(0.f, 0.f, 0.f);
        const vec3 p = base + vec3(float(joint->offset[0]), float(joint->offset[1]), float(joint->offset[2]));
        at[joint.get()] = p;
        take(p);
        if (joint->hasEndSite)
            take(p + vec3(float(joint->endSite[0]), float(joint->endSite[1]), float(joint->endSite[2])));
    }
    return std::max({high.x - low.x, high.y - low.y, high.z - low.z});
}

// The avatars' joints at rest: the local transforms of their rest skeletons, by the joints' ids;
// a node of none of them at rest as it stands.
class RestPose
{
public:
    explicit RestPose(const std::vector<AvatarRoot*>& roots)
    {
        for (AvatarRoot* root : roots) {
            if (root->restSkeleton == nullptr)
                continue;
            std::vector<Transformer3D*> rest;
            root->restSkeleton->CollectOwnNodes(rest);
            for (const Transformer3D* node : rest)
                locals.emplace(node->sourceId, node->local);
        }
    }

    Matrix4 operator()(const Transformer3D& node) const
    {
        const auto found = locals.find(static_cast<qint32>(node.id));
        return found != locals.end() ? found->second : node.local;
    }

private:
    std::map<qint32, Matrix4> locals;
};

} // namespace AvatarBvhImportDetail

bool Avatar::LoadBVH(const QString& path, bool transition, float scale, int xAxis, int yAxis, int zAxis, bool invertX,
                     bool invertY, bool invertZ)
{
    if (!HasAvatarForMotion())
        return false;
    const BvhMotion motion(path.toLocal8Bit());
    return PlayBVH(motion, path, transition, scale, xAxis, yAxis, zAxis, invertX, invertY, invertZ);
}

bool Avatar::LoadBVHInItsUnit(const QString& path, bool transition)
{
    if (!HasAvatarForMotion())
        return false;
    namespace D = AvatarBvhImportDetail;
    const BvhMotion motion(path.toLocal8Bit());
    // The actor was of another size than the avatar, whose bones keep their lengths: the root
    // placed in the file's unit would stand the avatar in its floor or above it. The scale that
    // gives the actor the avatar's legs keeps its feet on the floor; the file's unit, taken from
    // its skeleton's size as Auto Scale takes a mesh's, where the avatar has no legs the capture
    // drives.
    std::vector<AvatarRoot*> roots;
    GetAvatarRoots(roots);
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    float scale = ArticulatedBodyAnimation::LegFittingScale(motion, nodes, D::RestPose(roots));
    // Legs that would need a scale beyond any unit's (a tenth of a millimetre to ten metres a
    // unit) are no person's: the unit is taken as for a skeleton without legs.
    if (!(scale >= 0.1f && scale <= 10000.0f))
        scale = MeshImportOptions::AutoScaleFactor(D::SkeletonExtent(motion), false);
    return PlayBVH(motion, path, transition, scale, 0, 1, 2, false, false, false);
}

bool Avatar::HasAvatarForMotion()
{
    std::vector<AvatarRoot*> roots;
    GetAvatarRoots(roots);
    if (avatarNode != nullptr && !roots.empty())
        return true;
    AvatarBvhImportDetail::TellFailure(
        AvatarBvhImportDetail::Tr(QT_TRANSLATE_NOOP("Avatar", "There is no avatar to play the motion on.")));
    return false;
}

bool Avatar::PlayBVH(const BvhMotion& motion, const QString& path, bool transition, float scale, int xAxis, int yAxis,
                     int zAxis, bool invertX, bool invertY, bool invertZ)
{
    namespace D = AvatarBvhImportDetail;
    std::vector<AvatarRoot*> roots;
    GetAvatarRoots(roots);
    if (!motion.loaded) {
        // Where the reading stopped says what is wrong: at the file, in its skeleton, or in the
        // motion after it.
        const QFileInfo file(path);
        const char* reason =
            !file.isFile() || file.size() == 0 ? QT_TRANSLATE_NOOP("Avatar", "The file is missing or empty.")
            : motion.joints.empty() ? QT_TRANSLATE_NOOP("Avatar", "It holds no skeleton: this is no BVH motion file.")
                                    : QT_TRANSLATE_NOOP("Avatar", "Its motion is cut short or damaged.");
        ShowMessage(QStringLiteral("Failed to Load BVH!") + QLatin1Char('\n') + D::Tr(reason));
        return false;
    }
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    auto animation = std::make_unique<ArticulatedBodyAnimation>(QFileInfo(path).fileName(), motion, scale, xAxis, yAxis,
                                                                zAxis, invertX, invertY, invertZ, nodes);
    // A motion none of whose joints the avatar has would replace the avatar's motion by one that
    // moves nothing: it is refused before anything changes.
    const bool moves =
        std::any_of(animation->channels.begin(), animation->channels.end(),
                    [](const std::unique_ptr<TransformerAnimation>& channel) { return channel->target != nullptr; });
    if (!moves) {
        D::TellFailure(
            D::Tr(QT_TRANSLATE_NOOP("Avatar", "No joint of the motion has the name of a joint of the avatar.")));
        return false;
    }
    // The avatars' joints turn from their own rest pose, the one their skins were bound in.
    animation->FitToRestPose(motion, scale, xAxis, yAxis, zAxis, invertX, invertY, invertZ, D::RestPose(roots));
    ResetSkinHistory();
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.RemoveBodyAnimations();
    timeLine.AddAnimation(animation.release(), 0.0f, true);
    if (transition) {
        timeLine.DelayBodyAnimations(kPoseTransitionLength);
        timeLine.AddAnimation(CreateTransition(kPoseTransitionLength), 0.0f, true);
    }
    timeLine.currentTime = timeLine.rangeStart;
    CurrentFileRecords::Instance().motion.SetFile(path);
    motionImportTransition = transition;
    return true;
}

} // namespace Velira
