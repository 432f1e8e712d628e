// The capture thread's frame steps: off, the frame is the camera's picture as taken; the seamless
// tile runs twice on each frame and the level stretch after it, each only while switched on, and
// both before the frame is signalled.
#include "platform/webcam/VLWebCamThread.h"

#include "support/StandInCamera.h"

#include <gtest/gtest.h>

#include <QtCore/QMutexLocker>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

using namespace Velira;

namespace {

// The first frame the thread signals, read under its frame lock as the fabric list reads it.
std::vector<uchar> FirstFrame(VLWebCamThread& thread)
{
    std::mutex guard;
    std::vector<uchar> first;
    QObject::connect(
        &thread, &VLWebCamThread::OnGetAImage, &thread,
        [&] {
            std::lock_guard<std::mutex> lock(guard);
            if (first.empty())
                first = thread.Frame();
            thread.Stop();
        },
        Qt::DirectConnection);
    thread.start();
    EXPECT_TRUE(thread.wait(10000));
    std::lock_guard<std::mutex> lock(guard);
    return first;
}

} // namespace

TEST(VLWebCamThread, FrameStepsRunOnlyWhileSwitchedOn)
{
    struct Case
    {
        const char* name;
        bool seamlessOn;
        bool withSeamless;
        bool stretchOn;
        bool withStretch;
        int seamlessPasses;
        int stretchPasses;
        int blue; // the first pixel's blue byte of the signalled frame; the camera gives 20
        int red;  // the last pixel's red byte; the camera gives 250
    };
    // The seamless stand-in adds 1 to every byte, the stretch stand-in doubles it: their order shows.
    const Case cases[] = {
        {"both off", false, true, false, true, 0, 0, 20, 250},
        {"seamless twice", true, true, false, true, 2, 0, 22, 252},
        {"stretch once", false, true, true, true, 0, 1, 40, 244},
        {"seamless, then stretch", true, true, true, true, 2, 1, 44, 248},
        {"switched on without a step", true, false, true, false, 0, 0, 20, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::StandInCameraSlot camera;
        camera.state.colour = qRgb(250, 140, 20);
        VLWebCamThread thread(32, 24);
        EXPECT_FALSE(thread.IsSeamlessStepOn());
        EXPECT_FALSE(thread.IsLevelStretchOn());
        int seamlessPasses = 0;
        int stretchPasses = 0;
        const auto add = [&](int w, int h, unsigned char* pixels) {
            if (thread.FrameLock().tryLock()) {
                ADD_FAILURE() << "the steps run with the frame lock held";
                thread.FrameLock().unlock();
            }
            ++seamlessPasses;
            for (int i = 0; i < w * h * 3; ++i)
                ++pixels[i];
        };
        const auto twice = [&](int w, int h, unsigned char* pixels) {
            ++stretchPasses;
            for (int i = 0; i < w * h * 3; ++i)
                pixels[i] = uchar(pixels[i] * 2);
        };
        thread.SetSeamlessStep(c.seamlessOn, c.withSeamless ? VLWebCamThread::FrameStep(add) : nullptr);
        thread.SetLevelStretch(c.stretchOn, c.withStretch ? VLWebCamThread::FrameStep(twice) : nullptr);
        const std::vector<uchar> frame = FirstFrame(thread);
        ASSERT_EQ(frame.size(), std::size_t(32 * 24 * 3));
        EXPECT_EQ(seamlessPasses, c.seamlessPasses);
        EXPECT_EQ(stretchPasses, c.stretchPasses);
        EXPECT_EQ(frame[0], c.blue);
        EXPECT_EQ(frame[frame.size() - 1], c.red) << "every pixel went through the steps";
    }
}

// A camera that stops giving pictures: each failed grab fills the frame with noise (black along the
// first row and column, never the last picture, which would look live) and is signalled like a
// picture; GrabFailed comes once for each run of failed grabs; the loop goes on, so the picture
// streams again when the camera comes back.
TEST(VLWebCamThread, FailedGrabsStreamNoiseAndAreSignalledOnce)
{
    VeliraTest::StandInCameraSlot camera;
    camera.state.colour = qRgb(250, 140, 20);
    const int width = 16;
    const int height = 12;
    VLWebCamThread thread(width, height);
    std::atomic<int> frames{0};
    std::atomic<int> failures{0};
    QObject::connect(
        &thread, &VLWebCamThread::OnGetAImage, &thread, [&] { ++frames; }, Qt::DirectConnection);
    QObject::connect(
        &thread, &VLWebCamThread::GrabFailed, &thread, [&] { ++failures; }, Qt::DirectConnection);
    const auto waitFor = [](const auto& done) {
        for (int i = 0; i < 1000 && !done(); ++i)
            QThread::msleep(5);
        return done();
    };
    const auto snapshot = [&thread] {
        QMutexLocker lock(&thread.FrameLock());
        return thread.Frame();
    };
    const auto pixel = [&](const std::vector<uchar>& frame, int row, int column) {
        const std::size_t at = (std::size_t(row) * width + std::size_t(column)) * 3;
        return frame.size() == std::size_t(width * height * 3) ? qRgb(frame[at + 2], frame[at + 1], frame[at])
                                                               : QRgb(1);
    };
    thread.start();
    ASSERT_TRUE(waitFor([&] { return frames > 0; }));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(pixel(snapshot(), 0, 0), qRgb(250, 140, 20));

    camera.state.grabFails = true;
    ASSERT_TRUE(waitFor([&] { return failures > 0; }));
    const int framesBefore = frames;
    const int grabsBefore = camera.state.grabs;
    ASSERT_TRUE(waitFor([&] { return camera.state.grabs >= grabsBefore + 5 && frames >= framesBefore + 4; }))
        << "every failed grab is signalled";
    EXPECT_EQ(failures, 1) << "once for the whole run of failed grabs";
    const std::vector<uchar> noise = snapshot();
    bool firstRowAndColumnBlack = true;
    for (int column = 0; column < width; ++column)
        firstRowAndColumnBlack = firstRowAndColumnBlack && pixel(noise, 0, column) == qRgb(0, 0, 0);
    for (int row = 0; row < height; ++row)
        firstRowAndColumnBlack = firstRowAndColumnBlack && pixel(noise, row, 0) == qRgb(0, 0, 0);
    EXPECT_TRUE(firstRowAndColumnBlack);
    std::set<QRgb> inside;
    for (int row = 1; row < height; ++row)
        for (int column = 1; column < width; ++column)
            inside.insert(pixel(noise, row, column));
    EXPECT_GT(inside.size(), 20u) << "noise, not one colour";
    EXPECT_EQ(inside.count(qRgb(250, 140, 20)), 0u) << "nothing of the last picture";
    EXPECT_TRUE(thread.isRunning());

    camera.state.colour = qRgb(10, 200, 90);
    camera.state.grabFails = false;
    ASSERT_TRUE(waitFor([&] { return pixel(snapshot(), 0, 0) == qRgb(10, 200, 90); }));
    EXPECT_EQ(pixel(snapshot(), height - 1, width - 1), qRgb(10, 200, 90));
    camera.state.grabFails = true;
    ASSERT_TRUE(waitFor([&] { return failures == 2; }));
    thread.Stop();
    EXPECT_TRUE(thread.wait(10000));
}

// A stream switched off while the camera is still being opened ends as soon as the camera answers:
// the stop is not lost to the loop's start, so the fabric list's wait for the thread comes back.
TEST(VLWebCamThread, AStopWhileTheCameraOpensEndsTheThread)
{
    VeliraTest::StandInCameraSlot camera;
    camera.state.holdOpen = true;
    VLWebCamThread thread(16, 12);
    thread.start();
    for (int i = 0; i < 2000 && !camera.state.opening; ++i)
        QThread::msleep(5);
    ASSERT_TRUE(camera.state.opening);
    thread.Stop();
    camera.state.holdOpen = false;
    EXPECT_TRUE(thread.wait(10000)) << "the thread still streams after its stop";
    if (thread.isRunning()) {
        thread.Stop();
        thread.wait();
    }
    EXPECT_EQ(camera.state.frames, 0);
}
