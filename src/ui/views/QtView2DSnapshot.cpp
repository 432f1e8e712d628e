// The 2D window's texture snapshot: the camera's picture put on the fabric of a clicked pattern.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/pattern/piece/Pattern.h"
#include "platform/capture/CameraCapture.h"
#include "ui/views/QtView2D.h"
#include "ui/views/ViewHost.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QWidget>

using namespace Velira;

namespace {

// The frame size the camera is asked for and the snapshot files have.
constexpr int kSnapshotWidth = 320;
constexpr int kSnapshotHeight = 240;

QString SnapshotText(const char* text)
{
    return QCoreApplication::translate("QtView2D", text);
}

} // namespace

void QtView2D::OnTextureSnapshot()
{
    if (!IsActionChecked("actionTexture_Snapshot_2D")) {
        snapshotCamera.reset();
        cameraImage.reset();
        Redraw();
        return;
    }
    std::unique_ptr<CameraCapture> camera = CameraCapture::Create();
    if (!camera->Open(0, kSnapshotWidth, kSnapshotHeight)) {
        ShowMessage(SnapshotText("No camera was found."));
        QWidget* window = mainWindow != nullptr ? mainWindow->HostWindow() : nullptr;
        if (auto* action =
                window != nullptr ? window->findChild<QAction*>(QStringLiteral("actionTexture_Snapshot_2D")) : nullptr)
            action->setChecked(false);
        return;
    }
    snapshotCamera = std::move(camera);
    // The snapshot files are named after this image.
    cameraImage = std::make_unique<Image>(kSnapshotWidth, kSnapshotHeight);
    Redraw();
}

bool QtView2D::TakeCameraSnapshot(const vec2& world)
{
    Pattern* pattern = editor != nullptr ? editor->FindPatternAtPoints({world}) : nullptr;
    Fabric* fabric = pattern != nullptr ? pattern->GetFabric() : nullptr;
    if (fabric == nullptr)
        return false;
    if (!snapshotCamera->Grab(cameraFrame)) {
        ShowMessage(SnapshotText("The camera gave no picture."));
        return true;
    }
    cameraImage->SetFrame(cameraFrame.data(), snapshotCamera->Width(), snapshotCamera->Height());
    // The patterns cut from the fabric take part in the snapshot.
    for (Fabric* other : Library::Fabrics())
        if (other != nullptr)
            other->usedBySnapshotPattern = other == fabric;
    if (fabric->ApplyCameraSnapshot(cameraImage.get()).isEmpty())
        ShowMessage(SnapshotText("The camera picture could not be saved."));
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshFabricList();
    RedrawBoth();
    return true;
}
