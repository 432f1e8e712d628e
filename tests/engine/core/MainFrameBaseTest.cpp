/*
 * Checks the base class of the main window in two ways. The first test calls the base bodies
 * directly and expects neutral answers such as -1, null pointers and null images. The second
 * overrides a few operations with recorders, to see which of them the non-overridden helpers call
 * and in what order.
 */
#include "engine/core/MainFrameBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;

// Without a main window of its own the engine talks to a main frame that keeps the base bodies:
// questions give their cancel or default answers and lookups find nothing.
TEST(MainFrameBase, BaseBodiesGiveTheEmptyAnswers)
{
    MainFrameBase frame;
    const QStringList names{QStringLiteral("Ava"), QStringLiteral("Ben")};
    // -1 means that nothing was chosen, which can't be confused with index 0, the first name.
    EXPECT_EQ(frame.AskChoice(QStringLiteral("Load Accessory"), QStringLiteral("Select Avatar"), names, 0), -1);
    EXPECT_EQ(frame.AskPoseType(QStringLiteral("pose.pos"), nullptr, false), 1) << "a pose load goes on";
    bool checked = true;
    double number = 7.0;
    EXPECT_EQ(frame.ShowPoseLoadDialog(QStringLiteral("Load Pose Type"), false, checked, number), 0);

    const QRect rect = frame.GetView2DScreenRect();
    EXPECT_TRUE(rect.isEmpty());
    // QRect computes right as left + width - 1, so an empty rectangle at the origin gives 0 + 0 -
    // 1 = -1, and the same for bottom.
    EXPECT_EQ(rect.right(), -1);
    EXPECT_EQ(rect.bottom(), -1);
    EXPECT_FALSE(rect.contains(QPoint(0, 0)));
    EXPECT_EQ(frame.GetView2DScreenCentre(), QPoint(0, 0));

    EXPECT_EQ(frame.GetView3D(), nullptr);
    EXPECT_EQ(frame.GetView2D(), nullptr);
    EXPECT_EQ(frame.GetFabricAt(0), nullptr);
    EXPECT_EQ(frame.GetButtonStyleAt(0), nullptr);
    EXPECT_EQ(frame.GetButtonHoleStyleAt(0), nullptr);
    for (int index : {frame.IndexOfFabric(QStringLiteral("Denim")), frame.IndexOfButtonStyle(QStringLiteral("B")),
                      frame.IndexOfButtonHoleStyle(QStringLiteral("H"))})
        EXPECT_EQ(index, -1);
    for (bool answer : {frame.IsModified(), frame.ImportFbxFile(QStringLiteral("a.fbx")), frame.IsVideoCaptureOn(),
                        frame.IsVideoFrameDue(), frame.IsVideoCaptureVisible(), frame.IsShowLightChecked()})
        EXPECT_FALSE(answer);
    EXPECT_TRUE(frame.RefreshSizeList({}, 0));
    EXPECT_EQ(frame.SaveGarmentAs(), 0);
    EXPECT_FALSE(frame.SaveFile(4, false, QString(), 0)) << "the base saves nothing and says so";
    EXPECT_FALSE(frame.SaveGarment(QStringLiteral("/tmp/x.zpac"), 0, true));
    EXPECT_TRUE(frame.GetEmptyText().isEmpty());

    // The image starts out filled, so a null image afterwards proves that the base body cleared
    // it.
    QImage image(4, 4, QImage::Format_RGB32);
    frame.GrabFrameImage(image, true, true);
    EXPECT_TRUE(image.isNull());
    // The call above left the image null. Without a new one the next check would pass even if the
    // second grab did nothing.
    image = QImage(4, 4, QImage::Format_RGB32);
    frame.GrabFrameImageAsShown(image, false);
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(frame.GrabThumbnail(70, 70).isNull());
}

// The timer helpers end the views' interaction before the timer stops, and the image grab as shown
// is the plain grab without the clean flag.
TEST(MainFrameBase, TimerHelpersAndTheGrabAsShownGoThroughTheWindowsOperations)
{
    struct Window : MainFrameBase
    {
        // One list shared by all the recorders keeps the order across different operations, which
        // separate counters would lose.
        std::vector<std::string> calls;
        void ReleaseViewInteraction() override { calls.push_back("release"); }
        void StopView3DTimer() override { calls.push_back("stop"); }
        void StartView3DTimer() override { calls.push_back("start"); }
        void GrabFrameImage(QImage& image, bool alpha, bool clean) override
        {
            calls.push_back(std::string("grab") + (alpha ? " alpha" : "") + (clean ? " clean" : ""));
            image = QImage(2, 2, QImage::Format_ARGB32);
        }
    } window;

    window.SuspendView3DTimer();
    window.SetView3DTimerRunning(true);
    // Switching the timer off this way adds only a "stop"; "release" appears once in the expected
    // list, from the suspend call.
    window.SetView3DTimerRunning(false);
    QImage image;
    // The helper isn't overridden, so the base body runs and reaches the recorder above. The entry
    // "grab alpha" shows that alpha was passed on and clean was false, and the filled image shows
    // that the caller's own object was handed through.
    window.GrabFrameImageAsShown(image, true);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"release", "stop", "start", "stop", "grab alpha"}));
    EXPECT_FALSE(image.isNull());
}
