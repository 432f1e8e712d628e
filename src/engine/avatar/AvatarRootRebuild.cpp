#include "engine/avatar/AvatarRoot.h"
#include "engine/core/Services.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/Assert.h"
#include "engine/pattern/shape/IPatternEditorContext.h"

#include <algorithm>
#include <deque>
#include <map>

namespace Velira {

namespace AvatarRootRebuildDetail {

// Skinning time step of the refit: one frame at 30 frames a second.
constexpr float kRefitSkinningStep = 0.0333f;

Matrix3 Upper3x3(const Matrix4& matrix)
{
    Matrix3 result;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r)
            result(r, c) = matrix(r, c);
    }
    return result;
}

// The current body comes from avatar and size files: its tables must match the definitions the
// joints are blended with, and it needs a joint for every joint of the main skin controller.
bool BodyFitsSkin(const Body& body, const AvatarRoot& root)
{
    return body.lengths.size() == root.lengthDefinitions.size() && body.widths.size() == root.widthDefinitions.size() &&
           body.joints.size() >= root.mainSkinController->GetJointCount();
}

// The own nodes of the avatar and of its rest skeleton, in the same pre-order walk.
void CollectOwnNodePairs(AvatarRoot& root, Transformer3D& restSkeleton, std::vector<Transformer3D*>& own,
                         std::vector<Transformer3D*>& rest)
{
    root.CollectOwnNodes(own);
    restSkeleton.CollectOwnNodes(rest);
}

} // namespace AvatarRootRebuildDetail

using namespace AvatarRootRebuildDetail;

bool AvatarRoot::RebuildBody()
{
    // A segment that cannot be placed would leave its vertices at the origin: the avatar keeps its
    // shape instead.
    if (!HasValidBodySpace(bodySpace) || !BodyFitsSkin(body, *this) || !SegmentsFitBodySpace(segments, bodySpace))
        return false;
    CapturePoseOffsets();

    // The joints of the current body, blended from the samples around its neck height and
    // shoulder width.
    const SampleBlend around =
        FindSamplesByNeckAndShoulder(body.lengths[Body::kToNeck], body.lengths[Body::kShoulderWidth]);
    body.BlendJoints(around.rowFactor, around.columnFactor, *around.lowLow, *around.lowHigh, *around.highLow,
                     *around.highHigh, lengthDefinitions);

    // The rest shape: each segment's blended vertices carried by its joint, weighted.
    SkinController* skin = mainSkinController;
    skin->restPositions.assign(skin->vertexCount, vec3());
    std::vector<vec3> blended;
    for (size_t s = 0; s < segments.size(); ++s) {
        const BodySegment& segment = segments[s];
        if (segment.vertices.empty())
            continue;
        blended.clear();
        BlendSegmentVertices(static_cast<int>(s), blended);
        const Matrix4& carrier = body.joints[static_cast<size_t>(segment.joint0)].matrix;
        const size_t count = std::min({blended.size(), segment.vertices.size(), segment.weights.size()});
        for (size_t k = 0; k < count; ++k) {
            const std::uint32_t vertex = segment.vertices[k];
            if (vertex < skin->restPositions.size())
                skin->restPositions[vertex] += carrier.TransformPoint(blended[k]) * segment.weights[k];
        }
    }
    skin->dirty = true;

    // Back to the rest pose, with the root's world brought up to date.
    if (restSkeleton != nullptr)
        CopyTransformsFrom(*restSkeleton);
    if (auto* parentNode = dynamic_cast<Transformer3D*>(parent)) {
        parentNode->UpdateWorldFromAncestors();
        world = parentNode->world * local;
    } else {
        world = local;
    }
    UpdateWorldTransform();

    // The joints go where the body puts them; their local transforms follow from the parents'.
    const uint32_t jointCount = skin->GetJointCount();
    for (uint32_t j = 0; j < jointCount; ++j) {
        if (Transformer3D* joint = skin->GetJoint(j))
            joint->world = body.joints[j].matrix;
    }
    for (uint32_t j = 0; j < jointCount; ++j) {
        if (Transformer3D* joint = skin->GetJoint(j))
            joint->SetLocalTransform(Matrix4Inverse(joint->GetParentWorldMatrix()) * joint->world);
    }
    skin->inverseBindMatrices.resize(jointCount);
    for (uint32_t j = 0; j < jointCount; ++j)
        skin->inverseBindMatrices[j] = Matrix4Inverse(body.joints[j].matrix);

    SnapshotRestSkeleton();
    RestorePoseOffsets();
    for (SkinController* each : CollectSkinControllers())
        each->UpdateSkinning(true, kRefitSkinningStep);
    RefreshAvatarTapes();
    FitMeasuresToBody();

    // The skeleton display is built from the joints: the editor shows it again to follow them.
    if (IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        editor->RefreshAvatarDisplay();
    return true;
}

void AvatarRoot::SnapshotRestSkeleton()
{
    if (restSkeleton != nullptr) {
        restSkeleton->DeleteChildrenRecursive();
        restSkeleton->DetachFromParent();
        restSkeleton.reset();
    }
    restSkeleton = CloneHierarchy();
}

Matrix3 AvatarRoot::PoseRotationOffset(const Matrix4& rest, const Matrix4& current)
{
    return Upper3x3(current) * Matrix3Inverse(Upper3x3(rest));
}

void AvatarRoot::CapturePoseOffsets()
{
    poseOffsets.clear();
    if (restSkeleton == nullptr)
        return;
    std::vector<Transformer3D*> own;
    std::vector<Transformer3D*> rest;
    CollectOwnNodePairs(*this, *restSkeleton, own, rest);
    // An accessory attached or removed since the snapshot: the pose cannot be matched node by node.
    if (own.size() != rest.size())
        return;
    poseOffsets.reserve(own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        const Matrix4& current = own[i]->local;
        const Matrix4& restLocal = rest[i]->local;
        const Matrix3 rotation = PoseRotationOffset(restLocal, current);
        Matrix4 offset;
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r)
                offset(r, c) = rotation(r, c);
        }
        offset.SetColumn(3, current.GetTranslation() - restLocal.GetTranslation());
        poseOffsets.push_back(offset);
    }
}

void AvatarRoot::RestorePoseOffsets()
{
    if (restSkeleton == nullptr)
        return;
    std::vector<Transformer3D*> own;
    std::vector<Transformer3D*> rest;
    CollectOwnNodePairs(*this, *restSkeleton, own, rest);
    std::vector<bool> belowRootJoint;
    CollectBelowIdFlags(belowRootJoint, static_cast<quint32>(rootJointId), false, true);
    if (poseOffsets.size() != own.size() || rest.size() != own.size() || belowRootJoint.size() != own.size())
        return;
    for (size_t j = 0; j < own.size(); ++j) {
        const Matrix4& offset = poseOffsets[j];
        const Matrix4& restLocal = rest[j]->local;
        Matrix4 posed = offset * restLocal;
        // Below the root joint the refitted bone lengths win; the root joint and above keep where
        // the user moved them.
        posed.SetColumn(3, belowRootJoint[j] ? restLocal.GetTranslation()
                                             : offset.GetTranslation() + restLocal.GetTranslation());
        own[j]->SetLocalTransform(posed);
    }
}

void AvatarRoot::BuildBodySegments(SkinController* skinController)
{
    if (!vlAssert(skinController != nullptr, __FILE__, __LINE__))
        return;
    // The joints that carry weight, in index order; an index without a joint node is left out,
    // as the skinning leaves it out.
    std::map<uint32_t, size_t> segmentOfJoint;
    for (const SkinController::JointWeight& influence : skinController->vertexWeights) {
        const size_t used = std::min(
            {static_cast<size_t>(std::max(influence.count, 0)), influence.joints.size(), influence.weights.size()});
        for (size_t k = 0; k < used; ++k) {
            if (skinController->GetJoint(influence.joints[k]) != nullptr)
                segmentOfJoint.emplace(influence.joints[k], 0);
        }
    }

    // A segment that already exists for a joint is refilled rather than added again; each existing
    // segment serves one joint.
    std::map<QString, std::deque<size_t>> existing;
    for (size_t s = 0; s < segments.size(); ++s)
        existing[segments[s].name].push_back(s);
    for (auto& [joint, index] : segmentOfJoint) {
        const QString jointName = skinController->GetJoint(joint)->name;
        std::deque<size_t>& sameName = existing[jointName];
        if (!sameName.empty()) {
            index = sameName.front();
            sameName.pop_front();
            segments[index].vertices.clear();
            segments[index].weights.clear();
        } else {
            index = segments.size();
            BodySegment segment;
            segment.name = jointName;
            segments.push_back(segment);
        }
    }

    for (size_t v = 0; v < skinController->vertexWeights.size(); ++v) {
        const SkinController::JointWeight& influence = skinController->vertexWeights[v];
        const size_t used = std::min(
            {static_cast<size_t>(std::max(influence.count, 0)), influence.joints.size(), influence.weights.size()});
        for (size_t k = 0; k < used; ++k) {
            const auto found = segmentOfJoint.find(influence.joints[k]);
            if (found == segmentOfJoint.end())
                continue;
            BodySegment& segment = segments[found->second];
            segment.vertices.push_back(static_cast<std::uint32_t>(v));
            segment.weights.push_back(influence.weights[k]);
        }
    }
}

} // namespace Velira
