#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "support/RecordingMessageBoxService.h"

#include "SkeletonScene.h"

#include <QtCore/QFile>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

using namespace Velira;
using VeliraTest::ExpectMatrixNear;

namespace avatar_files_test {

// Answers the load-type question with a fixed choice, transition and frame rate.
class LoadTypeMainFrame : public MainFrameBase
{
public:
    LoadTypeMainFrame(int answer, bool transition, double fps) : answer(answer), transition(transition), fps(fps) {}
    // Fills both output values whatever the answer is, even for a cancel, and keeps the title, so
    // an empty list means that nothing was asked.
    int ShowPoseLoadDialog(const QString& title, bool /*hideOptions*/, bool& checked, double& framesPerSecond) override
    {
        titles.push_back(title);
        checked = transition;
        framesPerSecond = fps;
        return answer;
    }
    int answer;
    bool transition;
    double fps;
    QStringList titles;
    // Makes this object the main frame service for as long as it lives. As the last member it is
    // built after the others and destroyed before them, so the service never points at a
    // half-built object.
    ScopedService<MainFrameBase> slot{this};
};

class AvatarFiles : public VeliraTest::SkeletonScene
{
protected:
    // Opening with WriteOnly empties an existing file, so a name can be reused with shorter
    // content. The file closes on return, before a load reads it. A failed ASSERT leaves this
    // helper but not the calling test.
    void WriteFile(const char* name, const QByteArray& bytes)
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Wraps the content in a container of the given kind, so a test can damage the content while
    // the header around it stays valid. The container is complete only after FinishContentStream.
    void WriteContainer(const char* name, int kind, const QByteArray& content)
    {
        FileInfoHeader container(PathOf(name), FileInfoHeader::AccessCStream, kind, "w");
        FILE* stream = nullptr;
        ASSERT_TRUE(container.GetContentStream(stream));
        std::fwrite(content.constData(), 1, static_cast<size_t>(content.size()), stream);
        ASSERT_TRUE(container.FinishContentStream(stream));
    }
    // The texts of the boxes shown since boxes.shown was last cleared, in their order.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.request.text);
        return texts;
    }
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    VeliraTest::RecordingMessageBoxService boxes;
};

// Appends the value's bytes as they lie in memory, so the argument's type decides the width of the
// field. Callers therefore cast to quint32 where the form has four bytes.
template <class T>
void Append(QByteArray& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A four-byte length and then the bytes without a terminator: "Anna" takes 4 + 4 = 8 bytes. The
// cast matters, since size() may be eight bytes wide.
QByteArray StringRecord(const QByteArray& text)
{
    QByteArray bytes;
    Append(bytes, quint32(text.size()));
    return bytes + text;
}

TEST_F(AvatarFiles, AvatarSizeFilesAreRefusedByPathVersionAndAvatar)
{
    struct Case
    {
        const char* file;
        QByteArray content; // empty: no file at all
        QString message;    // empty: refused silently
    };
    // The version alone is enough here: a version that is too high is refused before anything
    // after it is needed.
    QByteArray version3;
    Append(version3, quint32(3));
    // Version 2, a name and two counts. This file and the next are both well formed, so they are
    // refused for not matching the avatar and not as corrupted.
    QByteArray otherCounts;
    Append(otherCounts, quint32(2));
    otherCounts += StringRecord("NULL");
    Append(otherCounts, quint32(4));
    Append(otherCounts, quint32(1));
    QByteArray otherName;
    Append(otherName, quint32(2));
    otherName += StringRecord("Bert");
    Append(otherName, quint32(0));
    Append(otherName, quint32(0));
    const std::vector<Case> cases = {
        {"missing.avs", {}, "Failed to load the Avatar Size file. Invalid file path."},
        {"v3.avs", version3, "Failed to load the Avatar Size file. The file was created in a higher version."},
        {"counts.avs", otherCounts, "No matching Avatar."},
        {"name.avs", otherName, "No matching Avatar."},
        {"cut.avs", QByteArray(2, '\x01'), "Failed to load. Corrupted file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // missing.avs has no content and is never written. cut.avs has two bytes, half of the
        // version field.
        if (!c.content.isEmpty())
            WriteContainer(c.file, FileKindNumber::AVS, c.content);
        boxes.shown.clear();
        EXPECT_FALSE(avatar.LoadAvatarSize(PathOf(c.file), true));
        EXPECT_EQ(Messages(), QStringList{c.message});
    }
    // A file of no bytes, without even a container header, is refused without a box.
    WriteFile("empty.avs", QByteArray());
    boxes.shown.clear();
    EXPECT_FALSE(avatar.LoadAvatarSize(PathOf("empty.avs"), true));
    EXPECT_TRUE(boxes.shown.empty());
    // None of the refused files above was recorded as the current size file.
    EXPECT_EQ(CurrentFileRecords::Instance().avatarSize.path, "NULL");

    // An avatar without a root refuses the load too, here with a file that exists.
    Avatar withoutAvatar;
    EXPECT_FALSE(withoutAvatar.LoadAvatarSize(PathOf("v3.avs"), true));
}

TEST_F(AvatarFiles, AMotionIsSavedOnlyWithJointMotionAndNamesItsAvatar)
{
    // With no joint motion on the time line, the save says so and creates no file.
    avatar.SaveMotion(PathOf("none.mtn"), root, true);
    EXPECT_EQ(Messages(), QStringList{"No Avatar Motion data found."});
    EXPECT_FALSE(QFile::exists(PathOf("none.mtn")));

    std::vector<Transformer3D*> moved = {spine};
    timeLine.AddAnimation(new ArticulatedBodyAnimation("walk", moved, {Turned(spine->local, 1.f)}, 2.0f), 0.0f, true);
    avatar.SaveMotion(PathOf("walk.mtn"), root, true);
    FileInfoHeader container(PathOf("walk.mtn"), FileInfoHeader::AccessQtFile, FileKindNumber::MTN, "r");
    QByteArray content;
    ASSERT_TRUE(container.GetContent(content));
    quint32 version = 0;
    // Copied out with memcpy, since the bytes in the array need not be aligned for the type.
    std::memcpy(&version, content.constData(), 4);
    EXPECT_EQ(version, 5u);
    // The version takes bytes 0 to 3, so the name record of eight bytes starts at 4 and the pelvis
    // position at 12.
    EXPECT_EQ(content.mid(4, 8), StringRecord("Anna"));
    // The base skeleton's pelvis stands 100 mm up.
    float pelvis[3] = {};
    std::memcpy(pelvis, content.constData() + 12, sizeof pelvis);
    EXPECT_EQ(pelvis[1], 100.0f);
    // Then the block: range 0..2, two flags, one record.
    quint32 count = 0;
    // The pelvis takes bytes 12 to 23. The range and the flags fill the next sixteen, which puts
    // the record count at byte 40.
    std::memcpy(&count, content.constData() + 24 + 16, 4);
    EXPECT_EQ(count, 1u);
}

TEST_F(AvatarFiles, AMotionOfAnotherAvatarOrACancelledLoadLeavesTheTimeLine)
{
    std::vector<Transformer3D*> moved = {spine};
    timeLine.AddAnimation(new ArticulatedBodyAnimation("walk", moved, {Turned(spine->local, 1.f)}, 2.0f), 0.0f, true);
    avatar.SaveMotion(PathOf("walk.mtn"), root, true);
    AvatarRoot* bert = AddAvatar("bert");

    LoadTypeMainFrame asked(0, true, 30);
    boxes.shown.clear();
    // Names compare with their case.
    bert->avatarId = "anna";
    EXPECT_FALSE(avatar.LoadMotion(PathOf("walk.mtn"), bert));
    EXPECT_EQ(Messages(), QStringList{"No matching Avatar."});
    // The name is checked before the question, so a file for another avatar never asks for a load
    // type.
    EXPECT_TRUE(asked.titles.isEmpty());

    // The newer main frame takes over the service, and the question reaches this one. Its answer 2
    // cancels: no box, and the motion on the time line stays.
    LoadTypeMainFrame cancelled(2, true, 30);
    boxes.shown.clear();
    EXPECT_FALSE(avatar.LoadMotion(PathOf("walk.mtn"), root));
    EXPECT_EQ(cancelled.titles, QStringList{"Load Motion Type"});
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(timeLine.instances.size(), 1u);
    EXPECT_EQ(timeLine.instances[0].animation->name, "walk");
}

TEST_F(AvatarFiles, OldTextMotionFilesWarnAndFilesWithoutMotionSaySo)
{
    // A version 2 file: no pelvis position (the warning), then a block without records.
    WriteFile("v2.mtn", "Velira Motion File Format 2|^^|0.000000 1.000000 0 0|^^|AnimationInstanceCount: 0|^^|");
    LoadTypeMainFrame asked(1, false, 30);
    EXPECT_FALSE(avatar.LoadMotion(PathOf("v2.mtn"), root));
    EXPECT_EQ(Messages(), (QStringList{"Lower file version. File may not be compatible in this version.",
                                       "No Avatar Motion data found."}));
    // A file that has gone since it was chosen is refused without a word.
    boxes.shown.clear();
    EXPECT_FALSE(avatar.LoadMotion(PathOf("missing.mtn"), root));
    EXPECT_TRUE(boxes.shown.empty());
}

// A file that is no motion file, or a saved motion cut short anywhere before its motion (in the
// container's header, in the version, in the avatar's name), is refused in words and asks nothing;
// the time line keeps its motion. They were refused without a word.
TEST_F(AvatarFiles, AFileCutShortOrOfNoMotionIsRefusedAsCorrupted)
{
    std::vector<Transformer3D*> moved = {spine};
    timeLine.AddAnimation(new ArticulatedBodyAnimation("walk", moved, {Turned(spine->local, 1.f)}, 2.0f), 0.0f, true);
    avatar.SaveMotion(PathOf("walk.mtn"), root, true);
    QFile saved(PathOf("walk.mtn"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray whole = saved.readAll();
    FileInfoHeader container(PathOf("walk.mtn"), FileInfoHeader::AccessQtFile, FileKindNumber::MTN, "r");
    QByteArray content;
    ASSERT_TRUE(container.GetContent(content));
    // The content (version, name "Anna", ...) ends the file.
    const qsizetype contentStart = whole.size() - content.size();
    // Makes sure that half the header is still at least eight bytes, so that the second case
    // really has a piece of it.
    ASSERT_GT(contentStart, 16);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The cuts are counted from the start of the content: 2 bytes are half the version, and 4 + 6
    // are the version, the name's length and "An" of "Anna".
    const Case cases[] = {
        {"no motion file", QByteArrayLiteral("Some other file")},
        {"cut in the container's header", whole.left(contentStart / 2)},
        {"cut in the version", whole.left(contentStart + 2)},
        {"cut in the avatar's name", whole.left(contentStart + 4 + 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("cut.mtn", c.bytes);
        // Made anew for each case, so its list of titles starts empty.
        LoadTypeMainFrame asked(0, false, 30);
        boxes.shown.clear();
        EXPECT_FALSE(avatar.LoadMotion(PathOf("cut.mtn"), root));
        EXPECT_EQ(Messages(), QStringList{"Failed to load. Corrupted file."});
        EXPECT_TRUE(asked.titles.isEmpty()) << "nothing is asked of a refused file";
        ASSERT_EQ(timeLine.instances.size(), 1u);
        EXPECT_EQ(timeLine.instances[0].animation->name, "walk");
    }
}

} // namespace avatar_files_test

#include "support/TestData.h"

namespace avatar_files_test {

TEST_F(AvatarFiles, ABvhMotionStartsBehindItsTransition)
{
    // The macro declares path, which the rest of the test uses.
    VELIRA_REQUIRE_SHARED_DATA(path, "motion/cmu_12_03_walk.bvh");
    // Some joint motion that the import replaces.
    std::vector<Transformer3D*> moved = {spine};
    timeLine.AddAnimation(new ArticulatedBodyAnimation("old", moved, {spine->local}, 9.0f), 0.0f, true);
    // The capture's joints go by these names.
    hips->name = "Hips";
    spine->name = "Spine";

    ASSERT_TRUE(avatar.LoadBVH(path, true, 1.0f, 0, 1, 2, false, false, false));
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(timeLine.instances.size(), 2u);
    // The list is not in playing order: the capture comes first although it starts when the
    // transition behind it in the list ends. The old motion is gone.
    const AnimationInstance& walk = timeLine.instances[0];
    EXPECT_EQ(walk.animation->name, "cmu_12_03_walk.bvh");
    // The transition lasts just under 1.5 s and starts at 0, so the capture begins at this same
    // value.
    EXPECT_EQ(walk.startTime, 1.4999999f);
    EXPECT_GT(walk.animation->endTime, 1.0f);
    EXPECT_EQ(timeLine.instances[1].animation->name, "Transition");
    EXPECT_EQ(timeLine.instances[1].startTime, 0.0f);
    EXPECT_EQ(timeLine.currentTime, timeLine.rangeStart);
    EXPECT_EQ(CurrentFileRecords::Instance().motion.path, path);
    EXPECT_TRUE(avatar.motionImportTransition);
    // The transition carries the joints the capture drives, hips and spine, from where they stand
    // into the capture's first frame.
    const auto* captured = dynamic_cast<const ArticulatedBodyAnimation*>(walk.animation);
    const auto* transition = dynamic_cast<const ArticulatedBodyAnimation*>(timeLine.instances[1].animation);
    ASSERT_NE(captured, nullptr);
    ASSERT_NE(transition, nullptr);
    // The head is not renamed and gets no channel, which leaves two.
    ASSERT_EQ(transition->channels.size(), 2u);
    for (const auto& carried : transition->channels) {
        ASSERT_TRUE(carried->target == hips || carried->target == spine);
        ASSERT_EQ(carried->keys.size(), 2u);
        // Hips and spine both stand 100 mm above their parents, so one matrix serves for both.
        EXPECT_EQ(carried->keys.front().matrix, Matrix4::Translation(vec3(0.f, 100.f, 0.f)));
        // The channels are paired by target, so nothing depends on the two animations listing them
        // in the same order.
        for (const auto& channel : captured->channels) {
            if (channel->target == carried->target)
                ExpectMatrixNear(carried->keys.back().matrix, channel->keys.front().matrix);
        }
    }

    // A file the reader refuses leaves the time line as it was.
    WriteFile("cut.bvh", "HIERARCHY\nROOT Hips\n{\n}\n");
    EXPECT_FALSE(avatar.LoadBVH(PathOf("cut.bvh"), true, 1.0f, 0, 1, 2, false, false, false));
    // The skeleton reads, its motion does not: the box says which.
    EXPECT_EQ(Messages(), QStringList{"Failed to Load BVH!\nIts motion is cut short or damaged."});
    EXPECT_EQ(timeLine.instances.size(), 2u);

    // An import without a transition records that it made none.
    ASSERT_TRUE(avatar.LoadBVH(path, false, 1.0f, 0, 1, 2, false, false, false));
    EXPECT_FALSE(avatar.motionImportTransition);
    ASSERT_EQ(timeLine.instances.size(), 1u);
}

// A capture of three frames a 25th of a second apart lasts 0.12 s, its last frame included: saved
// as a motion or as the time line and read back, it lasts as long, and its last frame time holds
// the last frame.
TEST_F(AvatarFiles, ABvhMotionKeepsItsLastFrameTimeThroughItsFiles)
{
    // Renamed before the nodes are collected below, because the map's keys are the names at that
    // moment.
    hips->name = "Hips";
    spine->name = "Spine";
    // Each frame has nine numbers, six for the hips and three for the spine. The seventh is the
    // spine's Z rotation, which goes from 0 over 10 to 20 degrees.
    WriteFile("bend.bvh", "HIERARCHY\nROOT Hips\n{\n\tOFFSET 0 100 0\n\tCHANNELS 6 Xposition Yposition "
                          "Zposition Zrotation Xrotation Yrotation\n\tJOINT Spine\n\t{\n\t\tOFFSET 0 100 0\n"
                          "\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n\t\tEnd Site\n\t\t{\n\t\t\t"
                          "OFFSET 0 100 0\n\t\t}\n\t}\n}\nMOTION\nFrames: 3\nFrame Time: 0.04\n"
                          "0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 10 0 0\n0 0 0 0 0 0 20 0 0\n");
    // Multiplied as double and rounded once to float: 0.12.
    const float end = float(3 * 0.04);
    std::map<QString, Transformer3D*> nodes;
    avatarNode->CollectByName(nodes);
    struct Case
    {
        const char* name;
        std::function<void()> saveAndReload;
    };
    const std::vector<Case> cases = {
        {"motion file",
         [&] {
             // The imported motion is still on the time line here, and the load has to replace it,
             // since one instance is expected afterwards.
             avatar.SaveMotion(PathOf("bend.mtn"), root, true);
             LoadTypeMainFrame asked(0, false, 30);
             ASSERT_TRUE(avatar.LoadMotion(PathOf("bend.mtn"), root));
         }},
        {"time-line file",
         [&] {
             timeLine.SaveTimeLine(PathOf("bend.anm"), true);
             // Emptied first, so that what is checked afterwards can only have come from the file.
             timeLine.ClearAnimations();
             timeLine.ResetTimeLine();
             ASSERT_TRUE(timeLine.LoadTimeLine(PathOf("bend.anm"), nodes));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Imports again for each case, because the case before left its own read-back motion on
        // the time line.
        ASSERT_TRUE(avatar.LoadBVH(PathOf("bend.bvh"), false, 1.0f, 0, 1, 2, false, false, false));
        ASSERT_EQ(timeLine.instances.size(), 1u);
        EXPECT_FLOAT_EQ(timeLine.instances[0].animation->endTime, end) << "imported";
        EXPECT_FLOAT_EQ(timeLine.rangeEnd, end) << "imported";
        // An ASSERT inside the lambda only leaves the lambda. This wrapper ends the test as well,
        // before the checks below run on a motion that was not read.
        ASSERT_NO_FATAL_FAILURE(c.saveAndReload());
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(timeLine.instances.size(), 1u);
        const auto* motion = dynamic_cast<const ArticulatedBodyAnimation*>(timeLine.instances[0].animation);
        ASSERT_NE(motion, nullptr);
        EXPECT_FLOAT_EQ(motion->startTime, 0.0f) << "read back";
        EXPECT_FLOAT_EQ(motion->endTime, end) << "read back";
        EXPECT_FLOAT_EQ(timeLine.rangeEnd, end) << "read back";
        // Guards against a loop that never meets the spine and so checks nothing.
        bool bent = false;
        for (const auto& channel : motion->channels) {
            if (channel->target != spine)
                continue;
            bent = true;
            Matrix4 last, held;
            int32_t level = 0;
            float distance = 0.f;
            // The frames stand at 0, 0.04 and 0.08 s. The last one holds until 0.12, so the pose
            // at 0.11 must equal the pose at 0.08.
            ASSERT_TRUE(channel->Evaluate(0.08f, last, level, distance));
            ASSERT_TRUE(channel->Evaluate(0.11f, held, level, distance));
            ExpectMatrixNear(held, last);
            Matrix4 first;
            ASSERT_TRUE(channel->Evaluate(0.0f, first, level, distance));
            // m[1] is the sine of the turn about Z: 0 in the first frame and about 0.34 at 20
            // degrees, well beyond the limit of 0.1. The absolute value makes the sense of the
            // turn irrelevant.
            EXPECT_GT(std::fabs(last.m[1] - first.m[1]), 0.1f) << "the spine bends by its last frame";
        }
        EXPECT_TRUE(bent) << "the spine's channel read back";
    }
}

TEST_F(AvatarFiles, ABvhMotionOfOtherJointsIsRefusedAndChangesNothing)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "motion/cmu_12_03_walk.bvh");
    // The avatar's joints are Hips-node, Spine-node and Head-node: the capture names none of them.
    std::vector<Transformer3D*> moved = {spine};
    timeLine.AddAnimation(new ArticulatedBodyAnimation("old", moved, {Turned(spine->local, 1.f)}, 9.0f), 0.0f, true);
    // Time, file record and pose get values of their own before the load, so a refusal that came
    // too late and had already changed one of them would show.
    timeLine.currentTime = 4.0f;
    CurrentFileRecords::Instance().motion.SetFile(PathOf("old.mtn"));
    const std::vector<Matrix4> pose = Pose();

    for (const bool transition : {true, false}) {
        SCOPED_TRACE(transition);
        boxes.shown.clear();
        EXPECT_FALSE(avatar.LoadBVH(path, transition, 1.0f, 0, 1, 2, false, false, false));
        ASSERT_EQ(Messages().size(), 1);
        // Checks the opening and one word of the reason, which leaves the exact wording free.
        EXPECT_TRUE(Messages()[0].startsWith("Failed to Load BVH!\n"));
        EXPECT_TRUE(Messages()[0].contains("joint"));
        ASSERT_EQ(timeLine.instances.size(), 1u);
        EXPECT_EQ(timeLine.instances[0].animation->name, "old");
        EXPECT_EQ(timeLine.currentTime, 4.0f);
        EXPECT_EQ(Pose(), pose);
        EXPECT_EQ(CurrentFileRecords::Instance().motion.path, PathOf("old.mtn"));
    }
}

} // namespace avatar_files_test

#include "engine/core/util/TemporaryFolders.h"

#include <QtCore/QDirIterator>

#include <zlib.h>

namespace avatar_files_test {

TEST_F(AvatarFiles, AGzipCompressedTextMotionReadsLikeThePlainOneAndLeavesNoCopy)
{
    const QByteArray text = "Velira Motion File Format 2|^^|0.000000 1.000000 0 0|^^|AnimationInstanceCount: 0|^^|";
    WriteFile("plain.mtn", text);
    // encodeName turns the path into the form the file system uses, since gzopen takes plain
    // bytes.
    gzFile packed = gzopen(QFile::encodeName(PathOf("packed.mtn")).constData(), "wb");
    ASSERT_NE(packed, nullptr);
    // gzwrite returns the number of uncompressed bytes it took, and 0 on an error.
    ASSERT_EQ(gzwrite(packed, text.constData(), static_cast<unsigned>(text.size())), text.size());
    // Closing writes out what zlib still holds. Before this the file is not a complete gzip file.
    gzclose(packed);
    // Counts files in the temporary folder and its subfolders whose names begin with packed.mtn,
    // so an unpacked copy is found even with a suffix added.
    const auto copiesLeft = [] {
        int copies = 0;
        QDirIterator it(GetTemporaryFolderPath(), {"packed.mtn*"}, QDir::Files, QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++copies;
        return copies;
    };

    // The plain file sets the expected messages for each answer, so the test compares the two
    // loads and does not fix the texts itself.
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        LoadTypeMainFrame asked(answer, false, 30);
        boxes.shown.clear();
        EXPECT_FALSE(avatar.LoadMotion(PathOf("plain.mtn"), root));
        const QStringList plainMessages = Messages();
        boxes.shown.clear();
        EXPECT_FALSE(avatar.LoadMotion(PathOf("packed.mtn"), root));
        EXPECT_EQ(Messages(), plainMessages);
        // One question for each of the two loads: the compressed file gets as far as the plain
        // one.
        EXPECT_EQ(asked.titles.size(), 2);
        EXPECT_EQ(copiesLeft(), 0);
    }
}

} // namespace avatar_files_test
