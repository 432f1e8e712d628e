/*
 * Plays a video take in a frameless window with a toolbar and a time line, and lets the user
 * split, delete or save its clips. The slots share their state through the VideoEditor: the clips,
 * the current, start and end time, and the playing and repeat flags. LoadPendingVideo creates that
 * editor and CloseVideo destroys it, so the slots test it for null. A picture goes from a clip
 * through CurrentFrameBrush, as a texture brush, to ShowFrame, which makes it the view's
 * background. During playback the timer drives this path.
 */
#include "ui/views/DialogPreviewWindow.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TextHelpers.h"
#include "ui/views/VideoEditor.h"
#include "ui/views/VideoObject.h"
#include "ui/views/VideoPreviewHost.h"
#include "ui/views/VideoTimeLine.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLIcons.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace {

QString Picture(const char* name)
{
    return QStringLiteral(":/VeliraRuzivodi/Resources/Animation/") + QLatin1String(name);
}

// normal, selected and active pictures; the "_on" one doubles as the checked picture when asked.
QIcon ToolIcon(const char* none, const char* over, const char* on, bool checkedOn = false)
{
    // Without checkedOn the icon has no pictures for the On state, and Qt falls back to the Off
    // ones. That suits the play button, which swaps its whole icon in SetPlayImages; the repeat
    // button needs the On pictures to look checked.
    QIcon icon;
    icon.addFile(Picture(none), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(Picture(over), QSize(), QIcon::Selected, QIcon::Off);
    icon.addFile(Picture(on), QSize(), QIcon::Active, QIcon::Off);
    if (checkedOn)
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Active})
            icon.addFile(Picture(on), QSize(), mode, QIcon::On);
    return icon;
}

QAction* ToolAction(QToolBar* bar, const char* name, const QIcon& icon, const QString& tip)
{
    // The toolbar is the action's parent and deletes it, so the pointers kept by the dialog are
    // not owning.
    auto* action = new QAction(icon, tip, bar);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tip);
    bar->addAction(action);
    return action;
}

} // namespace

DialogPreviewWindow::DialogPreviewWindow(QWidget* parent) : VLDialog(parent)
{
    // Both casts look at the same parent and give null when it lacks that interface or is null
    // itself, so host and mainFrame are tested separately before use.
    host = dynamic_cast<VideoPreviewHost*>(parent);
    mainFrame = dynamic_cast<MainFrameBase*>(parent);
    // The form comes first: the lines below use videoViewWidget, which BuildForm creates.
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, VideoObject::kPreviewWidth, VideoObject::kPreviewHeight);
    videoViewWidget->setScene(scene);
    videoViewWidget->setFocusPolicy(Qt::StrongFocus);
    videoViewWidget->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    videoViewWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    videoViewWidget->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    videoViewWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    videoViewWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    splitMenu = new QMenu(this);
    // The menu actions belong to their menus. Split cuts at the current time, while this Delete
    // removes the selection and not the whole take as the toolbar's Delete does.
    splitAction = splitMenu->addAction(VLIcons::FromTheme("edit-cut"), tr("Split"));
    splitAction->setObjectName(QStringLiteral("actionSplit"));
    deleteMenu = new QMenu(this);
    deleteClipAction = deleteMenu->addAction(VLIcons::FromTheme("edit-delete"), tr("Delete"));
    deleteClipAction->setObjectName(QStringLiteral("actionDelete"));
    connect(deleteClipAction, &QAction::triggered, this, &DialogPreviewWindow::OnDeleteAnimation);
    connect(splitAction, &QAction::triggered, this, &DialogPreviewWindow::OnSplitAnimation);

    playTimer = new QTimer(this);
    // The interval sets only how often OnTimer runs; how far the take moves on at each tick is
    // decided there.
    playTimer->setInterval(15);
    connect(playTimer, &QTimer::timeout, this, &DialogPreviewWindow::OnTimer);
}

// Defined here, where VideoEditor is a complete type, because destroying the editor member needs
// its full definition.
DialogPreviewWindow::~DialogPreviewWindow() = default;

void DialogPreviewWindow::BuildForm()
{
    setObjectName(QStringLiteral("DialogPreviewWindow"));
    setWindowTitle(tr("Preview"));
    resize(727, 733);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The window has no system frame, so this bar stands in for the title bar. Set as the layout's
    // menu bar, it lies above the layout's contents, outside their margins and spacing.
    titleBar = new TitleBar(this, windowTitle(), true, false);
    outer->setMenuBar(titleBar);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    videoViewWidget = new QGraphicsView(frame);
    videoViewWidget->setObjectName(QStringLiteral("videoViewWidget"));
    frameLayout->addWidget(videoViewWidget);
    outer->addWidget(frame);

    timeLineWidget = new QWidget(this);
    timeLineWidget->setObjectName(QStringLiteral("timeLineWidget"));
    auto* timeLineLayout = new QVBoxLayout(timeLineWidget);
    timeLineLayout->setContentsMargins(0, 0, 0, 0);
    timeLineLayout->setSpacing(0);
    videoToolBar = new QToolBar(timeLineWidget);
    videoToolBar->setObjectName(QStringLiteral("VideoToolBar"));
    videoToolBar->setFixedHeight(55);
    videoToolBar->setIconSize(QSize(42, 43));

    saveAction = ToolAction(videoToolBar, "SaveButton",
                            ToolIcon("ani_04save_none.png", "ani_04save_on.png", "ani_04save_on.png"), tr("Save"));
    deleteAction = ToolAction(videoToolBar, "DeleteButton",
                              ToolIcon("ani_03del_none.png", "ani_03del_on.png", "ani_03del_on.png"), tr("Delete"));
    forwardAction =
        ToolAction(videoToolBar, "ForwardButton",
                   ToolIcon("ani_btn_left_double_none.png", "ani_btn_left_double_on.png", "ani_btn_left_double_on.png"),
                   tr("To the Start"));
    playIcon = ToolIcon("ani_btn_play_none.png", "ani_btn_play_over.png", "ani_btn_play_on.png");
    stopIcon = ToolIcon("ani_btn_stop_on.png", "ani_btn_stop_on.png", "ani_btn_stop_on.png");
    playAction = ToolAction(videoToolBar, "PlayButton", playIcon, tr("Play"));
    // Qt flips a checkable action by itself when it is clicked; OnStartPlay then sets the check
    // again from the editor's playing flag, which is what counts.
    playAction->setCheckable(true);
    backwardAction = ToolAction(
        videoToolBar, "BackwardButton",
        ToolIcon("ani_btn_right_double_none.png", "ani_btn_right_double_on.png", "ani_btn_right_double_on.png"),
        tr("To the End"));
    repeatAction =
        ToolAction(videoToolBar, "RepeatButton",
                   ToolIcon("ani_btn_re_none.png", "ani_btn_re_over.png", "ani_btn_re_on.png", true), tr("Repeat"));
    repeatAction->setCheckable(true);

    timeLabel = new QLabel(videoToolBar);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setText(FormatSecondsAsClock(0.f) + QStringLiteral(" / ") + FormatSecondsAsClock(0.f));
    timeLabel->setContentsMargins(8, 0, 8, 0);
    videoToolBar->addWidget(timeLabel);
    auto* zoomIn = new QLabel(videoToolBar);
    zoomIn->setObjectName(QStringLiteral("zoomIn"));
    zoomIn->setPixmap(QPixmap(QStringLiteral(":VeliraRuzivodi/Resources/Animation/ani_img_zoomin.png")));
    videoToolBar->addWidget(zoomIn);
    zoomSlider = new QSlider(Qt::Horizontal, videoToolBar);
    zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    zoomSlider->setRange(1, 6);
    // Set before valueChanged is connected below, so OnSliderEvent does not run yet. It must not:
    // it uses timeLine, which is created further down.
    zoomSlider->setValue(5);
    zoomSlider->setTickInterval(1);
    zoomSlider->setFixedWidth(120);
    videoToolBar->addWidget(zoomSlider);
    auto* zoomOut = new QLabel(videoToolBar);
    zoomOut->setObjectName(QStringLiteral("zoomOut"));
    zoomOut->setPixmap(QPixmap(QStringLiteral(":VeliraRuzivodi/Resources/Animation/ani_img_zoomout.png")));
    videoToolBar->addWidget(zoomOut);
    timeLineLayout->addWidget(videoToolBar);

    timeLine = new VideoTimeLine(timeLineWidget, this);
    timeLineLayout->addWidget(timeLine);
    outer->addWidget(timeLineWidget);

    connect(saveAction, &QAction::triggered, this, &DialogPreviewWindow::OnSaveVideoFile);
    connect(deleteAction, &QAction::triggered, this, &DialogPreviewWindow::OnDeleteVideoEditor);
    connect(forwardAction, &QAction::triggered, this, &DialogPreviewWindow::OnForwardFrame);
    connect(playAction, &QAction::triggered, this, &DialogPreviewWindow::OnStartPlay);
    connect(backwardAction, &QAction::triggered, this, &DialogPreviewWindow::OnBackwardFrame);
    connect(repeatAction, &QAction::triggered, this, &DialogPreviewWindow::OnSetRepeat);
    connect(zoomSlider, &QSlider::valueChanged, this, &DialogPreviewWindow::OnSliderEvent);
}

// ---- The take ---------------------------------------------------------------------------------------

void DialogPreviewWindow::LoadPendingVideo()
{
    // A second call replaces the editor and with it the take that was loaded before.
    editor = std::make_unique<VideoEditor>(this);
    if (pendingVideo != nullptr)
        editor->AddClip(pendingVideo);
    // The pending take is handed over once: the editor has its clip, and the dialog lets go of its
    // own hold, so another call without a new take gives an editor with no clips.
    pendingVideo.reset();
    editor->currentTime = 0.f;
    editor->UpdateTimeRange();
    // Time 0 five pixels in from the left edge.
    timeLine->leftTime = 5.f / timeLineScale;
    timeLine->UpdateScrollBar();
}

void DialogPreviewWindow::ShowPreview()
{
    if (editor != nullptr) {
        // The repeat flag lives in the editor, so the button is set from it for the take being
        // shown, without sending signals.
        const QSignalBlocker quiet(repeatAction);
        repeatAction->setChecked(editor->repeat);
    }
    // Sized and filled before show, so the window comes up with the current frame in it.
    // LoadPendingVideo has to have run, or there is no frame to fit.
    FitViewToFrame();
    show();
    raise();
}

void DialogPreviewWindow::FitViewToFrame()
{
    const QBrush brush = CurrentFrameBrush();
    // The size is read from the scaled image, not from the preview constants: scaling keeps the
    // aspect ratio, so one side can be shorter than its constant.
    const QImage image = brush.textureImage();
    if (!image.isNull()) {
        const int w = image.width();
        const int h = image.height();
        // The scene is a little smaller than the view, which leaves nothing to scroll: a 640 by
        // 360 frame gives a scene of 630 by 355.
        scene->setSceneRect(0, 0, w - 10, h - 5);
        videoViewWidget->setGeometry(0, 0, w, h);
        // The minimum size makes the surrounding layout keep the view at the frame's size when
        // adjustSize shrinks the window around its contents.
        videoViewWidget->setMinimumSize(w, h);
    }
    ShowFrame(brush);
    adjustSize();
}

// Returns the frame of the first clip that has an image at the current time, or an empty brush
// when none has. Though const, it changes the editor: a current time past the end is pulled back
// to endTime before the clip is asked.
QBrush DialogPreviewWindow::CurrentFrameBrush() const
{
    if (editor == nullptr)
        return QBrush();
    for (const auto& clip : editor->Clips()) {
        editor->currentTime = std::min(editor->currentTime, editor->endTime);
        const QImage image = clip->GetFrameImage(editor->currentTime);
        if (!image.isNull())
            return QBrush(image.scaled(VideoObject::kPreviewWidth, VideoObject::kPreviewHeight, Qt::KeepAspectRatio,
                                       Qt::FastTransformation));
    }
    return QBrush();
}

void DialogPreviewWindow::ShowFrame(const QBrush& brush)
{
    // With no image the last picture and time label stay as they are; the time line is not
    // repainted either.
    if (brush.textureImage().isNull() || editor == nullptr)
        return;
    timeLabel->setText(FormatSecondsAsClock(editor->currentTime) + QStringLiteral(" / ") +
                       FormatSecondsAsClock(editor->endTime));
    videoViewWidget->setBackgroundBrush(brush);
    videoViewWidget->setCacheMode(QGraphicsView::CacheBackground);
    // The view paints its background from a cache; dropping it makes the next paint use the new
    // frame.
    videoViewWidget->resetCachedContent();
    videoViewWidget->viewport()->update();
    timeLine->update();
}

// Keeps the host's video object in step with the clips: it gets the first clip, or null when none
// is left, and then the view is fitted to the current frame.
void DialogPreviewWindow::SyncCurrentVideoObject()
{
    if (host != nullptr && editor != nullptr)
        host->SetVideoObject(editor->Clips().empty() ? nullptr : editor->Clips().front());
    FitViewToFrame();
}

// Ends the take in one of two ways: discarding it reopens the host's video capture, while closing
// after a save brings back the overlays and the 3D view's dock. Without an editor it returns at
// once, so closing twice does nothing the second time.
void DialogPreviewWindow::CloseVideo(bool discard)
{
    if (editor == nullptr)
        return;
    // Before the editor goes: StopPlayback clears its playing flag, and the timer must not keep
    // ticking without a take.
    StopPlayback();
    editor->Clear();
    editor.reset();
    if (isVisible())
        hide();
    if (discard) {
        if (host != nullptr)
            host->ReopenVideoCapture();
    } else {
        if (mainFrame != nullptr)
            mainFrame->SetOverlaysVisible(true);
        if (host != nullptr)
            host->RestoreView3DDock();
    }
}

// ---- Playback -----------------------------------------------------------------------------------------

void DialogPreviewWindow::SetPlayImages(bool playing)
{
    playAction->setIcon(playing ? stopIcon : playIcon);
}

// Brings the timer, the playing flag, the button's check and its icon to the stopped state
// together. The current time is left alone, so playback can go on from there.
void DialogPreviewWindow::StopPlayback()
{
    playTimer->stop();
    if (editor != nullptr)
        editor->playing = false;
    {
        const QSignalBlocker quiet(playAction);
        playAction->setChecked(false);
    }
    SetPlayImages(false);
}

void DialogPreviewWindow::OnStartPlay()
{
    if (editor == nullptr)
        return;
    // The editor's flag, not the button's check, decides between starting and stopping.
    if (editor->playing) {
        playTimer->stop();
        editor->playing = false;
        SetPlayImages(false);
    } else {
        playTimer->start();
        editor->playing = true;
        SetPlayImages(true);
    }
    const QSignalBlocker quiet(playAction);
    playAction->setChecked(editor->playing);
}

void DialogPreviewWindow::OnTimer()
{
    if (editor == nullptr)
        return;
    // Adding up float steps seldom lands exactly on the end, hence the tolerance. A step may also
    // overshoot: with the end at 2 s, a time of 2.03 is cut to 2 when CurrentFrameBrush fetches
    // the frame, and the next tick finds the end.
    const bool atEnd = editor->currentTime >= editor->endTime - VideoObject::kTimeTolerance;
    if (atEnd && !editor->repeat) {
        editor->currentTime = editor->endTime;
        StopPlayback();
        // Rewound after stopping, so the frame drawn below is the first one and the next Play
        // begins at the start.
        editor->currentTime = editor->startTime;
    } else if (atEnd) {
        editor->currentTime = editor->startTime;
    } else {
        // The step is the simulation's time step, not the time measured between two ticks.
        editor->currentTime += SimulationProperties::GetActive().timeStep;
    }
    ShowFrame(CurrentFrameBrush());
}

// Jumps to startTime, as the button's tip says; OnBackwardFrame jumps to endTime.
void DialogPreviewWindow::OnForwardFrame()
{
    if (editor != nullptr)
        editor->SetCurrentTime(editor->startTime);
}

void DialogPreviewWindow::OnBackwardFrame()
{
    if (editor != nullptr)
        editor->SetCurrentTime(editor->endTime);
}

void DialogPreviewWindow::OnSetRepeat()
{
    // OnTimer reads this flag when it reaches the end, so a change during playback counts from the
    // next tick.
    if (editor != nullptr)
        editor->repeat = repeatAction->isChecked();
}

void DialogPreviewWindow::OnSliderEvent(int value)
{
    // Pixels per second, doubled for each step down: value 6 gives 15, value 5 gives 30 and value
    // 1 gives 480. A higher slider value therefore shows a longer stretch of time.
    timeLineScale = std::clamp(15.f * std::pow(2.f, static_cast<float>(6 - value)), 15.f, 480.f);
    if (editor != nullptr) {
        editor->currentTime = std::min(editor->currentTime, editor->endTime);
        const float halfWidth = static_cast<float>(timeLine->width()) / timeLineScale * 0.5f;
        // Centres the time line on the current time, but never starts before 0. At 30 pixels per
        // second a width of 600 has a half of 10 s: a current time of 12 s puts 2 s at the left,
        // and 4 s is held at 0.
        timeLine->leftTime = std::max(0.f, editor->currentTime - halfWidth);
    }
    timeLine->UpdateScrollBar();
    update();
}

// ---- Clips --------------------------------------------------------------------------------------------

void DialogPreviewWindow::OnSplitAnimation()
{
    if (editor == nullptr)
        return;
    editor->SplitAtCurrentTime();
    timeLine->UpdateScrollBar();
}

void DialogPreviewWindow::OnDeleteAnimation()
{
    if (editor == nullptr)
        return;
    // Playback stops before the clips change, so no later tick moves the time on through the
    // shortened take.
    StopPlayback();
    editor->DeleteSelected();
    timeLine->UpdateScrollBar();
    repaint();
}

void DialogPreviewWindow::OnDeleteVideoEditor()
{
    CloseVideo(true);
}

void DialogPreviewWindow::OnSaveVideoFile()
{
    const bool wasPlaying = playTimer->isActive();
    // Only the timer pauses here. The playing flag and the button keep their state, so after a
    // cancelled file dialog restarting the timer is enough; after a save CloseVideo resets them.
    playTimer->stop();
    const QString folderKey = QStringLiteral("CurrentVideoFilePath");
    const QString folder = ReadPathSetting(folderKey);
    // This window stays on top of others and could cover the file dialog, so it is hidden while
    // the name is asked for.
    hide();
    const QString path = GetSaveFileName(this, tr("Save File"), folder, tr("Audio Video Interleave Video File (*.avi)"),
                                         {QStringLiteral("avi")});
    show();
    if (path.isEmpty()) {
        if (wasPlaying)
            playTimer->start();
        return;
    }
    // Only the folder is remembered, with a closing slash: /videos/take.avi is stored as /videos/.
    WritePathSetting(folderKey, QFileInfo(path).absolutePath() + QLatin1Char('/'));
    VLProgressManager::StartProgress(true);
    hide();
    if (editor != nullptr) {
        // The merged video belongs to this block and is freed once SaveVideo has returned. When
        // there is nothing merged, no file is written, but the progress is still ended below.
        if (std::unique_ptr<VideoObject> merged = editor->MergeForSave())
            VideoObject::SaveVideo(*merged, mainFrame, path);
    }
    VLProgressManager::EndProgress();
    // False, because the take is finished rather than discarded: the normal 3D view comes back
    // instead of the capture.
    CloseVideo(false);
}

// ---- Closing ------------------------------------------------------------------------------------------

void DialogPreviewWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window counts as discarding the take. After a save the editor is already gone
    // and this does nothing.
    CloseVideo(true);
    event->accept();
}

void DialogPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // The key still goes on to the base class. Should that close the dialog, the call from
    // closeEvent finds no editor and returns.
    if (event->key() == Qt::Key_Escape)
        CloseVideo(true);
    VLDialog::keyPressEvent(event);
}

} // namespace Velira
