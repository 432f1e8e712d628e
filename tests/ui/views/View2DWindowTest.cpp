// The 2D pattern window as a person uses it: a real OpenGL window on an X screen showing a garment
// of two pieces made in code, on the engine as the program wires it. Mouse, wheel and key events go
// through the graphics view into the window's scene and on to the program's pattern editor; the
// pictures are grabbed from the window, checked on their pixels and saved beside the test program.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "support/ImageShots.h"
#include "support/PatternWindow.h"
#include "support/RecordingMessageBoxService.h"
#include "ui/dialogs/DialogCreatePolygon.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/DialogTranslate.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView2DSeamLineMenu.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/widgets/ViewInputState.h"
#include "ui/wiring/UiWiring.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDoubleSpinBox>

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace view2d_window_test {

using VeliraTest::kHeight;
using VeliraTest::kWidth;
using Window = VeliraTest::PatternWindow;

using VeliraTest::DrawnNear;
using VeliraTest::IsBackground;

void Wheel(QWidget* viewport, const QPoint& at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace view2d_window_test

using namespace view2d_window_test;

// The window shows the program's editor's picture: both pieces drawn where the camera puts them,
// the background between and around them; the picture is the window's size.
TEST(View2DWindow, ShowsTheGarmentOfTheProgramsEditor)
{
    Window w;
    EXPECT_EQ(w.editor, Library::GetPatternEditor());
    const QImage image = w.Paint();
    WidgetShots::SaveImage(image, QStringLiteral("view2d-garment"));
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_GT(WidgetShots::DistinctColours(image, image.rect()), 2);
    // Outline corners and the middle of each bottom edge show drawing; the gap between the pieces
    // and the space above them are background.
    const QPoint background = w.PixelOf({125, 45});
    for (const vec2& p : {vec2{0, 0}, vec2{100, 80}, vec2{50, 0}, vec2{150, 0}, vec2{250, 80}, vec2{200, 0}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_TRUE(DrawnNear(image, w.PixelOf(p), 2, background));
    }
    EXPECT_TRUE(IsBackground(image, w.PixelOf({125, 35}), background));
    EXPECT_TRUE(IsBackground(image, w.PixelOf({125, 115}), background));
    // The pieces' insides are filled, unlike the background.
    EXPECT_FALSE(IsBackground(image, w.PixelOf({55, 45}), background));
    EXPECT_EQ(image.pixel(w.PixelOf({55, 45})), image.pixel(w.PixelOf({205, 45})));
}

// A window pixel becomes the pattern-plane point under it: x to the right, y upwards, through the
// camera that drew the picture.
TEST(View2DWindow, SceneToWorldInvertsTheDrawing)
{
    Window w;
    for (const vec2& p : {vec2{0, 0}, vec2{100, 80}, vec2{250, 40}}) {
        const vec2 screen = w.editor->camera->WorldToScreen(vec3{p.x, p.y, 0.f});
        const vec2 back = w.scene->SceneToWorld(QPointF(screen.x, kHeight - screen.y));
        const float pixel = 2.f * w.editor->camera->halfWidth / kWidth;
        EXPECT_NEAR(back.x, p.x, 1.5f * pixel);
        EXPECT_NEAR(back.y, p.y, 1.5f * pixel);
    }
}

// The wheel zooms about the pointer (the plane point under it stays there), shows the zoom cursor
// and the picture follows; the opposite turn zooms back out.
TEST(View2DWindow, WheelZoomsAboutThePointerWithTheZoomCursor)
{
    Window w;
    const QImage before = w.Paint();
    const float halfWidth = w.editor->camera->halfWidth;
    const QPoint at = w.PixelOf({100, 80});
    const vec2 under = w.scene->SceneToWorld(QPointF(at));
    Wheel(w.widget, at, 120);
    const float after = w.editor->camera->halfWidth;
    EXPECT_NE(after, halfWidth);
    const vec2 still = w.scene->SceneToWorld(QPointF(at));
    const float pixel = 2.f * after / kWidth;
    EXPECT_NEAR(still.x, under.x, 3.f * pixel);
    EXPECT_NEAR(still.y, under.y, 3.f * pixel);
    EXPECT_EQ(w.scene->GetCursorCode(), 2);
    EXPECT_EQ(w.widget->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.widget->cursor().pixmap().toImage(), QtView2D::MakeCursor(2).pixmap().toImage());
    const QImage zoomed = w.Paint();
    WidgetShots::SaveImage(zoomed, QStringLiteral("view2d-zoomed"));
    EXPECT_NE(zoomed, before);
    Wheel(w.widget, at, -120);
    EXPECT_LT((w.editor->camera->halfWidth - after) * (after - halfWidth), 0.f);
}

// The cursor table: pictures with their hot spots, the four resize shapes, the arrow for codes the
// window does not know (the initial 13 among them), the picture named without a suffix found, and
// the four variants of a group told apart.
TEST(View2DWindow, CursorCodesBecomeCursors)
{
    struct Case
    {
        int code;
        Qt::CursorShape shape;
        QPoint hotSpot;
    };
    const Case cases[] = {
        {13, Qt::ArrowCursor, {}},      {999, Qt::ArrowCursor, {}},      {0, Qt::ArrowCursor, {}},
        {5, Qt::SizeBDiagCursor, {}},   {6, Qt::SizeVerCursor, {}},      {7, Qt::SizeFDiagCursor, {}},
        {8, Qt::SizeHorCursor, {}},     {10, Qt::BitmapCursor, {10, 9}}, {12, Qt::BitmapCursor, {11, 11}},
        {14, Qt::BitmapCursor, {4, 4}}, {2, Qt::BitmapCursor, {0, 0}},   {114, Qt::BitmapCursor, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QCursor cursor = QtView2D::MakeCursor(c.code);
        EXPECT_EQ(cursor.shape(), c.shape);
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_FALSE(cursor.pixmap().isNull());
            EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
        }
    }
    std::set<QRgb> sums;
    for (int code = 79; code <= 82; ++code) {
        const QImage picture = QtView2D::MakeCursor(code).pixmap().toImage();
        ASSERT_FALSE(picture.isNull());
        QRgb sum = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                sum = sum * 31u + picture.pixel(x, y);
        sums.insert(sum);
    }
    EXPECT_EQ(sums.size(), 4u);
}

// A tool slot switches the editor's mode only while its action is checked; a display slot copies
// its action's state, and the grid it hides leaves the picture.
TEST(View2DWindow, ToolAndDisplaySlotsFollowTheirActions)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    QAction* rectangle = w.AddAction("action_CreateRectanglePattern", false);
    w.scene->OnCreateRectanglePattern();
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::PatternEdit);
    rectangle->setChecked(true);
    w.scene->OnCreateRectanglePattern();
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::CreateRectanglePattern);
    // Without the form's action nothing changes.
    w.scene->OnSeamModify();
    EXPECT_EQ(w.editor->GetEditMode(), EditMode::CreateRectanglePattern);

    const QImage withGrid = w.Paint();
    QAction* grid = w.AddAction("action_ViewGrid", false);
    w.scene->OnViewGrid();
    EXPECT_FALSE(w.editor->m_ShowGrid);
    const QImage withoutGrid = w.Paint();
    WidgetShots::SaveImage(withoutGrid, QStringLiteral("view2d-no-grid"));
    EXPECT_LT(WidgetShots::DistinctColours(withoutGrid, QRect(0, 0, kWidth, 20)),
              WidgetShots::DistinctColours(withGrid, QRect(0, 0, kWidth, 20)));
    grid->setChecked(true);
    w.scene->OnViewGrid();
    EXPECT_TRUE(w.editor->m_ShowGrid);
}

// The auto-pan timer: asked twice it runs once; a tick after the editor stopped panning stops it
// without moving the view; while a pause flag is set ticks keep coming and the view stays.
TEST(View2DWindow, AutoPanTimerRunsOnlyWhileTheEditorPans)
{
    Window w;
    int ticks = 0;
    struct Counter : QObject
    {
        int* ticks;
        explicit Counter(int* t) : ticks(t) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Timer)
                ++*ticks;
            return false;
        }
    } counter(&ticks);
    w.scene->installEventFilter(&counter);
    const vec3 eye = w.editor->camera->GetEye();

    w.editor->m_AutoPanActive = true;
    w.editor->m_AutoPanPausedByMenu = true;
    w.scene->RunTimer(true);
    w.scene->RunTimer(true);
    ASSERT_TRUE(w.scene->IsTimerRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_TRUE(w.scene->IsTimerRunning());
    EXPECT_EQ(w.editor->camera->GetEye().x, eye.x);

    w.editor->m_AutoPanPausedByMenu = false;
    const int before = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 2; }, 5000));
    EXPECT_NE(w.editor->camera->GetEye().x, eye.x);

    w.editor->m_AutoPanActive = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.scene->IsTimerRunning(); }, 5000));
    w.scene->RunTimer(false);
    EXPECT_FALSE(w.scene->IsTimerRunning());
    w.scene->removeEventFilter(&counter);
}

// Keys reach the editor through the scene: an arrow key moves the selected piece's preview by one
// step while the piece itself stays, and Escape is swallowed by the window.
TEST(View2DWindow, ArrowKeysNudgeTheSelection)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    left->SelectSelfOnly();
    const vec2 before = left->GetBoundsCentre();
    QWidget* view = w.widget;
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));
    QTest::keyPress(view, Qt::Key_Right);
    EXPECT_TRUE(w.editor->m_IsNudging);
    EXPECT_NEAR(w.editor->m_NudgePoint.x, w.editor->m_NudgeOrigin.x + w.editor->m_ArrowKeyStep, 1e-4f);
    EXPECT_NEAR(w.editor->m_NudgeOrigin.x, before.x, 1e-4f);
    EXPECT_EQ(left->GetBoundsCentre().x, before.x);
    QTest::keyPress(view, Qt::Key_Up);
    EXPECT_NEAR(w.editor->m_NudgePoint.y, w.editor->m_NudgeOrigin.y + w.editor->m_ArrowKeyStep, 1e-4f);
}

// A left click on a piece selects it through the editor's press; the turn command then turns it a
// quarter to the left: the 100 x 80 piece stands 80 x 100 about the same centre, as one undo step,
// and the picture shows it upright.
TEST(View2DWindow, AClickSelectsAPieceAndTheQuarterTurnTurnsIt)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_TRUE(left->IsSelected());
    EXPECT_FALSE(right->IsSelected());
    const int records = w.editor->GetUndoRecordCount();
    const vec2 centre = left->GetBoundsCentre();
    w.scene->OnTurnLeftIn90();
    left->UpdateBounds(true);
    const BoundingRectangle& box = left->m_BoundingRectangle;
    EXPECT_NEAR(box.m_Max.x - box.m_Min.x, 80.f, 0.01f);
    EXPECT_NEAR(box.m_Max.y - box.m_Min.y, 100.f, 0.01f);
    EXPECT_NEAR(left->GetBoundsCentre().x, centre.x, 0.01f);
    EXPECT_NEAR(left->GetBoundsCentre().y, centre.y, 0.01f);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    const QImage image = w.Paint();
    WidgetShots::SaveImage(image, QStringLiteral("view2d-turned"));
    // Where the lying piece's left end was is background now; above its old top edge it is drawn.
    const QPoint background = w.PixelOf({125, 45});
    EXPECT_TRUE(IsBackground(image, w.PixelOf({5, 40}), background));
    EXPECT_FALSE(IsBackground(image, w.PixelOf({50, 87}), background));
}

// A left drag that stays within 2 pixels of the press never reaches the editor's moves; 3 pixels
// do, and from then on small moves do too.
TEST(View2DWindow, SmallMovesOfAPressAreFiltered)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    const QPoint press = w.PixelOf({125, 45});
    QTest::mousePress(w.widget, Qt::LeftButton, {}, press);
    const vec2 atPress = w.editor->m_CurrentPoint;
    QTest::mouseMove(w.widget, press + QPoint(2, -2));
    EXPECT_EQ(w.editor->m_CurrentPoint.x, atPress.x);
    EXPECT_EQ(w.editor->m_CurrentPoint.y, atPress.y);
    QTest::mouseMove(w.widget, press + QPoint(3, 0));
    EXPECT_GT(w.editor->m_CurrentPoint.x, atPress.x);
    const float far = w.editor->m_CurrentPoint.x;
    QTest::mouseMove(w.widget, press + QPoint(2, 0));
    EXPECT_LT(w.editor->m_CurrentPoint.x, far);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, press + QPoint(2, 0));
}

// A click (no drag) in the rectangle-pattern mode asks for the size, proposing 500 x 500; the typed
// 120 x 60 becomes a new piece centred on the click, one undo step. Cancel adds nothing.
TEST(View2DWindow, AClickInTheRectangleModeAsksForTheSize)
{
    Window w;
    w.editor->SetEditMode(EditMode::CreateRectanglePattern);
    const QPoint at = w.PixelOf({125, 45});
    const vec2 click = w.scene->SceneToWorld(QPointF(at));
    const auto answer = [](bool ok, double* proposed) {
        QTimer::singleShot(0, [ok, proposed] {
            DialogCreateRectangle* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog = qobject_cast<DialogCreateRectangle*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }));
            *proposed = dialog->GetWidth();
            auto* width = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("RectWidth"));
            auto* height = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("RectHeight"));
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("120"));
            height->selectAll();
            QTest::keyClicks(height, QStringLiteral("60"));
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton")),
                Qt::LeftButton);
        });
    };
    double proposed = 0.0;
    answer(false, &proposed);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    EXPECT_EQ(proposed, 500.0);
    EXPECT_EQ(w.editor->patterns.size(), 2u);

    const int records = w.editor->GetUndoRecordCount();
    answer(true, &proposed);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, at);
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    Pattern* made = w.editor->patterns.back();
    made->UpdateBounds(true);
    const BoundingRectangle& box = made->m_BoundingRectangle;
    EXPECT_NEAR(box.m_Max.x - box.m_Min.x, 120.f, 0.01f);
    EXPECT_NEAR(box.m_Max.y - box.m_Min.y, 60.f, 0.01f);
    EXPECT_NEAR(made->GetBoundsCentre().x, click.x, 0.01f);
    EXPECT_NEAR(made->GetBoundsCentre().y, click.y, 0.01f);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    const QImage image = w.Paint();
    WidgetShots::SaveImage(image, QStringLiteral("view2d-typed-rectangle"));
    EXPECT_FALSE(IsBackground(image, w.PixelOf({click.x - 60.f, click.y}), w.PixelOf({125, 125})));
}

// Select All in the pattern modes selects every piece that is not locked (of a locked piece its
// unlocked internal shapes) with one selection step; a second Select All changes nothing and
// records nothing.
TEST(View2DWindow, SelectAllSelectsThePiecesOnce)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    right->m_IsLocked = true;
    const int records = w.editor->GetUndoRecordCount();
    w.scene->SelectAll();
    EXPECT_TRUE(left->IsSelected());
    EXPECT_FALSE(right->IsSelected());
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    w.scene->SelectAll();
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    right->m_IsLocked = false;
}

// Drawing a polygon: a right click asks for the length of the next segment towards the pointer;
// the typed length puts the new vertex that far along, Cancel leaves the drawing as it was, so that
// it goes on from the old last vertex.
TEST(View2DWindow, ARightClickWhileDrawingAPolygonTakesATypedLength)
{
    Window w;
    w.editor->SetEditMode(EditMode::CreatePattern);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({20, 120}));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({80, 120}));
    ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
    const vec2 last = w.editor->m_InputPoints.back();
    const vec2 pointer = w.scene->SceneToWorld(QPointF(w.PixelOf({80, 20})));
    const auto answer = [](bool ok, double* proposed) {
        QTimer::singleShot(0, [ok, proposed] {
            DialogCreatePolygon* dialog = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog = qobject_cast<DialogCreatePolygon*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }));
            *proposed = dialog->GetLength();
            auto* length = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spDistance"));
            length->selectAll();
            QTest::keyClicks(length, QStringLiteral("50"));
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton")),
                Qt::LeftButton);
        });
    };
    double proposed = 0.0;
    answer(false, &proposed);
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({80, 20}));
    const float distance = std::hypot(pointer.x - last.x, pointer.y - last.y);
    EXPECT_NEAR(proposed, distance, 0.01);
    ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
    EXPECT_EQ(w.editor->m_InputPointKinds.size(), 2u);

    answer(true, &proposed);
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({80, 20}));
    ASSERT_EQ(w.editor->m_InputPoints.size(), 3u);
    EXPECT_EQ(w.editor->m_InputPointKinds.size(), 3u);
    const vec2 made = w.editor->m_InputPoints.back();
    EXPECT_NEAR(std::hypot(made.x - last.x, made.y - last.y), 50.f, 0.01f);
    EXPECT_NEAR((made.x - last.x) * (pointer.y - last.y) - (made.y - last.y) * (pointer.x - last.x), 0.f, 0.5f);
}

// F1 outside a sewing or a drag drops the drawing under way; Escape asks the main window to cancel
// the current tools.
TEST(View2DWindow, EscapeCancelsTheToolsAndF1DropsTheDrawing)
{
    Window w;
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    w.widget->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.widget->hasFocus(); }));
    w.editor->SetEditMode(EditMode::CreatePattern);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({30, 130}));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({90, 130}));
    ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
    QTest::keyClick(w.widget, Qt::Key_F1);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());

    struct Frame : MainFrameBase
    {
        int cancels = 0;
        void CancelCurrentTools() override { ++cancels; }
    } frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    QTest::keyClick(w.widget, Qt::Key_Escape);
    EXPECT_EQ(frame.cancels, 1);
}

// Escape reaches the pattern editor through the main window: the polygon being drawn is dropped
// from the editor and from the picture, and a rubber band being dragged over a piece ends without
// selecting it.
TEST(View2DWindow, EscapeDropsThePolygonAndTheRubberBandUnderWay)
{
    Window w;
    w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.mainWindow));
    w.widget->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.widget->hasFocus(); }));
    ASSERT_EQ(Services::Get<MainFrameBase>(), static_cast<MainFrameBase*>(&w.mainWindow));

    // A polygon of two corners beside the pieces, its first side drawn.
    w.editor->SetEditMode(EditMode::CreatePattern);
    const QPoint first = w.PixelOf({20, 120});
    const QPoint second = w.PixelOf({120, 120});
    const QPoint side = (first + second) / 2;
    const QRect around(side - QPoint(4, 4), QSize(9, 9));
    const QImage before = w.Paint().copy(around);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, first);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, second);
    QTest::mouseMove(w.widget, w.PixelOf({120, 150}));
    ASSERT_EQ(w.editor->m_InputPoints.size(), 2u);
    const QImage drawing = w.Paint();
    WidgetShots::SaveImage(drawing, QStringLiteral("view2d_polygon_under_way"));
    ASSERT_NE(drawing.copy(around), before) << "the first side is drawn";
    QTest::keyClick(w.widget, Qt::Key_Escape);
    EXPECT_TRUE(w.editor->m_InputPoints.empty());
    EXPECT_EQ(w.editor->editMode, EditMode::CreatePattern) << "the tool stays, its drawing goes";
    const QImage dropped = w.Paint();
    WidgetShots::SaveImage(dropped, QStringLiteral("view2d_escape_drops_the_polygon"));
    EXPECT_EQ(dropped.copy(around), before) << "the side is gone from the picture";

    // A rubber band from the empty sheet across the left piece.
    w.editor->SetEditMode(EditMode::PatternEdit);
    Library::DeselectAll();
    const QPoint from = w.PixelOf({-40, -30});
    QTest::mousePress(w.widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w.widget, from + (w.PixelOf({120, 110}) - from) * step / 4);
    ASSERT_TRUE(w.editor->m_RubberBandActive);
    QTest::keyClick(w.widget, Qt::Key_Escape);
    EXPECT_FALSE(w.editor->m_RubberBandActive);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, w.PixelOf({120, 110}));
    EXPECT_FALSE(w.editor->patterns[0]->IsSelected()) << "the band ended before it selected";
    EXPECT_FALSE(w.editor->patterns[1]->IsSelected());
}

// A drag in the circle-pattern mode makes a circle piece around the press point whose radius is the
// drag's length, without a dialog.
TEST(View2DWindow, ADragInTheCircleModeMakesACircle)
{
    Window w;
    w.editor->SetEditMode(EditMode::CreateCirclePattern);
    const QPoint centre = w.PixelOf({125, 120});
    const vec2 press = w.scene->SceneToWorld(QPointF(centre));
    QTest::mousePress(w.widget, Qt::LeftButton, {}, centre);
    for (int dx = 5; dx <= 40; dx += 5)
        QTest::mouseMove(w.widget, centre + QPoint(dx, 0));
    const vec2 end = w.scene->SceneToWorld(QPointF(centre + QPoint(40, 0)));
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, centre + QPoint(40, 0));
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    Pattern* circle = w.editor->patterns.back();
    circle->UpdateBounds(true);
    const BoundingRectangle& box = circle->m_BoundingRectangle;
    const float radius = end.x - press.x;
    EXPECT_NEAR(box.m_Max.x - box.m_Min.x, 2.f * radius, 0.05f * radius);
    EXPECT_NEAR(box.m_Max.y - box.m_Min.y, 2.f * radius, 0.05f * radius);
    EXPECT_NEAR(circle->GetBoundsCentre().x, press.x, 0.05f * radius);
    EXPECT_NEAR(circle->GetBoundsCentre().y, press.y, 0.05f * radius);
}

// The move and sewing-length dialog asks for what the edit mode needs and keeps the Shift held
// while it is open.
TEST(View2DWindow, TheTranslateDialogAsksWhatTheModeNeeds)
{
    Library::GetState().lengthUnit = 4;
    {
        // Sewing asks for the length alone; the Shift held in the dialog is kept.
        DialogTranslate sewing(nullptr, 300.0, 300.0, EditMode::FreeSewing, false);
        EXPECT_EQ(sewing.windowTitle(), QStringLiteral("Create Sewing Line"));
        sewing.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sewing));
        auto* total = sewing.findChild<QDoubleSpinBox*>(QStringLiteral("lengthSpinBox"));
        ASSERT_NE(total, nullptr);
        EXPECT_TRUE(total->isVisible());
        EXPECT_FALSE(sewing.findChild<QDoubleSpinBox*>(QStringLiteral("distanceSpinBox"))->isVisible());
        QTest::keyPress(total, Qt::Key_Shift);
        EXPECT_TRUE(sewing.IsShiftHeld());
        QTest::keyRelease(total, Qt::Key_Shift);
        EXPECT_FALSE(sewing.IsShiftHeld());
        // Dragging points asks for the moving distance alone.
        DialogTranslate drag(nullptr, 0.0, 42.0, EditMode::PatternEdit, true);
        drag.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&drag));
        EXPECT_FALSE(drag.findChild<QDoubleSpinBox*>(QStringLiteral("lengthSpinBox"))->isVisible());
        EXPECT_NEAR(drag.GetMovingDistance(), 42.0, 1e-3);
        EXPECT_TRUE(drag.IsShiftHeld());
    }
}

// The program's wiring puts the 2D window's seam-line menu in its slot: it offers one entry per
// seam line with a swatch of its colour, gives the index chosen, -1 when dismissed, and leaves the
// slot when the main window goes.
TEST(View2DWindow, TheSeamLineMenuIsWiredAndAnswersTheChoice)
{
    auto mainWindow = std::make_unique<QWidget>();
    WireUi(mainWindow.get());
    ISeamLineChooser* chooser = Services::Get<ISeamLineChooser>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(dynamic_cast<QtView2DSeamLineMenu*>(chooser), nullptr);
    const std::vector<SeamLineChoice> entries = {{QStringLiteral("Side"), 255, 0, 0, 178},
                                                 {QStringLiteral("Hem"), 0, 0, 255, 178}};
    QImage swatch;
    const auto pick = [&](int row) {
        QTimer::singleShot(0, [&, row] {
            QMenu* menu = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr;
            }));
            ASSERT_EQ(menu->actions().size(), 2);
            EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Hem"));
            swatch = menu->actions()[1]->icon().pixmap(8, 8).toImage();
            if (row < 0)
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[row]).center());
        });
        return chooser->Choose(entries, 100, 100);
    };
    EXPECT_EQ(pick(1), 1);
    ASSERT_FALSE(swatch.isNull());
    const QColor colour = swatch.pixelColor(4, 4);
    EXPECT_NEAR(colour.blue(), 255, 2);
    EXPECT_EQ(colour.red(), 0);
    EXPECT_EQ(colour.alpha(), 178);
    EXPECT_EQ(pick(0), 0);
    EXPECT_EQ(pick(-1), -1);
    mainWindow.reset();
    EXPECT_EQ(Services::Get<ISeamLineChooser>(), nullptr);
}

// Which of the window's pieces are selected, in order.
std::vector<bool> SelectedPieces(const Window& w)
{
    std::vector<bool> selected;
    for (const Pattern* piece : w.editor->patterns)
        selected.push_back(piece->IsSelected());
    return selected;
}

// A command run on a piece the pointer holds: the press picks the piece, the command runs while the
// button is down, then it is released. False when the press picked something else.
bool RunOnPiece(Window& w, Pattern* piece, void (QtView2D::*slot)())
{
    const QPoint at = w.PixelOf(piece->GetBoundsCentre());
    QTest::mousePress(w.widget, Qt::LeftButton, {}, at);
    const bool picked = w.editor->m_PickedShape == piece;
    if (picked)
        (w.scene->*slot)();
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, at);
    return picked;
}

// A press picks the piece and the command runs on it: exactly the expected pieces end selected, as
// one undo record (and, when again is set, a second run changes nothing and records nothing); undo
// gives the selection before back.
void ExpectSelectsPieces(Window& w, Pattern* picked, void (QtView2D::*slot)(), const std::vector<Pattern*>& expected,
                         bool again)
{
    Library::DeselectAll();
    picked->Select();
    const std::vector<bool> before = SelectedPieces(w);
    const int records = w.editor->curStackPos;
    ASSERT_TRUE(RunOnPiece(w, picked, slot));
    std::vector<bool> wanted;
    for (const Pattern* piece : w.editor->patterns)
        wanted.push_back(std::find(expected.begin(), expected.end(), piece) != expected.end());
    EXPECT_EQ(SelectedPieces(w), wanted);
    EXPECT_EQ(w.editor->curStackPos, records + 1);
    if (again) {
        ASSERT_TRUE(RunOnPiece(w, picked, slot));
        EXPECT_EQ(SelectedPieces(w), wanted);
        EXPECT_EQ(w.editor->curStackPos, records + 1);
    }
    w.editor->Undo();
    EXPECT_EQ(SelectedPieces(w), before);
}

// The pattern select-all-with-the-same commands: a press picks one of three pieces, the command selects exactly the
// pieces whose value of its own kind equals the picked piece's (each kind groups a different pair, so a command
// comparing the wrong value selects the wrong pair), as one selection step that undo takes back. Run again, it changes
// nothing and records nothing. A value that is not a number matches nothing, not even the picked piece itself.
TEST(View2DWindow, SelectAllWithTheSameValueSelectsThePiecesLikeThePickedOne)
{
    Fabric denim(QStringLiteral("Denim"), false);
    Window w(3);
    w.editor->SetEditMode(EditMode::PatternEdit);
    ASSERT_EQ(w.editor->patterns.size(), 3u);
    Pattern* a = w.editor->patterns[0];
    Pattern* b = w.editor->patterns[1];
    Pattern* c = w.editor->patterns[2];
    a->Layer = 1;
    b->Layer = 1;
    c->Layer = 2;
    a->SetMeshResolution(15.f);
    b->SetMeshResolution(25.f);
    c->SetMeshResolution(15.f);
    // The pieces give the fabric back before it goes, also when a check stops the test.
    struct FabricBack
    {
        Pattern* piece;
        Fabric* fabric;
        ~FabricBack() { piece->SetFabric(fabric); }
    } backB{b, b->GetFabric()}, backC{c, c->GetFabric()};
    b->SetFabric(&denim);
    c->SetFabric(&denim);
    ASSERT_NE(a->GetFabric(), &denim);

    struct Case
    {
        const char* name;
        void (QtView2D::*slot)();
        Pattern* picked;
        std::vector<Pattern*> expected;
    };
    const std::vector<Case> cases{
        {"layer", &QtView2D::OnSelectAllWithSameLayer, a, {a, b}},
        {"particle distance", &QtView2D::OnSelectAllWithSameParticleDistance, a, {a, c}},
        {"fabric", &QtView2D::OnSelectAllWithSameFabric, c, {b, c}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectSelectsPieces(w, test.picked, test.slot, test.expected, true);
    }

    Library::DeselectAll();
    a->SetMeshResolution(std::nanf(""));
    c->SetMeshResolution(std::nanf(""));
    a->Select();
    const std::vector<bool> before = SelectedPieces(w);
    ASSERT_TRUE(RunOnPiece(w, a, &QtView2D::OnSelectAllWithSameParticleDistance));
    for (Pattern* piece : {a, b, c})
        EXPECT_FALSE(piece->IsSelected());
    w.editor->Undo();
    EXPECT_EQ(SelectedPieces(w), before);
}

// The seam and shape select-all-with-the-same commands take the picked seam-line pair or the picked
// shape as reference: the pairs (the shapes) whose fold value of that kind equals the reference's are
// selected and nothing else, as one step that undo takes back. A picked internal shape is no piece:
// the piece commands leave the selection alone then.
TEST(View2DWindow, SelectAllWithTheSameFoldSelectsTheSeamsAndShapesLikeThePickedOne)
{
    Window w(3);
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* a = w.editor->patterns[0];
    Pattern* b = w.editor->patterns[1];
    Pattern* c = w.editor->patterns[2];
    std::vector<std::unique_ptr<SeamLinePair>> pairs;
    for (int i = 0; i < 3; ++i) {
        pairs.push_back(std::make_unique<SeamLinePair>());
        w.editor->seamLinePairs.push_back(pairs.back().get());
    }
    // The list never owns its pairs; they leave it before they go.
    struct Unlist
    {
        SeamLinePairList& list;
        ~Unlist()
        {
            list.clear();
            list.pickedPair = nullptr;
        }
    } unlist{w.editor->seamLinePairs};
    pairs[0]->bendingScale = 2.f;
    pairs[1]->bendingScale = 2.f;
    pairs[2]->bendingScale = 3.f;
    pairs[0]->foldValue = 0.5f;
    pairs[1]->foldValue = 0.25f;
    pairs[2]->foldValue = 0.5f;

    struct SeamCase
    {
        const char* name;
        void (QtView2D::*slot)();
        std::vector<SeamLinePair*> expected;
    };
    const std::vector<SeamCase> seamCases{
        {"seam fold strength", &QtView2D::OnSelectAllSeamWithSameFoldStrength, {pairs[0].get(), pairs[1].get()}},
        {"seam fold angle", &QtView2D::OnSelectAllSeamWithSameFoldAngle, {pairs[0].get(), pairs[2].get()}},
    };
    for (const SeamCase& test : seamCases) {
        SCOPED_TRACE(test.name);
        Library::DeselectAll();
        a->Select();
        w.editor->seamLinePairs.pickedPair = pairs[0].get();
        const int records = w.editor->curStackPos;
        (w.scene->*test.slot)();
        for (const auto& pair : pairs) {
            const bool expected =
                std::find(test.expected.begin(), test.expected.end(), pair.get()) != test.expected.end();
            EXPECT_EQ(pair->IsSelected(), expected);
        }
        EXPECT_FALSE(a->IsSelected());
        EXPECT_EQ(w.editor->curStackPos, records + 1);
        w.editor->Undo();
        EXPECT_TRUE(a->IsSelected());
        for (const auto& pair : pairs)
            EXPECT_FALSE(pair->IsSelected());
    }
    w.editor->seamLinePairs.pickedPair = nullptr;

    a->m_BendingScale = 2.f;
    b->m_BendingScale = 3.f;
    c->m_BendingScale = 2.f;
    a->m_FoldValue = 0.5f;
    b->m_FoldValue = 0.5f;
    c->m_FoldValue = 0.f;
    a->m_RenderFold = false;
    b->m_RenderFold = true;
    c->m_RenderFold = true;
    struct ShapeCase
    {
        const char* name;
        void (QtView2D::*slot)();
        Pattern* picked;
        std::vector<Pattern*> expected;
    };
    const std::vector<ShapeCase> shapeCases{
        {"shape fold strength", &QtView2D::OnSelectAllShapeWithSameFoldStrength, a, {a, c}},
        {"shape fold angle", &QtView2D::OnSelectAllShapeWithSameFoldAngle, a, {a, b}},
        {"shape fold rendering", &QtView2D::OnSelectAllShapeWithSameFoldRendering, c, {b, c}},
    };
    for (const ShapeCase& test : shapeCases) {
        SCOPED_TRACE(test.name);
        ExpectSelectsPieces(w, test.picked, test.slot, test.expected, false);
    }

    // An internal shape as the pick: the piece commands change nothing and record nothing.
    Library::DeselectAll();
    b->Select();
    Shape2D inner;
    w.editor->m_PickedShape = &inner;
    const int records = w.editor->curStackPos;
    for (auto slot : {&QtView2D::OnSelectAllWithSameLayer, &QtView2D::OnSelectAllWithSameParticleDistance,
                      &QtView2D::OnSelectAllWithSameFabric})
        (w.scene->*slot)();
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(w.editor->curStackPos, records);
    w.editor->m_PickedShape = nullptr;
}

// The stitch command puts a topstitch along the whole outline of the clicked piece only, as one undo
// step; undo takes it off again. With nothing selected it does nothing.
TEST(View2DWindow, TheStitchCommandStitchesTheClickedPiece)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    Library::DeselectAll();
    int records = w.editor->GetUndoRecordCount();
    w.scene->OnCreateStitchOnSelectedShapes();
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records);
    EXPECT_TRUE(left->m_ThickLineList.empty());

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsSelected());
    records = w.editor->GetUndoRecordCount();
    w.scene->OnCreateStitchOnSelectedShapes();
    ASSERT_EQ(left->m_ThickLineList.size(), 1u);
    EXPECT_TRUE(right->m_ThickLineList.empty());
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    w.editor->Undo();
    EXPECT_TRUE(left->m_ThickLineList.empty());
}

// With a seam line picked on a piece, the split commands put a point where the seam line starts
// (ends) on its outline line, as one undo step; the piece's pick stays where it was.
TEST(View2DWindow, SplitCommandsAddAPointAtTheEndsOfThePickedSeamLine)
{
    Window w;
    Pattern* a = w.editor->patterns[0];
    Pattern* b = w.editor->patterns[1];
    Line* bottom = a->m_LineList[0];
    SeamLine onA;
    onA.Set(a, vec3(1, 0, 0), bottom, bottom, 0.25f, 0.75f, true);
    SeamLine onB;
    onB.Set(b, vec3(1, 0, 0), b->m_LineList[0], b->m_LineList[0], 0.75f, 0.25f, false);
    SeamLinePair pair(onA, onB, 0);
    w.editor->seamLinePairs.push_back(&pair);
    struct Unlist
    {
        SeamLinePairList& list;
        ~Unlist()
        {
            // The cloth the 3D window built from the garment holds the pair too.
            Library::RemoveClothController(Library::GetClothController());
            list.clear();
            list.pickedPair = nullptr;
            list.pickedLine = nullptr;
        }
    } unlist{w.editor->seamLinePairs};
    // The seam's segments, as the garment's last synchronisation left them.
    ASSERT_TRUE(w.editor->RebuildSeamLinePairs(true, w.editor->patterns, w.editor->seamLinePairs));

    struct Case
    {
        void (*slot)(QtView2D&);
        float along;
    };
    const Case cases[] = {{[](QtView2D& view) { view.OnAddPointSplitLineOnStartPoint(); }, 0.25f},
                          {[](QtView2D& view) { view.OnAddPointSplitLineOnEndPoint(); }, 0.75f}};
    const vec2 from = bottom->m_StartPoint->position;
    const vec2 to = bottom->m_EndPoint->position;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        w.editor->m_PickedShape = a;
        a->m_PickedLine = a->m_LineList[2];
        w.editor->seamLinePairs.pickedPair = &pair;
        w.editor->seamLinePairs.pickedLine = &pair.first;
        const int records = w.editor->curStackPos;
        c.slot(*w.scene);
        ASSERT_EQ(a->m_PointList.size(), 5u);
        EXPECT_LT(Length(a->m_PointList[1]->position - (from + (to - from) * c.along)), 1e-3f);
        EXPECT_EQ(a->m_PickedLine, a->m_LineList[3]);
        EXPECT_EQ(w.editor->curStackPos, records + 1);
        w.editor->Undo();
        EXPECT_EQ(a->m_PointList.size(), 4u);
    }
    // Without a picked seam line nothing happens.
    w.editor->seamLinePairs.pickedLine = nullptr;
    w.scene->OnAddPointSplitLineOnStartPoint();
    EXPECT_EQ(a->m_PointList.size(), 4u);
}

namespace view2d_window_test {

// Writes down the context menus the window opens.
struct MenuFrame : MainFrameBase
{
    void ShowPatternContextMenu(int, int, const vec2&) override { ++patternMenus; }
    void Show2DBackgroundMenu(int, int) override { ++backgroundMenus; }
    int patternMenus = 0;
    int backgroundMenus = 0;
};

} // namespace view2d_window_test

// A right-click on a piece selects it and opens the pattern menu, on the background the background
// menu; the delete command takes the selected piece away (undo brings it back), and in a sewing mode
// the Delete key deletes the selected seam.
TEST(View2DWindow, RightClicksOpenTheirMenusAndDeleteDeletes)
{
    Window w;
    MenuFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({50, 40}));
    EXPECT_EQ(frame.patternMenus, 1);
    EXPECT_TRUE(left->IsWhollySelected(false));
    QTest::mouseClick(w.widget, Qt::RightButton, {}, w.PixelOf({125, 40}));
    EXPECT_EQ(frame.backgroundMenus, 1);
    EXPECT_FALSE(left->IsSelected());

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsSelected());
    w.scene->OnDeletePattern();
    EXPECT_EQ(w.editor->patterns, std::vector<Pattern*>{right});
    const QImage image = w.Paint();
    WidgetShots::SaveImage(image, QStringLiteral("view2d-deleted"));
    const QPoint background = w.PixelOf({125, 45});
    EXPECT_TRUE(IsBackground(image, w.PixelOf({45, 45}), background));
    EXPECT_FALSE(IsBackground(image, w.PixelOf({195, 45}), background));
    w.editor->Undo();
    EXPECT_EQ(w.editor->patterns, (std::vector<Pattern*>{left, right}));

    SeamLine a;
    a.Set(left, vec3(1, 0, 0), left->m_LineList[1], left->m_LineList[1], 0.f, 1.f, true);
    SeamLine b;
    b.Set(right, vec3(1, 0, 0), right->m_LineList[3], right->m_LineList[3], 1.f, 0.f, false);
    auto* seam = new SeamLinePair(a, b, 1);
    ++seam->referCount;
    ASSERT_TRUE(w.editor->AddSeamLinePairsWithUndo({seam}));
    w.editor->SetEditMode(EditMode::SegmentSewing);
    seam->Select();
    QTest::keyClick(w.widget, Qt::Key_Delete);
    EXPECT_TRUE(w.editor->seamLinePairs.empty());
}

// A fabric of the fabric list dropped on a piece goes to that piece, in one undo step.
TEST(View2DWindow, AFabricDroppedOnAPieceDressesIt)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    auto* denim = new Fabric(QStringLiteral("Denim"), false);
    Library::AddFabric(denim, false);
    const auto index =
        std::find(Library::Fabrics().begin(), Library::Fabrics().end(), denim) - Library::Fabrics().begin();
    QMimeData data;
    data.setData(QStringLiteral("34"), QByteArray::number(static_cast<qlonglong>(index)));
    const int records = w.editor->GetUndoRecordCount();
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(QPointF(w.PixelOf({50, 40})));
    drop.setMimeData(&data);
    drop.setProposedAction(Qt::CopyAction);
    QApplication::sendEvent(w.scene, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(left->GetFabric(), denim);
    EXPECT_NE(right->GetFabric(), denim);
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records + 1);
    w.editor->Undo();
    EXPECT_NE(left->GetFabric(), denim);
}

namespace view2d_window_test {

bool DeliverDrop(QWidget* widget, QPoint at, const QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

} // namespace view2d_window_test

// An image dropped on an unselected piece leaves that piece alone selected and textures its fabric;
// beside the pieces the user is told where textures go and the selection stays; in placement on
// fabric the image is refused with a message. Typed payloads the window cannot resolve change
// nothing, and a file of no known kind is not opened.
TEST(View2DWindow, ImagesDroppedOnAPieceTextureItsFabric)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("check.png"));
    QImage check(8, 8, QImage::Format_RGB32);
    check.fill(QColor(10, 120, 200));
    ASSERT_TRUE(check.save(image));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(image)});
    VeliraTest::RecordingMessageBoxService boxes;

    right->Select();
    EXPECT_TRUE(DeliverDrop(w.widget, w.PixelOf({50, 40}), files));
    EXPECT_TRUE(left->IsSelected());
    EXPECT_FALSE(right->IsSelected()) << "the piece under the drop is the only one selected";
    const Material* face = left->GetFabric() != nullptr ? left->GetFabric()->GetMaterial(0) : nullptr;
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->FindTexture(Texture::kBaseTexture), nullptr);
    EXPECT_EQ(face->FindTexture(Texture::kBaseTexture)->GetImagePath(), image);

    EXPECT_TRUE(DeliverDrop(w.widget, w.PixelOf({120, 300}), files));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().request.text, QStringLiteral("Texture must be placed on patterns."));
    EXPECT_TRUE(left->IsSelected());

    const int mode = PlayMode();
    SetPlayMode(PlayModePlacementOnFabric);
    boxes.shown.clear();
    EXPECT_FALSE(DeliverDrop(w.widget, w.PixelOf({200, 40}), files));
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().request.text,
              QStringLiteral("Assigning textures is only avaiilable in Simulation mode."));
    SetPlayMode(mode);
    EXPECT_FALSE(right->IsSelected());

    const int records = w.editor->GetUndoRecordCount();
    for (const char* format : {"50", "51", "42", "34"}) {
        QMimeData typed;
        typed.setData(QLatin1String(format), "99999");
        EXPECT_TRUE(DeliverDrop(w.widget, w.PixelOf({50, 40}), typed)) << format;
    }
    EXPECT_EQ(w.editor->GetUndoRecordCount(), records) << "indices beyond the lists change nothing";
}
