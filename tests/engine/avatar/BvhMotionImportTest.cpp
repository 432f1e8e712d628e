#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/scene/BvhMotion.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>

using namespace Velira;

namespace bvh_import_test {

// A rigid transform in double precision, for forward kinematics done apart from the engine's
// matrices.
struct Pose
{
    double r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double t[3] = {0, 0, 0};

    Pose operator*(const Pose& b) const
    {
        Pose out;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                out.r[i][j] = r[i][0] * b.r[0][j] + r[i][1] * b.r[1][j] + r[i][2] * b.r[2][j];
            out.t[i] = r[i][0] * b.t[0] + r[i][1] * b.t[1] + r[i][2] * b.t[2] + t[i];
        }
        return out;
    }
};

// Turning by degrees about the x (0), y (1) or z (2) axis, right-handed.
Pose Turn(int axis, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    Pose turn;
    turn.r[u][u] = c;
    turn.r[u][v] = -s;
    turn.r[v][u] = s;
    turn.r[v][v] = c;
    return turn;
}

// The world pose of every joint of the capture at frame k, the translations times scale: each
// joint stands at its offset plus its position channels (at its position channels where they hold
// its whole place) and turns by its rotation channels in their order.
std::vector<Pose> CapturedWorld(const BvhMotion& motion, int64_t k, double scale)
{
    std::vector<Pose> world(motion.joints.size());
    for (const std::unique_ptr<BvhJoint>& joint : motion.joints) {
        Pose local;
        double place[3] = {joint->offset[0], joint->offset[1], joint->offset[2]};
        for (const BvhChannel* channel : joint->channels) {
            const double value = motion.Value(k, static_cast<uint64_t>(channel->index));
            if (channel->type < 3)
                local = local * Turn(channel->type, value);
            else
                place[channel->type - 3] = (joint->positionsReplaceOffset ? 0.0 : place[channel->type - 3]) + value;
        }
        for (int i = 0; i < 3; ++i)
            local.t[i] = place[i] * scale;
        world[static_cast<size_t>(joint->index)] =
            joint->parent != nullptr ? world[static_cast<size_t>(joint->parent->index)] * local : local;
    }
    return world;
}

// The program's avatar with one avatar root whose joints repeat a capture's hierarchy by name,
// standing at the capture's offsets times the scale.
class CapturedSkeleton : public ::testing::Test
{
protected:
    void TearDown() override
    {
        AnimationController::GetMainTimeLine().ClearAnimations();
        AnimationController::GetMainTimeLine().ResetTimeLine();
        avatar.ResetAvatar();
    }

    void Build(const BvhMotion& motion, float scale)
    {
        avatar.ResetAvatar();
        joints.clear();
        AnimationController::GetMainTimeLine().ClearAnimations();
        AnimationController::GetMainTimeLine().ResetTimeLine();
        avatarNode = new Transformer3D(QStringLiteral("Avatar"));
        avatar.SetAvatarNode(avatarNode);
        root = new AvatarRoot(QStringLiteral("Anna"));
        root->avatarId = root->name;
        avatarNode->AddChild(root);
        for (const std::unique_ptr<BvhJoint>& captured : motion.joints) {
            auto* joint = new Joint;
            joint->name = QString::fromLatin1(captured->name);
            joint->local =
                Matrix4::Translation(vec3(float(captured->offset[0] * scale), float(captured->offset[1] * scale),
                                          float(captured->offset[2] * scale)));
            Transformer3D* parent = captured->parent != nullptr ? joints[static_cast<size_t>(captured->parent->index)]
                                                                : static_cast<Transformer3D*>(root);
            parent->AddChild(joint);
            joints.push_back(joint);
        }
        avatarNode->UpdateWorldRecursive(Matrix4::Identity());
    }

    // Plays the time line at frame k of the capture and brings the world transforms along.
    void ShowFrame(const BvhMotion& motion, int64_t k)
    {
        const float t = static_cast<float>(static_cast<double>(k) * motion.frameTime);
        AnimationController::GetMainTimeLine().SetTime(AnimationController::AllAnimations, t, 0.0f);
        avatarNode->UpdateWorldRecursive(Matrix4::Identity());
    }

    Transformer3D* JointNamed(const BvhMotion& motion, const char* name) const
    {
        const auto found = motion.jointIndex.find(name);
        return found != motion.jointIndex.end() ? joints[static_cast<size_t>(found->second->index)] : nullptr;
    }

    Avatar& avatar = Avatar::Instance();
    Transformer3D* avatarNode = nullptr;
    AvatarRoot* root = nullptr;
    std::vector<Transformer3D*> joints;
    VeliraTest::RecordingMessageBoxService boxes;
};

// Where the capture's root stands in its first frame, times scale, and how far across the floor
// (x and z, the capture's y up) the skeleton built by Build stands from there at rest.
vec3 StartAcross(const BvhMotion& motion, double scale)
{
    const BvhJoint& root = *motion.joints.front();
    const Pose start = CapturedWorld(motion, 0, scale)[static_cast<size_t>(root.index)];
    return vec3(float(root.offset[0] * scale - start.t[0]), 0.0f, float(root.offset[2] * scale - start.t[2]));
}

// Every joint of the skeleton at frame k where the capture has it, times scale, moved across.
void ExpectCapturedPlaces(const std::vector<Transformer3D*>& joints, const BvhMotion& motion, int64_t k, double scale,
                          const vec3& across, double tolerance)
{
    const std::vector<Pose> expected = CapturedWorld(motion, k, scale);
    for (size_t j = 0; j < joints.size(); ++j) {
        const vec3 at = joints[j]->world.GetTranslation();
        EXPECT_NEAR(at.x, expected[j].t[0] + across.x, tolerance) << qPrintable(joints[j]->name);
        EXPECT_NEAR(at.y, expected[j].t[1], tolerance) << qPrintable(joints[j]->name);
        EXPECT_NEAR(at.z, expected[j].t[2] + across.z, tolerance) << qPrintable(joints[j]->name);
    }
}

// The walk starts where the avatar stands: a capture walks off from wherever its actor stood, and
// an avatar taken there at once would leave its garment behind. From there every joint moves as
// the capture moves it.
TEST_F(CapturedSkeleton, AWalkMovesEveryJointWhereTheCaptureHasItFromWhereTheAvatarStands)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "motion/cmu_12_03_walk.bvh");
    const BvhMotion motion(QFile::encodeName(path));
    ASSERT_TRUE(motion.loaded);
    constexpr float kScale = 10.0f;
    Build(motion, kScale);
    ASSERT_TRUE(avatar.LoadBVH(path, false, kScale, 0, 1, 2, false, false, false));
    EXPECT_TRUE(boxes.shown.empty());

    Transformer3D* hips = JointNamed(motion, "Hips");
    Transformer3D* hand = JointNamed(motion, "LeftHand");
    ASSERT_NE(hips, nullptr);
    ASSERT_NE(hand, nullptr);
    const vec3 across = StartAcross(motion, kScale);
    ASSERT_GT(Length(across), 100.0f) << "the capture starts away from where the avatar stands";
    const vec3 standing = hips->world.GetTranslation();
    const int64_t last = motion.frameCount - 1;
    std::map<int64_t, vec3> handAt;
    std::map<int64_t, vec3> hipsAt;
    for (const int64_t k : {int64_t(0), int64_t(60), last}) {
        SCOPED_TRACE(k);
        ShowFrame(motion, k);
        ExpectCapturedPlaces(joints, motion, k, kScale, across, 0.02);
        handAt[k] = hand->world.GetTranslation();
        hipsAt[k] = hips->world.GetTranslation();
    }
    EXPECT_NEAR(hipsAt[0].x, standing.x, 0.02) << "the first frame stands where the avatar stood";
    EXPECT_NEAR(hipsAt[0].z, standing.z, 0.02);
    // The hand swings during the walk and the hips carry the body along the captured path.
    const vec3 swing = handAt[60] - handAt[0];
    EXPECT_GT(std::sqrt(swing.x * swing.x + swing.y * swing.y + swing.z * swing.z), 5.0f);
    const BvhJoint& capturedHips = *motion.jointIndex.at("Hips");
    for (int i = 0; i < 3; ++i) {
        const double travelled = motion.Value(last, uint64_t(capturedHips.channels[size_t(i)]->index)) -
                                 motion.Value(0, uint64_t(capturedHips.channels[size_t(i)]->index));
        const float axis[3] = {hipsAt[last].x - hipsAt[0].x, hipsAt[last].y - hipsAt[0].y,
                               hipsAt[last].z - hipsAt[0].z};
        EXPECT_NEAR(axis[i], travelled * kScale, 0.02) << "axis " << i;
    }
}

TEST_F(CapturedSkeleton, AnIdleMotionIsPlayedToItsLastFrame)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "motion/reactidle_003_genuine_idle.bvh");
    const BvhMotion motion(QFile::encodeName(path));
    ASSERT_TRUE(motion.loaded);
    Build(motion, 1.0f);
    ASSERT_TRUE(avatar.LoadBVH(path, false, 1.0f, 0, 1, 2, false, false, false));
    const AnimationController& timeLine = AnimationController::GetMainTimeLine();
    ASSERT_EQ(timeLine.instances.size(), 1u);
    EXPECT_FLOAT_EQ(timeLine.rangeEnd, float(double(motion.frameCount) * motion.frameTime));
    const int64_t last = motion.frameCount - 1;
    ShowFrame(motion, last);
    const std::vector<Pose> expected = CapturedWorld(motion, last, 1.0);
    const vec3 across = StartAcross(motion, 1.0);
    Transformer3D* forearm = JointNamed(motion, "forearm.L");
    ASSERT_NE(forearm, nullptr);
    const BvhJoint& captured = *motion.jointIndex.at("forearm.L");
    EXPECT_NEAR(forearm->world.GetTranslation().x, expected[size_t(captured.index)].t[0] + across.x, 1e-3);
    EXPECT_NEAR(forearm->world.GetTranslation().y, expected[size_t(captured.index)].t[1], 1e-3);
    EXPECT_NEAR(forearm->world.GetTranslation().z, expected[size_t(captured.index)].t[2] + across.z, 1e-3);
    // The last frame lasts to the range's end.
    const vec3 atLast = forearm->world.GetTranslation();
    AnimationController::GetMainTimeLine().SetTime(AnimationController::AllAnimations, timeLine.rangeEnd, 0.0f);
    avatarNode->UpdateWorldRecursive(Matrix4::Identity());
    EXPECT_NEAR(forearm->world.GetTranslation().x, atLast.x, 1e-3);
    EXPECT_NEAR(forearm->world.GetTranslation().y, atLast.y, 1e-3);
    EXPECT_NEAR(forearm->world.GetTranslation().z, atLast.z, 1e-3);
}

// Opened without options, a capture takes the size of the avatar's legs, whatever its file's unit:
// an avatar whose bones are the walk's at 55 mm a unit (the actor's own size; the skeleton's
// span, taken as inches, would make it 25.4) walks with its feet where the actor's were, not in
// its floor, and from where it stands. Avatars of the walk's proportions at two sizes.
TEST_F(CapturedSkeleton, AMotionOpenedWithoutOptionsTakesTheSizeOfTheAvatarsLegs)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "motion/cmu_12_03_walk.bvh");
    const BvhMotion motion(QFile::encodeName(path));
    ASSERT_TRUE(motion.loaded);
    for (const float size : {55.0f, 30.0f}) {
        SCOPED_TRACE(size);
        Build(motion, size);
        ASSERT_TRUE(avatar.LoadBVHInItsUnit(path, false));
        EXPECT_TRUE(boxes.shown.empty());
        const vec3 across = StartAcross(motion, size);
        for (const int64_t k : {int64_t(0), int64_t(200), motion.frameCount - 1}) {
            SCOPED_TRACE(k);
            ShowFrame(motion, k);
            ExpectCapturedPlaces(joints, motion, k, size, across, 0.25);
        }
    }
}

// A root of six channels turned 90 degrees about z at (1, 2, 3) + (10, 20, 30), and a child of
// sixteen matrix channels holding a quarter turn about z standing at (5, 6, 7).
constexpr const char* kTwoJoints = "HIERARCHY\nROOT Hips\n{\n\tOFFSET 1 2 3\n\tCHANNELS 6 Xposition Yposition "
                                   "Zposition Zrotation Yrotation Xrotation\n\tJOINT Matrix\n\t{\n\t\tOFFSET 0 9 0\n"
                                   "\t\tCHANNELS 16 a b c d e f g h i j k l m n o p\n\t\tEnd Site\n\t\t{\n\t\t\t"
                                   "OFFSET 0 1 0\n\t\t}\n\t}\n}\nMOTION\nFrames: 2\nFrame Time: 0.04\n"
                                   "0 0 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
                                   "10 20 30 90 0 0 0 -1 0 5 1 0 0 6 0 0 1 7 0 0 0 1\n";

TEST(MotionCaptureConversion, AxesFlipsAndScalePickAndTurnTheColumns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("two.bvh"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTwoJoints);
    }
    const BvhMotion motion(QFile::encodeName(path));
    ASSERT_TRUE(motion.loaded);
    Transformer3D hips(QStringLiteral("Hips"));
    const std::map<QString, Transformer3D*> nodes = {{QStringLiteral("Hips"), &hips}};

    struct Case
    {
        int axes[3];
        bool flips[3];
        // Of frame 1, scale 2, for both joints alike: columns 0 to 2 and the translations.
        vec3 columns[3];
        vec3 rootPlace;
        vec3 matrixPlace;
    };
    const vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const std::vector<Case> cases = {
        {{0, 1, 2}, {false, false, false}, {y, -1.f * x, z}, {22, 44, 66}, {10, 12, 14}},
        {{2, 1, 0}, {false, false, false}, {z, -1.f * x, y}, {66, 44, 22}, {14, 12, 10}},
        {{0, 1, 2}, {true, false, true}, {-1.f * y, -1.f * x, -1.f * z}, {-22, 44, -66}, {-10, 12, -14}},
        // A setting that names no axis keeps the slot's own.
        {{7, -1, 2}, {false, false, false}, {y, -1.f * x, z}, {22, 44, 66}, {10, 12, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axes[0] << c.axes[1] << c.axes[2] << c.flips[0] << c.flips[2]);
        const ArticulatedBodyAnimation walk(QStringLiteral("two.bvh"), motion, 2.0f, c.axes[0], c.axes[1], c.axes[2],
                                            c.flips[0], c.flips[1], c.flips[2], nodes);
        EXPECT_EQ(walk.startTime, 0.0f);
        EXPECT_EQ(walk.endTime, float(2 * motion.frameTime));
        ASSERT_EQ(walk.channels.size(), 2u);
        EXPECT_EQ(walk.channels[0]->target, &hips);
        EXPECT_EQ(walk.channels[1]->target, nullptr);
        for (const auto& channel : walk.channels) {
            // A key per frame, and one at the end holding the last frame.
            ASSERT_EQ(channel->keys.size(), 3u);
            EXPECT_EQ(channel->keys[0].time, 0.0f);
            EXPECT_EQ(channel->keys[1].time, float(motion.frameTime));
            EXPECT_EQ(channel->keys[2].time, walk.endTime);
            EXPECT_EQ(channel->keys[2].matrix, channel->keys[1].matrix);
            const Matrix4& key = channel->keys[1].matrix;
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(key.GetColumn(i).x, c.columns[i].x, 1e-6) << "column " << i;
                EXPECT_NEAR(key.GetColumn(i).y, c.columns[i].y, 1e-6) << "column " << i;
                EXPECT_NEAR(key.GetColumn(i).z, c.columns[i].z, 1e-6) << "column " << i;
                EXPECT_EQ(key(3, i), 0.0f);
            }
            EXPECT_EQ(key(3, 3), 1.0f);
        }
        const auto place = [](const Matrix4& m) { return m.GetTranslation(); };
        const vec3 root = place(walk.channels[0]->keys[1].matrix);
        const vec3 matrix = place(walk.channels[1]->keys[1].matrix);
        EXPECT_NEAR(root.x, c.rootPlace.x, 1e-5);
        EXPECT_NEAR(root.y, c.rootPlace.y, 1e-5);
        EXPECT_NEAR(root.z, c.rootPlace.z, 1e-5);
        EXPECT_NEAR(matrix.x, c.matrixPlace.x, 1e-5);
        EXPECT_NEAR(matrix.y, c.matrixPlace.y, 1e-5);
        EXPECT_NEAR(matrix.z, c.matrixPlace.z, 1e-5);
    }
}

// Channels of other names (a scale, a position in lower case) move nothing: the joint turns and
// stands by its six known channels alone.
TEST(MotionCaptureConversion, ChannelsOfUnknownNamesMoveNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scaled.bvh"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("HIERARCHY\nROOT Hips\n{\n\tOFFSET 0 0 0\n"
                   "\tCHANNELS 4 Xscale Zrotation xposition Yposition\n"
                   "\tEnd Site\n\t{\n\t\tOFFSET 0 1 0\n\t}\n}\nMOTION\nFrames: 1\nFrame Time: 0.04\n"
                   "45 90 100 7\n");
    }
    const BvhMotion motion(QFile::encodeName(path));
    ASSERT_TRUE(motion.loaded);
    Transformer3D hips(QStringLiteral("Hips"));
    const ArticulatedBodyAnimation walk(QStringLiteral("scaled.bvh"), motion, 1.0f, 0, 1, 2, false, false, false,
                                        {{QStringLiteral("Hips"), &hips}});
    ASSERT_EQ(walk.channels.size(), 1u);
    ASSERT_EQ(walk.channels[0]->keys.size(), 2u);
    const Matrix4& key = walk.channels[0]->keys[0].matrix;
    const vec3 columns[3] = {vec3(0, 1, 0), vec3(-1, 0, 0), vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(key.GetColumn(i).x, columns[i].x, 1e-6) << "column " << i;
        EXPECT_NEAR(key.GetColumn(i).y, columns[i].y, 1e-6) << "column " << i;
        EXPECT_NEAR(key.GetColumn(i).z, columns[i].z, 1e-6) << "column " << i;
    }
    EXPECT_NEAR(key.GetTranslation().x, 0.0f, 1e-5);
    EXPECT_NEAR(key.GetTranslation().y, 7.0f, 1e-5);
    EXPECT_NEAR(key.GetTranslation().z, 0.0f, 1e-5);
}

} // namespace bvh_import_test
