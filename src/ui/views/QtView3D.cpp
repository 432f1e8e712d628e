/*
 * Hosts the engine's 3D view in a graphics scene: the engine paints as the scene's background, and
 * Qt's events become calls on the engine. A timer calls Tick; it may rest, and the
 * application-wide event filter or WakeTick starts it again. The mouse handlers offer each event
 * to the scene's items first, then pass it to the current sketch in sketch mode, or to the view's
 * own tools and camera. What they do leaves a code in interactionMode, from which UpdateCursor
 * picks the cursor. Most play, record and 3D editing commands read the checked state of a host
 * action, so the action has to be toggled before its handler runs.
 */
#include "ui/views/QtView3D.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/timing/PerformanceTimer.h"
#include "ui/views/ContextQt.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHost.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>

#include <cmath>

// The cursor images live in the ui library's resources, which a static library must register by
// name.
static void InitView3DCursorResources()
{
    // The macro declares a function of the global namespace, so it must be expanded outside every
    // namespace; moved into the anonymous one below, it would not link.
    Q_INIT_RESOURCE(cursors);
}

using namespace Velira;

namespace {

// May return null, so the callers here test the result before using it.
MainFrameBase* ProgramFrame()
{
    return Services::Get<MainFrameBase>();
}

} // namespace

// Maps an interaction code to either a standard Qt cursor or an image with its hot spot. Codes
// that no case and no range covers, such as 0 or 43, end at the plain pointer image on the last
// line.
View3DCursorLook View3DCursorFor(int code)
{
    const auto image = [](const char* name, QPoint hotSpot = QPoint(0, 0)) {
        // A shape of -1 marks an image cursor. Qt's own shapes start at 0, so UpdateCursor can
        // tell the two kinds apart by the sign alone.
        return View3DCursorLook{-1, QString::fromLatin1(kCursorResourceFolder) + QLatin1String(name), hotSpot};
    };
    const auto shape = [](Qt::CursorShape value) { return View3DCursorLook{int(value), QString(), QPoint()}; };
    // The order of the names is the order of codes 44 to 67: four variants (plain, plus, minus,
    // both) for box, lasso and point, first for selection, then for pinning. Code 50 gives index
    // 6, the lasso with a minus. A name added in the middle would shift every code after it.
    static const char* const kSelection[] = {"3D_Selection_Box.png",         "3D_Selection_Box_Plus.png",
                                             "3D_Selection_Box_Minus.png",   "3D_Selection_Box_PlusMinus.png",
                                             "3D_Selection_Lasso.png",       "3D_Selection_Lasso_Plus.png",
                                             "3D_Selection_Lasso_Minus.png", "3D_Selection_Lasso_PlusMinus.png",
                                             "3D_Selection_Point.png",       "3D_Selection_Point_Plus.png",
                                             "3D_Selection_Point_Minus.png", "3D_Selection_Point_PlusMinus.png",
                                             "3D_Pinning_Box.png",           "3D_Pinning_Box_Plus.png",
                                             "3D_Pinning_Box_Minus.png",     "3D_Pinning_Box_PlusMinus.png",
                                             "3D_Pinning_Lasso.png",         "3D_Pinning_Lasso_Plus.png",
                                             "3D_Pinning_Lasso_Minus.png",   "3D_Pinning_Lasso_PlusMinus.png",
                                             "3D_Pinning_Point.png",         "3D_Pinning_Point_Plus.png",
                                             "3D_Pinning_Point_Minus.png",   "3D_Pinning_Point_PlusMinus.png"};
    // Eleven names for codes 68 to 78, again in code order: code 72 gives index 4, the tape edit
    // cursor. The table and the range test near the end of the function must grow together, or the
    // index leaves the array.
    static const char* const kTools[] = {"3D_Button_Edit.png",
                                         "3D_Button.png",
                                         "3D_Button_Hole.png",
                                         "3D_Button_Lock.png",
                                         "3D_AvatarTape_Edit.png",
                                         "3D_AvatarTape_Circum.png",
                                         "3D_AvatarTape_Height.png",
                                         "3D_BasicLine.png",
                                         "3D_BasicLine_Edit.png",
                                         "3D_Glue.png",
                                         "3D_Fold.png"};
    switch (code) {
    case 1:
        return image("3D_Pan.png");
    case 2:
        return image("3D_Zoom.png");
    case 3:
        return image("3D_Rotate.png", QPoint(10, 14));
    case 4:
    case 42:
        return image("3D_Obj_Transform.png");
    case 5:
        return shape(Qt::SizeBDiagCursor);
    case 6:
        return shape(Qt::SizeVerCursor);
    case 7:
        return shape(Qt::SizeFDiagCursor);
    case 8:
        return shape(Qt::SizeHorCursor);
    case 9:
        return shape(Qt::SizeAllCursor);
    case 23:
        return image("Common_Texture_Sel.png");
    case 103:
        return image("3D_Press.png");
    case 104:
    case 105:
        return image("3D_Piping.png");
    case 106:
        return image("3D_Tack_Edit.png");
    case 107:
        return image("3D_Tack_Pattern.png");
    case 108:
        return image("3D_Tack_Avatar.png");
    case 109:
        return image("3D_AddLinePin.png");
    case 115:
        return shape(Qt::BlankCursor);
    default:
        break;
    }
    if (code >= 36 && code <= 41)
        return image("3D_Measure.png");
    if (code >= 44 && code <= 67)
        return image(kSelection[code - 44]);
    if (code >= 68 && code <= 78)
        return image(kTools[code - 68]);
    return image("3D_Point.png", QPoint(2, 0));
}

namespace {

// A missing action counts as switched off, so a host without a command behaves as if its button
// were not pressed.
bool IsOn(const QAction* action)
{
    return action != nullptr && action->isChecked();
}

} // namespace

// Needs no OpenGL context yet: the engine's GL set-up waits for the first paint, and no tick runs
// until CreateTimer is called.
QtView3D::QtView3D(ViewHost* mainWindow, QOpenGLWidget* glWidget)
    : QGraphicsScene(nullptr), mainWindow(mainWindow), glWidget(glWidget)
{
    InitView3DCursorResources();
    // The host need not be a main frame. If the cast fails, mainFrame stays null and the frame
    // service is left as it was, here and in the destructor.
    mainFrame = dynamic_cast<MainFrameBase*>(mainWindow);
    if (mainFrame != nullptr)
        Services::Set<MainFrameBase>(mainFrame);
    context = std::make_unique<ContextQt>(glWidget);
    // The engine makes its GL objects in this context when no other is current.
    Services::Set<IContext>(context.get());
    // Installed on the application rather than on the widget, so the filter sees the events of
    // every window and dialog, not just those of the 3D view.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

// Undoes the constructor's steps. The event filter goes first, so no event reaches a view that is
// partly torn down, and the sketches are cleared while the frame and the context are still
// registered.
QtView3D::~QtView3D()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    Library::ClearSketches();
    if (mainFrame != nullptr)
        Services::Release<MainFrameBase>(mainFrame);
    // The service slot holds a plain pointer, so it has to be emptied before the context is
    // destroyed on the next line.
    Services::Release<IContext>(context.get());
    context.reset();
}

// False means that there is no context or that it could not be made current; drawBackground then
// paints nothing.
bool QtView3D::MakeCurrent()
{
    return context != nullptr && context->MakeCurrent();
}

// The view keeps ownership: the pointer is valid only as long as the view lives.
IContext* QtView3D::GetContext()
{
    return context.get();
}

// Shows the cursor that belongs to the current interactionMode. It has to be called after the mode
// changes, which is why the input handlers end with it.
void QtView3D::UpdateCursor()
{
    if (mainWindow == nullptr || mainWindow->View3DWindow() == nullptr)
        return;
    const View3DCursorLook look = View3DCursorFor(interactionMode);
    if (look.shape >= 0) {
        mainWindow->View3DWindow()->setCursor(QCursor(static_cast<Qt::CursorShape>(look.shape)));
        return;
    }
    QPixmap pixmap;
    pixmap.load(look.image);
    mainWindow->View3DWindow()->setCursor(QCursor(pixmap, look.hotSpot.x(), look.hotSpot.y()));
}

// Before CreateTimer this does nothing and does not remember the wish either.
void QtView3D::SetTimerRunning(bool running)
{
    if (timer == nullptr)
        return;
    // Records what was asked for, apart from whether the timer runs at the moment. RestTick stops
    // the timer but leaves this true, so an event can start it again; a stop requested here clears
    // it, and then neither the event filter nor WakeTick restarts the tick.
    tickWanted = running;
    if (running)
        timer->start();
    else
        timer->stop();
}

void QtView3D::RestTick()
{
    // At rest the program waits on events: whatever changes the scene comes with one (see
    // eventFilter), or asks through WakeTick.
    if (timer != nullptr)
        timer->stop();
}

void QtView3D::WakeTick()
{
    // A QTimer may only be started from its own thread, so the start is queued to the view's
    // thread and WakeTick can be called from another one. The conditions are tested when the
    // queued call runs: a SetTimerRunning(false) that comes in between wins. If the view is
    // destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (timer != nullptr && tickWanted && !timer->isActive())
                timer->start();
        },
        Qt::QueuedConnection);
}

void QtView3D::CreateTimer()
{
    timer = new QTimer(this);
    // One millisecond lets the tick follow almost as fast as the event loop turns, so the length
    // of a frame is set by the work done in Tick.
    timer->setInterval(1);
    connect(timer, &QTimer::timeout, this, &QtView3D::OnTimer);
    // Goes through SetTimerRunning so that tickWanted is set too. The timer must exist by now,
    // since that method returns early without one.
    SetTimerRunning(true);
}

// Tells whether the tick is wanted, not whether the timer is running: a resting tick still counts
// as active.
bool QtView3D::IsTimerActive() const
{
    return timer != nullptr && tickWanted;
}

void QtView3D::Redraw(bool /*force*/)
{
    // A null rectangle stands for the whole scene. The call only schedules a paint, so several
    // requests before the next paint end in a single drawing.
    update(QRectF());
}

QObject* QtView3D::GetGLWidget()
{
    return glWidget;
}

void QtView3D::SetGizmoMode(int mode)
{
    // Nothing is redrawn when there is no tool or when the tool answers false to the mode.
    if (!currentTool || !currentTool->SetGizmoDisplayMode(mode))
        return;
    currentTool->ShowGizmo(true);
    currentTool->DrawOverlay();
    Redraw(false);
}

void QtView3D::OnTimer()
{
    Tick();
}

void QtView3D::drawBackground(QPainter* painter, const QRectF& /*rect*/)
{
    if (!ViewDrawingEnabled) {
        // The refused paint is noted and the tick woken. WakeTick queues its work, so nothing runs
        // inside this paint call.
        paintRefused = true;
        WakeTick();
        return;
    }
    if (!MakeCurrent())
        return;
    viewportWidth = painter->device()->width();
    viewportHeight = painter->device()->height();
    // The widget's context exists only once it is shown, after its first resize: the engine window
    // takes the size it missed then.
    if ((GetWidth() != viewportWidth || GetHeight() != viewportHeight) && viewportWidth > 0 && viewportHeight > 0)
        Resize(viewportWidth, viewportHeight);
    // Direct OpenGL calls belong between this and endNativePainting, which gives the painter its
    // own state back. The size labels further down use the painter and so must come after it.
    painter->beginNativePainting();
    // The engine draws into the widget's own frame buffer.
    windowFramebuffer = glWidget->defaultFramebufferObject();
    if (!glReady) {
        // Set before the call, so a paint entered from within InitializeGL would not initialise a
        // second time. The set-up happens in the first paint because the context is sure to be
        // current here.
        glReady = true;
        InitializeGL();
    }
    const std::int64_t start = PerformanceTimer::ReadCounter();
    DrawBackground(static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
    // Counter ticks divided by ticks per second give seconds: 20000 ticks at 10000000 per second
    // are 0.002. This is the time the drawing calls took; the graphics card may still be working
    // on them.
    drawTime = static_cast<double>(PerformanceTimer::ReadCounter() - start) /
               static_cast<double>(PerformanceTimer::ReadFrequency());
    painter->endNativePainting();
    SyncCommentBalloons();
    SyncIconPanels();
    if (showWindowSize) {
        painter->setPen(QColor(255, 0, 0));
        // The width stands at the middle of the bottom edge and the height at the middle of the
        // right edge. In a window of 800 x 600 the boxes start at (400, 580) and (760, 300).
        painter->drawText(QRect(viewportWidth / 2, viewportHeight - 20, 40, 20), Qt::AlignCenter,
                          QStringLiteral("%1").arg(viewportWidth, 0, 10, QLatin1Char(' ')));
        painter->drawText(QRect(viewportWidth - 40, viewportHeight / 2, 40, 20), Qt::AlignCenter,
                          QStringLiteral("%1").arg(viewportHeight, 0, 10, QLatin1Char(' ')));
    }
}

void QtView3D::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawForeground(painter, rect);
    // Qt paints the foreground after the background and the items, so this is the point where the
    // whole frame is complete.
    SwapBuffers();
}

bool QtView3D::eventFilter(QObject* watched, QEvent* event)
{
    // A resting tick starts again with any event that may change the scene: input, windows
    // opened, closed or activated, other timers and queued calls. Painting and the tick's own
    // timer do not wake it.
    if (timer != nullptr && tickWanted && !timer->isActive() && watched != timer) {
        // The listed types are the exceptions: a type not named here wakes the tick. An event that
        // arises from painting or ticking itself has to be listed, or the tick would never come to
        // rest.
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::DeferredDelete:
        case QEvent::HoverMove:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::StyleChange:
        case QEvent::Move:
        case QEvent::Expose:
        case QEvent::PlatformSurface:
        case QEvent::ActionChanged:
        case QEvent::ToolTip:
        case QEvent::StatusTip:
            break;
        default:
            timer->start();
            break;
        }
    }
    // A click, key, wheel turn or drop anywhere in the program may change what the 3D window shows
    // (a property page, a menu command, the 2D window, a dialog): the window draws once after it.
    // Mouse moves without a button and everything else draw only when the change asks for it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
        // The filter runs before the event reaches its target, but Redraw only schedules the
        // paint, so the paint normally comes after the handler and shows its effect. An event that
        // passes through several objects asks several times and still costs one paint.
        Redraw(false);
        break;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
            Redraw(false);
        break;
    default:
        break;
    }
    return QGraphicsScene::eventFilter(watched, event);
}

bool QtView3D::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The base class uses Tab to move the focus between items before keyPressEvent would see
        // it. The key is passed on directly and reported as handled, so the tools get it. Qt
        // reports Shift+Tab as Backtab, hence both keys.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QGraphicsScene::event(event);
}

// ---- Input ----------------------------------------------------------------------------------------

void QtView3D::RebuildInputState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool withButtons)
{
    CaptureViewInput(modifiers, buttons, withButtons);
}

// Tests the pan, rotate and zoom bindings against the input state captured last, so
// RebuildInputState has to run before it in the same handler.
bool QtView3D::CameraBindingActive()
{
    const AVPreset& preset = AVPreset::Program();
    return IsPanningInput() || IsInputBindingActive(preset.GetRotationKeys(), preset.rotationMouse) ||
           IsInputBindingActive(preset.GetZoomKeys(), preset.zoomMouse);
}

void QtView3D::MakePickingContextCurrent()
{
    // The widget has no context until it is first shown; until then the call is left out.
    if (context != nullptr && glWidget != nullptr && glWidget->context() != nullptr)
        context->MakeCurrent();
}

void QtView3D::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (MainFrameBase* frame = ProgramFrame())
        frame->FocusView3D();
    // Items in the scene have the first claim. The event starts as ignored, and if it is accepted
    // after the base call, an item took it and the view must not act as well. The other mouse,
    // wheel and key handlers follow the same pattern.
    event->ignore();
    QGraphicsScene::mousePressEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    RebuildInputState(event->modifiers(), event->buttons(), true);
    // Starts the click tolerance: mouseMoveEvent holds back small moves until the pointer has left
    // the place of the press.
    pressPending = true;
    // The tools pick in this view's OpenGL context; the 2D window's may be current after its drawing.
    MakePickingContextCurrent();
    // Two coordinate systems are needed: the scene position is for picking and drawing, the screen
    // position is relative to the desktop.
    const vec2 position(static_cast<float>(event->scenePos().x()), static_cast<float>(event->scenePos().y()));
    const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
    // In sketch mode the current sketch takes the plain presses and the menu binding; without one a
    // drawing press starts a new sketch page. The camera bindings stay the view's.
    if (PlayMode() == PlayModeSketch) {
        if (CurrentSketch() == nullptr && IsPlainSelectInput() && Library::GetState().sketchEditMode != 27 &&
            mainWindow != nullptr)
            mainWindow->AddSketchPage();
        // Looked up again, because AddSketchPage may just have made the sketch. If there is still
        // none, the press can only serve a camera binding.
        SketchEditor* sketch = CurrentSketch();
        if (sketch != nullptr && (IsPlainSelectInput() || SketchMenuBindingActive())) {
            sketch->SetViewportSize(viewportWidth, viewportHeight);
            sketch->MousePress(sketch->WindowToSketch(position.x, position.y), interactionMode, false, screen);
        } else if (CameraBindingActive()) {
            OnMousePress(position, screen, true);
        }
    } else if (const PatternEditor* editor = Library::GetPatternEditor();
               editor != nullptr && editor->GetEditMode() == EditMode::InsertPrintTexture) {
        if (!PlaceGraphicAt(position))
            return;
    } else {
        OnMousePress(position, screen, false);
    }
    Redraw(false);
    UpdateCursor();
}

void QtView3D::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt sends this in place of the second press, so it has to do the work of a press too. No
    // redraw is requested on the path outside sketch mode, as the event filter has already asked
    // for one for this click.
    event->ignore();
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    RebuildInputState(event->modifiers(), event->buttons(), true);
    const vec2 position(static_cast<float>(event->scenePos().x()), static_cast<float>(event->scenePos().y()));
    const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
    if (PlayMode() == PlayModeSketch) {
        if (SketchEditor* sketch = CurrentSketch()) {
            sketch->SetViewportSize(viewportWidth, viewportHeight);
            sketch->MousePress(sketch->WindowToSketch(position.x, position.y), interactionMode, true, screen);
            Redraw(false);
            UpdateCursor();
        }
        // In sketch mode a double click goes to the sketch or nowhere; the camera does not get it.
        return;
    }
    MakePickingContextCurrent();
    OnMousePress(position, screen, true);
}

void QtView3D::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
    QGraphicsScene::mouseMoveEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    const QPointF scenePosition = event->scenePos();
    // A move event that leaves the pointer where it was is dropped, so the tools see only real
    // movement.
    if (std::abs(scenePosition.x() - lastScenePosition.x()) <= 1e-12 &&
        std::abs(scenePosition.y() - lastScenePosition.y()) <= 1e-12)
        return;
    lastScenePosition = scenePosition;
    // Up to 2 pixels on both axes still count as a click. After a press at (100, 100), a move to
    // (102, 98) is held back and one to (103, 100) starts the drag. With both buttons down, each
    // must have moved that far from its own press. Once the drag has begun, moves back near the
    // start pass as well.
    if (pressPending && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            if (!(event->buttons() & button))
                continue;
            const QPoint delta = event->screenPos() - event->buttonDownScreenPos(button);
            if (std::abs(delta.x()) <= 2 && std::abs(delta.y()) <= 2)
                return;
        }
        pressPending = false;
    }
    RebuildInputState(event->modifiers(), event->buttons(), true);
    if (PlayMode() == PlayModeSketch && !CameraBindingActive()) {
        if (SketchEditor* sketch = CurrentSketch()) {
            sketch->SetViewportSize(viewportWidth, viewportHeight);
            // Both ends of the step are converted with the sketch's present mapping, so their
            // difference is the movement in sketch units.
            const vec2 point =
                sketch->WindowToSketch(static_cast<float>(scenePosition.x()), static_cast<float>(scenePosition.y()));
            const vec2 last = sketch->WindowToSketch(static_cast<float>(lastSketchPosition.x()),
                                                     static_cast<float>(lastSketchPosition.y()));
            const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
            if (sketch->MouseMove(screen, point, point - last, event->buttons() != Qt::NoButton, interactionMode))
                Redraw(false);
        } else {
            // Without a sketch there is nothing to act on: code 0 gives the plain pointer.
            interactionMode = 0;
        }
        lastSketchPosition = scenePosition;
        UpdateCursor();
        return;
    }
    // Kept up to date during camera moves too, so the next sketch step does not jump by the
    // distance the camera drag covered. Moves held back by the click tolerance do not reach this
    // point, so the first step of a drag includes them.
    lastSketchPosition = scenePosition;
    // Moving the camera ends the sketch page being drawn.
    if (PlayMode() == PlayModeSketch && mainWindow != nullptr)
        mainWindow->CompleteSketchPage();
    MakePickingContextCurrent();
    OnMouseMove(vec2(static_cast<float>(scenePosition.x()), static_cast<float>(scenePosition.y())));
    UpdateCursor();
}

void QtView3D::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    // The input state is not rebuilt here: it still describes the buttons held during the drag,
    // which the camera binding test below needs. The released button is passed on separately.
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = ViewInputState::LeftButton;
        break;
    case Qt::RightButton:
        button = ViewInputState::RightButton;
        break;
    case Qt::MiddleButton:
        button = ViewInputState::MiddleButton;
        break;
    default:
        // Buttons other than these three end here, with the event accepted and the input state
        // unchanged.
        return;
    }
    const vec2 position(static_cast<float>(event->scenePos().x()), static_cast<float>(event->scenePos().y()));
    const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
    // A release in sketch mode is the current sketch's, also the one that ends a right click: its
    // menu comes with the release. Without a sketch the camera bindings are the view's.
    if (PlayMode() == PlayModeSketch && (CurrentSketch() != nullptr || !CameraBindingActive())) {
        if (SketchEditor* sketch = CurrentSketch()) {
            sketch->SetViewportSize(viewportWidth, viewportHeight);
            // The comment tool's press leaves four points: the release places a balloon there.
            if (button == ViewInputState::LeftButton && sketch->GetEditMode() == 26 &&
                sketch->m_DrawnPoints.size() == 4)
                AddCommentAtRelease(*sketch, position);
            // The stroke ends where the balloon would go: kept in from the right and bottom edges.
            const vec2 at = SketchReleasePoint(position);
            sketch->MouseRelease(sketch->WindowToSketch(at.x, at.y), screen);
            Redraw(false);
        }
        // Only the released button is cleared: with left and right both down, letting go of the
        // left leaves the right one set.
        ViewInputState::Get().buttons &= ~button;
        buttonsPressed = {};
        UpdateCursor();
        return;
    }
    MakePickingContextCurrent();
    OnMouseRelease(position, screen, button);
    UpdateCursor();
}

void QtView3D::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->ignore();
    QGraphicsScene::wheelEvent(event);
    if (event->isAccepted())
        return;
    event->accept();
    RebuildInputState(event->modifiers(), Qt::NoButton, false);
    // Zooming ends the sketch page being drawn.
    if (PlayMode() == PlayModeSketch && mainWindow != nullptr)
        mainWindow->CompleteSketchPage();
    // While the one-to-one display is switched on, the wheel does not zoom; in sketch mode this
    // check does not apply.
    if (PlayMode() != PlayModeSketch && mainWindow != nullptr &&
        IsOn(mainWindow->HostCommand(ViewHost::Command::OneToOneScreen)))
        return;
    if (Camera* camera = GetCurrentCamera()) {
        const AVPreset& preset = AVPreset::Program();
        // Qt counts the wheel in eighths of a degree, and a usual notch is 120. With an increment
        // of 2 that makes 240, or -240 when zoomDirection is not 0.
        float amount = static_cast<float>(event->delta());
        if (preset.zoomDirection != 0)
            amount = -amount;
        camera->ZoomByWheel(amount * preset.zoomIncrement);
        // Set here because a wheel turn has no press or move that would choose the zoom cursor.
        interactionMode = CursorCode::Zoom;
    }
    UpdateCursor();
    Redraw(false);
}

void QtView3D::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    QGraphicsScene::keyPressEvent(event);
    if (event->isAccepted())
        return;
    RebuildInputState(event->modifiers(), Qt::NoButton, false);
    if (PlayMode() == PlayModeSketch) {
        // Returns with the event still ignored, so Qt can offer the key to the parent widgets.
        if (Library::GetCurrent2DEditor() == nullptr)
            return;
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            if (MainFrameBase* frame = ProgramFrame())
                frame->CancelCurrentTools();
        } else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            event->accept();
            OnDeleteSketchShape();
        }
        UpdateCursor();
        // In sketch mode the view's tools and the Ctrl+Shift+Alt shortcuts are not reached.
        return;
    }
    // The tool, Tab to the tool's alternate tool, and Escape.
    if (OnKeyPress(*event) || event->key() == Qt::Key_Escape)
        event->accept();
    // Tried even if the tool has already used the key; the two do not exclude each other.
    RunCtrlShiftAltShortcut(*event);
    UpdateCursor();
}

void QtView3D::RunCtrlShiftAltShortcut(QKeyEvent& event)
{
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    // All three modifiers must be down: Ctrl+Shift+B alone leaves here. Further flags, such as the
    // keypad's, do not matter.
    if ((event.modifiers() & all) != all)
        return;
    MainFrameBase* frame = ProgramFrame();
    switch (event.key()) {
    case Qt::Key_B:
        if (frame != nullptr)
            frame->ShowButtonPresetDialog();
        break;
    case Qt::Key_T:
        if (frame != nullptr)
            frame->ShowAccessoryMaker();
        break;
    case Qt::Key_M:
        if (frame != nullptr)
            frame->SaveAvatar();
        break;
    case Qt::Key_F:
        if (frame != nullptr)
            frame->ShowDemarcationLineDialog();
        break;
    case Qt::Key_A: {
        // The current avatar into a file the user names here, with the avatar's properties asked
        // next; the main window's save would ask for the file a second time.
        const QString path = GetSaveFileName(glWidget, tr("Save File"), GetLastFolderPath(PathKindId::Avatar),
                                             QStringLiteral("AVT File (*.avt)"), QStringList{QStringLiteral("avt")});
        AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
        // With an empty path, no host or no current avatar nothing is written, but the key still
        // counts as used.
        if (!path.isEmpty() && mainWindow != nullptr && root != nullptr)
            mainWindow->SaveAvatarFile(mainWindow->HostWindow(), path, root, true, true);
        break;
    }
    case Qt::Key_C:
        SetTool(33);
        break;
    case Qt::Key_D:
        SetTool(34);
        break;
    default:
        // Leaves before the accept below, so an unknown combination stays free for other handlers.
        return;
    }
    event.accept();
}

void QtView3D::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    QGraphicsScene::keyReleaseEvent(event);
    if (event->isAccepted())
        return;
    ViewInputState& input = ViewInputState::Get();
    // Any key release drops the whole set. The space bar is looked up separately because Qt has no
    // modifier flag for it. The next press, move or wheel turn captures the modifiers again.
    input.modifiers = input.IsKeyHeld(Qt::Key_Space) ? ViewInputState::SpaceBar : 0;
    if (PlayMode() == PlayModeSketch) {
        UpdateCursor();
        return;
    }
    // In the segment and free sewing modes Shift belongs to the pattern editor.
    PatternEditor* editor = Library::GetPatternEditor();
    // 5 and 7 are the modes that OnSegmentSewingIn3D and OnFreeSewingIn3D set.
    if (editor != nullptr && (editor->editMode == 5 || editor->editMode == 7) && event->key() == Qt::Key_Shift) {
        event->accept();
        editor->KeyRelease(event->key());
        Redraw(false);
    } else {
        OnKeyRelease(*event);
    }
    UpdateCursor();
}

// ---- Play, record and simulation ------------------------------------------------------------------

void QtView3D::OnPlaySimulationAndAnimation()
{
    if (mainWindow == nullptr)
        return;
    if (PlayMode() == PlayModeAnimation) {
        // During a recording the play button does nothing in animation mode, so the time line
        // cannot be restarted or halted in the middle of it.
        if (Library::GetMainTimeLine().recording)
            return;
        if (IsOn(mainWindow->HostCommand(ViewHost::Command::AnimationPlay)))
            SetTimerRunning(true);
        OnClickedPlayButton();
        return;
    }
    // Despite the command's name, its checked state means that the simulation should run.
    const bool simulate = IsOn(mainWindow->HostCommand(ViewHost::Command::SimulationStop));
    if (simulate) {
        // The points are for placing the pieces: the drape goes on without them, and their switch
        // leaves them alone while it runs.
        if (IsHostActionOn("action_ShowArrangement"))
            Library::SetArrangementsShown(false);
        // If the tick was stopped through SetTimerRunning, no event wakes it, so it has to be
        // asked for here.
        SetTimerRunning(true);
    }
    SetSimulation(simulate);
}

void QtView3D::OnClickedPlayButton()
{
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(mainWindow != nullptr && IsOn(mainWindow->HostCommand(ViewHost::Command::AnimationPlay)));
    // Real-time playback measures from this click, not from an earlier one.
    if (timeLine.realTimePlayback)
        timeLine.playbackClock.restart();
}

void QtView3D::OnRecordAnimation()
{
    if (Library::GetClothController() == nullptr || mainWindow == nullptr)
        return;
    AnimationController& timeLine = Library::GetMainTimeLine();
    AnimationController& recordingTimeLine = Library::GetRecordingTimeLine();
    const bool recording = IsOn(mainWindow->HostCommand(ViewHost::Command::RecordAnimation));
    // There are three cases. Without any body motion the time line stays stopped. With an enabled
    // one it runs and no question is asked. With motions that are all disabled the user is asked,
    // and only Yes starts it. When a recording ends, the value is not used.
    bool keepStopped = true;
    if (recording && timeLine.HasBodyAnimation()) {
        keepStopped = !timeLine.HasEnabledBodyAnimation() &&
                      ShowMessageBox(tr("Avatar motion has been interrupted. Restart the motion?"),
                                     MessageBoxType::YesNo) != MessageBoxResult::Yes;
    }
    // A recording that ends while the body stands (its motion paused, or none enabled) keeps that
    // stand in the motion, as a resume does.
    const bool bodyHeld = !timeLine.HasEnabledBodyAnimation() || (timeLine.recording && !timeLine.IsActive());
    // bodyHeld is read before this call because it depends on the recording flag of the recording
    // that is about to end.
    SetClothRecording(this, recording);
    if (recording) {
        // With no enabled motion the body stands from the first moment, so the stand is marked as
        // beginning at the recording's clock, just as OnToggleMotionPlay marks a pause.
        if (!timeLine.HasEnabledBodyAnimation())
            timeLine.pauseMark = recordingTimeLine.currentTime;
        timeLine.SetActive(!keepStopped);
    } else if (bodyHeld) {
        ResumeMotionAtRecordingClock();
    }
    if (MainFrameBase* frame = ProgramFrame())
        frame->UpdateTimeline();
}

void QtView3D::OnPlayAnimation()
{
    if (mainWindow == nullptr)
        return;
    // Works as a toggle: called in animation mode, it goes back to simulation mode and does not
    // start the time line.
    if (PlayMode() == PlayModeAnimation) {
        mainWindow->ChangePlayMode(PlayModeSimulation, false);
        return;
    }
    mainWindow->ChangePlayMode(PlayModeAnimation, false);
    Library::GetMainTimeLine().SetActive(true);
    Redraw(false);
}

void QtView3D::OnToggleMotionPlay()
{
    if (mainWindow == nullptr)
        return;
    AnimationController& timeLine = Library::GetMainTimeLine();
    AnimationController& recordingTimeLine = Library::GetRecordingTimeLine();
    const bool on = IsOn(mainWindow->HostCommand(ViewHost::Command::MotionStart));
    if (timeLine.recording) {
        if (!on) {
            // On a pause both clocks are set to the same time and the mark is placed there. The
            // recording clock can then run ahead, and the resume below closes the gap.
            recordingTimeLine.currentTime = timeLine.currentTime;
            timeLine.pauseMark = timeLine.currentTime;
        } else {
            ResumeMotionAtRecordingClock();
            if (MainFrameBase* frame = ProgramFrame())
                frame->UpdateTimeline();
        }
    }
    timeLine.SetActive(on);
    // The question below makes sense only when a motion was just started in simulation mode; with
    // the cloth already active it is left out as well.
    if (PlayMode() != PlayModeSimulation || !on)
        return;
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr && cloth->IsActive())
        return;
    if (ShowMessageBox(tr("Garment simulation is currently turned off. Do you want to Simulate?"),
                       MessageBoxType::YesNo) == MessageBoxResult::Yes) {
        SetSimulation(true);
    } else {
        SetSimulation(false);
        // The motion was started above, before the question, so any answer but Yes has to stop it
        // again.
        timeLine.SetActive(false);
    }
}

void QtView3D::ResumeMotionAtRecordingClock()
{
    // The cloth went on recording while the body stood: the motion holds its pose from the pause to
    // the recording's clock, so that the recorded body matches the recorded cloth and moves on from
    // where it stopped.
    AnimationController& timeLine = Library::GetMainTimeLine();
    // InsertMotionPause takes no arguments, so the clock and pauseMark must be right before it is
    // called. Paused at 4 with the recording now at 6, the motion goes to 6 and the stretch from 4
    // to 6 holds the pose. SetTime then puts the joints at the new time.
    timeLine.currentTime = Library::GetRecordingTimeLine().currentTime;
    timeLine.InsertMotionPause();
    timeLine.SetTime(AnimationController::JointMotions, timeLine.currentTime, 0.f);
}

void QtView3D::OnMotionRepeat()
{
    if (mainWindow != nullptr)
        Library::GetMainTimeLine().loop = IsOn(mainWindow->HostCommand(ViewHost::Command::Repeat));
}

void QtView3D::SelectSimulationPreset(const char* name)
{
    // The preset's values and name become the active settings (a mode switch finds them by name).
    Library::SelectSimulationProperties(Library::FindSimulationPropertiesIndex(QString::fromLatin1(name)));
    if (MainFrameBase* frame = ProgramFrame())
        frame->ShowPropertyPageFor(&Library::GetSimulationSettings());
}

void QtView3D::OnFastSimulation()
{
    // The name is a lookup key, not a text for the user, so it is not translated; the same goes
    // for the other three presets.
    SelectSimulationPreset("Fast");
}

void QtView3D::OnNormalSimulation()
{
    SelectSimulationPreset("Normal");
}

void QtView3D::OnCompleteSimulation()
{
    SelectSimulationPreset("Complete");
}

void QtView3D::OnBestSimulation()
{
    SelectSimulationPreset("Best");
}

// Switches the 2D editor's mode and the 3D tool together, as an edit in 3D needs both. The action
// may report being switched off as well as on; only a switch on goes further.
void QtView3D::Enter3DEditing(QAction* action, bool beginSeamEditing, int editMode, int toolId)
{
    if (action == nullptr || !action->isEnabled() || !action->isChecked())
        return;
    MainFrameBase* frame = ProgramFrame();
    View2DBase* view2D = frame != nullptr ? frame->GetView2D() : nullptr;
    PatternEditor* editor = Library::GetPatternEditor();
    if (view2D != nullptr && editor != nullptr) {
        if (beginSeamEditing)
            DeselectAllWithUndo();
        // Seam-line editing is entered only once; the other modes are set every time.
        if (toolId != 11 || editor->editMode != editMode)
            editor->SetEditMode(editMode);
        SetTool(toolId);
        // The mode belongs to the 2D editor, so its window has to be drawn again along with this
        // one.
        view2D->Redraw();
    }
    Redraw(false);
}

void QtView3D::OnEditPatternIn3D()
{
    // Passes false to keep the current selection; the three seam commands below pass true, which
    // drops it through an undoable step.
    Enter3DEditing(mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::EditPatternIn3D) : nullptr, false,
                   9, 7);
}

void QtView3D::OnEditSeamLinesIn3D()
{
    Enter3DEditing(mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::EditSeamLinesIn3D) : nullptr,
                   true, 11, 11);
}

void QtView3D::OnFreeSewingIn3D()
{
    Enter3DEditing(mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::FreeSewingIn3D) : nullptr, true,
                   7, 10);
}

void QtView3D::OnSegmentSewingIn3D()
{
    Enter3DEditing(mainWindow != nullptr ? mainWindow->HostCommand(ViewHost::Command::SegmentSewingIn3D) : nullptr,
                   true, 5, 9);
}

// Acts on the cloth directly and does nothing if it is already active or missing. The tick is not
// started here.
void QtView3D::StartSimulation()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr || cloth->IsActive())
        return;
    cloth->SetSimulating(true);
    SetThinClothDisplay();
}

void QtView3D::StopSimulation()
{
    // Through the view, so that a settling sequence under way ends with it.
    SetSimulation(false);
    // The display mode is applied again only when the cloth has shapes to show it on.
    if (ClothController* cloth = Library::GetClothController(); cloth != nullptr && cloth->HasRenderShapes())
        cloth->ApplyDisplayMode();
    Redraw(false);
}
