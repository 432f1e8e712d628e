#include "FuzzTarget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/project/WindowlessScene.h"
#include "engine/scene/BvhMotion.h"

#include <QtCore/QFile>

using namespace Velira;

namespace VeliraFuzz {

namespace AvatarMotionFilesTarget {
namespace {

// The whole file of: 0 a pose (applied as it is), 1 a pose (retargeted), 2 a time line, 3 a motion,
// 4 an avatar size; 5 the time-line content and 6 the motion file's time-line block (the version
// field gives its motion file version); 7 a BVH motion capture. Then the files as the program's
// commands open them: 8 a pose file put on the avatar by the scene, 9 an animation file loaded onto
// the main time line by the scene, 10 a BVH motion capture in its own unit.
constexpr unsigned kReaders = 11;
constexpr const char* kAvatarName = "FuzzAvatar";
constexpr const char* kTarget = "avatar_motion_files";

// The main time line as the program starts with it: no animation, no range, no clock, the playback
// settings of a new time line. Each input starts from it, whatever the one before left there (a
// range of NaN fails every comparison of the oracles after it).
void FreshMainTimeLine()
{
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.ClearAnimations();
    timeLine.ResetTimeLine();
    static_cast<AnimationControllerStatus&>(timeLine) = AnimationControllerStatus();
}

// The program's avatar with one avatar root over a small skeleton: hips, spine and a leg.
struct FuzzSkeleton
{
    FuzzSkeleton()
    {
        Avatar::Instance().ResetAvatar();
        FreshMainTimeLine();
        auto* node = new Transformer3D(QStringLiteral("Avatar"));
        Avatar::Instance().SetAvatarNode(node);
        root = new AvatarRoot(QString::fromLatin1(kAvatarName));
        root->avatarId = QString::fromLatin1(kAvatarName);
        node->AddChild(root);
        Transformer3D* parent = root;
        for (const char* name : {"Hips-node", "Spine-node", "Head-node"}) {
            auto* joint = new Joint;
            joint->name = QString::fromLatin1(name);
            joint->local = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
            parent->AddChild(joint);
            joints.push_back(joint);
            parent = joint;
        }
        root->pelvisId = joints[0]->id;
        root->rootJointId = static_cast<qint32>(joints[0]->id);
        root->UpdateWorldRecursive(Matrix4::Identity());
        root->SnapshotRestSkeleton();
    }
    ~FuzzSkeleton()
    {
        FreshMainTimeLine();
        Avatar::Instance().ResetAvatar();
    }
    FuzzSkeleton(const FuzzSkeleton&) = delete;
    FuzzSkeleton& operator=(const FuzzSkeleton&) = delete;

    std::vector<Matrix4> Pose() const
    {
        std::vector<Matrix4> pose;
        for (const Transformer3D* joint : joints)
            pose.push_back(joint->local);
        return pose;
    }

    AvatarRoot* root = nullptr;
    std::vector<Transformer3D*> joints;
};

// Answers the motion load's question (load, with a transition at 30 frames per second) and
// remembers that it was asked: the file's header was accepted then. The pose question gets
// poseType (whole joint transforms 0, rotations only 1, anything else cancels).
class AnsweringMainFrame : public MainFrameBase
{
public:
    int ShowPoseLoadDialog(const QString& /*title*/, bool /*hideOptions*/, bool& checked,
                           double& framesPerSecond) override
    {
        asked = true;
        checked = true;
        framesPerSecond = 30.0;
        return 0;
    }
    int AskPoseType(const QString& /*posePath*/, AvatarRoot* /*avatar*/, bool /*flag*/) override { return poseType; }
    bool asked = false;
    int poseType = 0;
    ScopedService<MainFrameBase> slot{this};
};

// What the main time line plays before a file is opened onto it: one joint motion of the skeleton.
ArticulatedBodyAnimation* PlayBefore(FuzzSkeleton& skeleton)
{
    std::vector<Transformer3D*> joints(skeleton.joints.begin(), skeleton.joints.end());
    auto* playing = new ArticulatedBodyAnimation(QStringLiteral("playing"), joints,
                                                 std::vector<Matrix4>(joints.size(), Matrix4::Identity()), 2.0f);
    AnimationController::GetMainTimeLine().AddAnimation(playing, 0.0f, true);
    return playing;
}

// Whether the time line still plays only what it played before, over the same range.
bool PlaysOnly(const AnimationController& timeLine, const ArticulatedBodyAnimation* playing, float start, float end)
{
    return timeLine.instances.size() == 1 && timeLine.instances.front().animation == playing &&
           timeLine.rangeStart == start && timeLine.rangeEnd == end;
}

// Whatever a file put on the time line plays at its start, middle and end.
void PlayThrough(AnimationController& timeLine)
{
    for (const float t : {timeLine.rangeStart, 0.5f * (timeLine.rangeStart + timeLine.rangeEnd), timeLine.rangeEnd})
        timeLine.SetTime(AnimationController::AllAnimations, t, 0.0f);
}

// The files as the program's commands open them, over a scene holding the avatar: the version field
// gives their choices. A pose file (bit 0: through a transition, bit 1: the pose question asked and
// answered with bits 2-3, bit 4: on the current avatar whatever the file names) and a BVH motion
// (bit 0: behind a transition) that are refused leave the avatar and the time line as they were;
// an animation file (bit 0: its range fitted to recorded cloth) that is refused leaves the time line.
bool RunCommand(unsigned reader, unsigned version, const std::uint8_t* data, std::size_t size)
{
    const QString path = FreshWorkFolder() + (reader == 10 ? QStringLiteral("/input.bvh") : QStringLiteral("/input"));
    if (!WriteBytes(path, data, size))
        return false;
    FuzzSkeleton skeleton;
    SceneGraphTest::WindowlessScene scene;
    AnsweringMainFrame mainFrame;
    mainFrame.poseType = int(version >> 2 & 3u);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    const ArticulatedBodyAnimation* playing = PlayBefore(skeleton);
    const float range[2] = {timeLine.rangeStart, timeLine.rangeEnd};
    const std::vector<Matrix4> before = skeleton.Pose();
    const bool first = (version & 1u) != 0;
    bool opened = false;
    switch (reader) {
    case 8:
        opened = scene.ApplyPoseFile(path, first ? 1 : 0, (version & 2u) != 0, (version & 0x10u) != 0, false);
        if (!opened && (skeleton.Pose() != before || !PlaysOnly(timeLine, playing, range[0], range[1])))
            OracleFailed(kTarget, "a pose file that was not applied changed the avatar or its time line");
        if (opened && first && (skeleton.Pose() != before || timeLine.instances.size() != 1 || timeLine.loop))
            OracleFailed(kTarget, "a pose applied through a transition is not the time line's one animation");
        break;
    case 9:
        opened = scene.LoadAnimation(path, first, false);
        if (!opened && !PlaysOnly(timeLine, playing, range[0], range[1]))
            OracleFailed(kTarget, "an animation file that was not loaded changed the time line");
        break;
    default:
        opened = Avatar::Instance().LoadBVHInItsUnit(path, first);
        if (!opened && (skeleton.Pose() != before || !PlaysOnly(timeLine, playing, range[0], range[1])))
            OracleFailed(kTarget, "a refused BVH motion changed the avatar or its time line");
        break;
    }
    if (opened)
        PlayThrough(timeLine);
    return opened;
}

bool RunFile(unsigned reader, const std::uint8_t* data, std::size_t size)
{
    const QString path = FreshWorkFolder() + QStringLiteral("/input");
    if (!WriteBytes(path, data, size))
        return false;
    FuzzSkeleton skeleton;
    Avatar& avatar = Avatar::Instance();
    const std::vector<Matrix4> before = skeleton.Pose();
    switch (reader) {
    case 0:
    case 1: {
        avatar.IsPoseCompatible(path, skeleton.root);
        const std::vector<Matrix4> afterCheck = skeleton.Pose();
        std::unique_ptr<ArticulatedBodyAnimation> transition(avatar.LoadPose(path, skeleton.root, true, int(reader)));
        if (skeleton.Pose() != afterCheck)
            OracleFailed(kTarget, "a pose loaded through a transition moved the avatar");
        avatar.LoadPose(path, skeleton.root, false, int(reader));
        return transition != nullptr;
    }
    case 2:
        AnimationController::GetMainTimeLine().LoadTimeLine(path, {});
        return true;
    case 3: {
        AnsweringMainFrame mainFrame;
        // The motion that plays before: a refused file leaves it as it was.
        AnimationController& timeLine = AnimationController::GetMainTimeLine();
        const ArticulatedBodyAnimation* playing = PlayBefore(skeleton);
        const float rangeBefore[2] = {timeLine.rangeStart, timeLine.rangeEnd};
        const bool loaded = avatar.LoadMotion(path, skeleton.root);
        if (!loaded && !PlaysOnly(timeLine, playing, rangeBefore[0], rangeBefore[1]))
            OracleFailed(kTarget, "a refused motion changed the joint motion on the time line");
        // The joint-motion records are the joint motion's to read: a file whose header and block
        // were taken counts as read here.
        return loaded || mainFrame.asked;
    }
    default: {
        // A skin without joints judges the body space that was read.
        SkinController skin;
        skeleton.root->mainSkinController = &skin;
        const bool loaded = avatar.LoadAvatarSize(path, false);
        skeleton.root->mainSkinController = nullptr;
        if (!loaded && skeleton.Pose() != before)
            OracleFailed(kTarget, "a refused avatar size file changed the avatar");
        return loaded;
    }
    }
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kTarget);
    RecordReaderInput input = OpenRecordInput(data, size, kReaders);
    if (!input.stream)
        return false;
    if (input.reader < 5)
        return RunFile(input.reader, data + 3, size - 3);
    if (input.reader >= 8)
        return RunCommand(input.reader, input.version, data + 3, size - 3);
    if (input.reader == 7) {
        const QString path = FreshWorkFolder() + QStringLiteral("/input.bvh");
        if (!WriteBytes(path, data + 3, size - 3))
            return false;
        const BvhMotion motion(QFile::encodeName(path));
        if (motion.loaded && motion.values.size() != static_cast<size_t>(motion.frameCount) * motion.channelCount)
            OracleFailed(kTarget, "a loaded BVH motion does not hold a value per frame and channel");
        if (!motion.loaded)
            return false;
        // The version field picks the import's source axes (3 names none) and flips.
        const unsigned v = input.version;
        FuzzSkeleton skeleton;
        const std::vector<Matrix4> before = skeleton.Pose();
        AnimationController& timeLine = AnimationController::GetMainTimeLine();
        const bool imported =
            Avatar::Instance().LoadBVH(path, (v & 0x200u) != 0, 1.0f, int(v % 4), int(v / 4 % 4), int(v / 16 % 4),
                                       (v & 0x40u) != 0, (v & 0x80u) != 0, (v & 0x100u) != 0);
        if (!imported && (timeLine.HasJointMotion() || skeleton.Pose() != before))
            OracleFailed(kTarget, "a refused BVH motion changed the avatar or its time line");
        if (imported)
            timeLine.SetTime(AnimationController::AllAnimations, 0.5f * (timeLine.rangeStart + timeLine.rangeEnd),
                             0.0f);
        return true;
    }
    FuzzSkeleton skeleton;
    std::map<QString, Transformer3D*> nodes;
    Avatar::Instance().GetAvatarNode()->CollectByName(nodes);
    AnimationController timeLine;
    if (input.reader == 5) {
        timeLine.ReadTimeLine(input.stream.get(), nodes);
        return !timeLine.instances.empty();
    }
    const float rangeBefore[2] = {timeLine.rangeStart, timeLine.rangeEnd};
    const bool read =
        timeLine.LoadMotionBody(input.stream.get(), QStringLiteral("fuzz"), static_cast<int>(input.version), nodes);
    if (!read && (timeLine.rangeStart != rangeBefore[0] || timeLine.rangeEnd != rangeBefore[1]))
        OracleFailed(kTarget, "a refused motion block changed the time line's range");
    return read;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzSkeleton skeleton;
    const QString folder = FreshWorkFolder();
    Avatar& avatar = Avatar::Instance();
    skeleton.joints[1]->local =
        Matrix4::Translation(vec3(0.f, 100.f, 0.f)) *
        Matrix4{{0.f, 1.f, 0.f, 0.f, -1.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f}};
    avatar.SavePose(folder + QStringLiteral("/seed.pos"), skeleton.root);
    const QByteArray pose = ReadBytes(folder + QStringLiteral("/seed.pos"));
    seeds.push_back(RecordInput(0, 0, pose));
    seeds.push_back(RecordInput(1, 0, pose));
    // The text forms nothing writes any more: named joints in metres, and the two-pose form.
    const QByteArray identity = QByteArrayLiteral("1 0 0 0 0 1 0 0.1 0 0 1 0 0 0 0 1");
    seeds.push_back(
        RecordInput(0, 0, "Version: 1.0\nJointCount: 2\nSpine\n" + identity + "\nLeftHandFinger1\n" + identity + "\n"));
    const auto record = [&identity](int parent, int own, const char* name) {
        return QByteArray::number(parent) + ' ' + QByteArray::number(own) + ' ' + name + "|^^|" + identity + "|^^|";
    };
    const QByteArray twoPoses = "Version: 1.5|^^|JointCount: 2|^^|PelvisCount: 1|^^|BasePose:|^^|" +
                                record(0, 1, "Avatar") + record(1, 2, "Hips-node") + "CurrentPose:|^^|" +
                                record(0, 1, "Avatar") + record(1, 2, "Hips-node") +
                                "RootId:|^^|2|^^|PelvisId:|^^|2|^^|";
    seeds.push_back(RecordInput(1, 0, twoPoses));
    // The pose as the scene applies it: at once, through a transition, after the question (whole
    // transforms, rotations only) and on the current avatar.
    for (const unsigned choices : {0x0u, 0x1u, 0x2u, 0x7u, 0x10u})
        seeds.push_back(RecordInput(8, choices, pose));

    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    timeLine.AddAnimation(avatar.CreateTransition(1.0f), 0.0f, true);
    std::vector<Transformer3D*> joints(skeleton.joints.begin(), skeleton.joints.end());
    std::vector<Matrix4> targets(joints.size(), Matrix4::Identity());
    timeLine.AddAnimation(new ArticulatedBodyAnimation(QStringLiteral("walk"), joints, targets, 2.0f), 0.5f, true);
    timeLine.SaveTimeLine(folder + QStringLiteral("/seed.anm"), true);
    const QByteArray animation = ReadBytes(folder + QStringLiteral("/seed.anm"));
    seeds.push_back(RecordInput(2, 0, animation));
    seeds.push_back(RecordInput(9, 0, animation));
    seeds.push_back(RecordInput(9, 1, animation));
    seeds.push_back(RecordInput(5, 0, Written([&timeLine](std::FILE* s) { timeLine.WriteTimeLine(s, false); })));
    avatar.SaveMotion(folder + QStringLiteral("/seed.mtn"), skeleton.root, true);
    seeds.push_back(RecordInput(3, 0, ReadBytes(folder + QStringLiteral("/seed.mtn"))));
    seeds.push_back(RecordInput(6, 5, Written([&timeLine](std::FILE* s) { timeLine.WriteMotion(s, true); })));
    seeds.push_back(RecordInput(
        6, 2,
        QByteArrayLiteral("0.000000 2.000000 0 1|^^|AnimationInstanceCount: 1|^^|AnimationInstanceStartTime: "
                          "0.500000|^^|Animation: 0 0.0 1.0|^^|")));
    seeds.push_back(RecordInput(3, 0, QByteArrayLiteral("Velira Motion File Format 2|^^|0.0 1.0 0 0|^^|")));
    // Nothing writes BVH files: a small one as motion-capture tools write them.
    seeds.push_back(
        RecordInput(7, 0,
                    "HIERARCHY\nROOT Hips\n{\n\tOFFSET 0 0 0\n\tCHANNELS 6 Xposition Yposition Zposition "
                    "Zrotation Xrotation Yrotation\n\tJOINT Spine\n\t{\n\t\tOFFSET 0 10 0\n\t\tCHANNELS 3 "
                    "Zrotation Xrotation Yrotation\n\t\tEnd Site\n\t\t{\n\t\t\tOFFSET 0 5 0\n\t\t}\n\t}\n}"
                    "\nMOTION\nFrames: 2\nFrame Time: 0.0333333\n0 90 0 0 0 0 0 0 0\n1 90 0 5 0 0 10 0 0\n"));
    // One whose joints the avatar has, the second of sixteen matrix channels, imported with swapped
    // and flipped axes behind a transition, and in its own unit with and without one.
    const QByteArray avatarMotion =
        "HIERARCHY\nROOT Hips-node\n{\n\tOFFSET 0 0 0\n\tCHANNELS 6 Xposition Yposition Zposition Zrotation "
        "Xrotation Yrotation\n\tJOINT Spine-node\n\t{\n\t\tOFFSET 0 10 0\n\t\tCHANNELS 16 a b c d e f g h i j k "
        "l m n o p\n\t\tEnd Site\n\t\t{\n\t\t\tOFFSET 0 5 0\n\t\t}\n\t}\n}\nMOTION\nFrames: 2\nFrame Time: "
        "0.0333333\n0 90 0 0 0 0 1 0 0 0 0 1 0 10 0 0 1 0 0 0 0 1\n1 90 0 5 0 0 0 -1 0 0 1 0 0 10 0 0 1 0 0 0 0 1\n";
    seeds.push_back(RecordInput(7, 0x2C6, avatarMotion));
    seeds.push_back(RecordInput(10, 0, avatarMotion));
    seeds.push_back(RecordInput(10, 1, avatarMotion));
    // An avatar size file as the avatar editor saves one, for the fuzzing avatar: a body space of
    // two by two samples.
    skeleton.root->ResizeBodySpace(2, 2);
    for (std::vector<Body>& row : skeleton.root->bodySpace) {
        for (Body& sample : row) {
            sample.lengths.assign(skeleton.root->lengthDefinitions.size(), 1000.0f);
            sample.widths.assign(skeleton.root->widthDefinitions.size(), 500.0f);
        }
    }
    SkinController skin;
    skeleton.root->mainSkinController = &skin;
    seeds.push_back(RecordInput(4, 0, Written([&](std::FILE* s) { skeleton.root->WriteAvatarSizeContent(s); })));
    skeleton.root->mainSkinController = nullptr;
}

} // namespace
} // namespace AvatarMotionFilesTarget

const Target kAvatarMotionFiles = {AvatarMotionFilesTarget::kTarget, AvatarMotionFilesTarget::Run,
                                   AvatarMotionFilesTarget::WriteSeeds};

} // namespace VeliraFuzz
