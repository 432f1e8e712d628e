// The 2D window's texture snapshot: the fabric list streams the webcam, and the pattern editor's
// select presses put the live picture on the fabrics of the pieces they hit.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/views/QtView2D.h"
#include "ui/views/ViewHost.h"

#include <QtGui/QAction>
#include <QtWidgets/QWidget>

using namespace Velira;

namespace {

constexpr const char* kSnapshotAction = "actionTexture_Snapshot_2D";

// The main window's fabric list, the one user of the camera.
FabricListWidget* FindFabricList(ViewHost* host)
{
    QWidget* window = host != nullptr ? host->HostWindow() : nullptr;
    return window != nullptr ? window->findChild<FabricListWidget*>() : nullptr;
}

} // namespace

bool QtView2D::IsTextureSnapshotOn() const
{
    return editor != nullptr && editor->m_TextureSnapshot;
}

void QtView2D::OnTextureSnapshot()
{
    if (editor == nullptr)
        return;
    if (!IsActionChecked(kSnapshotAction)) {
        EndTextureSnapshot(true);
        return;
    }
    FabricListWidget* list = FindFabricList(mainWindow);
    if (list == nullptr) {
        EndTextureSnapshot(false);
        return;
    }
    // The stream may end without this window: from the fabric list's menu, or with no camera.
    list->disconnect(this);
    connect(list, &FabricListWidget::WebCamStopped, this, [this] {
        if (IsTextureSnapshotOn())
            EndTextureSnapshot(false);
    });
    editor->m_TextureSnapshot = true;
    list->TurnOnWebCam();
    if (!list->IsStreaming() && IsTextureSnapshotOn())
        EndTextureSnapshot(false);
}

void QtView2D::EndTextureSnapshot(bool stopStream)
{
    const bool wasOn = editor->m_TextureSnapshot;
    editor->m_TextureSnapshot = false;
    FabricListWidget* list = FindFabricList(mainWindow);
    if (list != nullptr) {
        list->disconnect(this);
        if (stopStream)
            list->TurnOffWebCam();
    }
    if (wasOn || stopStream)
        editor->SetEditMode(EditMode::PatternEdit);
    editor->ResetLiveImages();
    if (QAction* action = mainWindow != nullptr ? mainWindow->HostAction(kSnapshotAction) : nullptr)
        action->setChecked(false);
    Redraw();
}
