// Animation files on the main time line and pose files put on the avatar, through the scene graph.
#include "WindowlessScene.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/scene/Transformer3D.h"

#include "support/ColladaStrip.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace Velira;

namespace animation_files_test {

class SceneAnimationFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Main().ClearAnimations();
        Main().ResetTimeLine();
        const QString path = dir.filePath("strip.dae");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(VeliraTest::ColladaStrip());
        file.close();
        ASSERT_TRUE(scene.ImportAvatar(path, 1.f, false, 0, 1, 2, false, false, false, 3.f, 0.8f, 0.05f, false,
                                       QString(), false, true));
        avatar = Avatar::Instance().GetCurrentAvatarRoot();
        ASSERT_NE(avatar, nullptr);
        std::map<QString, Transformer3D*> nodes;
        avatar->CollectByName(nodes);
        tip = nodes[QStringLiteral("Tip")];
        ASSERT_NE(tip, nullptr);
    }
    void TearDown() override
    {
        Main().ClearAnimations();
        Main().ResetTimeLine();
        Main().loop = false;
        Library::SetClothController(nullptr);
        for (AvatarRoot* root : SceneGraphTest::AvatarRoots())
            scene.DeleteAvatar(root);
    }
    static AnimationController& Main() { return Library::GetMainTimeLine(); }

    static Matrix4 Bent()
    {
        Matrix4 bent = Matrix4::Identity();
        // A quarter turn about Z, one unit up.
        bent.m[0] = 0.f;
        bent.m[1] = 1.f;
        bent.m[4] = -1.f;
        bent.m[5] = 0.f;
        bent.m[13] = 1.f;
        return bent;
    }

    static bool Near(const Matrix4& a, const Matrix4& b)
    {
        for (int i = 0; i < 16; ++i)
            if (std::fabs(a.m[i] - b.m[i]) > 1e-4f)
                return false;
        return true;
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the main time line writes into an animation file's content (the file's header carries
    // the time of saving).
    static QByteArray Content()
    {
        FILE* stream = std::tmpfile();
        Main().WriteTimeLine(stream, true);
        const long size = std::ftell(stream);
        QByteArray bytes(size, '\0');
        std::rewind(stream);
        EXPECT_EQ(std::fread(bytes.data(), 1, size_t(size), stream), size_t(size));
        std::fclose(stream);
        return bytes;
    }

    QTemporaryDir dir;
    VeliraTest::RecordingMessageBoxService boxes;
    SceneGraphTest::WindowlessScene scene;
    AvatarRoot* avatar = nullptr;
    Transformer3D* tip = nullptr;
};

TEST_F(SceneAnimationFiles, APoseFilePutsItsJointsBackOnTheAvatarItWasSavedFrom)
{
    const Matrix4 rest = tip->local;
    const QString pose = dir.filePath("rest.pos");
    Avatar::Instance().SavePose(pose, avatar);
    ASSERT_TRUE(QFile::exists(pose));

    tip->SetLocalTransform(Bent());
    avatar->UpdateWorldRecursive(avatar->GetParentWorldMatrix());
    ASSERT_FALSE(Near(tip->local, rest));
    // The file names its avatar: it is found by name, not taken as the current one.
    scene.ApplyPoseFile(pose, 0, false, false, false);
    EXPECT_TRUE(Near(tip->local, rest));
    EXPECT_TRUE(Main().instances.empty());
    EXPECT_TRUE(boxes.shown.empty());

    // A file that cannot be read changes nothing and says nothing.
    tip->SetLocalTransform(Bent());
    scene.ApplyPoseFile(dir.filePath("missing.pos"), 0, false, false, false);
    EXPECT_TRUE(Near(tip->local, Bent()));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SceneAnimationFiles, APoseFileOfALaterVersionIsRefusedInWords)
{
    // A header the text forms begin with, of a version past the binary ones: read as a binary file
    // it gives a version far beyond the one written today.
    const QString pose = dir.filePath("later.pos");
    QFile file(pose);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Version: 1.8|^^|JointCount: 0|^^|");
    file.close();
    ASSERT_GT(Avatar::Instance().GetPoseFileVersion(pose), 17);
    tip->SetLocalTransform(Bent());
    for (const int transition : {0, 1}) {
        SCOPED_TRACE(transition);
        boxes.shown.clear();
        scene.ApplyPoseFile(pose, transition, false, false, false);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. The file was created in a higher version.");
        EXPECT_EQ(boxes.programEndRequests, 0);
        EXPECT_TRUE(Near(tip->local, Bent()));
        EXPECT_TRUE(Main().instances.empty());
    }
}

// A main window that answers the pose question as the user would.
class PoseTypeWindow : public MainFrameBase
{
public:
    int AskPoseType(const QString& /*posePath*/, AvatarRoot* /*avatar*/, bool /*flag*/) override
    {
        ++asked;
        return answer;
    }
    int answer = 0;
    int asked = 0;
};

TEST_F(SceneAnimationFiles, AskedHowToLoadAPoseTheMainWindowChoosesOrCancels)
{
    const Matrix4 rest = tip->local;
    const QString pose = dir.filePath("rest.pos");
    Avatar::Instance().SavePose(pose, avatar);
    PoseTypeWindow window;
    const ScopedService<MainFrameBase> windowSlot(&window);
    ASSERT_EQ(Library::GetMainFrame(), &window);

    window.answer = 2;
    tip->SetLocalTransform(Bent());
    scene.ApplyPoseFile(pose, 0, true, true, false);
    EXPECT_EQ(window.asked, 1);
    EXPECT_TRUE(Near(tip->local, Bent()));

    window.answer = 0;
    scene.ApplyPoseFile(pose, 0, true, true, false);
    EXPECT_EQ(window.asked, 2);
    EXPECT_TRUE(Near(tip->local, rest));
}

TEST_F(SceneAnimationFiles, APoseAppliedWithATransitionLeavesTheAvatarAndSwitchesTheClothOnToFollow)
{
    const QString pose = dir.filePath("rest.pos");
    Avatar::Instance().SavePose(pose, avatar);
    tip->SetLocalTransform(Bent());
    ClothController cloth;
    cloth.SetActive(false);
    Library::SetClothController(&cloth);
    Main().AddAnimation(new ArticulatedBodyAnimation(QStringLiteral("Earlier")), 0.f, false);
    Main().loop = true;
    Main().playbackSpeed = 0.5f;

    scene.ApplyPoseFile(pose, 1, false, true, false);
    EXPECT_TRUE(Near(tip->local, Bent()));
    ASSERT_EQ(Main().instances.size(), 1u);
    ASSERT_NE(Main().instances[0].animation, nullptr);
    EXPECT_EQ(Main().instances[0].animation->name, QStringLiteral("Transition"));
    EXPECT_EQ(Main().instances[0].startTime, 0.f);
    EXPECT_FALSE(Main().loop);
    EXPECT_EQ(Main().playbackSpeed, 0.5f);
    EXPECT_GT(Main().rangeEnd, Main().rangeStart);
    EXPECT_EQ(Main().currentTime, Main().rangeStart);
    EXPECT_TRUE(cloth.IsActive());
}

TEST_F(SceneAnimationFiles, ASavedAnimationLoadsBackEqualAndADamagedFileLeavesTheTimeLine)
{
    // A motion that bends the tip over one second, starting half a second in.
    Main().AddAnimation(new ArticulatedBodyAnimation(QStringLiteral("bend"), {tip}, {Bent()}, 1.f), 0.5f, true);
    Main().currentTime = 1.5f;
    Main().loop = true;
    const QString first = dir.filePath("first.anm");
    ASSERT_TRUE(scene.SaveAnimation(first, true));
    const QByteArray content = Content();
    const float rangeStart = Main().rangeStart;
    const float rangeEnd = Main().rangeEnd;
    ASSERT_GT(rangeEnd, rangeStart);

    Main().ClearAnimations();
    Main().ResetTimeLine();
    tip->SetLocalTransform(Matrix4::Identity());
    // No cloth in the file: fitting to the cloth keeps the file's range.
    scene.LoadAnimation(first, true, false);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(Main().instances.size(), 1u);
    EXPECT_EQ(Main().instances[0].startTime, 0.5f);
    EXPECT_EQ(Main().rangeStart, rangeStart);
    EXPECT_EQ(Main().rangeEnd, rangeEnd);
    EXPECT_FLOAT_EQ(Main().currentTime, 1.5f);
    // The playback settings are the scene's, not the file's.
    EXPECT_TRUE(Main().loop);
    // The motion is bound to the avatar's joint and applied at the file's current time.
    EXPECT_TRUE(Near(tip->local, Bent()));
    EXPECT_EQ(Content(), content);
    const QByteArray saved = Bytes(first);
    ASSERT_FALSE(saved.isEmpty());

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"container cut short", saved.left(saved.size() / 2)},
        {"not an animation file", QByteArray("\x63\0\0\0garbage", 11)},
    };
    Animation* held = Main().instances[0].animation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        const QString damaged = dir.filePath("damaged.anm");
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        scene.LoadAnimation(damaged, false, false);
        EXPECT_FALSE(boxes.shown.empty());
        ASSERT_EQ(Main().instances.size(), 1u);
        EXPECT_EQ(Main().instances[0].animation, held);
        EXPECT_EQ(Main().rangeStart, rangeStart);
        EXPECT_EQ(Main().rangeEnd, rangeEnd);
    }
    // A file that cannot be written answers false.
    EXPECT_FALSE(scene.SaveAnimation(dir.filePath("no/such/folder/x.anm"), true));
}

} // namespace animation_files_test
