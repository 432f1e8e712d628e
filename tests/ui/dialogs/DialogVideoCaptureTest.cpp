// The video capture dialog on the main window, as a person uses it: a size chosen for the 3D
// window's dock, the record button that starts and cancels a take, pause and stop in free view, and
// the clock of the recorded time.
#include "ui/dialogs/DialogVideoCapture.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/VideoObject.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

QImage DigitImage(int n)
{
    return QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/ani_img_num_%1.png")
                       .arg(n, 2, 10, QLatin1Char('0')))
        .toImage();
}

std::vector<int> Clock(const DialogVideoCapture& dialog)
{
    std::vector<int> shown;
    for (const QLabel* label :
         {dialog.HourLabel, dialog.MinLabel_1, dialog.MinLabel_2, dialog.SecondLabel_1, dialog.SecondLabel_2}) {
        const QImage image = label->pixmap().toImage();
        int digit = -1;
        for (int n = 0; n <= 9; ++n)
            if (image == DigitImage(n))
                digit = n;
        shown.push_back(digit);
    }
    return shown;
}

} // namespace

// The clock shows one hour digit, two minute and two second digits of the recorded time.
TEST(DialogVideoCapture, TheClockShowsTheRecordedTime)
{
    DialogVideoCapture dialog(nullptr);
    EXPECT_EQ(Clock(dialog), (std::vector<int>{0, 0, 0, 0, 0}));
    struct Case
    {
        float seconds;
        std::vector<int> digits;
    };
    // 59.999 seconds written with two decimals are a whole minute.
    for (const Case& c :
         {Case{75.4f, {0, 0, 1, 1, 5}}, Case{3725.f, {1, 0, 2, 0, 5}}, Case{59.999f, {0, 0, 1, 0, 0}}}) {
        dialog.ShowRecordedTime(c.seconds);
        EXPECT_EQ(Clock(dialog), c.digits) << c.seconds;
    }
    EXPECT_EQ(dialog.durationSpinBox->minimum(), 1.0);
    EXPECT_EQ(dialog.durationSpinBox->maximum(), 12.0);
    EXPECT_FLOAT_EQ(dialog.GetDuration(), 3.f);
}

// A size preset floats the 3D window's dock at the top-left corner of the screen and gives the 3D
// window inside it (below the dock's title bar and tool bars) exactly that size, the one its video
// is written at; "Current Size" is the dock's size before; typed sizes make the choice "Custom Size".
TEST(DialogVideoCapture, SizesTheThreeDWindowsDock)
{
    VeliraTest::PatternWindow w;
    QDockWidget* dock = w.mainWindow.dockWidget_Avatar;
    const QWidget* window = w.mainWindow.view3DWidget;
    dock->show();
    QTest::qWait(50);
    const QSize before = dock->size();
    const int maximumWidth = dock->maximumWidth();
    DialogVideoCapture dialog(&w.mainWindow);
    dialog.ShowForRecording();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dialog.GetRememberedDockGeometry().size(), before);
    // "Full Screen" at first: the whole screen inside the dock's frame.
    const QRect screen = w.mainWindow.window()->screen()->geometry();
    EXPECT_EQ(dialog.GetRecordArea().topLeft(), screen.topLeft());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == screen.size(); }))
        << window->width() << " x " << window->height();
    EXPECT_EQ(dialog.GetRecordArea().size(), dock->size());

    dialog.avatarSizeWindowComboBox->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(dialog.avatarSizeWindowComboBox, Qt::Key_Down);
    ASSERT_EQ(dialog.avatarSizeWindowComboBox->currentText(), QStringLiteral("480x640 (3:4)"));
    EXPECT_EQ(dialog.GetRecordArea().topLeft(), screen.topLeft());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(480, 640); }))
        << window->width() << " x " << window->height();
    EXPECT_EQ(dialog.widthSpinBox->value(), 480);
    EXPECT_EQ(dialog.widthSpinBox->maximum(), screen.width());
    EXPECT_EQ(dialog.heightSpinBox->maximum(), screen.height());
    // The dialog stands at the bottom-right corner of the screen.
    const QRect available = w.mainWindow.window()->screen()->availableGeometry();
    EXPECT_EQ(dialog.frameGeometry().bottomRight(), available.bottomRight());

    dialog.widthSpinBox->setFocus();
    dialog.widthSpinBox->selectAll();
    QTest::keyClicks(dialog.widthSpinBox, QStringLiteral("400"));
    QTest::keyClick(dialog.widthSpinBox, Qt::Key_Return);
    EXPECT_EQ(dialog.avatarSizeWindowComboBox->currentIndex(), 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(400, 640); }));

    dialog.avatarSizeWindowComboBox->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == before; }));

    const QImage shot = WidgetShots::Grab(&dialog, QStringLiteral("video-capture-dialog"));
    EXPECT_EQ(shot.size(), dialog.size());
    EXPECT_GT(WidgetShots::DistinctColours(shot, shot.rect()), 8);
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(&dialog, dialog.startBtn)), 2)
        << "the record button is drawn";

    // Escape gives the dock back.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(dock->maximumWidth(), maximumWidth);
}

// The record button starts a take and, while recording, cancels it; turntable takes offer no pause
// or stop, free view does; a hidden dialog comes back with the default duration and direction.
TEST(DialogVideoCapture, TheRecordButtonStartsAndCancels)
{
    DialogVideoCapture dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.durationSpinBox->setValue(3.9);
    dialog.directionComboBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetDirection(), 1);

    QTest::mouseClick(dialog.startBtn, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsRecording());
    EXPECT_TRUE(dialog.frame_6->isVisible()) << "the clock";
    EXPECT_FALSE(dialog.frame->isVisible());
    EXPECT_FALSE(dialog.pauseBtn->isVisible());
    EXPECT_TRUE(dialog.startBtn->styleSheet().contains(QStringLiteral("capture_01rec_refresh_none.png")));
    QTest::mouseClick(dialog.startBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsRecording());
    EXPECT_FALSE(dialog.frame_6->isVisible());
    EXPECT_TRUE(dialog.frame_4->isVisible()) << "the duration again";
    EXPECT_FALSE(dialog.stopBtn->isVisible());
    EXPECT_TRUE(dialog.startBtn->styleSheet().contains(QStringLiteral("capture_01rec_none.png")));

    dialog.captureMode = DialogVideoCapture::FreeView;
    QTest::mouseClick(dialog.startBtn, Qt::LeftButton);
    ASSERT_TRUE(dialog.IsRecording());
    EXPECT_TRUE(dialog.pauseBtn->isVisible());
    EXPECT_TRUE(dialog.pauseBtn->isEnabled());
    QTest::mouseClick(dialog.pauseBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsRecording()) << "paused";
    QTest::mouseClick(dialog.pauseBtn, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsRecording()) << "resumed";
    QTest::mouseClick(dialog.stopBtn, Qt::LeftButton);
    EXPECT_FALSE(dialog.IsRecording());

    dialog.HideAndReset();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(dialog.durationSpinBox->value(), 3.0);
    EXPECT_FLOAT_EQ(dialog.GetDuration(), 3.f);
    EXPECT_EQ(dialog.directionComboBox->currentIndex(), 0);
    EXPECT_EQ(dialog.GetDirection(), 0);
    EXPECT_FALSE(dialog.pauseBtn->isEnabled());
}

// A turntable take through the main window: the menu command opens the dialog, the record button
// starts the take, and the 3D window's ticks record one frame per thirtieth of a second while the
// camera turns, until the whole seconds of the duration are covered; then the dialog hides and
// the preview window plays the take. Outside simulation and animation the command only tells why not.
TEST(DialogVideoCapture, ATurntableTakeRecordsFramesOnTheTicks)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::PatternWindow w;
    w.mainWindow.dockWidget_Avatar->show();
    View3DBase* view = w.mainWindow.GetView3D();
    ASSERT_NE(view, nullptr);
    view->SetTimerRunning(false);
    DialogVideoCapture* dialog = w.mainWindow.videoCaptureDialog;
    ASSERT_NE(dialog, nullptr);

    w.mainWindow.ChangePlayMode(PlayModeSketch, false);
    w.mainWindow.ui.actionTurntable_Video_Capture->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Video Capture is only available on Simulation and Animation mode."));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(w.mainWindow.IsVideoCaptureVisible());
    w.mainWindow.ChangePlayMode(PlayModeSimulation, false);

    w.mainWindow.ui.actionTurntable_Video_Capture->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_TRUE(w.mainWindow.IsVideoCaptureVisible());
    // The floating 3D window draws at its new size before the take.
    QTest::qWait(150);
    dialog->durationSpinBox->setValue(1.9);
    Camera* camera = Library::GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    const Matrix4 start = camera->GetPlacement();
    QTest::mouseClick(dialog->startBtn, Qt::LeftButton);
    ASSERT_NE(w.mainWindow.GetVideoObject(), nullptr);
    EXPECT_FLOAT_EQ(w.mainWindow.GetVideoObject()->duration, 1.f) << "whole seconds";
    EXPECT_TRUE(w.mainWindow.IsVideoCaptureOn());

    int ticks = 0;
    while (dialog->isVisible() && ticks < 5000) {
        view->Tick();
        ++ticks;
    }
    EXPECT_FALSE(dialog->isVisible()) << "the take ended by itself";
    EXPECT_TRUE(w.mainWindow.videoPreviewWindow->isVisible()) << "its preview plays";
    EXPECT_TRUE(w.mainWindow.IsVideoCaptureVisible());
    EXPECT_FALSE(w.mainWindow.IsVideoCaptureOn());
    const VideoObject* take = w.mainWindow.GetVideoObject();
    ASSERT_NE(take, nullptr);
    ASSERT_EQ(take->frameTimes.size(), take->cameras.size());
    EXPECT_EQ(take->frameTimes.size(), 30u);
    EXPECT_EQ(take->frameFiles.size(), 30) << "one preview picture per frame";
    EXPECT_FLOAT_EQ(take->frameTimes.front(), 0.f);
    EXPECT_EQ(take->cameras.front(), start);
    EXPECT_NE(take->cameras[15], start) << "the camera turns";
    // After 30 frames of 12 degrees the camera has made one whole turn (and the preview pictures'
    // renders put it back there).
    const Matrix4 end = camera->GetPlacement();
    // Rotation parts to 1e-3, the position (millimetres, three metres out) to half a millimetre.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(end[i], start[i], i >= 12 && i <= 14 ? 0.5f : 1e-3f) << i;
    EXPECT_GE(ticks, 1000);
    // The clock shows the recorded second.
    EXPECT_EQ(Clock(*dialog), (std::vector<int>{0, 0, 0, 0, 1}));

    w.mainWindow.videoPreviewWindow->CloseVideo(false);
    EXPECT_EQ(w.mainWindow.GetVideoObject(), nullptr);
    view->SetTimerRunning(true);
}
