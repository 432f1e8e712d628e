// The clip list of a recorded take, on clips made by hand (a picture file for each frame in a folder
// of the test's own): splitting cuts the first clip with a frame at the current time and puts the
// rest at the end of the list; deleting removes the first selected clip and lays the others end to
// end from 0; merging joins every clip's cameras and times for saving.
#include "ui/views/VideoEditor.h"

#include "ui/views/VideoObject.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <limits>
#include <memory>
#include <vector>

using Velira::Matrix4;
using Velira::VideoEditor;
using Velira::VideoObject;

namespace {

// A camera told apart by its one translation entry.
Matrix4 CameraAt(float n)
{
    Matrix4 m = Matrix4::Identity();
    m(0, 3) = n;
    return m;
}

struct ClipList
{
    // A clip of count frames at first, first + 1/30 s, ... with cameras first * 1000 + i and
    // a picture file for each.
    std::shared_ptr<VideoObject> Clip(int count, float first = 0.f)
    {
        auto clip = std::make_shared<VideoObject>(QStringLiteral("tmpVidoe.avi"), QRect(0, 0, 64, 48));
        for (int i = 0; i < count; ++i) {
            const float time = first + static_cast<float>(i) / 30.f;
            clip->cameras.push_back(CameraAt(first * 1000.f + static_cast<float>(i)));
            clip->frameTimes.push_back(time);
            const QString file = folder.filePath(QStringLiteral("%1_%2.png").arg(++made).arg(time));
            QFile picture(file);
            EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
            picture.write("png");
            clip->frameFiles.append(file);
        }
        editor.AddClip(clip);
        return clip;
    }

    QTemporaryDir folder;
    int made = 0;
    VideoEditor editor{nullptr};
};

std::vector<float> FrameTimesOf(const VideoObject& clip)
{
    return clip.frameTimes;
}

} // namespace

TEST(VideoEditor, SplittingCutsTheFirstClipWithAFrameAtTheCurrentTime)
{
    struct Case
    {
        const char* name;
        float at;
        bool cut;
    };
    const Case cases[] = {
        {"at frame 3", 3.f / 30.f, true},
        {"within the tolerance of frame 3", 3.f / 30.f + 0.000005f, true},
        {"between frames", 3.5f / 30.f, false},
        {"after the last frame", 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipList list;
        auto first = list.Clip(10);
        auto second = list.Clip(5);
        list.editor.startTime = list.editor.endTime = -1.f;
        list.editor.currentTime = c.at;
        EXPECT_EQ(list.editor.SplitAtCurrentTime(), c.cut);
        EXPECT_FLOAT_EQ(list.editor.startTime, 0.f) << "the range is brought up to date either way";
        EXPECT_FLOAT_EQ(list.editor.endTime, 9.f / 30.f);
        if (!c.cut) {
            EXPECT_EQ(list.editor.Clips().size(), 2u);
            EXPECT_EQ(first->frameTimes.size(), 10u);
            continue;
        }
        // Both clips had a frame there; the earlier one in the list is cut, and its rest goes last.
        ASSERT_EQ(list.editor.Clips().size(), 3u);
        EXPECT_EQ(list.editor.Clips()[1], second);
        EXPECT_EQ(second->frameTimes.size(), 5u);
        const VideoObject& rest = *list.editor.Clips()[2];
        ASSERT_EQ(first->frameTimes.size(), 4u);
        ASSERT_EQ(first->cameras.size(), 4u);
        ASSERT_EQ(first->frameFiles.size(), 4);
        ASSERT_EQ(rest.frameTimes.size(), 7u);
        ASSERT_EQ(rest.cameras.size(), 7u);
        ASSERT_EQ(rest.frameFiles.size(), 7);
        // Frame 3 is in both, with its time unchanged.
        EXPECT_FLOAT_EQ(first->frameTimes.back(), 3.f / 30.f);
        EXPECT_FLOAT_EQ(rest.frameTimes.front(), 3.f / 30.f);
        EXPECT_EQ(first->cameras.back(), CameraAt(3.f));
        EXPECT_EQ(rest.cameras.front(), CameraAt(3.f));
        EXPECT_EQ(rest.cameras.back(), CameraAt(9.f));
        EXPECT_FLOAT_EQ(rest.frameTimes.back(), 9.f / 30.f);
        EXPECT_TRUE(QFile::exists(rest.frameFiles.front()));
        EXPECT_TRUE(QFile::exists(first->frameFiles.back()));
        EXPECT_EQ(rest.videoPath, first->videoPath);
        EXPECT_EQ(rest.recordArea, first->recordArea);
        EXPECT_FALSE(rest.recording);
    }
}

// [A (3 frames), B (4 frames, selected), C (2 frames)]: B goes, A and C are laid end to end from 0,
// C starting on A's last time; merging then joins A and C frame after frame.
TEST(VideoEditor, DeletingTheSelectedClipRetimesTheRestAndMergingJoinsThem)
{
    ClipList list;
    auto a = list.Clip(3, 1.f);
    auto b = list.Clip(4, 2.f);
    auto c = list.Clip(2, 3.f);
    EXPECT_FALSE(list.editor.DeleteSelected()) << "nothing selected";
    EXPECT_EQ(list.editor.Clips().size(), 3u);
    b->selected = true;
    c->selected = true;
    list.editor.currentTime = 2.5f;
    ASSERT_TRUE(list.editor.DeleteSelected());
    ASSERT_EQ(list.editor.Clips().size(), 2u) << "only the first selected clip goes";
    EXPECT_EQ(list.editor.Clips()[0], a);
    EXPECT_EQ(list.editor.Clips()[1], c);
    const std::vector<float> aTimes = FrameTimesOf(*a);
    const std::vector<float> cTimes = FrameTimesOf(*c);
    ASSERT_EQ(aTimes.size(), 3u);
    ASSERT_EQ(cTimes.size(), 2u);
    EXPECT_FLOAT_EQ(aTimes[0], 0.f);
    EXPECT_NEAR(aTimes[1], 0.0333333f, 1e-6f);
    EXPECT_NEAR(aTimes[2], 0.0666667f, 1e-6f);
    EXPECT_FLOAT_EQ(cTimes[0], aTimes[2]);
    EXPECT_NEAR(cTimes[1], 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(list.editor.currentTime, 0.f);
    EXPECT_FLOAT_EQ(list.editor.startTime, 0.f);
    EXPECT_FLOAT_EQ(list.editor.endTime, cTimes[1]);

    const std::unique_ptr<VideoObject> merged = list.editor.MergeForSave();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->recordArea, a->recordArea);
    const std::vector<float> joined{aTimes[0], aTimes[1], aTimes[2], cTimes[0], cTimes[1]};
    EXPECT_EQ(merged->frameTimes, joined);
    const std::vector<Matrix4> cameras{CameraAt(1000.f), CameraAt(1001.f), CameraAt(1002.f), CameraAt(3000.f), CameraAt(3001.f)};
    EXPECT_EQ(merged->cameras, cameras);
    EXPECT_TRUE(merged->frameFiles.isEmpty()) << "the pictures stay with their clips";

    list.editor.DeselectAll();
    EXPECT_FALSE(c->selected);
    list.editor.Clear();
    EXPECT_EQ(list.editor.MergeForSave(), nullptr);
    EXPECT_EQ(list.editor.GetVideoObject(0), nullptr);
}

TEST(VideoEditor, ClipsWithoutFramesSpanFromZeroToTheSmallestNormalFloat)
{
    ClipList list;
    list.editor.startTime = 4.f;
    list.editor.endTime = 5.f;
    list.editor.UpdateTimeRange();
    EXPECT_FLOAT_EQ(list.editor.startTime, 4.f) << "no clips: unchanged";
    EXPECT_FLOAT_EQ(list.editor.endTime, 5.f);
    list.Clip(0);
    list.Clip(0);
    list.editor.UpdateTimeRange();
    EXPECT_EQ(list.editor.startTime, 0.f);
    EXPECT_EQ(list.editor.endTime, std::numeric_limits<float>::min());
    // A clip of frames from 2 s on still starts the range at 0 beside a clip without frames.
    list.Clip(3, 2.f);
    list.editor.UpdateTimeRange();
    EXPECT_EQ(list.editor.startTime, 0.f);
    EXPECT_FLOAT_EQ(list.editor.endTime, 2.f + 2.f / 30.f);
}
