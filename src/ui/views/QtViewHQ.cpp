/*
 * Shows the pictures of an external renderer as the background of a graphics scene and lets the
 * user steer the render camera over them. UpdateRender copies the 3D window's camera, exports the
 * scene to a temporary file and gives it to the preview thread through OpenScene. The thread's
 * image is shared with the painting code, so it is read under the image mutex. Mouse and wheel
 * input goes to the scene's items first; what they leave moves the camera, whose new values are
 * sent to the thread, which is woken if it waits. The link to the renderer must be open before a
 * scene is loaded, and the first scene is loaded before the thread starts.
 */
#include "ui/views/QtViewHQ.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/project/LxoSceneExport.h"
#include "engine/render/AVPreset.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/camera/Camera.h"
#include "engine/tools/AvatarWindowPressAction.h"
#include "engine/tools/ToolSupport.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"
#include "platform/process/ProcessJob.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/ViewDrops.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QMimeData>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QGraphicsView>

#include <cmath>

using namespace Velira;

namespace {

// The size given to panel icons. The width also stands in when resize finds no icon size to read.
constexpr int kIconWidth = 93;
constexpr int kIconHeight = 24;
constexpr int kPickSize = 12;

// Offers a mouse or wheel event to the scene's items first, through offer (the scene's own
// handler); true when none of them took it, and the view now takes it.
template <typename Event, typename Offer>
bool NoItemTookIt(Event* event, Offer offer)
{
    // A Qt event starts out accepted, so the flag is cleared before the offer. Without this an
    // event that no item wanted would look taken, and the view would never react.
    event->ignore();
    offer();
    if (event->isAccepted())
        return false;
    event->accept();
    return true;
}

// The arrow keys, Shift and Control: the view takes them and repaints when they go down or up.
bool IsArrowOrModifierKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_Shift || key == Qt::Key_Control;
}

// A camera binding of the program's view-control preset is active: panning with its main button,
// or with its second button (which takes the panning keys only when it is the same button),
// rotation or zoom.
bool CameraBindingActive()
{
    const AVPreset& preset = AVPreset::Program();
    // With the same button for both, the second test repeats the first, keys included. With
    // different buttons, the second one pans with no key asked for (0).
    const bool subPanning = preset.panningSubMouse == preset.panningMouse
                                ? IsInputBindingActive(preset.GetPanningKeys(), preset.panningSubMouse)
                                : IsInputBindingActive(0, preset.panningSubMouse);
    return IsInputBindingActive(preset.GetPanningKeys(), preset.panningMouse) || subPanning ||
           IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
           IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

vec2 ScenePoint(const QPointF& point)
{
    return vec2(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

} // namespace

// The job is made before the thread, which receives a bare pointer to it. Without jobObject that
// pointer is null.
QtViewHQ::QtViewHQ(ViewHost* mainWindow, bool jobObject) : QGraphicsScene(nullptr), mainWindow(mainWindow)
{
    if (jobObject)
        job = std::make_unique<ProcessJob>();
    previewThread = std::make_unique<QtPreviewThread>(this);
    // The renderer runs in the window's job, so that it ends with the window, also when the program
    // itself ends without closing it.
    previewThread->SetProcessJob(job.get());
    rendererPath = GetProgramFolderPath() + QStringLiteral("modo_render/") + QStringLiteral("modo_cl.exe");
    // From here on a change of the scene's rectangle reaches the thread through resize, which uses
    // previewThread unchecked. The thread therefore has to exist before this connection.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &QtViewHQ::resize);
    mainFrame = Services::Get<MainFrameBase>();
}

// The order matters: the thread holds a bare pointer to the job, so the job must outlive it.
QtViewHQ::~QtViewHQ()
{
    // The thread quits the renderer; the job ends whatever it left running.
    previewThread.reset();
    job.reset();
}

// Looks the frame up at each call instead of using the pointer kept by the constructor. The result
// can be null, and callers test it.
MainFrameBase* QtViewHQ::Frame() const
{
    return Services::Get<MainFrameBase>();
}

// The viewport of the first view that shows this scene, or null while no view does.
QWidget* QtViewHQ::RenderWidget() const
{
    const QList<QGraphicsView*> shown = views();
    return shown.isEmpty() ? nullptr : shown.front()->viewport();
}

void QtViewHQ::UsePickingTool()
{
    // With a 3D window the render camera's tool also picks, among the scene objects the 3D
    // window's tools see.
    MainFrameBase* frame = Frame();
    View3DBase* view3D = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view3D == nullptr || dynamic_cast<AvatarWindowPressAction*>(tool.get()) != nullptr)
        return;
    // The tool is handed the window's own camera and the address of the 3D window's object list,
    // not a copy made here. An existing press tool is kept, so repeated updates do not reset it.
    tool = std::make_unique<AvatarWindowPressAction>(camera.get(), &view3D->toolSceneObjects);
}

// The scene is the context of the posted call, so Qt drops a call that is still queued when the
// scene is destroyed.
void QtViewHQ::Redraw()
{
    // The preview thread calls this too: the repaint is posted to the scene's thread.
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
}

// Callers store the new scene or camera in the thread first and wake it afterwards, so that it
// finds the new values when it goes on.
void QtViewHQ::WakeIfWaiting()
{
    if (PreviewRunning() && previewThread->IsWaiting())
        previewThread->Wake();
}

// Carries a new scene rectangle over to the viewport, the thread and the two panels. The panels
// may not exist yet, so each is tested.
void QtViewHQ::resize(const QRectF& rectangle)
{
    const int x = static_cast<int>(rectangle.x());
    const int y = static_cast<int>(rectangle.y());
    const int w = static_cast<int>(rectangle.width());
    const int h = static_cast<int>(rectangle.height());
    SetViewport(x, y, w, h);
    // The thread takes inclusive corners: a width of 800 from x = 0 ends at 799.
    previewThread->SetPreviewRect(x, y, x + w - 1, y + h - 1);
    if (updatePanel != nullptr)
        updatePanel->MoveBy(rectangle.topLeft());
    if (saveImagePanel != nullptr) {
        int iconWidth = kIconWidth;
        const QList<BaseIcon*> icons = saveImagePanel->GetIcons();
        // The first icon's own picture width is preferred to the fixed one, so that the panel's
        // right margin fits what is drawn.
        if (!icons.isEmpty() && icons.front()->GetAction() != nullptr) {
            const QList<QSize> sizes = icons.front()->GetAction()->icon().availableSizes();
            if (!sizes.isEmpty())
                iconWidth = sizes.front().width();
        }
        // Leaves a margin of 10 at the right: with a width of 1000 from x = 0 and an icon of 93,
        // the panel stands at 1000 - 10 - 93 = 897.
        saveImagePanel->setPos(static_cast<int>(rectangle.width() + rectangle.x() - 10) - iconWidth, 10);
    }
}

// Takes inclusive corners, hence the + 1 for the viewport's size: 0 to 799 is 800 wide. The
// widget, if given, repaints at once after the image is cleared and before the new rectangle is
// set.
void QtViewHQ::SetViewRect(int left, int top, int right, int bottom, QWidget* widget)
{
    previewThread->ClearImage();
    if (widget != nullptr)
        widget->repaint();
    SetViewport(left, top, right - left + 1, bottom - top + 1);
    previewThread->SetPreviewRect(left, top, right, bottom);
}

void QtViewHQ::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Held for the whole paint, because image is a reference to the thread's picture and not a
    // copy.
    QMutexLocker lock(&previewThread->ImageMutex());
    const QImage& image = previewThread->PreviewImage();
    if (image.isNull() || image.height() == 0 || rect.height() <= 0) {
        painter->fillRect(rect, QtPreviewThread::kBackground);
        return;
    }
    // The image keeps its aspect inside the window, centred along the side it does not fill. The
    // window's whole area decides where it goes: the view repaints parts of it at a time, and an
    // image fitted into each part would show in pieces.
    const QRectF area = sceneRect().isEmpty() ? rect : sceneRect();
    const double x = area.x();
    const double y = area.y();
    // The fitting below uses right and bottom as width and height, which agrees with a scene
    // rectangle that begins at 0, 0.
    const double right = area.x() + area.width();
    const double bottom = area.y() + area.height();
    const double imageAspect = double(image.width()) / double(image.height());
    const double areaAspect = right / bottom;
    QRectF target = area;
    // A window wider than the image gets bars left and right. An 800 by 600 image in 1000 by 500
    // is drawn 500 / 600 * 800 = 667 wide, starting at x = 167. With equal aspects the image fills
    // the area.
    if (areaAspect > imageAspect) {
        const double width = bottom / image.height() * image.width();
        target = QRectF((right - width) / 2.0, y, width, area.height());
    } else if (areaAspect < imageAspect) {
        // A window narrower than the image gets bars above and below. The same image in 600 by 800
        // is drawn 600 / 800 * 600 = 450 high, starting at y = 175.
        const double height = right / image.width() * image.height();
        target = QRectF(x, (bottom - height) / 2.0, area.width(), height);
    }
    // The background goes first, so that the bars beside the image do not keep what was painted
    // there before.
    painter->fillRect(rect, QtPreviewThread::kBackground);
    painter->drawImage(target, image);
}

// Brings the render window up to date with the 3D window. False means that no new scene reached
// the preview, and what was shown stays.
bool QtViewHQ::UpdateRender()
{
    MainFrameBase* frame = Frame();
    if (frame == nullptr)
        return false;
    // The same scene file is written at each update, so no export starts while the thread is still
    // loading.
    if (PreviewRunning() && previewThread->IsLoading())
        return false;
    // Before the scene is written: without the renderer nothing would take it.
    if (!PreviewRunning() && !previewThread->IsLinkOpen() && !IsRendererInstalled())
        return false;
    // The path is made once and reused by later updates. If no new temporary folder can be had,
    // the general one serves.
    if (sceneFilePath.isEmpty()) {
        QString folder;
        if (!GetNewTemporaryFolder(folder))
            folder = GetTemporaryFolderPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        sceneFilePath = folder + QStringLiteral("tmpC2L.tmp");
    }
    UsePickingTool();
    View3DBase* view3D = frame->GetView3D();
    // The render camera takes over the 3D window's placement, so an update discards any movement
    // made in this window since the last one.
    if (view3D != nullptr && view3D->GetCurrentCamera() != nullptr)
        camera->SetLocalTransform(view3D->GetCurrentCamera()->local);
    SendCameraToPreview(camera.get());
    // The pattern is synchronised and the seams are merged before the export, so that the file
    // holds the present garment. The cloth controller is fetched after synchronising, which can
    // replace the garment's cloth.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->SynchronizeWith3D(false);
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr)
        cloth->MergeSeamVertices(false);
    // The renderer shows the garment as the window draws it: the pieces' displayed meshes.
    if (!ExportLxo(view3D, sceneFilePath, *camera, tr("Reflecting the scene"), {}, 1.f, 1))
        return false;
    // Decides whether a plain click may pick. With a 3D window it needs a garment that has render
    // shapes and is displayed; without one, picking stays on.
    pickEnabled = view3D == nullptr || (cloth != nullptr && cloth->HasRenderShapes() && cloth->clothNode != nullptr &&
                                        cloth->clothNode->displayed);
    return OpenScene(sceneFilePath);
}

// A running thread just gets the new scene and is woken. Otherwise the link is opened if needed,
// and the scene is loaded before the thread starts, so that it has work from its first step.
bool QtViewHQ::OpenScene(const QString& scenePath)
{
    if (scenePath.isEmpty() || previewThread == nullptr)
        return false;
    if (PreviewRunning()) {
        if (!previewThread->LoadScene(scenePath))
            return false;
        WakeIfWaiting();
    } else {
        if (!previewThread->IsLinkOpen() && !previewThread->OpenLink(rendererPath, previewPipeName))
            return false;
        if (!previewThread->LoadScene(scenePath))
            return false;
        previewThread->start(QThread::InheritPriority);
    }
    previewThread->ClearImage();
    ViewHQBase::Redraw();
    update();
    return true;
}

bool QtViewHQ::IsRendererInstalled() const
{
    // The renderer is a program of its own, installed beside this one or not at all: without it the
    // window would wait for frames that never come.
    const QFileInfo renderer(rendererPath);
    // An existing file is not enough, it must also be executable. A failure is told to the user
    // here, so callers need no message of their own.
    if (renderer.isFile() && renderer.isExecutable())
        return true;
    ShowMessage(tr("The render window draws with the external renderer %1, which is not installed: it was looked "
                   "for at %2.")
                    .arg(renderer.fileName(), QDir::toNativeSeparators(renderer.absoluteFilePath())));
    return false;
}

// Passes on the eye point and the view angles and nothing else of the camera. A null camera is
// ignored.
void QtViewHQ::SendCameraToPreview(const Camera* previewCamera)
{
    if (previewCamera == nullptr || previewThread == nullptr)
        return;
    previewThread->SetCameraValues(previewCamera->GetEye(), previewCamera->GetViewAngles());
    WakeIfWaiting();
}

void QtViewHQ::OnRenderProperty()
{
    // Held until the method returns, also while the property page changes, so another thread that
    // wants the image waits that long.
    QMutexLocker lock(&previewThread->ImageMutex());
    // The render settings are selected like any other element, so the old selection has to go
    // first.
    Library::DeselectAll();
    RenderProperties& settings = Library::GetRenderSettings();
    settings.Select();
    if (MainFrameBase* frame = Frame())
        frame->ShowPropertyPageFor(&settings);
}

// The settings page opens even if the update was refused.
void QtViewHQ::OnClickedUpdateButton()
{
    UpdateRender();
    OnRenderProperty();
}

void QtViewHQ::OnClickedSaveImageButton()
{
    MainFrameBase* frame = Frame();
    if (frame == nullptr) {
        ShowMessage(tr("Failed Saving Image"));
        return;
    }
    QImage copy;
    {
        QMutexLocker lock(&previewThread->ImageMutex());
        // A deep copy is taken under the lock and saved after the lock is released, so that the
        // preview thread is not held up while the file is written.
        copy = previewThread->PreviewImage().copy();
    }
    frame->SaveHQImage(copy);
}

// A command that comes without an open link is dropped, not kept until the link opens.
void QtViewHQ::QueueRendererCommand(const QByteArray& command)
{
    if (previewThread == nullptr || !previewThread->IsLinkOpen() || command.isEmpty())
        return;
    previewThread->QueueRendererCommand(command);
    qDebug() << command;
}

// Like WakeIfWaiting, but it leaves the thread asleep while render settings are being applied.
void QtViewHQ::ResumePreview()
{
    if (PreviewRunning() && previewThread->IsWaiting() && !RenderSettingsApplying) {
        previewThread->Wake();
        qDebug() << "resume";
    }
}

// Builds a horizontal row of icons, one for each action that is not null. The panel belongs to the
// scene once it is added, so the caller does not delete it.
CheckIconPanel* QtViewHQ::CreateIconPanel(QGraphicsScene* scene, const QList<QAction*>& actions,
                                          const QPointF& position)
{
    auto* panel = new CheckIconPanel(scene, 2);
    panel->SetVertical(false);
    panel->MoveBy(position);
    scene->addItem(panel);
    for (QAction* action : actions) {
        if (action == nullptr)
            continue;
        auto* icon = new BaseIcon(panel, action);
        // The size is set before UpdatePixmap, so that the picture is made with the final width
        // and height.
        icon->width = kIconWidth;
        icon->height = kIconHeight;
        icon->UpdatePixmap();
        icon->CreatePosAnimation();
        icon->CreateScaleAnimation();
        panel->AddIcon(icon);
    }
    const QList<BaseIcon*> icons = panel->GetIcons();
    if (!icons.isEmpty()) {
        // The first icon is marked as the head and raised, so it is drawn over neighbours with a
        // lower z value.
        icons.front()->head = true;
        icons.front()->setZValue(2);
    }
    panel->SetAllIconsVisible(true);
    return panel;
}

// Mode 1 shows the panning cursor and 2 the zoom cursor; other values give the arrow. The hot spot
// is the picture's top left corner.
void QtViewHQ::UpdateCursor()
{
    QWidget* widget = RenderWidget();
    if (widget == nullptr)
        return;
    const char* name = cursorMode == 1 ? "3D_Pan.png" : cursorMode == 2 ? "3D_Zoom.png" : nullptr;
    if (name == nullptr) {
        widget->setCursor(Qt::ArrowCursor);
        return;
    }
    widget->setCursor(
        QCursor(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/") + QLatin1String(name)), 0, 0));
}

// Returns true when something was hit, even if it is no 2D shape, in which case the selection
// stays untouched. The caller must have made the window's GL context current.
bool QtViewHQ::PickAt(const QPointF& scenePosition, int pickSize, Camera* pickCamera)
{
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(tool.get());
    if (picking == nullptr)
        return false;
    Element* hit = picking->PickElement(ScenePoint(scenePosition), AvatarWindowPickingBase::PickPatterns, false, false,
                                        false, static_cast<float>(pickSize), static_cast<float>(pickSize), pickCamera);
    PatternEditor* editor = Library::GetPatternEditor();
    MainFrameBase* frame = Frame();
    // Taken before anything is deselected, because the undo step needs the selection as it was.
    SelectionList before = ToolSupport::CollectSelection();
    if (hit != nullptr) {
        if (auto* shape = dynamic_cast<Shape2D*>(hit)) {
            Library::DeselectAll();
            shape->Select();
            SelectionList after = ToolSupport::CollectSelection();
            // Clicking the shape that is already the whole selection leaves no undo step. The
            // lists are moved only after this comparison has read them.
            if (editor != nullptr && !IsSameSelection(before, after))
                editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
            if (frame != nullptr)
                frame->ShowPropertyPageFor(shape);
        }
        return true;
    }
    // A click on empty ground clears the selection as one undo step and empties the property page.
    // If nothing was selected, nothing is recorded.
    if (!before.empty()) {
        Library::DeselectAll();
        SelectionList after = ToolSupport::CollectSelection();
        if (editor != nullptr)
            editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, std::move(before), std::move(after)));
        if (frame != nullptr)
            frame->ShowPropertyPageFor(nullptr);
    }
    return false;
}

// ---- Mouse and keys -------------------------------------------------------------------------------

void QtViewHQ::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The keys go to the render window from now on.
    if (QWidget* widget = RenderWidget())
        widget->setFocus(Qt::MouseFocusReason);
    if (!NoItemTookIt(event, [&] { QGraphicsScene::mousePressEvent(event); }))
        return;
    // The input is recorded before the binding tests, which are given no event and rely on the
    // recorded state.
    CaptureViewInput(event->modifiers(), event->buttons(), true);
    if (PreviewRunning()) {
        // A camera binding wins over picking, so a click that fits both moves the camera.
        if (CameraBindingActive()) {
            CameraPress(ScenePoint(event->scenePos()), ScenePoint(event->screenPos()));
            WakeIfWaiting();
        } else if (IsPlainSelectInput()) {
            cursorMode = 0;
            // The pick draws in the render window's context.
            auto* gl = qobject_cast<QOpenGLWidget*>(RenderWidget());
            if (pickEnabled && gl != nullptr) {
                gl->makeCurrent();
                PickAt(event->scenePos(), kPickSize, camera.get());
                gl->doneCurrent();
            }
        }
        UpdateCursor();
        update();
    }
    OnRenderProperty();
}

// Qt sends this event in place of the second press, so the camera press is repeated here. Neither
// a running preview nor a binding is asked for.
void QtViewHQ::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!NoItemTookIt(event, [&] { QGraphicsScene::mouseDoubleClickEvent(event); }))
        return;
    CaptureViewInput(event->modifiers(), event->buttons(), true);
    pressed = true;
    CameraPress(ScenePoint(event->scenePos()), ScenePoint(event->screenPos()));
    UpdateCursor();
    update();
}

void QtViewHQ::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!NoItemTookIt(event, [&] { QGraphicsScene::mouseMoveEvent(event); }))
        return;
    const vec2 position = ScenePoint(event->scenePos());
    // A move that leaves the scene position unchanged is dropped before it reaches the tool, which
    // spares the preview a needless camera update.
    if (std::fabs(position.x - lastMovePosition.x) <= 1e-12f && std::fabs(position.y - lastMovePosition.y) <= 1e-12f)
        return;
    lastMovePosition = position;
    CaptureViewInput(event->modifiers(), event->buttons(), true);
    if (PreviewRunning()) {
        const AVPreset& preset = AVPreset::Program();
        if (IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
            IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse)) {
            const CurrentInputState& input = CurrentInputState::Get();
            // The tool moves the camera and sets the cursor mode. The camera is then sent to the
            // preview whatever the dispatch returns.
            if (tool != nullptr && DispatchMouseMove(*tool, position, (input.modifiers & CurrentInputState::Shift) != 0,
                                                     (input.modifiers & CurrentInputState::Control) != 0, &cursorMode))
                update();
            SendCameraToPreview(camera.get());
        } else {
            cursorMode = 0;
        }
    }
    UpdateCursor();
}

void QtViewHQ::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!NoItemTookIt(event, [&] { QGraphicsScene::mouseReleaseEvent(event); }))
        return;
    if (PreviewRunning()) {
        if (CameraBindingActive() && tool != nullptr &&
            DispatchMouseRelease(*tool, ScenePoint(event->scenePos()), ScenePoint(event->screenPos()), &cursorMode))
            update();
        update();
        UpdateCursor();
    }
    // The button bits are cleared after the dispatch, so the tool handles the release with the
    // press still recorded. Just the released button's bit goes; others held down stay set.
    ViewInputState& input = ViewInputState::Get();
    if (event->button() == Qt::LeftButton) {
        input.buttons &= ~ViewInputState::LeftButton;
        pressed = false;
    } else if (event->button() == Qt::RightButton) {
        input.buttons &= ~ViewInputState::RightButton;
    } else if (event->button() == Qt::MiddleButton) {
        input.buttons &= ~ViewInputState::MiddleButton;
    }
}

void QtViewHQ::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!NoItemTookIt(event, [&] { QGraphicsScene::wheelEvent(event); }))
        return;
    CaptureViewInput(event->modifiers(), Qt::NoButton, false);
    if (!PreviewRunning())
        return;
    const AVPreset& preset = AVPreset::Program();
    // A common wheel notch gives a delta of 120: with an increment of 0.5 the amount is 60, or -60
    // when the preset's direction is not 0.
    float amount = static_cast<float>(event->delta()) * preset.zoomIncrement;
    if (preset.zoomDirection != 0)
        amount = -amount;
    camera->ZoomByWheel(amount);
    cursorMode = 2;
    update();
    SendCameraToPreview(camera.get());
    UpdateCursor();
    update();
}

void QtViewHQ::keyPressEvent(QKeyEvent* event)
{
    // Cleared for the same reason as in NoItemTookIt: a focused item, such as a text field, gets
    // the key first, and the view acts only on what it leaves.
    event->ignore();
    QGraphicsScene::keyPressEvent(event);
    if (event->isAccepted())
        return;
    CaptureViewInput(event->modifiers(), Qt::NoButton, false);
    const int key = event->key();
    // Y and Delete are taken here too but merely repaint. Keys named in neither branch stay
    // ignored, so Qt can pass them on.
    if (IsArrowOrModifierKey(key) || key == Qt::Key_Y || key == Qt::Key_Delete) {
        event->accept();
        update();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        UpdateRender();
        OnRenderProperty();
    }
    UpdateCursor();
}

void QtViewHQ::keyReleaseEvent(QKeyEvent* event)
{
    ViewInputState& input = ViewInputState::Get();
    // Releasing any key resets the recorded modifiers to the space bar alone, if it is still held.
    // Shift and Control are recorded again from the next captured event.
    input.modifiers = input.IsKeyHeld(Qt::Key_Space) ? ViewInputState::SpaceBar : 0;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
    } else if (IsArrowOrModifierKey(key)) {
        event->accept();
        update();
    }
    UpdateCursor();
}

// ---- Drops ----------------------------------------------------------------------------------------

void QtViewHQ::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Any drag is let in; what it carries is examined in dropEvent.
    event->acceptProposedAction();
}

void QtViewHQ::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Replaces the scene's own handling, which leaves a move over empty ground unaccepted. The
    // drop would then not arrive.
    event->acceptProposedAction();
}

void QtViewHQ::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void QtViewHQ::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Refused from the start, so the early returns below leave the drop untaken.
    event->ignore();
    // No file is opened while a progress display is active, since that would start a second job
    // inside the first.
    if (!DropsAllowed || VLProgressManager::GetDepth() != 0)
        return;
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !(data->hasUrls() || data->hasHtml()))
        return;
    const QString path = DroppedPath(data);
    if (path.isEmpty())
        return;
    // Lower case makes the comparison independent of spelling: "Shirt.ZFAB" gives "zfab".
    const QString suffix = GetFileSuffix(path).toLower();
    if (suffix == QLatin1String("fab") || suffix == QLatin1String("zfab") || IsKnownImageFile(path)) {
        update();
    } else if (IsSupportedFileSuffix(suffix)) {
        // A file that did not open (refused in words, or the open cancelled) is no drop taken.
        if (mainWindow == nullptr || !mainWindow->OpenDroppedFile(path))
            return;
    } else {
        // Nothing the program opens: the drop is not taken.
        event->setDropAction(Qt::IgnoreAction);
        return;
    }
    if (mainWindow != nullptr)
        mainWindow->RefreshAfterDrop();
    // Taking the proposed action does not accept a scene's drop event by itself.
    event->acceptProposedAction();
    event->accept();
}
