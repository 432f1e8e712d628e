// A video take of the 3D window from the File > Video Capture menu to its preview window, as a
// person uses them: the take's preview pictures are played, the time line is zoomed, the take is
// split into clips on the time cursor's menu, a clip is deleted on its own menu and the rest is
// saved as an AVI file that OpenCV and FFmpeg read back; a discarded preview brings the capture
// dialog back.
#include "ui/views/DialogPreviewWindow.h"

#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/FfprobeRead.h"
#include "support/NamingDialog.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/views/VideoEditor.h"
#include "ui/views/VideoObject.h"
#include "ui/views/VideoTimeLine.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

// Named one by one: the tests of this folder are built together, and another file's own names
// must not meet the whole namespace.
using Velira::DialogPreviewWindow;
using Velira::DialogVideoCapture;
using Velira::Library;
using Velira::Matrix4;
using Velira::PlayModeSimulation;
using Velira::PlayModeSketch;
using Velira::ReadPathSetting;
using Velira::VideoEditor;
using Velira::VideoObject;
using Velira::VideoTimeLine;
using Velira::View3DBase;

namespace {

// The main window with its 3D window shown and held still, in simulation mode.
struct CaptureWindow
{
    CaptureWindow()
    {
        w.mainWindow.dockWidget_Avatar->show();
        view = w.mainWindow.GetView3D();
        EXPECT_NE(view, nullptr);
        view->SetTimerRunning(false);
        w.mainWindow.ChangePlayMode(PlayModeSimulation, false);
        capture = w.mainWindow.videoCaptureDialog;
        preview = w.mainWindow.videoPreviewWindow;
    }
    ~CaptureWindow()
    {
        if (preview->Editor() != nullptr)
            preview->CloseVideo(false);
        capture->close();
        view->SetTimerRunning(true);
    }
    // A free-view take through the menu at 480 x 640: the record button, ticks of the 3D window
    // (one millisecond each) until the recorded time has reached seconds, then the stop button.
    void RecordFreeView(float seconds)
    {
        w.mainWindow.ui.actionFree_View_Video_Capture->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capture));
        capture->avatarSizeWindowComboBox->setCurrentIndex(5);
        const QWidget* window = w.mainWindow.view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(480, 640); }));
        QTest::qWait(100);
        QTest::mouseClick(capture->startBtn, Qt::LeftButton);
        ASSERT_NE(w.mainWindow.GetVideoObject(), nullptr);
        for (int ticks = 0; ticks < 5000 && w.mainWindow.GetVideoObject()->recordedTime < seconds - 1e-4f; ++ticks)
            view->Tick();
        view->Tick();
        QTest::mouseClick(capture->stopBtn, Qt::LeftButton);
    }
    // The action's button on the preview window's tool bar.
    QWidget* Button(QAction* action) const { return preview->videoToolBar->widgetForAction(action); }
    // Clicks the only entry of the menu that a right click at the time line's point pops up.
    void ChooseFromMenu(const QPoint& at)
    {
        QTest::mouseClick(preview->timeLine, Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        }));
        ASSERT_EQ(menu->actions().size(), 1);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
        QTest::qWait(50);
    }
    QImage ButtonImage(QAction* action) const { return action->icon().pixmap(42, 43).toImage(); }

    VeliraTest::PatternWindow w;
    View3DBase* view = nullptr;
    DialogVideoCapture* capture = nullptr;
    DialogPreviewWindow* preview = nullptr;
};

QImage Picture(const char* name)
{
    return QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Animation/") + QLatin1String(name))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool SamePicture(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) == b;
}

} // namespace

// The whole road of a take: the preview plays its pictures, the time line zooms, the take is split
// and its first clip deleted, and the rest is saved as an AVI of the 3D window's size.
TEST(VideoPreviewWindow, ATakeIsPlayedSplitTrimmedAndSavedAsAvi)
{
    CaptureWindow c;
    const Matrix4 userCamera = Library::GetCurrentCamera()->GetPlacement();
    QDockWidget* dock = c.w.mainWindow.dockWidget_Avatar;
    QTest::qWait(50);
    const QSize maximumBefore = dock->maximumSize();
    const QSize sizeBefore = dock->size();
    c.RecordFreeView(0.3f);
    ASSERT_FALSE(c.capture->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.preview));
    EXPECT_TRUE(c.w.mainWindow.IsVideoCaptureVisible()) << "the preview counts as the capture on screen";
    VideoEditor* editor = c.preview->Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Clips().size(), 1u);
    const VideoObject& take = *editor->Clips().front();
    EXPECT_EQ(&take, c.w.mainWindow.GetVideoObject());
    ASSERT_EQ(take.frameTimes.size(), 10u) << "0 to 0.3 s in thirtieths";
    ASSERT_EQ(take.frameFiles.size(), 10);
    EXPECT_TRUE(take.HasOwnFolder());
    const QString folder = take.FrameFolder();
    EXPECT_EQ(take.frameFiles[1], folder + QString::number(take.frameTimes[1], 'g', 6) + QStringLiteral(".png"));
    // The window's pictures fit 800 x 600; the 3D window is 480 x 640, the size the panel said.
    const QSize viewSize(c.view->viewportWidth, c.view->viewportHeight);
    EXPECT_EQ(viewSize, QSize(480, 640));
    const QSize fitted = viewSize.scaled(800, 600, Qt::KeepAspectRatio);
    EXPECT_EQ(fitted.height(), 600);
    const QImage first(take.frameFiles[0]);
    EXPECT_EQ(first.size(), fitted);
    for (const QString& file : take.frameFiles)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(Library::GetCurrentCamera()->GetPlacement(), userCamera) << "the user's camera is put back";
    EXPECT_FLOAT_EQ(editor->startTime, 0.f);
    EXPECT_NEAR(editor->endTime, 0.3f, 1e-4f);
    EXPECT_EQ(c.preview->timeLabel->text(), QStringLiteral("0 : 0 : 0.00 / 0 : 0 : 0.30"));
    EXPECT_FLOAT_EQ(c.preview->timeLineScale, 960.f) << "before the slider first moves";
    EXPECT_EQ(c.preview->videoViewWidget->size(), fitted);

    const QImage shot = WidgetShots::Grab(c.preview, QStringLiteral("video-preview-window"));
    EXPECT_EQ(shot.size(), c.preview->size());
    const QRect viewArea = WidgetShots::AreaIn(c.preview, c.preview->videoViewWidget);
    EXPECT_GT(WidgetShots::DistinctColours(shot, viewArea), 4) << "the frame is drawn";
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(c.preview, c.Button(c.preview->playAction))), 2)
        << "the play button is drawn";
    EXPECT_GT(WidgetShots::DistinctColours(shot, WidgetShots::AreaIn(c.preview, c.preview->timeLine)), 3)
        << "the time line is drawn";

    // Play without repeat: the button shows stop while playing, and at the end playback stops on
    // the first frame with the play picture back.
    const QImage playPicture = c.ButtonImage(c.preview->playAction);
    QTest::mouseClick(c.Button(c.preview->playAction), Qt::LeftButton);
    EXPECT_TRUE(c.preview->playTimer->isActive());
    EXPECT_TRUE(editor->playing);
    EXPECT_TRUE(SamePicture(c.ButtonImage(c.preview->playAction), Picture("ani_btn_stop_on.png")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c.preview->playTimer->isActive(); }, 5000));
    EXPECT_FALSE(editor->playing);
    EXPECT_FALSE(c.preview->playAction->isChecked());
    EXPECT_FLOAT_EQ(editor->currentTime, 0.f);
    EXPECT_EQ(c.ButtonImage(c.preview->playAction), playPicture);

    // With repeat it loops from the start without stopping.
    QTest::mouseClick(c.Button(c.preview->repeatAction), Qt::LeftButton);
    EXPECT_TRUE(editor->repeat);
    QTest::mouseClick(c.Button(c.preview->playAction), Qt::LeftButton);
    float latest = 0.f;
    bool looped = false;
    for (int i = 0; i < 200 && !looped; ++i) {
        QTest::qWait(5);
        looped = editor->currentTime < latest;
        latest = editor->currentTime;
    }
    EXPECT_TRUE(looped);
    EXPECT_TRUE(c.preview->playTimer->isActive());
    QTest::mouseClick(c.Button(c.preview->playAction), Qt::LeftButton);
    EXPECT_FALSE(c.preview->playTimer->isActive());
    EXPECT_TRUE(SamePicture(c.ButtonImage(c.preview->playAction), Picture("ani_btn_play_none.png")));
    QTest::mouseClick(c.Button(c.preview->repeatAction), Qt::LeftButton);
    EXPECT_FALSE(editor->repeat);

    // To the end and back to the start.
    QTest::mouseClick(c.Button(c.preview->backwardAction), Qt::LeftButton);
    EXPECT_NEAR(editor->currentTime, 0.3f, 1e-4f);
    EXPECT_EQ(c.preview->timeLabel->text(), QStringLiteral("0 : 0 : 0.30 / 0 : 0 : 0.30"));
    QTest::mouseClick(c.Button(c.preview->forwardAction), Qt::LeftButton);
    EXPECT_FLOAT_EQ(editor->currentTime, 0.f);

    // The zoom slider: 15 x 2^(6 - value) pixels per second.
    c.preview->zoomSlider->setFocus();
    QTest::keyClick(c.preview->zoomSlider, Qt::Key_Right);
    EXPECT_FLOAT_EQ(c.preview->timeLineScale, 15.f);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(c.preview->zoomSlider, Qt::Key_Left);
    EXPECT_FLOAT_EQ(c.preview->timeLineScale, 480.f);
    VideoTimeLine* line = c.preview->timeLine;
    EXPECT_FLOAT_EQ(line->leftTime, 0.f);

    // A click on the ruler puts the cursor on the nearest frame; the cursor's menu splits there.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->TimeToX(0.101f), 8));
    EXPECT_NEAR(editor->currentTime, 0.1f, 1e-4f);
    c.ChooseFromMenu(QPoint(line->TimeToX(editor->currentTime), 8));
    ASSERT_EQ(editor->Clips().size(), 2u);
    const VideoObject& head = *editor->Clips()[0];
    const VideoObject& tail = *editor->Clips()[1];
    EXPECT_EQ(head.frameTimes.size(), 4u) << "up to and with the frame at the cut";
    EXPECT_EQ(tail.frameTimes.size(), 7u) << "from the frame at the cut";
    EXPECT_NEAR(tail.frameTimes.front(), 0.1f, 1e-4f);
    EXPECT_NE(head.frameFiles.back(), tail.frameFiles.front());
    const QStringList tailFiles = tail.frameFiles;
    const QStringList headFiles = head.frameFiles;
    const std::vector<Matrix4> kept = tail.cameras;

    // The first clip's menu deletes it; the other clip starts at 0 in thirtieths.
    c.ChooseFromMenu(line->ClipRect(0).center() - QPoint(line->ClipRect(0).width() / 4, 0));
    ASSERT_EQ(editor->Clips().size(), 1u);
    EXPECT_EQ(editor->Clips()[0]->cameras, kept);
    EXPECT_FLOAT_EQ(editor->Clips()[0]->frameTimes.front(), 0.f);
    EXPECT_NEAR(editor->Clips()[0]->frameTimes.back(), 0.2f, 1e-4f);
    EXPECT_NEAR(editor->endTime, 0.2f, 1e-4f);
    EXPECT_EQ(c.preview->timeLabel->text(), QStringLiteral("0 : 0 : 0.00 / 0 : 0 : 0.20"));
    EXPECT_EQ(c.w.mainWindow.GetVideoObject(), editor->Clips()[0].get());
    for (const QString& file : headFiles)
        EXPECT_FALSE(QFileInfo::exists(file)) << "the deleted clip's pictures go";
    for (const QString& file : tailFiles)
        EXPECT_TRUE(QFileInfo::exists(file)) << "the kept clip's pictures stay";
    EXPECT_FALSE(editor->Clips()[0]->GetFrameImage(0.1f).isNull());

    // Saved under a name without suffix: ".avi" is added and the folder remembered.
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    VeliraTest::NamingDialog naming(target.filePath(QStringLiteral("my take")));
    const QImage kept0(tailFiles[0]);
    QTest::mouseClick(c.Button(c.preview->saveAction), Qt::LeftButton);
    ASSERT_EQ(naming.requests.size(), 1u);
    EXPECT_EQ(naming.requests[0].caption, QStringLiteral("Save File"));
    EXPECT_EQ(naming.requests[0].filter, QStringLiteral("Audio Video Interleave Video File (*.avi)"));
    const QString saved = target.filePath(QStringLiteral("my take.avi"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(ReadPathSetting(QStringLiteral("CurrentVideoFilePath")), target.path() + QLatin1Char('/'));
    cv::VideoCapture reader(QFile::encodeName(saved).toStdString());
    ASSERT_TRUE(reader.isOpened());
    int frames = 0;
    cv::Mat picture;
    cv::Vec3b corner;
    while (reader.read(picture)) {
        EXPECT_EQ(picture.cols, viewSize.width());
        EXPECT_EQ(picture.rows, viewSize.height());
        if (frames == 0)
            corner = picture.at<cv::Vec3b>(2, 2);
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    // The corner is the 3D window's background, as in the preview picture of that frame.
    const QRgb background = kept0.pixel(1, 1);
    EXPECT_NEAR(corner[2], qRed(background), 24);
    EXPECT_NEAR(corner[1], qGreen(background), 24);
    EXPECT_NEAR(corner[0], qBlue(background), 24);

    // The preview ends: the take and its pictures are gone and the 3D window is docked again.
    EXPECT_FALSE(c.preview->isVisible());
    EXPECT_EQ(c.preview->Editor(), nullptr);
    EXPECT_EQ(c.w.mainWindow.GetVideoObject(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(c.capture->isVisible());
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(dock->maximumSize(), maximumBefore) << "no longer fixed at the take's size";
    EXPECT_EQ(dock->size(), sizeBefore);
    EXPECT_TRUE(dock->isAreaAllowed(Qt::LeftDockWidgetArea));
    EXPECT_EQ(Library::GetCurrentCamera()->GetPlacement(), userCamera);

    // A person's player plays the kept clip whole: FFmpeg decodes its seven frames, thirty a second
    // at the 3D window's size, without a complaint.
    VELIRA_REQUIRE_FFPROBE();
    VeliraTest::FfprobeVideo video;
    QString why;
    ASSERT_TRUE(VeliraTest::ReadVideoWithFfprobe(saved, video, why)) << why.toStdString();
    SCOPED_TRACE(testing::Message() << "ffprobe read " << video);
    EXPECT_EQ(video.errors.toStdString(), "");
    EXPECT_EQ(QSize(video.width, video.height), viewSize);
    EXPECT_NEAR(video.frameRate, 30., 1e-6);
    EXPECT_EQ(video.framesDecoded, 7);
}

// Escape, the window's delete button or its close button discard the take and bring the capture
// dialog back for another one, still over the floating 3D window; outside simulation and animation
// the capture dialog stays away, says why, and the 3D window is docked again.
TEST(VideoPreviewWindow, ADiscardedTakeBringsTheCaptureDialogBack)
{
    VeliraTest::RecordingMessageBoxService boxes;
    CaptureWindow c;
    // A first start of the window tells of its missing default project at its first tick; only the
    // capture's own message counts here.
    const QString notNow = QStringLiteral("Video Capture is only available on Simulation and Animation mode.");
    const auto told = [&] {
        return std::count_if(boxes.shown.begin(), boxes.shown.end(),
                             [&](const auto& box) { return box.request.text == notNow; });
    };
    c.RecordFreeView(0.1f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.preview));
    QString folder = c.w.mainWindow.GetVideoObject()->FrameFolder();
    ASSERT_TRUE(QFileInfo::exists(folder));
    QTest::keyClick(c.preview, Qt::Key_Escape);
    EXPECT_FALSE(c.preview->isVisible());
    EXPECT_EQ(c.w.mainWindow.GetVideoObject(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the pictures go with the take";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.capture));
    EXPECT_TRUE(c.w.mainWindow.dockWidget_Avatar->isFloating());
    EXPECT_EQ(told(), 0);
    // Ready for the next take: the size choice in place of the clock, record, pause and stop.
    EXPECT_TRUE(c.capture->frame->isVisible());
    EXPECT_FALSE(c.capture->frame_6->isVisible());
    EXPECT_TRUE(c.capture->pauseBtn->isVisible());
    EXPECT_FALSE(c.capture->pauseBtn->isEnabled());
    const QRect available = c.capture->screen()->availableGeometry();
    EXPECT_EQ(c.capture->frameGeometry().bottomRight(), available.bottomRight()) << "at the screen's corner";
    const QImage again = WidgetShots::Grab(c.capture, QStringLiteral("video-capture-after-discard"));
    EXPECT_GT(WidgetShots::DistinctColours(again, WidgetShots::AreaIn(c.capture, c.capture->startBtn)), 2);

    // A second take; its preview's delete button discards it too, and the capture dialog gives the
    // dock back as it was before the first take.
    c.RecordFreeView(0.1f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.preview));
    folder = c.w.mainWindow.GetVideoObject()->FrameFolder();
    c.w.mainWindow.ChangePlayMode(PlayModeSketch, false);
    QTest::mouseClick(c.Button(c.preview->deleteAction), Qt::LeftButton);
    EXPECT_FALSE(c.preview->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(c.capture->isVisible());
    EXPECT_FALSE(c.w.mainWindow.dockWidget_Avatar->isFloating()) << "no dialog is left to dock it";
    EXPECT_EQ(told(), 1);
}

// A take stopped before its first frame makes no preview: the capture dialog comes back.
TEST(VideoPreviewWindow, ATakeWithoutFramesGoesBackToTheCaptureDialog)
{
    CaptureWindow c;
    c.w.mainWindow.ui.actionFree_View_Video_Capture->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.capture));
    QTest::mouseClick(c.capture->startBtn, Qt::LeftButton);
    QTest::mouseClick(c.capture->stopBtn, Qt::LeftButton);
    EXPECT_FALSE(c.preview->isVisible());
    EXPECT_EQ(c.preview->Editor(), nullptr);
    EXPECT_TRUE(c.capture->isVisible());
}
