/*
 * Gives each test a small skeleton inside the process-wide Avatar and takes it away afterwards.
 * SetUp hangs a fresh node on the emptied Avatar, and AddAvatar builds the joint chain under it,
 * from which the named joint pointers are taken. Tests can make target matrices with Turned, read
 * the skeleton back with Pose and compare the results with ExpectMatrixNear.
 */
#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/animation/AnimationController.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <cmath>
#include <vector>

namespace VeliraTest {

// The program's avatar with one avatar root "Anna" over a chain of joints, hips (the pelvis and
// root joint), spine and head, each 100 mm above its parent, and a snapshot of it as the base
// skeleton. The main time line is emptied before and after.
class SkeletonScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Avatar and the main time line outlive a single test, so both are emptied before new
        // nodes go in.
        avatar.ResetAvatar();
        Velira::AnimationController::GetMainTimeLine().ClearAnimations();
        Velira::AnimationController::GetMainTimeLine().ResetTimeLine();
        avatarNode = new Velira::Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(avatarNode);
        root = AddAvatar(QStringLiteral("Anna"));
        hips = joints[0];
        spine = joints[1];
        head = joints[2];
    }
    void TearDown() override
    {
        Velira::AnimationController::GetMainTimeLine().ClearAnimations();
        Velira::AnimationController::GetMainTimeLine().ResetTimeLine();
        avatar.ResetAvatar();
    }

    // A further call refills joints with the new chain, while root, hips, spine and head still
    // point at the first avatar.
    Velira::AvatarRoot* AddAvatar(const QString& name)
    {
        auto* made = new Velira::AvatarRoot(name);
        made->avatarId = name;
        avatarNode->AddChild(made);
        Velira::Transformer3D* parent = made;
        joints.clear();
        for (const char* jointName : {"Hips-node", "Spine-node", "Head-node"}) {
            auto* joint = new Velira::Joint;
            joint->name = QString::fromLatin1(jointName);
            // The offset is relative to the parent, so the joints end up at y = 100, 200 and 300.
            joint->local = Velira::Matrix4::Translation(Velira::vec3(0.f, 100.f, 0.f));
            parent->AddChild(joint);
            joints.push_back(joint);
            parent = joint;
        }
        made->pelvisId = joints[0]->id;
        made->rootJointId = static_cast<qint32>(joints[0]->id);
        // World matrices must follow the locals set above before the snapshot is taken.
        made->UpdateWorldRecursive(Velira::Matrix4::Identity());
        made->SnapshotRestSkeleton();
        return made;
    }

    // A turn of angle radians about z, standing at the joint's place.
    static Velira::Matrix4 Turned(const Velira::Matrix4& place, float angle)
    {
        Velira::Matrix4 turn;
        turn.m[0] = std::cos(angle);
        turn.m[1] = std::sin(angle);
        turn.m[4] = -std::sin(angle);
        turn.m[5] = std::cos(angle);
        // Only the translation of place survives; any rotation in it is dropped.
        return Velira::Matrix4::Translation(place.GetTranslation()) * turn;
    }

    // Returns copies, so a pose taken earlier stays comparable after the joints move.
    std::vector<Velira::Matrix4> Pose() const
    {
        std::vector<Velira::Matrix4> pose;
        for (const Velira::Transformer3D* joint : {hips, spine, head})
            pose.push_back(joint->local);
        return pose;
    }

    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    Velira::Avatar& avatar = Velira::Avatar::Instance();
    Velira::Transformer3D* avatarNode = nullptr;
    Velira::AvatarRoot* root = nullptr;
    std::vector<Velira::Joint*> joints;
    Velira::Joint* hips = nullptr;
    Velira::Joint* spine = nullptr;
    Velira::Joint* head = nullptr;
    // Deleted with the fixture, including files written through PathOf.
    QTemporaryDir folder;
};

inline void ExpectMatrixNear(const Velira::Matrix4& a, const Velira::Matrix4& b, float tolerance = 1e-4f)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

} // namespace VeliraTest
