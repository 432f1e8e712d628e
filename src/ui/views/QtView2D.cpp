/*
 * Turns the mouse, wheel and key events of the 2D pattern scene into calls on a PatternEditor. A
 * mouse event goes to the scene's own items first; one that no item accepts is converted to
 * pattern coordinates and handed to the editor, after which the cursor and the views are
 * refreshed. Press, move and release share pressPending, pressButtons and lastScenePosition, which
 * tell a click from a drag and decide whether a menu opens. While the editor pans by itself, a
 * timer drives its steps. A press during which a modal window opens is ended here.
 */
#include "ui/views/QtView2D.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimerEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QWidget>

#include <cmath>
#include <cstdlib>

using namespace Velira;

namespace {

constexpr int kPlacementOnFabricMode = 3;
// Auto-pan steps this often while a drag is beyond the window's border.
constexpr int kAutoPanInterval = 15;
// Half the width of the pattern plane the window shows at start-up, millimetres.
constexpr float kStartHalfWidth = 1500.f;

MainFrameBase* Frame()
{
    return Library::GetMainFrame();
}

int ApplicationMode()
{
    return static_cast<int>(Library::GetState().applicationMode);
}

} // namespace

// The editor and its camera are borrowed when they exist and made here only when they are missing.
// The owned pointers hold just what was made here, and the destructor relies on that.
QtView2D::QtView2D(ViewHost* window) : QGraphicsScene(nullptr), mainWindow(window)
{
    editor = Library::GetPatternEditor();
    if (editor == nullptr) {
        ownedEditor = std::make_unique<PatternEditor>();
        editor = ownedEditor.get();
    }
    if (editor->camera == nullptr) {
        // A flat view of the pattern plane three metres across, its middle a metre above the
        // ground: a standing avatar's silhouette shows whole, head and feet, behind the pieces drawn
        // round it. The first paint sets the half-height from the window's shape.
        ownedCamera = std::make_unique<Camera>(vec3{0.f, 0.f, 0.f}, vec3{0.f, 0.f, 0.f}, true, false);
        ownedCamera->projectionMode = Camera::OrthographicWidth;
        ownedCamera->halfWidth = kStartHalfWidth;
        // Keeps the pattern undistorted by giving both axes the same millimetres per pixel: a
        // viewport twice as wide as it is high starts with a half-height of 750.
        ownedCamera->halfHeight = static_cast<float>(ownedCamera->viewportHeight) * kStartHalfWidth /
                                  static_cast<float>(ownedCamera->viewportWidth);
        ownedCamera->SetPosition(vec3{0.f, 1000.f, 1000.f});
        editor->camera = ownedCamera.get();
    }
}

QtView2D::~QtView2D()
{
    if (timerId != 0)
        killTimer(timerId);
    // A borrowed editor can outlive this scene, so it must not keep a pointer to the camera that
    // dies here. A camera set by someone else in the meantime is left in place. This comes before
    // the reset below, as the editor may be the owned one.
    if (editor != nullptr && ownedCamera != nullptr && editor->camera == ownedCamera.get())
        editor->camera = nullptr;
    ownedEditor.reset();
}

void QtView2D::Redraw()
{
    update();
}

void QtView2D::RunTimer(bool run)
{
    // A timerId of 0 means that no timer runs, so a repeated request neither starts a second timer
    // nor kills one twice.
    timerRequested = run;
    if (run && timerId == 0) {
        timerId = startTimer(kAutoPanInterval);
    } else if (!run && timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
}

void QtView2D::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId) {
        QGraphicsScene::timerEvent(event);
        return;
    }
    if (editor == nullptr)
        return;
    // The timer stops itself at the first tick after the editor has ended auto-pan. A pause,
    // tested next, leaves it running, so the panning goes on by itself once the pause is over.
    if (!editor->m_AutoPanActive) {
        RunTimer(false);
        return;
    }
    if (editor->m_AutoPanPausedByMenu || editor->m_AutoPanPausedByFocus)
        return;
    // The centre is in screen coordinates, taken from the main frame or, without one, from the
    // view widget. With neither it stays at (0, 0).
    QPoint centre;
    if (MainFrameBase* frame = Frame())
        centre = frame->GetView2DScreenCentre();
    else if (viewWidget != nullptr)
        centre = viewWidget->mapToGlobal(viewWidget->rect().center());
    editor->AutoPanStep(centre);
    Redraw();
}

// Maps a scene pixel to pattern millimetres: the distance from the viewport's middle, as a share
// of half the viewport, times the camera's half extent, plus the eye. For an 800 x 600 viewport at
// the origin, half extents 1500 and 1125 and the eye at (0, 1000), scene point (600, 150) gives x
// = 200 / 400 * 1500 = 750 and y = 150 / 300 * 1125 + 1000 = 1562.5.
vec2 QtView2D::SceneToWorld(const QPointF& scenePosition) const
{
    const Camera* camera = editor != nullptr ? editor->camera : nullptr;
    // Without a camera or a viewport of some size the result is the plane's origin, which also
    // keeps the divisions below from dividing by zero.
    if (camera == nullptr || camera->viewportWidth <= 0 || camera->viewportHeight <= 0)
        return {0.f, 0.f};
    const float vx = static_cast<float>(camera->viewportX);
    const float vy = static_cast<float>(camera->viewportY);
    const float halfW = static_cast<float>(camera->viewportWidth) / 2.f;
    const float halfH = static_cast<float>(camera->viewportHeight) / 2.f;
    const vec3 eye = camera->GetEye();
    const auto px = static_cast<float>(static_cast<int>(scenePosition.x()));
    // Scene y runs downwards and the camera's y upwards, hence the flip. Both coordinates are cut
    // to whole pixels, so a move within one pixel gives no change in the pattern plane.
    const auto py = static_cast<float>(static_cast<int>(viewportHeight - scenePosition.y()));
    return {(px - (vx + halfW)) / halfW * camera->halfWidth + eye.x,
            (py - (vy + halfH)) / halfH * camera->halfHeight + eye.y};
}

void QtView2D::CaptureModifiers(Qt::KeyboardModifiers modifiers)
{
    CaptureViewInput(modifiers, Qt::NoButton, false);
}

void QtView2D::CaptureInput(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    CaptureViewInput(modifiers, buttons, true);
}

void QtView2D::RedrawBoth()
{
    Redraw();
    if (MainFrameBase* frame = Frame())
        frame->Redraw3DView();
}

namespace {

vec2 ToVec(const QPointF& point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

// The preset decides which keys and mouse button call the menu, so callers ask here instead of
// testing for the right button.
bool IsPopupBindingActive()
{
    const AVPreset& preset = AVPreset::Program();
    return IsInputBindingActive(preset.GetPopupMenuKeys(), preset.popupMenuMouse);
}

// Notes a modal window (a tool's dialog, a message box) opened over the 2D window while one of its
// presses is handled: that window takes the release, which the 2D window then never sees.
class ModalWindowWatch final : public QObject
{
public:
    explicit ModalWindowWatch(QWidget* view) : watched(view)
    {
        if (watched != nullptr)
            watched->installEventFilter(this);
    }
    ~ModalWindowWatch() override
    {
        if (watched != nullptr)
            watched->removeEventFilter(this);
    }
    ModalWindowWatch(const ModalWindowWatch&) = delete;
    ModalWindowWatch& operator=(const ModalWindowWatch&) = delete;

    bool Opened() const { return opened; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Qt sends this event when a modal window blocks the view's window. It is only noted, and
        // handling goes on as usual.
        if (event->type() == QEvent::WindowBlocked)
            opened = true;
        return QObject::eventFilter(object, event);
    }

private:
    // Guarded, because the widget may be destroyed while a dialog runs its own event loop; the
    // destructor then finds null.
    QPointer<QWidget> watched;
    bool opened = false;
};

} // namespace

// Puts the window, the editor and the shared input state back to no button held and no drag under
// way. The editor must exist; the callers have returned before this when it does not.
void QtView2D::EndPressTakenByModalWindow()
{
    // Without this the editor would go on taking the button for held: undo and redo are refused
    // while a drag or a context menu seems under way, till the pointer next crosses the window.
    pressPending = false;
    editor->m_IsDragging = false;
    editor->m_IsPopupPending = false;
    editor->m_IsPanning = false;
    CurrentInputState::Get().buttons = 0;
    CurrentInputState::Get().modifiers = 0;
}

void QtView2D::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Takes the keyboard focus, so that the keys pressed next come to this view.
    if (viewWidget != nullptr)
        viewWidget->setFocus(Qt::MouseFocusReason);
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (editor == nullptr)
        return;
    const ModalWindowWatch modal(viewWidget);
    // Runs on every way out of the handler, early returns included, after the calls that may open
    // a dialog. It must be declared after modal, so that it runs while the watch still exists.
    const auto endTakenPress = qScopeGuard([this, &modal] {
        if (modal.Opened())
            EndPressTakenByModalWindow();
    });
    pressPending = true;
    CaptureInput(event->buttons(), event->modifiers());
    // Remembered for the release, which opens a menu only if the buttons still match those of the
    // latest press.
    pressButtons = CurrentInputState::Get().buttons;
    if (event->button() == Qt::LeftButton)
        leftPressScreen = event->screenPos();
    lastScenePosition = event->scenePos();
    const vec2 world = SceneToWorld(event->scenePos());
    // The menu's button pressed while a corner is being rounded gives the rounding up.
    if (editor->GetEditMode() == EditMode::RoundCorner && editor->m_IsDragging && IsPopupBindingActive() &&
        editor->m_ToolAction != nullptr)
        editor->m_ToolAction->CancelOperation();
    // A dragged point's typed distance answers the menu's binding, whatever input a preset gives it;
    // the typed scale and the split point are asked for with the right button itself.
    if (EnterPointDistance(IsPopupBindingActive()) ||
        (event->button() == Qt::RightButton && (EnterScale() || EnterLineSplit(world)))) {
        // The press was spent on asking for a number. The editor does not get it, and no drag
        // waits to start from it.
        pressPending = false;
        UpdateCursor();
        return;
    }
    editor->MousePress(ToVec(event->scenePos()), world, cursorCode, false, ToVec(QPointF(event->screenPos())));
    // Read after the editor has handled the press, so the choice below follows the mode which that
    // press left behind. The first branch that fits wins: a sewing length to type goes before the
    // actions of the single modes.
    const int mode = editor->GetEditMode();
    if (editor->CanEnterSewingLength() && IsPopupBindingActive()) {
        EnterSewingLength();
    } else if (mode == EditMode::SeamModify && CurrentInputState::Get().buttons == CurrentInputState::RightButton &&
               (editor->m_PickedShape == nullptr || editor->m_PickedShape->m_PickedLine == nullptr)) {
        editor->ResetInteraction();
    } else if ((mode == EditMode::CreatePattern || mode == EditMode::CreateInnerPolygon ||
                mode == EditMode::SketchPolyline) &&
               event->button() == Qt::RightButton) {
        EnterPolygonSegment(world);
    } else if (mode == EditMode::InsertPrintTexture && event->button() == Qt::LeftButton) {
        PlaceGraphic(world);
    } else if (mode == EditMode::InsertMemo && event->button() == Qt::LeftButton) {
        InsertMemoAt(world);
    }
    UpdateCursor();
    RedrawBoth();
}

void QtView2D::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (editor == nullptr)
        return;
    const ModalWindowWatch modal(viewWidget);
    CaptureInput(event->buttons(), event->modifiers());
    pressButtons = CurrentInputState::Get().buttons;
    const vec2 world = SceneToWorld(event->scenePos());
    // Qt sends a double click in place of the second press; the editor learns of it by the true
    // flag. With no early return from here on, a plain test of the watch is enough.
    editor->MousePress(ToVec(event->scenePos()), world, cursorCode, true, ToVec(QPointF(event->screenPos())));
    if (modal.Opened())
        EndPressTakenByModalWindow();
    UpdateCursor();
    RedrawBoth();
}

void QtView2D::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (editor == nullptr)
        return;
    const QPointF position = event->scenePos();
    // An event that does not change the pointer's place is dropped before it touches the input
    // state or reaches the editor.
    if (std::abs(position.x() - lastScenePosition.x()) <= 1e-12 &&
        std::abs(position.y() - lastScenePosition.y()) <= 1e-12)
        return;
    // A hand that shakes by a pixel or two at a click must not start a drag.
    if (pressPending && (event->buttons() & Qt::LeftButton)) {
        // An offset of 2 pixels on both axes is still a click; 3 on either axis starts the drag.
        // lastScenePosition does not advance while the moves are held back, so the first step the
        // editor gets covers the whole way from the press.
        const QPoint offset = event->screenPos() - leftPressScreen;
        if (std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2)
            return;
        // From here on the drag counts as begun, even if the pointer comes back to where it was
        // pressed.
        pressPending = false;
    }
    CaptureInput(event->buttons(), event->modifiers());
    const vec2 world = SceneToWorld(position);
    // The earlier position is converted anew with the present camera, so that the difference of
    // the two is a distance at the present zoom.
    const vec2 last = SceneToWorld(lastScenePosition);
    lastScenePosition = position;
    const bool anyButton = (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
    if (editor->MouseMove(ToVec(position), world, vec2{world.x - last.x, world.y - last.y}, anyButton, cursorCode))
        Redraw();
    UpdateCursor();
}

// The input state is not captured anew here: it must still hold the released button when the menu
// test compares it with the press. The released button is taken out at the end.
void QtView2D::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (editor == nullptr)
        return;
    const vec2 world = SceneToWorld(event->scenePos());
    const int code =
        editor->MouseRelease(world, ToVec(QPointF(event->screenPos())), cursorCode, event->button() == Qt::RightButton);
    UpdateCursor();
    Redraw();
    // On false the interaction is dropped, both views are redrawn and no menu opens.
    if (!CreateShapeOnRelease()) {
        editor->ResetInteraction();
        if (MainFrameBase* frame = Frame())
            frame->StartView3DTimer();
        RedrawBoth();
        return;
    }
    RedrawBoth();
    CurrentInputState& input = CurrentInputState::Get();
    if (code != 0) {
        UpdateCursor();
        // Qt's buttons() no longer holds the button just released, while the shared state still
        // does; together they give the set held before the release. After a plain right click held
        // is 0 and the state is RightButton, which equals pressButtons, so the menu opens.
        int held = 0;
        if (event->buttons() & Qt::LeftButton)
            held |= CurrentInputState::LeftButton;
        if (event->buttons() & Qt::MiddleButton)
            held |= CurrentInputState::MiddleButton;
        if (event->buttons() & Qt::RightButton)
            held |= CurrentInputState::RightButton;
        if (IsPopupBindingActive() && (held | input.buttons) == pressButtons)
            ShowContextMenu(code, event->screenPos(), world);
    }
    if (event->button() == Qt::LeftButton)
        input.buttons &= ~CurrentInputState::LeftButton;
    if (event->button() == Qt::MiddleButton)
        input.buttons &= ~CurrentInputState::MiddleButton;
    if (event->button() == Qt::RightButton)
        input.buttons &= ~CurrentInputState::RightButton;
}

// Picks the menu by the code the editor returned from MouseRelease; a code not listed opens
// nothing. Some codes lead to another menu in texture editing or while pieces are placed on a
// fabric.
void QtView2D::ShowContextMenu(int code, const QPoint& screen, const vec2& world)
{
    MainFrameBase* frame = Frame();
    if (frame == nullptr)
        return;
    const int x = screen.x();
    const int y = screen.y();
    const bool textureMode = editor->GetEditMode() == EditMode::EditTexture;
    switch (code) {
    case 1:
        if (ApplicationMode() == kPlacementOnFabricMode)
            frame->ShowFabricPlacementMenu(x, y);
        else
            frame->Show2DBackgroundMenu(x, y);
        break;
    case 15:
        if (textureMode)
            frame->ShowPatternTextureMenu(x, y, world);
        else
            frame->ShowPatternContextMenu(x, y, world);
        break;
    case 17:
        frame->ShowInternalShapeMenu(x, y, world);
        break;
    case 18:
        frame->ShowPointMenu(x, y);
        break;
    case 19:
        frame->ShowLineMenu(x, y);
        break;
    case 20:
        frame->ShowSeamLinePairMenu(x, y);
        break;
    case 24:
        if (textureMode)
            frame->ShowPrintTextureEditMenu(x, y, world);
        else
            frame->ShowPrintTextureMenu(x, y, world);
        break;
    case 26:
        frame->ShowMenuForType26(x, y);
        break;
    case 27:
        frame->ShowMenuForType27(x, y);
        break;
    case 28:
    case 29:
        frame->ShowThickLineMenu(x, y);
        break;
    case 32:
        frame->ShowMenuForType32(x, y);
        break;
    case 33:
        frame->ShowMenuForType33(x, y);
        break;
    case 55:
        frame->ShowMenuForType55(x, y);
        break;
    case 56:
        frame->ShowUVGuideLockMenu(x, y);
        break;
    default:
        break;
    }
}

void QtView2D::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    if (editor == nullptr || editor->camera == nullptr)
        return;
    CaptureModifiers(event->modifiers());
    const AVPreset& preset = AVPreset::Program();
    const float delta = static_cast<float>(event->delta());
    // The preset may turn the wheel's direction round. A delta of 120 and an increment of 2 give
    // 240 if zoomDirection is set and -240 if not; fractions are cut off.
    const int amount = static_cast<int>((preset.zoomDirection != 0 ? delta : -delta) * preset.zoomIncrement);
    const QPointF position = event->scenePos();
    // The camera counts y from the bottom, so the cursor's height is flipped as in SceneToWorld.
    editor->camera->ZoomOrthographicAtCursor(
        amount, vec2{static_cast<float>(position.x()), static_cast<float>(viewportHeight - position.y())});
    cursorCode = 2;
    Redraw();
    UpdateCursor();
}

void QtView2D::keyPressEvent(QKeyEvent* event)
{
    QGraphicsScene::keyPressEvent(event);
    if (event->isAccepted() || editor == nullptr)
        return;
    // A key that asks for a number during a drag (F1 for the typed scale or distance) opens its
    // dialog with the button still held: the dialog takes the release, as after such a press.
    const ModalWindowWatch modal(viewWidget);
    const auto endTakenPress = qScopeGuard([this, &modal] {
        if (modal.Opened())
            EndPressTakenByModalWindow();
    });
    CaptureModifiers(event->modifiers());
    const int key = event->key();
    // Read before any tool sees the key, so the tests below go by the mode in which the key was
    // pressed.
    const int mode = editor->GetEditMode();
    // The placement tool and the selection and pinning tools see the key first; the window goes on.
    if (ApplicationMode() == kPlacementOnFabricMode && editor->m_PlacementAction != nullptr) {
        editor->m_PlacementAction->KeyPress(*event, &cursorCode);
        // The arrows nudge pieces over the fabric; the layout of the patterns themselves stays.
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            UpdateCursor();
            return;
        }
    }
    if (mode >= EditMode::BoxSelection && mode <= EditMode::LassoPinning)
        editor->ToolKey(*event, &cursorCode);
    // In the sewing modes Delete and Backspace take back the last sewing step (or delete seams).
    const bool sewing = mode >= EditMode::SegmentSewing && mode <= EditMode::OneToNFreeSewing;
    if (sewing && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        // Handled before the switch, where Delete would go to the editor's own key handling.
        event->accept();
        OnDeletePattern();
        UpdateCursor();
        return;
    }
    // In the seam-taping mode they take the tape off the selected lines.
    if (mode == EditMode::EditSeamTaping && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        event->accept();
        editor->SetSeamTapingOfSelectedLines(false);
        Redraw();
        UpdateCursor();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Y:
    case Qt::Key_Delete:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        editor->KeyPress(key, false);
        Redraw();
        break;
    case Qt::Key_Escape:
        event->accept();
        // Cancelling goes through the main frame, as the tools to stop are not just this window's.
        // The progress is stopped even without a frame.
        if (MainFrameBase* frame = Frame())
            frame->CancelCurrentTools();
        VLProgressManager::Stop();
        break;
    case Qt::Key_Q: {
        // With the divided gizmo Q belongs to the gizmo: not even the cursor changes.
        if (!IPatternHost::Get().IsGizmoTypeUnified())
            return;
        event->accept();
        // Q pins the cloth vertices selected in the 3D window.
        if (ClothController* cloth = Library::GetClothController()) {
            // The vertices are collected before the pick is cleared, and the pins are made from
            // that list.
            ClothController::VertexSet vertices;
            cloth->GetSelectedVertices(vertices);
            cloth->ClearPickedVertices();
            cloth->CreatePinsAtVertices(vertices);
        }
        RedrawBoth();
        break;
    }
    case Qt::Key_F1:
    case Qt::Key_Meta:
        event->accept();
        if (mode == EditMode::TransformShape && EnterScale())
            break;
        // The key stands in for the right button, so the shared state shows that button as held
        // while the number is asked for.
        CurrentInputState::Get().buttons = CurrentInputState::RightButton;
        if (editor->CanEnterSewingLength())
            EnterSewingLength();
        else if (editor->IsDraggingPoints()) {
            if (!EnterPointDistance(IsPopupBindingActive()))
                editor->ResetInteraction();
        } else if (mode != EditMode::TransformShape)
            editor->ResetInteraction();
        break;
    case Qt::Key_D:
    case Qt::Key_T:
        // Ctrl+Shift+Alt+D and +T belong to the 3D window; here they are swallowed.
        if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
            (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))
            event->accept();
        break;
    default:
        break;
    }
    UpdateCursor();
}

void QtView2D::keyReleaseEvent(QKeyEvent* event)
{
    if (editor == nullptr)
        return;
    CurrentInputState& input = CurrentInputState::Get();
    // Only a held space bar survives; the other modifiers are dropped until the next captured
    // event sets them again.
    input.modifiers = input.IsKeyHeld(Qt::Key_Space) ? CurrentInputState::SpaceBar : 0;
    const int key = event->key();
    const int mode = editor->GetEditMode();
    if (ApplicationMode() == kPlacementOnFabricMode && editor->m_PlacementAction != nullptr) {
        editor->m_PlacementAction->KeyRelease(*event, &cursorCode);
        // As on the press, the arrows end with the placement tool and do not reach the editor.
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            UpdateCursor();
            return;
        }
    }
    if (mode >= EditMode::BoxSelection && mode <= EditMode::LassoPinning && editor->m_ToolAction != nullptr)
        editor->m_ToolAction->KeyRelease(*event, &cursorCode);
    switch (key) {
    case Qt::Key_Q:
        // The same test as on the press, so that with the divided gizmo neither half of a Q stroke
        // is taken.
        if (!IPatternHost::Get().IsGizmoTypeUnified())
            return;
        event->accept();
        Redraw();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Shift:
    case Qt::Key_Control:
        event->accept();
        editor->KeyRelease(key);
        Redraw();
        break;
    default:
        break;
    }
    UpdateCursor();
}

// Replaces the selection by everything that suits the current tool and records the change as one
// undo step. The application mode is tested first, then the edit mode.
void QtView2D::SelectAll()
{
    if (editor == nullptr)
        return;
    // A point drag is under way.
    if (!editor->m_WorkShapes.empty() && !editor->m_OtherWorkShapes.empty())
        return;
    // The old selection must be listed before it is cleared, since undo needs it.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    const int mode = editor->GetEditMode();
    const bool sewing =
        (mode >= EditMode::SegmentSewing && mode <= EditMode::OneToNFreeSewing) || mode == EditMode::SeamModify;
    const bool stitching = mode >= EditMode::SegmentStitching && mode <= EditMode::SeamLineStitching;
    if (ApplicationMode() == kPlacementOnFabricMode) {
        // Laying pieces out on a fabric, everything is the pieces cut from the fabric shown; each
        // piece is taken by itself, its symmetric twin may lie on another part of the fabric.
        auto* placement = dynamic_cast<PlacementOnFabricAction*>(editor->m_PlacementAction.get());
        // With any other kind of placement action nothing is selected, and the selection stays
        // cleared.
        if (placement != nullptr) {
            std::vector<Pattern*> pieces;
            editor->GetPatternsOfFabric(placement->GetCurrentFabric(), pieces);
            for (Pattern* piece : pieces)
                piece->SelectSelfOnly();
        }
    } else if (sewing) {
        for (SeamLinePair* pair : editor->seamLinePairs) {
            if (pair != nullptr)
                pair->Select();
        }
    } else if (stitching) {
        // With a stitch tool in hand, everything is every stitch: the topstitches, then the hems of
        // the pieces and their internal shapes, then the stitches along the seams.
        for (Pattern* pattern : editor->patterns)
            if (pattern != nullptr)
                pattern->SelectStitchBands();
        for (Pattern* pattern : editor->patterns)
            if (pattern != nullptr)
                pattern->SelectHemBands();
        for (SeamLinePair* pair : editor->seamLinePairs) {
            if (pair == nullptr)
                continue;
            for (SeamLineStitchPair* stitch : pair->stitches)
                if (stitch != nullptr)
                    stitch->Select();
        }
    } else {
        for (Pattern* pattern : editor->patterns) {
            if (pattern == nullptr || pattern->IsSpecialPattern())
                continue;
            // A locked pattern is not selected itself, but those of its internal shapes that are
            // not locked are.
            if (!pattern->m_IsLocked) {
                pattern->SelectSelfOnly();
                continue;
            }
            for (Shape2D* shape : pattern->InternalShapes) {
                if (shape != nullptr && !shape->m_IsLocked)
                    shape->SelectSelfOnly();
            }
        }
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    // No undo step is made when everything was already selected or there was nothing to select
    // before and after.
    if (!IsSameSelection(before, after))
        editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, before, after));
    RedrawBoth();
}

// Finds the window that dialogs should belong to: the frameless outer frame if there is one, else
// the main window, else the 2D view itself. The result is null if none of them exists.
QWidget* QtView2D::DialogParent() const
{
    QWidget* window = mainWindow != nullptr ? mainWindow->HostWindow() : nullptr;
    if (window == nullptr)
        return viewWidget;
    // The frameless frame holds the main window when the program runs with its own title bar.
    if (QWidget* top = window->window();
        top != nullptr && top != window && (top->windowFlags() & Qt::FramelessWindowHint))
        return top;
    return window;
}
