/*
 * Covers how AnimationController stores its time line and the motion block, and how it reads them
 * back. Written runs a writer on a temporary stream and returns the bytes; ReadContent plays bytes
 * into ReadTimeLine, which finds the animated nodes by name through Nodes. Some tests compare or
 * build the bytes by hand, which fixes field order and widths, while others save and load again.
 * Refused input has to leave the time line as it was, and the messages caught by
 * RecordingMessageBoxService show which refusal took place.
 */
#include "engine/avatar/animation/AnimationController.h"

#include "engine/avatar/CurrentFileRecords.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/CameraAnimation.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/solver/InteractiveMesh.h"
#include "support/CurrentCloth.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>

using namespace Velira;

namespace timeline_file_test {

// The scene the saved animations move: a joint and a camera, found again by name when read.
Transformer3D& Node(const char* name)
{
    // The nodes live in a static map, so a name gives the same object on each call, and the node a
    // saved channel moves is the very one the reader finds again.
    static std::map<QString, std::unique_ptr<Transformer3D>> nodes;
    std::unique_ptr<Transformer3D>& node = nodes[QString::fromLatin1(name)];
    if (!node)
        node = std::make_unique<Transformer3D>(QString::fromLatin1(name));
    return *node;
}

const std::map<QString, Transformer3D*>& Nodes()
{
    // This is the whole scene as the reader sees it; a channel saved for a node with another name
    // finds no target.
    static const std::map<QString, Transformer3D*> nodes = {{QStringLiteral("Hips"), &Node("Hips")},
                                                            {QStringLiteral("Camera"), &Node("Camera")}};
    return nodes;
}

// A joint motion over [0, length] of its own time, with one channel on the joint.
ArticulatedBodyAnimation* Motion(float length)
{
    auto* motion = new ArticulatedBodyAnimation(QStringLiteral("walk"));
    std::vector<std::unique_ptr<TransformerAnimation>> channels;
    // Both keys are added before the channel is handed over, since the move gives the channel to
    // the motion and leaves nothing here to add to.
    channels.push_back(std::make_unique<TransformerAnimation>(&Node("Hips")));
    channels.back()->keys.emplace_back(0.0f, Matrix4::Identity());
    channels.back()->keys.emplace_back(length, Matrix4::Identity());
    motion->AddTransformerAnimations(std::move(channels));
    return motion;
}

// A camera motion over [0, 1].
CameraAnimation* CameraMotion()
{
    auto channel = std::make_unique<TransformerAnimation>(&Node("Camera"));
    channel->keys.emplace_back(0.0f, Matrix4::Identity());
    channel->keys.emplace_back(1.0f, Matrix4::Identity());
    return new CameraAnimation(QStringLiteral("fly"), std::move(channel));
}

QByteArray Written(const std::function<void(FILE*)>& write)
{
    FILE* stream = std::tmpfile();
    write(stream);
    std::fflush(stream);
    // The position after writing serves as the size, so the writer must leave the stream at the
    // end of what it wrote.
    const long size = std::ftell(stream);
    QByteArray bytes(size, '\0');
    // A stream open for both writing and reading must be repositioned between the two, and the
    // read has to start at the first byte.
    std::rewind(stream);
    EXPECT_EQ(std::fread(bytes.data(), 1, size_t(size), stream), size_t(size));
    std::fclose(stream);
    return bytes;
}

// Reads the bytes as time-line content into the time line.
void ReadContent(AnimationController& timeLine, const QByteArray& bytes)
{
    FILE* stream = std::tmpfile();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::rewind(stream);
    timeLine.ReadTimeLine(stream, Nodes());
    std::fclose(stream);
}

template <class T>
void Append(QByteArray& bytes, T value)
{
    // The bytes go in as they lie in memory, so the argument's type decides the width of the
    // field. That is why the callers spell out quint32, qint32 or quint8 instead of passing plain
    // numbers.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

TEST(TimeLineFile, AnEmptyTimeLineIsTwentyFiveBytes)
{
    AnimationController timeLine;
    timeLine.rangeStart = 1.0f;
    timeLine.rangeEnd = 4.0f;
    timeLine.currentTime = 2.0f;
    timeLine.loop = true;
    timeLine.frameRate = 25;
    const QByteArray bytes = Written([&](FILE* s) { timeLine.WriteTimeLine(s, true); });
    QByteArray expected;
    // The sum is 4 bytes of version, 12 for range start, range end and current time, 1 for the
    // loop flag, 4 for the frame rate and 4 for the number of records: 25.
    Append(expected, quint32(11));
    for (float value : {1.0f, 4.0f, 2.0f})
        Append(expected, value);
    Append(expected, quint8(1));
    Append(expected, qint32(25));
    Append(expected, quint32(0));
    EXPECT_EQ(bytes, expected);
}

TEST(TimeLineFile, TheRangeChoosesWhatIsSavedAndTheRecordsComeBack)
{
    AnimationController timeLine;
    timeLine.AddAnimation(Motion(1.0f), 0.0f, false);      // ends at 1
    timeLine.AddAnimation(Motion(1.0f), 2.0f, false);      // inside
    timeLine.AddAnimation(Motion(1.0f), 5.000005f, false); // touches the range end within 1e-5
    timeLine.AddAnimation(Motion(1.0f), 6.0f, false);      // after it
    timeLine.AddAnimation(CameraMotion(), 3.0f, false);
    // Against 1.5 to 5, the motion over 0 to 1 and the one starting at 6 fall outside. The one
    // over 2 to 3, the one starting at 5.000005 and the camera over 3 to 4 remain, which makes
    // three.
    timeLine.rangeStart = 1.5f;
    timeLine.rangeEnd = 5.0f;
    timeLine.currentTime = 1.5f;
    const QByteArray part = Written([&](FILE* s) { timeLine.WriteTimeLine(s, false); });
    quint32 count = 0;
    // The record count follows the version (4), three floats (12), the loop flag (1) and the frame
    // rate (4), hence offset 21.
    std::memcpy(&count, part.constData() + 21, 4);
    EXPECT_EQ(count, 3u);

    AnimationController loaded;
    // With true the range is ignored and the five instances are written, in the order they were
    // added; the checks by index rely on that order.
    ReadContent(loaded, Written([&](FILE* s) { timeLine.WriteTimeLine(s, true); }));
    ASSERT_EQ(loaded.instances.size(), 5u);
    EXPECT_FLOAT_EQ(loaded.instances[1].startTime, 2.0f);
    EXPECT_TRUE(loaded.instances[4].animation->IsCameraAnimation());
    EXPECT_FLOAT_EQ(loaded.rangeStart, 1.5f);
    EXPECT_FLOAT_EQ(loaded.rangeEnd, 5.0f);
}

TEST(TimeLineFile, OlderVersionsReadTheirFieldsAndUnknownClassesAddNothing)
{
    struct Case
    {
        quint32 version;
        bool range;
        bool frameRate;
        bool reserved;
    };
    // Version 1 has just the loop flag and the count. Version 2 also has the range and current
    // time, version 5 an extra byte in each record, and version 11 the frame rate as well.
    for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{5, true, false, true},
                          Case{11, true, true, true}}) {
        SCOPED_TRACE(c.version);
        QByteArray bytes;
        Append(bytes, c.version);
        if (c.range) {
            for (float value : {0.5f, 9.0f, 1.0f})
                Append(bytes, value);
        }
        Append(bytes, quint8(1)); // the loop flag, never taken
        if (c.frameRate)
            Append(bytes, qint32(24));
        Append(bytes, quint32(2));
        // Two records of classes nobody knows: they add nothing, and the reader goes on after each.
        for (qint32 code : {3, 7}) {
            // A record opens with its start time and class code. The reader must consume the extra
            // byte where the version has one, or the second record would be read one byte off.
            Append(bytes, 4.0f);
            Append(bytes, code);
            if (c.reserved)
                Append(bytes, quint8(0));
        }
        AnimationController timeLine;
        timeLine.loop = false;
        ReadContent(timeLine, bytes);
        EXPECT_TRUE(timeLine.instances.empty());
        EXPECT_FALSE(timeLine.loop);
        // Fields that the version lacks keep the values of a fresh time line: -1 for the range end
        // and 30 for the frame rate.
        EXPECT_EQ(timeLine.rangeEnd, c.range ? 9.0f : -1.0f);
        EXPECT_EQ(timeLine.frameRate, c.frameRate ? 24 : 30);
    }
}

TEST(TimeLineFile, NewerAndDamagedContentChangesNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    AnimationController timeLine;
    timeLine.AddAnimation(Motion(1.0f), 0.0f, false);
    QByteArray newer;
    // One above the version that is written today; the number alone is enough for the refusal, and
    // nothing follows it.
    Append(newer, quint32(12));
    ReadContent(timeLine, newer);
    // Two bytes cannot fill the four-byte version, so this counts as damaged rather than as an old
    // version.
    ReadContent(timeLine, QByteArray(2, '\0'));
    // A camera record that is cut takes back what this load added.
    QByteArray cut;
    Append(cut, quint32(11));
    for (float value : {0.f, 1.f, 0.f})
        Append(cut, value);
    Append(cut, quint8(0));
    Append(cut, qint32(30));
    // The header promises four billion records and the data ends right there; the load gives up
    // with a single message.
    Append(cut, quint32(4000000000u));
    ReadContent(timeLine, cut);
    // The walk added before the three loads is still there, so undoing a load does not touch
    // earlier instances.
    EXPECT_EQ(timeLine.instances.size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to load. The file was created in a higher version.");
    EXPECT_EQ(boxes.shown[1].request.text, "Failed to load. Corrupted file.");
    EXPECT_EQ(boxes.shown[2].request.text, "Failed to load. Corrupted file.");
}

// A file of a walk, a garment recording, a camera motion and a second walk, read where the garment
// has other vertex counts and the scene has no such camera: the recording and the camera motion
// are read whole and dropped alone, the walks load, and the only words are the garment's. The
// whole file was refused as corrupted and the walks were taken back. A record cut short still
// refuses the file.
TEST(TimeLineFile, ARecordWithNothingToPlayHereIsDroppedAloneAndADamagedOneRefusesTheFile)
{
    InteractiveMesh recorded;
    const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    // The recording is made on a mesh of three vertices and one triangle, and that vertex count is
    // what the garment is later compared with.
    recorded.Build(3, corners.data(), 1, indices.data(), 1);
    AnimationController saved;
    saved.AddAnimation(Motion(1.0f), 0.0f, false);
    auto* recording = new DeformableBodyAnimation(QStringLiteral("Cloth"), &recorded);
    for (const float t : {0.0f, 0.5f})
        recording->RecordFrame(t);
    saved.AddAnimation(recording, 0.0f, false);
    // This name is missing from Nodes, so the camera motion is saved correctly but finds nothing
    // to move when read.
    Transformer3D elsewhere(QStringLiteral("Elsewhere"));
    auto channel = std::make_unique<TransformerAnimation>(&elsewhere);
    channel->keys.emplace_back(0.0f, Matrix4::Identity());
    channel->keys.emplace_back(1.0f, Matrix4::Identity());
    saved.AddAnimation(new CameraAnimation(QStringLiteral("fly"), std::move(channel)), 0.0f, false);
    saved.AddAnimation(Motion(2.0f), 3.0f, false);
    const QByteArray bytes = Written([&](FILE* s) { saved.WriteTimeLine(s, true); });

    // Nothing is built into this garment, so it cannot match the three recorded vertices. It stays
    // the current cloth until the test ends, for the cut files as well.
    ClothController otherGarment;
    const VeliraTest::ScopedCurrentCloth current(&otherGarment);
    VeliraTest::RecordingMessageBoxService boxes;
    AnimationController timeLine;
    ReadContent(timeLine, bytes);
    ASSERT_EQ(timeLine.instances.size(), 2u);
    EXPECT_FALSE(timeLine.HasClothAnimation());
    for (const AnimationInstance& instance : timeLine.instances)
        EXPECT_NE(dynamic_cast<ArticulatedBodyAnimation*>(instance.animation), nullptr);
    // The second survivor is the walk that starts at 3, saved after both dropped records. It can
    // only be read properly if those two were consumed to their last byte.
    EXPECT_FLOAT_EQ(timeLine.instances[1].startTime, 3.0f);
    // The camera motion goes without a message, so the single box belongs to the garment.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, "Failed to load Animation file. The garment has different vertex counts.");

    // Cut inside the second walk's channel, and inside the camera's: nothing of the file stays.
    const QByteArray withoutLastWalk = Written([&](FILE* s) {
        // The instance holds a plain pointer, so the animation is deleted before its entry is
        // removed.
        delete saved.instances.back().animation;
        saved.instances.pop_back();
        saved.WriteTimeLine(s, true);
    });
    // The last record differs between the two: the first array ends with the second walk, the
    // other, written after that walk was removed, ends with the camera motion.
    for (const QByteArray& cut : {bytes.left(bytes.size() - 20), withoutLastWalk.left(withoutLastWalk.size() - 20)}) {
        boxes.shown.clear();
        AnimationController refused;
        ReadContent(refused, cut);
        EXPECT_TRUE(refused.instances.empty());
        ASSERT_FALSE(boxes.shown.empty());
        // The garment recording comes before either cut and may bring up its own message first, so
        // the last message is the one compared.
        EXPECT_EQ(boxes.shown.back().request.text, "Failed to load. Corrupted file.");
    }
}

// The bar walks through a vertex animation's frame times, then through its frame positions.
TEST(TimeLineFile, AVertexAnimationReportsItsTimesAndThenItsPositionsWhileItIsRead)
{
    InteractiveMesh body;
    const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<uint32_t> indices = {0, 1, 2};
    body.Build(3, corners.data(), 1, indices.data(), 1);
    const std::vector<float> frame = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The five frames point to one set of positions; the progress depends on the number of frames,
    // not on movement.
    const std::vector<const float*> frames(5, frame.data());
    const std::vector<float> times = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    AnimationController saved;
    saved.AddAnimation(new DeformableBodyAnimation(QStringLiteral("Body"), &body, frames.data(), times.data(), 5, 3),
                       0.0f, false);
    const QByteArray bytes = Written([&](FILE* s) { saved.WriteTimeLine(s, true); });

    using Report = std::pair<std::string, int>;
    std::vector<Report> reports;
    // The handler refers to the local list of reports, so the previous handler is put back below
    // before that list goes away.
    VLProgressManager::Handler previous = VLProgressManager::InstallHandler(
        [&reports](const QString& text, int percentage) { reports.emplace_back(text.toStdString(), percentage); });
    AnimationController timeLine;
    ReadContent(timeLine, bytes);
    VLProgressManager::InstallHandler(std::move(previous));

    std::vector<Report> frameReports;
    // Reports with other texts may come in between; they are left out so that the comparison
    // covers the two frame loops alone.
    for (const Report& report : reports) {
        if (report.first == "Loading Time Data" || report.first == "Loading Vertex Position")
            frameReports.push_back(report);
    }
    // With five frames, the times advance by 8 (40 / 5) from 0, and the positions by 10 from 40.
    // The last report is 80 because the first frame of each loop reports the loop's starting
    // value.
    const std::vector<Report> expected = {
        {"Loading Time Data", 0},        {"Loading Time Data", 8},        {"Loading Time Data", 16},
        {"Loading Time Data", 24},       {"Loading Time Data", 32},       {"Loading Vertex Position", 40},
        {"Loading Vertex Position", 50}, {"Loading Vertex Position", 60}, {"Loading Vertex Position", 70},
        {"Loading Vertex Position", 80},
    };
    EXPECT_EQ(frameReports, expected);
}

TEST(TimeLineFile, ASavedFileLoadsIntoTheTimeLineAndBecomesTheCurrentMotionFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("line.anm");
    AnimationController timeLine;
    timeLine.AddAnimation(Motion(2.0f), 1.0f, true);
    timeLine.currentTime = 1.5f;
    timeLine.SaveTimeLine(path, true);
    EXPECT_EQ(CurrentFileRecords::Instance().motion.path, path);
    FileInfoHeader probe(path);
    EXPECT_TRUE(probe.valid);

    // Saving has already set this record to the path, so it is overwritten here; otherwise the
    // last check on it would pass even if loading did not set it.
    CurrentFileRecords::Instance().motion.SetFile("NULL");
    AnimationController loaded;
    loaded.LoadTimeLine(path, Nodes());
    ASSERT_EQ(loaded.instances.size(), 1u);
    EXPECT_FLOAT_EQ(loaded.currentTime, 1.5f);
    EXPECT_EQ(CurrentFileRecords::Instance().motion.path, path);

    VeliraTest::RecordingMessageBoxService boxes;
    loaded.LoadTimeLine(folder.filePath("missing.anm"), {});
    ASSERT_EQ(boxes.shown.size(), 1u);
    // For a file that cannot be found, the message consists of the path alone.
    EXPECT_EQ(boxes.shown[0].request.text, folder.filePath("missing.anm"));
}

TEST(TimeLineFile, TheMotionBlockReadsItsFlagsInBothForms)
{
    // Binary: range, loop flag (dropped) and motion flag, then one joint motion without channels.
    QByteArray binary;
    for (float value : {0.0f, 3.0f})
        Append(binary, value);
    // The loop flag is set to 1 on purpose: the time line must still report no loop afterwards,
    // while the motion flag that follows is taken over.
    Append(binary, quint32(1));
    Append(binary, quint32(1));
    Append(binary, quint32(1));
    // The single instance starts at 0.5, has 0 channels and carries its own range of 0 to 1, which
    // has to be stored because there are no keys to derive it from.
    Append(binary, 0.5f);
    Append(binary, quint32(0));
    for (float value : {0.0f, 1.0f})
        Append(binary, value);
    AnimationController timeLine;
    FILE* stream = std::tmpfile();
    std::fwrite(binary.constData(), 1, size_t(binary.size()), stream);
    std::rewind(stream);
    // The number passed here selects the form: 5 reads binary fields, while 2 further down reads
    // labelled text.
    EXPECT_TRUE(timeLine.LoadMotionBody(stream, "m", 5, {}));
    std::fclose(stream);
    EXPECT_EQ(timeLine.motionFlag, 1);
    EXPECT_FALSE(timeLine.loop);
    EXPECT_FLOAT_EQ(timeLine.rangeEnd, 3.0f);

    // The text begins with the same four values as the binary block: range start, range end, loop
    // flag and motion flag.
    const QByteArray text =
        "0.000000 2.500000 0 1|^^|AnimationInstanceCount: 1|^^|AnimationInstanceStartTime: 0.5|^^|Animation: 0 0.0 "
        "1.0|^^|";
    AnimationController fromText;
    stream = std::tmpfile();
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::rewind(stream);
    EXPECT_TRUE(fromText.LoadMotionBody(stream, "m", 2, {}));
    std::fclose(stream);
    EXPECT_EQ(fromText.motionFlag, 1);
    EXPECT_FALSE(fromText.loop);
    EXPECT_FLOAT_EQ(fromText.rangeEnd, 2.5f);
}

TEST(TimeLineFile, ARefusedMotionBlockLeavesTheTimeLineAsItWas)
{
    // No joint motion in the block, and one whose last record is cut: refused, and the motion that
    // played stays with its range and flags.
    const QByteArray empty = "0.000000 9.000000 0 1|^^|AnimationInstanceCount: 0|^^|";
    // The first of the two announced instances is complete and the second breaks off inside a
    // label, so a motion already read has to be discarded too.
    const QByteArray cut = "0.000000 9.000000 0 1|^^|AnimationInstanceCount: 2|^^|AnimationInstanceStartTime: "
                           "0.5|^^|Animation: 0 0.0 1.0|^^|AnimationInstanceStartTime: 1.5|^^|Anim";
    for (const QByteArray& block : {empty, cut}) {
        SCOPED_TRACE(block.toStdString());
        AnimationController timeLine;
        timeLine.AddAnimation(Motion(1.0f), 0.0f, true);
        // Noted before the load, because the block carries an end of 9 and a motion flag of 1,
        // either of which would show if the header were applied before the refusal.
        const float range[2] = {timeLine.rangeStart, timeLine.rangeEnd};
        FILE* stream = std::tmpfile();
        std::fwrite(block.constData(), 1, size_t(block.size()), stream);
        std::rewind(stream);
        EXPECT_FALSE(timeLine.LoadMotionBody(stream, "m", 2, {}));
        std::fclose(stream);
        ASSERT_EQ(timeLine.instances.size(), 1u);
        EXPECT_EQ(timeLine.motionFlag, 0);
        EXPECT_FLOAT_EQ(timeLine.rangeStart, range[0]);
        EXPECT_FLOAT_EQ(timeLine.rangeEnd, range[1]);
    }
}

TEST(TimeLineFile, TheMotionBlockCountsOnlyJointMotion)
{
    AnimationController timeLine;
    timeLine.AddAnimation(Motion(1.0f), 0.0f, false);
    timeLine.AddAnimation(new CameraAnimation, 0.0f, false);
    timeLine.AddAnimation(Motion(1.0f), 4.0f, false);
    timeLine.rangeStart = 0.0f;
    timeLine.rangeEnd = 2.0f;
    quint32 count = 0;
    QByteArray whole = Written([&](FILE* s) { timeLine.WriteMotion(s, true); });
    // Two floats and two four-byte flags come before the count, which puts it at offset 16, unlike
    // the 21 of the full time-line content.
    std::memcpy(&count, whole.constData() + 16, 4);
    EXPECT_EQ(count, 2u);
    // Limited to 0 to 2, the motion over 4 to 5 drops out as well, leaving one; the camera was not
    // counted in either case.
    QByteArray part = Written([&](FILE* s) { timeLine.WriteMotion(s, false); });
    std::memcpy(&count, part.constData() + 16, 4);
    EXPECT_EQ(count, 1u);
}

} // namespace timeline_file_test
