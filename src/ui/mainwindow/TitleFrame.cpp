/*
 * Runs the program's frameless outer window, doing itself what a window manager's frame would:
 * resizing by the border, maximising and restoring. The flag maximized and normalGeometry carry
 * the state between those steps, and resizeEvent brings the flag back in line with the real size.
 * RestoreWindowStatus and closeEvent are a pair that read and write the same keys of the "Status"
 * store, the 3D view's background among them. The main window inside gets the close event after
 * the store is written and decides whether the close goes on.
 */
#include "ui/mainwindow/TitleFrame.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/view/View3DBase.h"
#include "ui/mainwindow/VLTitleBar.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/VLProgressBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Each call opens the same store anew; what is written is flushed at the latest when the returned
// object is destroyed.
QSettings StatusStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
}

// A screen that is not in the list gives index -1, which becomes 0, the first screen.
int ScreenNumberOf(const QWidget* widget)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = int(screens.indexOf(widget->screen()));
    return number >= 0 ? number : 0;
}

// Whether a window of the size fits on the screens together. Qt fits a stored geometry to the
// screen it goes back to, but damaged bytes whose frame and normal geometries disagree get the size
// they name, up to the largest a widget may have.
bool FitsTheScreens(const QSize& size)
{
    // Two 1920x1080 screens side by side make 3840x1080: a window of 3000x1000 fits, one of
    // 1920x1200 does not. With no screens at all, any size passes.
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens |= screen->virtualGeometry();
    return screens.isEmpty() || (size.width() <= screens.width() && size.height() <= screens.height());
}

// Null when no main frame is registered or it has no 3D view, so callers test the result.
Velira::View3DBase* MainView3D()
{
    Velira::MainFrameBase* frame = Velira::Services::Get<Velira::MainFrameBase>();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

struct ModeOfAction
{
    const char* action;
    const char* mode;
};

constexpr ModeOfAction kModeActions[] = {
    {"Simulation_Action", "simulation"}, {"Animation_Action", "animation"},
    {"Sketch_Action", "sketch"},         {"Placement_On_Fabric_Action", "placement_on_fabric"},
    {"Colorway_Action", "colorway"},
};

} // namespace

TitleFrame::TitleFrame(const CurrentUserInfo* currentUser) : QFrame(nullptr), user(currentUser)
{
    screenNumber = ScreenNumberOf(this);
    setWindowTitle(Velira::GetVersionInfo().GetProductFullName());
    setFrameShape(QFrame::Panel);
    setObjectName(QStringLiteral("TitleFrame"));
    setStyleSheet(QStringLiteral("QFrame#TitleFrame {border: 5px solid black;}"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    titleBar = new VLTitleBar(user, this);
    content = new QFrame(this);
    content->setObjectName(QStringLiteral("TitleFrameContent"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(content);
    // Gives RestoreFrame a rectangle to go back to before the first MaximizeFrame has stored one.
    normalGeometry = geometry();
}

TitleFrame::~TitleFrame()
{
    titleBar->deleteLater();
    content->deleteLater();
}

// ---- Maximise and restore ---------------------------------------------------------------------------

int TitleFrame::ChooseScreen()
{
    // While firstScreen is set, the screen number already held is used once; after that it follows
    // the screen the frame is on. The flag is used up by any call, including the one resizeEvent
    // makes through MaximizedRect.
    if (firstScreen)
        firstScreen = false;
    else
        screenNumber = ScreenNumberOf(this);
    return screenNumber;
}

QRect TitleFrame::MaximizedRect()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = ChooseScreen();
    if (screens.isEmpty())
        return geometry();
    // A number beyond the list, as after a screen is unplugged, falls back to the first screen.
    const QScreen* screen = screens.value(number, screens.front());
    QRect area = screen->availableGeometry();
    // An available area of 1920x1040 gives 1920x1039. resizeEvent compares the frame with this
    // very rectangle, so MaximizeFrame must place the frame by it and by no other.
    area.setHeight(area.height() - 1);
    return area;
}

// With restoreLook the button shows the "resize" picture, otherwise "fit". Both %1 marks are
// filled by the single arg call.
void TitleFrame::SetMaxButtonLook(bool restoreLook)
{
    const QString picture = restoreLook ? QStringLiteral("resize") : QStringLiteral("fit");
    titleBar->GetMaxButton()->setStyleSheet(
        QStringLiteral(
            "QToolButton{background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_%1_none.png); "
            "background-repeat: none;background-position: bottom;}QToolButton:hover{background-image: "
            "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_btn_win_%1_over.png); background-repeat: "
            "none;background-position: bottom;}")
            .arg(picture));
}

void TitleFrame::StoreProgressPosition()
{
    // Does nothing when there is no progress display or it is of another type.
    if (auto* display = dynamic_cast<Velira::VLProgressDisplay*>(Velira::Services::Get<Velira::IProgressDisplay>()))
        display->origin = geometry().topLeft();
}

void TitleFrame::MaximizeFrame()
{
    // A second call while maximised must not store the full area as the normal one, or restoring
    // would change nothing.
    if (!maximized)
        normalGeometry = geometry();
    maximized = true;
    SetMaxButtonLook(true);
    setGeometry(MaximizedRect());
    StoreProgressPosition();
    // Qt's own maximised state is never used: the frame covers the area itself.
    showNormal();
}

void TitleFrame::RestoreFrame()
{
    maximized = false;
    SetMaxButtonLook(false);
    setGeometry(normalGeometry);
    StoreProgressPosition();
    showNormal();
}

void TitleFrame::ShowMaxRestore()
{
    if (maximized)
        RestoreFrame();
    else
        MaximizeFrame();
}

// Has the last word on the flag that MaximizeFrame and RestoreFrame set: dragging a maximised
// frame smaller clears it and turns the button back.
void TitleFrame::resizeEvent(QResizeEvent* /*event*/)
{
    // A frame dragged or restored to exactly the maximised area counts as maximised.
    maximized = geometry() == MaximizedRect();
    SetMaxButtonLook(maximized);
}

// ---- Resizing by the border -------------------------------------------------------------------------

TitleFrame::ResizeRegion TitleFrame::RegionAt(const QPoint& position, const QSize& size)
{
    const int x = position.x();
    const int y = position.y();
    const int w = size.width();
    const int h = size.height();
    const bool left = x <= 10;
    const bool right = x >= w - 10;
    const bool top = y <= 10;
    const bool bottom = y >= h - 10;
    // Corners come before edges, since a point in a corner lies on two edges as well. In a frame
    // of 800x600, (795, 5) is TopRight because 795 >= 790 and 5 <= 10, and (5, 300) is Left.
    if (left && top)
        return TopLeft;
    if (left && bottom)
        return BottomLeft;
    if (right && top)
        return TopRight;
    if (right && bottom)
        return BottomRight;
    if (left)
        return Left;
    if (right)
        return Right;
    if (top)
        return Top;
    if (bottom)
        return Bottom;
    return Inside;
}

void TitleFrame::ShowRegionCursor(int region)
{
    switch (region) {
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case BottomLeft:
    case TopRight:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case Left:
    case Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case Top:
    case Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    // Inside and Idle both end here and drop the frame's own cursor.
    default:
        unsetCursor();
        break;
    }
}

void TitleFrame::UpdateResizeRegion(const QPoint& position)
{
    resizeRegion = RegionAt(position, size());
    ShowRegionCursor(resizeRegion);
}

void TitleFrame::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts a resize; the region found here stays fixed for the moves that
    // follow, wherever the pointer goes.
    if (event->button() == Qt::LeftButton)
        UpdateResizeRegion(event->pos());
}

void TitleFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (resizeRegion == Idle)
        return;
    // A press away from the border is dropped at the first move, so dragging on to the border does
    // not start a resize.
    if (resizeRegion == Inside) {
        setCursor(Qt::ArrowCursor);
        resizeRegion = Idle;
        return;
    }
    const QRect current = geometry();
    int left = current.x();
    int top = current.y();
    int width = current.width();
    int height = current.height();
    const int ex = event->pos().x();
    const int ey = event->pos().y();
    ShowRegionCursor(resizeRegion);
    const int region = resizeRegion;
    // The pointer's position is relative to the frame's left edge. With x 100, width 800 and ex
    // -20, the frame goes to x 80 and width 820, and its right side stays at 900.
    if (region == TopLeft || region == BottomLeft || region == Left) {
        left = current.x() + ex;
        width = current.width() - ex;
        // Past the minimum the right edge stays where it is.
        if (width < minimumWidth()) {
            left = current.x() + current.width() - minimumWidth();
            width = minimumWidth();
        }
    }
    // The left edge does not move, so the pointer's x is the new width; setGeometry holds it to
    // the minimum.
    if (region == TopRight || region == BottomRight || region == Right)
        width = ex;
    if (region == TopLeft || region == TopRight || region == Top) {
        top = current.y() + ey;
        height = current.height() - ey;
        if (height < minimumHeight()) {
            top = current.y() + current.height() - minimumHeight();
            height = minimumHeight();
        }
    }
    if (region == BottomLeft || region == BottomRight || region == Bottom)
        height = ey;
    setGeometry(left, top, width, height);
    // The layout may hold the frame above its own minimum size: a left or top edge then stops where
    // the frame's size stops, and the opposite edge stays where it was.
    const QRect placed = geometry();
    const bool leftEdge = region == TopLeft || region == BottomLeft || region == Left;
    const bool topEdge = region == TopLeft || region == TopRight || region == Top;
    // QRect::right() is x + width - 1, hence the + 1. With x 100 and width 800, right() is 899; if
    // the layout holds the width at 500, the frame belongs at 899 + 1 - 500 = 400.
    const int fixedLeft = leftEdge && placed.width() != width ? current.right() + 1 - placed.width() : placed.x();
    const int fixedTop = topEdge && placed.height() != height ? current.bottom() + 1 - placed.height() : placed.y();
    if (fixedLeft != placed.x() || fixedTop != placed.y())
        move(fixedLeft, fixedTop);
}

void TitleFrame::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    setCursor(Qt::ArrowCursor);
    resizeRegion = Idle;
}

void TitleFrame::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    UpdateResizeRegion(QCursor::pos() - pos());
    // Entering only shows the cursor for the border under the pointer. Without this reset, moving
    // the mouse with no button pressed could resize the frame.
    resizeRegion = Idle;
}

void TitleFrame::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    resizeRegion = Idle;
}

void TitleFrame::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

void TitleFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void TitleFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

// ---- Start and close ---------------------------------------------------------------------------------

void TitleFrame::RestoreWindowStatus()
{
    QSettings store = StatusStore();
    // Asked before the main window is handed the same store. Only keys at the top level count, not
    // those inside groups.
    const bool firstStart = store.childKeys().isEmpty();
    if (mainWindow != nullptr)
        mainWindow->RestoreWindowState(store);
    // Returns before the background is read, so on a first start the 3D view keeps the one it has.
    if (firstStart) {
        MaximizeFrame();
        return;
    }
    if (store.value(QStringLiteral("Maximized"), false).toBool()) {
        MaximizeFrame();
    } else {
        // Kept because restoreGeometry may replace it with a size that no screen can show.
        const QRect built = geometry();
        restoreGeometry(store.value(QStringLiteral("geometry")).toByteArray());
        // The toolkit keeps room above a restored window for a title bar of the window manager's,
        // which this frameless frame does not have: a frame closed at the top of the screen came
        // back 20 pixels lower. Its own rectangle puts it back where it was, on a screen that shows
        // its top left corner.
        const QRect closedAt = store.value(QStringLiteral("normalRect")).toRect();
        // The rectangle is used only if restoreGeometry arrived at the same size. If Qt had to fit
        // the window to a changed screen, the old rectangle would undo that.
        if (closedAt.isValid() && closedAt.size() == size())
            for (const QScreen* screen : QGuiApplication::screens())
                if (screen->availableGeometry().contains(closedAt.topLeft())) {
                    setGeometry(closedAt);
                    break;
                }
        if (FitsTheScreens(size())) {
            SetMaxButtonLook(false);
            showNormal();
        } else {
            // A geometry no screen can show opens the frame as a first start does, and its restore
            // button goes back to the size the frame was built with.
            setGeometry(built);
            MaximizeFrame();
        }
    }
    if (Velira::View3DBase* view = MainView3D()) {
        const bool texture = store.value(QStringLiteral("bShowBackgroundTexture"), false).toBool();
        view->showBackgroundImage = texture;
        view->savedShowBackgroundImage = texture;
        // The four parts of the colour travel as x, y, width and height of a rectangle, in the
        // order closeEvent writes them. A missing entry gives four zeros.
        const QRectF colour = store.value(QStringLiteral("backgroundColor")).toRectF();
        view->clearColor = {float(colour.x()), float(colour.y()), float(colour.width()), float(colour.height())};
    }
}

void TitleFrame::closeEvent(QCloseEvent* event)
{
    {
        // The inner block ends the store's life, and so writes it out, before the main window sees
        // the event. The status is therefore saved even when the close is then refused.
        QSettings store = StatusStore();
        store.setValue(QStringLiteral("geometry"), saveGeometry());
        // A rectangle left from an earlier close would no longer belong to the geometry saved
        // beside it, so it is removed.
        if (maximized)
            store.remove(QStringLiteral("normalRect"));
        else
            store.setValue(QStringLiteral("normalRect"), geometry());
        store.setValue(QStringLiteral("Maximized"), maximized);
        if (const Velira::View3DBase* view = MainView3D()) {
            store.setValue(QStringLiteral("bShowBackgroundTexture"), view->showBackgroundImage);
            const auto& c = view->clearColor;
            store.setValue(QStringLiteral("backgroundColor"), QRectF(c[0], c[1], c[2], c[3]));
        }
    }
    // Accepted first, so the frame closes when there is no main window. The main window gets this
    // same event object, and if it ignores the event, Qt finds it ignored on return and keeps the
    // frame open.
    event->accept();
    // The main window asks about unsaved changes and may refuse the close.
    if (mainWindow != nullptr)
        QCoreApplication::sendEvent(mainWindow, event);
}

void TitleFrame::ToolButtonClicked()
{
    // The pressed button is known only by its object name; a direct call has no sender and gives
    // an empty name.
    const QString name = sender() != nullptr ? sender()->objectName() : QString();
    QString mode;
    // "Sketch_Action", in any letter case, gives "sketch". A name outside the table leaves the
    // mode empty, and the main window is still called with it.
    for (const ModeOfAction& entry : kModeActions)
        if (name.compare(QLatin1String(entry.action), Qt::CaseInsensitive) == 0)
            mode = QLatin1String(entry.mode);
    if (mainWindow != nullptr)
        mainWindow->SetPlayModeByName(mode, true);
}
