#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtGui/QBrush>
#include <QtGui/QIcon>

#include <memory>

class QAction;
class QFrame;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QMenu;
class QSlider;
class QTimer;
class QToolBar;

namespace Velira {

class MainFrameBase;
class TitleBar;
class VideoEditor;
class VideoObject;
class VideoPreviewHost;
class VideoTimeLine;

// Shows a finished video take before it is saved: plays its preview pictures, steps to the start or
// the end, repeats, zooms the time line, splits the take into clips at the current time, deletes a
// clip, discards the whole take or saves it as an AVI file. A frameless window that stays on top;
// the main window makes one and keeps it.
class DialogPreviewWindow : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogPreviewWindow(QWidget* mainWindow);
    ~DialogPreviewWindow() override;

    // The take the main window hands over before LoadPendingVideo.
    void SetPendingVideo(std::shared_ptr<VideoObject> video) { pendingVideo = std::move(video); }
    // A new editor with the pending take as its only clip, at time 0.
    void LoadPendingVideo();
    // Repeat as the editor's, the view fitted to the frame, and the window shown.
    void ShowPreview();
    void FitViewToFrame();
    // The picture of the current time from the first clip that has one, scaled to fit 800 x 600; an
    // empty brush when no clip has a frame there.
    QBrush CurrentFrameBrush() const;
    // Shows the frame and the times; nothing for an empty brush.
    void ShowFrame(const QBrush& brush);
    // The main window's current take becomes the first clip, or none when no clip is left.
    void SyncCurrentVideoObject();
    // Ends the preview: after a discard the capture dialog comes back, after a save the 3D window gets
    // its dock and overlay icons back. Nothing without a take.
    void CloseVideo(bool discard);

    VideoEditor* Editor() const { return editor.get(); }
    QMenu* SplitMenu() const { return splitMenu; }
    QMenu* DeleteMenu() const { return deleteMenu; }

    // Pixels per second of the time line.
    float timeLineScale = 960.f;

    TitleBar* titleBar = nullptr;
    QFrame* frame = nullptr;
    QGraphicsView* videoViewWidget = nullptr;
    QWidget* timeLineWidget = nullptr;
    QToolBar* videoToolBar = nullptr;
    VideoTimeLine* timeLine = nullptr;
    QAction* saveAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* forwardAction = nullptr;
    QAction* playAction = nullptr;
    QAction* backwardAction = nullptr;
    QAction* repeatAction = nullptr;
    QAction* splitAction = nullptr;
    QAction* deleteClipAction = nullptr;
    QLabel* timeLabel = nullptr;
    QSlider* zoomSlider = nullptr;
    QTimer* playTimer = nullptr;

public slots:
    void OnTimer();
    void OnStartPlay();
    void OnBackwardFrame();
    void OnForwardFrame();
    void OnSetRepeat();
    void OnSplitAnimation();
    void OnDeleteAnimation();
    void OnDeleteVideoEditor();
    void OnSaveVideoFile();
    void OnSliderEvent(int value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void SetPlayImages(bool playing);
    void StopPlayback();

    VideoPreviewHost* host = nullptr;
    MainFrameBase* mainFrame = nullptr;
    QGraphicsScene* scene = nullptr;
    QMenu* splitMenu = nullptr;
    QMenu* deleteMenu = nullptr;
    QIcon playIcon;
    QIcon stopIcon;
    std::unique_ptr<VideoEditor> editor;
    std::shared_ptr<VideoObject> pendingVideo;
};

} // namespace Velira
