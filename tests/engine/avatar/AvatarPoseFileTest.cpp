#include "engine/avatar/AvatarPose.h"
#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "platform/ReplacingFile.h"
#include "support/RecordingMessageBoxService.h"
#include "support/RefusedWrites.h"

#include "../pattern/PatternTestSupport.h"
#include "SkeletonScene.h"

#include <QtCore/QFile>

#include <cerrno>
#include <memory>

using namespace Velira;
using VeliraTest::ExpectMatrixNear;

namespace pose_file_test {

class PoseFile : public VeliraTest::SkeletonScene
{
protected:
    void WriteText(const char* name, const QByteArray& text)
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A pose file container holding the given content.
    void WriteContainer(const char* name, const QByteArray& content)
    {
        FileInfoHeader container(PathOf(name), FileInfoHeader::AccessCStream, FileKindNumber::POS, "w");
        FILE* stream = nullptr;
        ASSERT_TRUE(container.GetContentStream(stream));
        std::fwrite(content.constData(), 1, static_cast<size_t>(content.size()), stream);
        ASSERT_TRUE(container.FinishContentStream(stream));
    }
    QByteArray Content(const char* name)
    {
        FileInfoHeader container(PathOf(name), FileInfoHeader::AccessQtFile, FileKindNumber::POS, "r");
        QByteArray content;
        EXPECT_TRUE(container.GetContent(content));
        return content;
    }

    VeliraTest::RecordingMessageBoxService boxes;
};

const QByteArray kUnit = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";

// The 2D editor, as far as the pose load asks it to refresh the avatar's display.
class RefreshCountingEditor : public PatternTest::TestEditorContext
{
public:
    void RefreshAvatarDisplay() override { ++refreshes; }
    int refreshes = 0;
    ScopedService<IPatternEditorContext> slot{this};
};

// A pose applied at once refreshes the editor's avatar display; one handed over as a transition
// or one that failed does not.
TEST_F(PoseFile, OnlyAPoseAppliedAtOnceRefreshesTheAvatarDisplay)
{
    avatar.SavePose(PathOf("p.pos"), root);
    RefreshCountingEditor editor;
    std::unique_ptr<ArticulatedBodyAnimation> transition(avatar.LoadPose(PathOf("p.pos"), root, true, 0));
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(editor.refreshes, 0);
    EXPECT_EQ(avatar.LoadPose(PathOf("missing.pos"), root, false, 0), nullptr);
    EXPECT_EQ(editor.refreshes, 0);
    EXPECT_EQ(avatar.LoadPose(PathOf("p.pos"), root, false, 0), nullptr);
    EXPECT_EQ(editor.refreshes, 1);
}

TEST_F(PoseFile, ASavedPoseLoadsBackExactlyAndNamesItsAvatar)
{
    const std::vector<Matrix4> saved = {Turned(hips->local, 0.3f), Turned(spine->local, -0.7f), head->local};
    hips->local = saved[0];
    spine->local = saved[1];
    avatar.SavePose(PathOf("p.pos"), root);
    EXPECT_EQ(CurrentFileRecords::Instance().pose.path, PathOf("p.pos"));
    EXPECT_EQ(avatar.GetPoseFileVersion(PathOf("p.pos")), 17);
    EXPECT_EQ(avatar.GetPoseAvatarName(PathOf("p.pos")), "Anna");

    hips->local = spine->local = Matrix4::Identity();
    EXPECT_EQ(avatar.LoadPose(PathOf("p.pos"), root, false, 0), nullptr);
    EXPECT_EQ(Pose(), saved);
    EXPECT_TRUE(boxes.shown.empty());
}

// A save that the disk refuses (part-way, at the flush, at the rename) reports the failure with its
// cause and leaves the pose file that stood at the path as it was.
TEST_F(PoseFile, AFailedSaveReportsItAndKeepsTheExistingFile)
{
    const QByteArray before = "a pose file the user keeps";
    WriteText("kept.pos", before);
    const QString recorded = CurrentFileRecords::Instance().pose.path;
    for (const auto& [step, cause] : VeliraTest::kRefusedSteps) {
        SCOPED_TRACE(cause);
        boxes.shown.clear();
        const ReplacingFile::ScopedWriteFault fault(VeliraTest::FullDisk(step, QStringLiteral("kept.pos"), 8));
        EXPECT_FALSE(avatar.SavePose(PathOf("kept.pos"), root));
        QFile kept(PathOf("kept.pos"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before);
        EXPECT_EQ(CurrentFileRecords::Instance().pose.path, recorded);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text.toStdString(),
                  "Failed to save " + PathOf("kept.pos").toStdString() + ".\n" + cause);
    }
    EXPECT_TRUE(avatar.SavePose(PathOf("p.pos"), root));
}

TEST_F(PoseFile, TheCurrentFormIsTheDocumentedLayout)
{
    avatar.SavePose(PathOf("p.pos"), root);
    const QByteArray content = Content("p.pos");
    std::vector<Transformer3D*> own;
    root->CollectOwnNodes(own);
    // Version, name "Anna", count, then per node two ids, a name and sixteen floats, twice, and the
    // root and pelvis ids.
    qsizetype expected = 4 + 4 + 4 + 4;
    for (const Transformer3D* node : own)
        expected += 2 * (4 + 4 + 4 + node->name.toUtf8().size() + 64);
    EXPECT_EQ(content.size(), expected + 8);
    quint32 count = 0;
    std::memcpy(&count, content.constData() + 12, 4);
    EXPECT_EQ(count, own.size());
    quint32 pelvis = 0;
    std::memcpy(&pelvis, content.constData() + content.size() - 4, 4);
    EXPECT_EQ(pelvis, hips->id);
}

TEST_F(PoseFile, ATransitionLeavesTheAvatarAndLastsJustUnderOneAndAHalfSeconds)
{
    const Matrix4 target = Turned(spine->local, 1.0f);
    spine->local = target;
    avatar.SavePose(PathOf("p.pos"), root);
    spine->local = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
    const std::vector<Matrix4> before = Pose();

    std::unique_ptr<ArticulatedBodyAnimation> transition(avatar.LoadPose(PathOf("p.pos"), root, true, 0));
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(Pose(), before);
    EXPECT_EQ(transition->name, "Transition");
    EXPECT_FLOAT_EQ(transition->startTime, 0.0f);
    EXPECT_EQ(transition->endTime, 1.4999999f);
    EXPECT_LT(transition->endTime, 1.5f);
    bool spineTrack = false;
    for (const auto& channel : transition->channels) {
        if (channel->target != spine)
            continue;
        spineTrack = true;
        ExpectMatrixNear(channel->keys.front().matrix, before[1]);
        ExpectMatrixNear(channel->keys.back().matrix, target);
    }
    EXPECT_TRUE(spineTrack);
}

TEST_F(PoseFile, RetargetingTakesTheRotationsAndKeepsTheAvatarsBones)
{
    // The file's spine is turned and stretched; mode 1 takes the turn onto the avatar's own bone.
    spine->local = Turned(Matrix4::Translation(vec3(0.f, 140.f, 0.f)), 0.5f);
    avatar.SavePose(PathOf("p.pos"), root);
    spine->local = Matrix4::Translation(vec3(0.f, 100.f, 0.f));

    EXPECT_EQ(avatar.LoadPose(PathOf("p.pos"), root, false, 1), nullptr);
    ExpectMatrixNear(spine->local, Turned(Matrix4::Translation(vec3(0.f, 100.f, 0.f)), 0.5f));
}

TEST_F(PoseFile, RetargetingNeedsABaseSkeleton)
{
    avatar.SavePose(PathOf("p.pos"), root);
    root->restSkeleton->DeleteChildrenRecursive();
    root->restSkeleton.reset();
    hips->local = Matrix4::Identity();
    const std::vector<Matrix4> before = Pose();
    EXPECT_EQ(avatar.LoadPose(PathOf("p.pos"), root, false, 1), nullptr);
    EXPECT_EQ(Pose(), before);
}

TEST_F(PoseFile, CompatibilityAsksForTheSameShapeAndTheSameBoneLengths)
{
    spine->local = Turned(spine->local, 0.4f);
    avatar.SavePose(PathOf("turned.pos"), root);
    EXPECT_TRUE(avatar.IsPoseCompatible(PathOf("turned.pos"), root));

    // A bone below the pelvis 0.2 mm longer.
    spine->local = Matrix4::Translation(vec3(0.f, 100.2f, 0.f));
    avatar.SavePose(PathOf("stretched.pos"), root);
    EXPECT_FALSE(avatar.IsPoseCompatible(PathOf("stretched.pos"), root));

    // Another skeleton shape.
    spine->local = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
    avatar.SavePose(PathOf("other.pos"), root);
    auto* extra = new Joint;
    extra->name = "Tail-node";
    hips->AddChild(extra);
    EXPECT_FALSE(avatar.IsPoseCompatible(PathOf("other.pos"), root));
    EXPECT_FALSE(avatar.IsPoseCompatible(PathOf("missing.pos"), root));
}

TEST_F(PoseFile, OldNamedJointFilesAreReadInMetresWithTheirNamingRules)
{
    // Version 1.0: metres, finger joints skipped, "-node" appended to the names.
    WriteText("v10.pos", "Version: 1.0\nJointCount: 2\nSpine\n1 0 0 0.5 0 1 0 0 0 0 1 0 0 0 0 1\n"
                         "LeftHandFinger1\n" +
                             kUnit + "\n");
    EXPECT_EQ(avatar.GetPoseFileVersion(PathOf("v10.pos")), 10);
    EXPECT_EQ(avatar.LoadPose(PathOf("v10.pos"), root, false, 0), nullptr);
    EXPECT_EQ(spine->local.GetTranslation(), vec3(500.f, 0.f, 0.f));
    EXPECT_EQ(CurrentFileRecords::Instance().pose.path, PathOf("v10.pos"));

    // Version 1.2 takes the names as they are, in millimetres.
    WriteText("v12.pos", "Version: 1.2\nJointCount: 1\nHead-node\n1 0 0 7 0 1 0 0 0 0 1 0 0 0 0 1\n");
    avatar.LoadPose(PathOf("v12.pos"), root, false, 0);
    EXPECT_EQ(head->local.GetTranslation(), vec3(7.f, 0.f, 0.f));
}

TEST_F(PoseFile, DamagedAndRefusedFilesLeaveTheAvatarAsItWas)
{
    const std::vector<Matrix4> before = Pose();
    struct Case
    {
        const char* file;
        QByteArray text;
        QString message;
    };
    const QString corrupted = "Failed to load. Corrupted file.";
    const std::vector<Case> cases = {
        {"v13.pos", "Version: 1.3\n", "Failed to load the Pose file because this file is an invalid version."},
        // A record cut short: nothing of the records before it is applied either.
        {"cut.pos", "Version: 1.0\nJointCount: 2\nSpine\n" + kUnit + "\nHead\n1 0 0", corrupted},
        // More joints announced than the file can hold.
        {"count.pos", "Version: 1.0\nJointCount: 99999999\nSpine\n" + kUnit + "\n", corrupted},
        // A name longer than the 2047 bytes the form allows.
        {"long.pos", "Version: 1.0\nJointCount: 1\n" + QByteArray(3000, 'a') + "\n" + kUnit + "\n", corrupted},
        {"v15.pos", "Version: 1.5|^^|JointCount: 1|^^|PelvisCount: 1|^^|BasePose:|^^|0 1 Avatar|^^|" + kUnit,
         corrupted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteText(c.file, c.text);
        boxes.shown.clear();
        EXPECT_EQ(avatar.LoadPose(PathOf(c.file), root, false, 0), nullptr);
        EXPECT_EQ(Pose(), before);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, c.message);
    }

    // A newer binary file, and a file that is no pose file at all (refused without a message).
    QByteArray newer(4, '\0');
    newer[0] = 18;
    WriteContainer("v18.pos", newer);
    boxes.shown.clear();
    EXPECT_EQ(avatar.LoadPose(PathOf("v18.pos"), root, false, 0), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. The file was created in a higher version.");
    WriteText("junk.pos", "\x11\0\0\0garbage");
    boxes.shown.clear();
    EXPECT_EQ(avatar.LoadPose(PathOf("junk.pos"), root, false, 0), nullptr);
    EXPECT_EQ(avatar.GetPoseFileVersion(PathOf("junk.pos")), -1);
    EXPECT_EQ(avatar.GetPoseAvatarName(PathOf("junk.pos")), QString(QChar(0xFFFF)));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Pose(), before);
}

TEST_F(PoseFile, TheTwoPoseTextFormBuildsItsTreesAndDropsOrphans)
{
    // Version 1.5: the top node stands for the avatar node, the avatar root is its last child. The
    // record with parent 77 has no parent among the earlier records and is dropped.
    const auto record = [](int parent, int own, const char* name, const QByteArray& matrix) {
        return QByteArray::number(parent) + " " + QByteArray::number(own) + " " + name + "|^^|" + matrix + "|^^|";
    };
    const QByteArray moved = "1 0 0 0 0 1 0 60 0 0 1 0 0 0 0 1";
    const QByteArray pose = record(0, 1, "Avatar", kUnit) + record(1, 2, "Anna", kUnit) +
                            record(2, 3, "Hips-node", kUnit) + record(77, 4, "Lost", kUnit) +
                            record(3, 5, "Spine-node", moved);
    WriteText("v15.pos", "Version: 1.5|^^|JointCount: 5|^^|PelvisCount: 1|^^|BasePose:|^^|" + pose +
                             "CurrentPose:|^^|" + pose + "RootId:|^^|3|^^|PelvisId:|^^|3|^^|");
    EXPECT_EQ(avatar.GetPoseFileVersion(PathOf("v15.pos")), 15);
    EXPECT_EQ(avatar.LoadPose(PathOf("v15.pos"), root, false, 0), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(hips->local, Matrix4::Identity());
    EXPECT_EQ(spine->local.GetTranslation(), vec3(0.f, 60.f, 0.f));
    // The head has no record below the spine's: it keeps its transform.
    EXPECT_EQ(head->local.GetTranslation(), vec3(0.f, 100.f, 0.f));
}

TEST_F(PoseFile, APoseFileFindsItsAvatarByExactName)
{
    AddAvatar("anna");
    avatar.SavePose(PathOf("p.pos"), root);
    EXPECT_EQ(avatar.FindAvatarRootForPoseFile(PathOf("p.pos")), root);
    AddAvatar("Bert");
    avatar.SavePose(PathOf("bert.pos"), avatar.GetCurrentAvatarRoot());
    EXPECT_EQ(avatar.FindAvatarRootForPoseFile(PathOf("bert.pos")), avatar.GetCurrentAvatarRoot());
    EXPECT_EQ(avatar.FindAvatarRootForPoseFile(PathOf("missing.pos")), nullptr);
}

} // namespace pose_file_test

namespace pose_file_test {

// A record of the binary forms: parent id, own id, name, the matrix row after row.
QByteArray BinaryRecord(quint32 parent, quint32 own, const QByteArray& name, const Matrix4& matrix)
{
    QByteArray bytes;
    const auto append = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(parent);
    append(own);
    append(quint32(name.size()));
    bytes += name;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            append(matrix.m[column * 4 + row]);
    }
    return bytes;
}

// The content of a version 16 pose of one avatar: the avatar node (1) above the avatar root (2), then
// hips (3), spine (4) and head (5), each 100 mm above its parent; the current pose gives the hips
// turnedHips. The root and pelvis ids are given.
QByteArray Version16Pose(quint32 rootId, quint32 pelvisId, const Matrix4& turnedHips)
{
    const Matrix4 up = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
    QByteArray content;
    const auto append = [&content](quint32 value) {
        content.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(16);
    append(5);
    append(1);
    for (const Matrix4& hipsLocal : {up, turnedHips}) {
        content += BinaryRecord(0, 1, "Avatar", Matrix4::Identity());
        content += BinaryRecord(1, 2, "Anna", Matrix4::Identity());
        content += BinaryRecord(2, 3, "Hips-node", hipsLocal);
        content += BinaryRecord(3, 4, "Spine-node", up);
        content += BinaryRecord(4, 5, "Head-node", up);
    }
    append(rootId);
    append(pelvisId);
    return content;
}

// The hips are the pelvis and the root joint.
TEST_F(PoseFile, AVersion16PoseTurnsThePelvisInTheWorldWhenRetargeted)
{
    const Matrix4 up = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
    const Matrix4 turnedHips = Turned(up, 0.5f);
    WriteContainer("v16.pos", Version16Pose(3, 3, turnedHips));
    EXPECT_EQ(avatar.GetPoseFileVersion(PathOf("v16.pos")), 16);
    // The shapes are compared from the two top nodes, and this file's top node stands for the avatar
    // node, a level above the avatar root: such a file is never taken without asking.
    EXPECT_FALSE(avatar.IsPoseCompatible(PathOf("v16.pos"), root));

    EXPECT_EQ(avatar.LoadPose(PathOf("v16.pos"), root, false, 1), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    ExpectMatrixNear(hips->local, turnedHips);
    ExpectMatrixNear(spine->local, up);
    ExpectMatrixNear(head->local, up);

    // Applied as it is, the file's avatar root becomes the avatar's.
    hips->local = up;
    EXPECT_EQ(avatar.LoadPose(PathOf("v16.pos"), root, false, 0), nullptr);
    ExpectMatrixNear(hips->local, turnedHips);
}

// A version 16 pose whose pelvis (the spine) lies below its root joint (the avatar root): retargeted,
// the joints between them keep the avatar's own, the pelvis turns in the world as the file's hips
// turned it, and the joints below take the file's rotations.
TEST_F(PoseFile, AVersion16PoseKeepsTheJointsBetweenThePelvisAndItsRoot)
{
    const Matrix4 up = Matrix4::Translation(vec3(0.f, 100.f, 0.f));
    const Matrix4 turn = Turned(Matrix4::Identity(), 0.5f);
    WriteContainer("v16.pos", Version16Pose(2, 4, Turned(up, 0.5f)));
    EXPECT_EQ(avatar.LoadPose(PathOf("v16.pos"), root, false, 1), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    ExpectMatrixNear(hips->local, up);
    ExpectMatrixNear(spine->local, turn * up);
    ExpectMatrixNear(head->local, up);
}

} // namespace pose_file_test
