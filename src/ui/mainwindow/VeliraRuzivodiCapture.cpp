// Video capture of the 3D window: the capture dialog, the take it records and the 3D window's tick
// that records it.
#include "engine/core/Messages.h"
#include "ui/dialogs/DialogVideoCapture.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/QtView3D.h"
#include "ui/views/VideoObject.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>

using namespace Velira;

void VeliraRuzivodi::CreateVideoCapture()
{
    videoCaptureDialog = new DialogVideoCapture(this);
    connect(ui.actionTurntable_Video_Capture, &QAction::triggered, this,
            &VeliraRuzivodi::OnExecTurntableVideoCaptureDialog);
    connect(ui.actionFree_View_Video_Capture, &QAction::triggered, this,
            &VeliraRuzivodi::OnExecFreeViewVideoCaptureDialog);
}

namespace {

bool CaptureAllowed()
{
    if (PlayMode() == PlayModeSimulation || PlayMode() == PlayModeAnimation)
        return true;
    ShowMessage(QCoreApplication::translate("VeliraRuzivodi",
                                            "Video Capture is only available on Simulation and Animation mode."));
    return false;
}

} // namespace

void VeliraRuzivodi::OnExecTurntableVideoCaptureDialog()
{
    if (!CaptureAllowed())
        return;
    videoCaptureDialog->captureMode = DialogVideoCapture::Turntable;
    videoCaptureDialog->ShowForRecording();
}

void VeliraRuzivodi::OnExecFreeViewVideoCaptureDialog()
{
    if (!CaptureAllowed())
        return;
    videoCaptureDialog->captureMode = DialogVideoCapture::FreeView;
    videoCaptureDialog->ShowForRecording();
}

void VeliraRuzivodi::StartTurntableRecording(const QRect& area, float duration, bool clockwise)
{
    if (!videoObject)
        videoObject = std::make_unique<VideoObject>(QString(), duration, area, clockwise);
}

void VeliraRuzivodi::StartFreeViewRecording(const QRect& area)
{
    if (!videoObject)
        videoObject = std::make_unique<VideoObject>(QString(), area);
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
    return videoCaptureDialog != nullptr && videoCaptureDialog->isVisible();
}

bool VeliraRuzivodi::IsVideoFrameDue()
{
    if (!videoObject || !videoObject->recording || videoCaptureDialog == nullptr)
        return false;
    // The recorded time is a sum of frame steps: a turn whose time has reached the duration up to
    // rounding is complete, and one frame more would show its first view twice.
    return videoCaptureDialog->captureMode != DialogVideoCapture::Turntable ||
           videoObject->recordedTime < videoObject->duration - VideoObject::kTimeTolerance;
}

void VeliraRuzivodi::SetVideoCaptureActive(bool active)
{
    if (videoCaptureDialog != nullptr)
        videoCaptureDialog->SetRecording(active);
    if (videoObject)
        videoObject->recording = active;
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
    if (videoObject)
        videoObject->recording = false;
    ShowVideoPreview();
}

void VeliraRuzivodi::ShowVideoPreview()
{
    // The take stays the current one for the preview window to play and save.
    if (videoCaptureDialog != nullptr)
        videoCaptureDialog->HideAndReset();
}
