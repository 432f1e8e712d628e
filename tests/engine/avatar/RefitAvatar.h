#pragma once

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// An avatar small enough to refit by hand: the root, a Hips joint (the root joint) with an Arm
// joint below it and a Hand joint below that, and a skin of four vertices over the three joints.
// Its body space is a 2 x 2 grid whose rows differ in height (To Neck 1400 and 1600) and whose
// columns differ in shoulder width and girths; in every sample the hips stand at y = 1000, the arm
// at (100, To Neck, 0) and the hand 300 below the arm. The To Neck definition moves arm and hand.
//
// Vertex 0 follows the hips, vertex 1 the arm, vertex 2 the hips by 0.3 and the arm by 0.7, and
// vertex 3 no joint. The Arm segment is measured from arm to hand (the same 300 in every sample),
// so it always blends within the first row, while the Hips segment blends by To Neck.
class RefitAvatar : public ::testing::Test
{
protected:
    static constexpr float kHipsHeight = 1000.0f;

    void SetUp() override
    {
        using namespace Velira;
        hips->name = QStringLiteral("Hips");
        arm->name = QStringLiteral("Arm");
        hand->name = QStringLiteral("Hand");
        root.AddChild(hips);
        hips->AddChild(arm);
        arm->AddChild(hand);
        root.rootJointId = static_cast<qint32>(hips->id);

        root.lengthDefinitions[Body::kToNeck].joints = {1, 2};
        root.ResizeBodySpace(2, 2);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                FillSample(*root.GetBodySample(r, c), r, c);
        }
        root.body.Assign(*root.GetBodySample(0, 0));
        PlaceJointsAt(root.body);

        const std::vector<vec3>& points = root.body.points;
        const uint32_t triangle[3] = {0, 1, 2};
        skin.Initialize(4, points.data(), 1, triangle, 1);
        skin.restPositions = points;
        skin.skinReady = true;
        skin.jointCount = 3;
        skin.jointNodes = {hips, arm, hand};
        skin.updateRoots = {hips};
        for (Transformer3D* joint : skin.jointNodes)
            skin.inverseBindMatrices.push_back(Matrix4Inverse(joint->world));
        skin.vertexWeights.resize(4);
        Weigh(0, {0}, {1.0f});
        Weigh(1, {1}, {1.0f});
        Weigh(2, {0, 1}, {0.3f, 0.7f});
        root.AddController(&skin);
        root.mainSkinController = &skin;

        root.BuildBodySegments(&skin);
        ASSERT_EQ(root.segments.size(), 2u);
        SetSegmentJoints();
        root.SnapshotRestSkeleton();
    }

    // Sample (r, c): To Neck 1400 + 200 r, shoulder 300 + 100 c, girth i 100 + 10 i + 20 r + 50 c.
    static void FillSample(Velira::Body& sample, int r, int c)
    {
        using Velira::Body;
        using Velira::vec3;
        const auto row = static_cast<float>(r);
        const auto column = static_cast<float>(c);
        const float toNeck = 1400.0f + 200.0f * row;
        sample.name = QStringLiteral("Sample %1 %2").arg(r).arg(c);
        sample.lengths = {800.0f + 100.0f * row,
                          1000.0f + 100.0f * row,
                          toNeck,
                          450.0f + 50.0f * row,
                          100.0f,
                          180.0f,
                          300.0f + 100.0f * column,
                          600.0f + 20.0f * row,
                          600.0f + 20.0f * row,
                          300.0f + 10.0f * row,
                          300.0f + 10.0f * row};
        for (size_t i = 0; i < sample.widths.size(); ++i)
            sample.widths[i] = 100.0f + 10.0f * static_cast<float>(i) + 20.0f * row + 50.0f * column;
        const vec3 hipsAt(0.0f, kHipsHeight, 0.0f);
        const vec3 armAt(100.0f, toNeck, 0.0f);
        sample.joints = {{QStringLiteral("Hips"), Velira::Matrix4::Translation(hipsAt)},
                         {QStringLiteral("Arm"), Velira::Matrix4::Translation(armAt)},
                         {QStringLiteral("Hand"), Velira::Matrix4::Translation(armAt + vec3(0.0f, -300.0f, 0.0f))}};
        sample.points = {hipsAt + vec3(0.0f, -50.0f, 0.0f), armAt + vec3(50.0f, 0.0f, 0.0f),
                         vec3(0.0f, kHipsHeight, 10.0f), vec3(7.0f, 7.0f, 7.0f)};
    }

    // Poses the joint nodes at the body's joints (the skeleton as loaded).
    void PlaceJointsAt(const Velira::Body& body)
    {
        using Velira::Matrix4Inverse;
        hips->SetLocalTransform(body.joints[0].matrix);
        arm->SetLocalTransform(Matrix4Inverse(body.joints[0].matrix) * body.joints[1].matrix);
        hand->SetLocalTransform(Matrix4Inverse(body.joints[1].matrix) * body.joints[2].matrix);
        root.UpdateWorldTransform();
    }

    void Weigh(uint32_t vertex, std::vector<uint32_t> joints, std::vector<float> weights)
    {
        Velira::SkinController::JointWeight& w = skin.vertexWeights[vertex];
        w.count = static_cast<int32_t>(joints.size());
        w.joints = std::move(joints);
        w.weights = std::move(weights);
    }

    // What the avatar size file sets on the segments made from the weights.
    void SetSegmentJoints()
    {
        for (Velira::BodySegment& segment : root.segments) {
            const bool isArm = segment.name == QStringLiteral("Arm");
            segment.joint0 = isArm ? 1 : 0;
            segment.joint1 = isArm ? 2 : -1;
            segment.widthIndex = isArm ? 7u : 6u;
        }
    }

    Velira::SkinController skin;
    Velira::AvatarRoot root{QStringLiteral("Avatar")};
    // Owned by the root's subtree.
    Velira::Joint* hips = new Velira::Joint;
    Velira::Joint* arm = new Velira::Joint;
    Velira::Joint* hand = new Velira::Joint;
};
