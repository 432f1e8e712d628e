// Video capture of the 3D window: the capture dialog, the take it records and the 3D window's tick
// that records it.
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/QtView3D.h"
#include "ui/views/VideoObject.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>

using namespace Velira;

void VeliraRuzivodi::CreateVideoCapture()
{
    videoCaptureDialog = new DialogVideoCapture(this);
    videoPreviewWindow = new DialogPreviewWindow(this);
}

bool VeliraRuzivodi::CheckVideoCaptureMode()
{
    if (PlayMode() == PlayModeSimulation || PlayMode() == PlayModeAnimation)
        return true;
    if (videoCaptureDialog != nullptr)
        ShowMessage(tr("Video Capture is only available on Simulation and Animation mode."));
    return false;
}

void VeliraRuzivodi::OnExecTurntableVideoCaptureDialog()
{
    if (!CheckVideoCaptureMode())
        return;
    videoCaptureDialog->captureMode = DialogVideoCapture::Turntable;
    videoCaptureDialog->ShowForRecording();
}

void VeliraRuzivodi::OnExecFreeViewVideoCaptureDialog()
{
    if (!CheckVideoCaptureMode())
        return;
    videoCaptureDialog->captureMode = DialogVideoCapture::FreeView;
    videoCaptureDialog->ShowForRecording();
}

void VeliraRuzivodi::StartTurntableRecording(const QRect& area, float duration, bool clockwise)
{
    if (!videoObject)
        videoObject = std::make_shared<VideoObject>(QString(), duration, area, clockwise);
}

void VeliraRuzivodi::StartFreeViewRecording(const QRect& area)
{
    if (!videoObject)
        videoObject = std::make_shared<VideoObject>(QString(), area);
}

void VeliraRuzivodi::DeleteVideoObject()
{
    videoObject.reset();
}

bool VeliraRuzivodi::IsVideoCaptureOn()
{
    return videoCaptureDialog != nullptr && videoCaptureDialog->IsRecording();
}

bool VeliraRuzivodi::IsVideoCaptureVisible()
{
    return videoCaptureDialog != nullptr &&
           (videoCaptureDialog->isVisible() || (videoPreviewWindow != nullptr && videoPreviewWindow->isVisible()));
}

bool VeliraRuzivodi::IsVideoFrameDue()
{
    if (!videoObject || !videoObject->recording || videoCaptureDialog == nullptr)
        return false;
    return videoCaptureDialog->captureMode != DialogVideoCapture::Turntable || !videoObject->IsTurnRecorded();
}

void VeliraRuzivodi::SetVideoCaptureActive(bool active)
{
    if (videoCaptureDialog != nullptr)
        videoCaptureDialog->SetRecording(active);
    if (!videoObject)
        return;
    videoObject->recording = active;
    // A turn that ends (whole, cancelled or closed) leaves the camera where the user had it.
    if (!active)
        videoObject->EndTurn();
}

void VeliraRuzivodi::CaptureVideoFrame(float timeStep)
{
    if (!videoObject || videoCaptureDialog == nullptr)
        return;
    // The 3D window ticks once per interval of its timer.
    const QTimer* timer = view3DWidget != nullptr ? view3DWidget->GetScene()->GetTimer() : nullptr;
    const float elapsed = static_cast<float>(timer != nullptr ? timer->interval() : 1) * 0.001f;
    videoObject->CaptureStep(timeStep, this, videoCaptureDialog->captureMode == DialogVideoCapture::Turntable, elapsed);
    videoCaptureDialog->ShowRecordedTime(videoObject->recordedTime);
}

void VeliraRuzivodi::StopVideoCapture()
{
    if (!videoObject || videoCaptureDialog == nullptr)
        return;
    videoObject->recording = false;
    videoCaptureDialog->SetRecording(false);
    ShowVideoPreview();
}

void VeliraRuzivodi::ShowVideoPreview()
{
    if (!videoObject || videoCaptureDialog == nullptr || videoPreviewWindow == nullptr)
        return;
    VLProgressManager::StartProgress(true);
    videoCaptureDialog->HideAndReset();
    if (!videoObject->MakePreview(this)) {
        VLProgressManager::EndProgress();
        videoCaptureDialog->ShowForRecording();
        return;
    }
    // The preview window's clips keep the take; it stays the current one while they play.
    videoPreviewWindow->SetPendingVideo(videoObject);
    videoPreviewWindow->LoadPendingVideo();
    videoPreviewWindow->ShowPreview();
    VLProgressManager::EndProgress();
}

void VeliraRuzivodi::SetVideoObject(std::shared_ptr<VideoObject> video)
{
    // The last holder of a take removes its pictures.
    videoObject = std::move(video);
}

void VeliraRuzivodi::ReopenVideoCapture()
{
    if (videoCaptureDialog == nullptr)
        return;
    if (!CheckVideoCaptureMode()) {
        // No dialog comes back to give the 3D window its dock back later.
        RestoreView3DDock();
        SetOverlaysVisible(true);
        return;
    }
    videoCaptureDialog->ShowForRecording();
}

void VeliraRuzivodi::RestoreView3DDock()
{
    QDockWidget* dock = dockWidget_Avatar;
    if (dock == nullptr || videoCaptureDialog == nullptr)
        return;
    const QSize minimum = videoCaptureDialog->GetRememberedMinimumSize();
    const QSize maximum = videoCaptureDialog->GetRememberedMaximumSize();
    // The limits the dock had before the capture; none when it had none.
    dock->setMinimumSize(minimum.isValid() ? minimum : QSize(0, 0));
    dock->setMaximumSize(maximum.isValid() ? maximum : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setFloating(false);
    if (auto* ownDock = qobject_cast<VLDockWidget*>(dock); ownDock != nullptr && ownDock->GetTitleBar() != nullptr) {
        VLDockWidgetTitleBar* bar = ownDock->GetTitleBar();
        bar->floating = videoCaptureDialog->WasTitleBarFloating();
        bar->UpdateFloatingButton();
        for (const char* name : {"HideButtonLeft", "HideButtonRight", "CloseButton"})
            if (auto* button = bar->findChild<QWidget*>(QLatin1String(name)))
                button->show();
    }
    const QRect geometry = videoCaptureDialog->GetRememberedDockGeometry();
    if (videoCaptureDialog->WasDockFloating()) {
        dock->setFloating(true);
        if (geometry.isValid())
            dock->setGeometry(geometry);
    } else {
        if (geometry.isValid())
            dock->resize(geometry.size());
        // Docked again, the dock takes the size its place in the layout kept, half of what it had
        // after a separator was moved: the windows around it get back the layout of before the
        // capture, unless the mode, which has a layout of its own, changed since.
        const QByteArray layout = videoCaptureDialog->GetRememberedDockLayout();
        auto* host = qobject_cast<QMainWindow*>(dock->parentWidget());
        if (host != nullptr && !layout.isEmpty() && videoCaptureDialog->GetRememberedLayoutMode() == PlayMode())
            host->restoreState(layout);
    }
    videoCaptureDialog->ReleaseDock();
}
