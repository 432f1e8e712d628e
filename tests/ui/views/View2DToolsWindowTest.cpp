// The sub-layer, round-corner and UV-guide tools of the 2D window as a person uses them: the tool
// chosen by its command, then clicks, drags, keys and the guide's context menu on the real window,
// with the pictures checked and saved beside the test program.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/scene/camera/Camera.h"
#include "support/ImageShots.h"
#include "support/PatternWindow.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/mainwindow/VeliraRuzivodiClass.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <cmath>

using namespace Velira;

namespace view2d_tools_window_test {

using VeliraTest::DrawnNear;
using VeliraTest::IsBackground;
using Window = VeliraTest::PatternWindow;

// Chooses the tool as its menu entry does.
void Choose(QAction* action)
{
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->associatedObjects().isEmpty()) << "the command sits in a menu";
    if (action->isCheckable())
        action->setChecked(false);
    action->trigger();
}

// Press, moves in steps, release, as a hand drags.
void Drag(Window& w, const vec2& from, const vec2& to)
{
    const QPoint start = w.PixelOf(from);
    const QPoint end = w.PixelOf(to);
    QTest::mousePress(w.widget, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w.widget, start + (end - start) * step / 4);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, end);
}

} // namespace view2d_tools_window_test

using namespace view2d_tools_window_test;

// Set Sublayer: a click on each piece draws the arrow between them; a click on its middle turns it
// round, a click on its line and Delete take it away, and Ctrl+Z brings it back.
TEST(View2DToolsWindow, TwoClicksLinkTwoPiecesAndTheArrowIsEditedWithTheMouse)
{
    Window w;
    Choose(w.mainWindow.ui.actionSet_Sublayer);
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::SetSubLayer);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    const QPoint background = w.PixelOf({125, 100});
    const QImage before = w.Paint();

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({200, 40}));
    ASSERT_EQ(w.editor->subLayers.size(), 1u);
    EXPECT_EQ(w.editor->subLayers[0].m_HeadPattern, right);
    EXPECT_EQ(w.editor->subLayers[0].m_TailPattern, left);
    const QImage linked = w.Paint();
    WidgetShots::SaveImage(linked, QStringLiteral("view2d-sublayer"));
    EXPECT_EQ(linked.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    // The arrow crosses the gap between the pieces, where the window showed background before.
    const QPoint gap = w.PixelOf({112, 40});
    EXPECT_NE(linked.pixel(gap), before.pixel(gap));
    EXPECT_EQ(linked.pixel(w.PixelOf({112, 70})), before.pixel(w.PixelOf({112, 70})));
    (void)background;

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({125, 40}));
    EXPECT_FALSE(w.editor->subLayers[0].m_Direction);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({140, 40}));
    EXPECT_TRUE(w.editor->subLayers[0].m_IsSelected);
    w.mainWindow.ui.actionDelete->trigger();
    EXPECT_TRUE(w.editor->subLayers.empty());
    w.mainWindow.ui.action_EditUndo->trigger();
    ASSERT_EQ(w.editor->subLayers.size(), 1u);
    EXPECT_FALSE(w.editor->subLayers[0].m_Direction);
}

// Set Sublayer with a first piece chosen: the arrow of an existing link lying over the second piece
// is no target. Hovering it there shows the piece under the pointer as the second piece (green), and
// a click there is a click on that piece: the two are linked already, so nothing is added or
// selected and the tool is idle again. Once idle, a click on the arrow's line selects it.
TEST(View2DToolsWindow, WithAFirstPieceChosenTheArrowOverAPieceIsNoTarget)
{
    Window w;
    Choose(w.mainWindow.ui.actionSet_Sublayer);
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::SetSubLayer);
    // The link runs between the pieces' centres, (50, 40) and (200, 40): the pieces are chosen off it.
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 65}));
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({200, 65}));
    ASSERT_EQ(w.editor->subLayers.size(), 1u);
    const int steps = w.editor->curStackPos;

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 65}));
    const QPoint onArrowOverRight = w.PixelOf({185, 40});
    QTest::mouseMove(w.widget, onArrowOverRight);
    const QImage hovering = w.Paint();
    WidgetShots::SaveImage(hovering, QStringLiteral("view2d-sublayer-second-piece"));
    // The right piece's far edge, away from the arrow, in the second piece's green.
    bool green = false;
    const QPoint edge = w.PixelOf({250, 20});
    for (int dx = -2; dx <= 2 && !green; ++dx) {
        const QColor c = hovering.pixelColor(edge + QPoint(dx, 0));
        green = c.green() > 150 && c.red() < 100 && c.blue() < 100;
    }
    EXPECT_TRUE(green) << "the piece under the pointer is the candidate second piece";
    EXPECT_FALSE(w.editor->subLayers[0].m_IsLineHovered);

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, onArrowOverRight);
    ASSERT_EQ(w.editor->subLayers.size(), 1u) << "the pieces were linked already";
    EXPECT_FALSE(w.editor->subLayers[0].m_IsSelected) << "the click went to the piece";
    EXPECT_EQ(w.editor->curStackPos, steps);
    // Idle again: the right piece is not shown as chosen, and the arrow takes a click on its line.
    QTest::mouseMove(w.widget, w.PixelOf({125, 100}));
    const QImage idle = w.Paint();
    bool red = false;
    for (int dx = -2; dx <= 2 && !red; ++dx) {
        const QColor c = idle.pixelColor(w.PixelOf({250, 20}) + QPoint(dx, 0));
        red = c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
    EXPECT_FALSE(red) << "no piece is chosen as the first one";
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, onArrowOverRight);
    EXPECT_TRUE(w.editor->subLayers[0].m_IsSelected);
}

// Edit Round Corner: the right piece's upper-left corner dragged inwards along its bisector becomes
// one curve over the old corner, whose pixel no longer shows the outline.
TEST(View2DToolsWindow, ACornerDraggedAlongItsBisectorIsRounded)
{
    Window w;
    Choose(w.mainWindow.ui.action_Edit_Round_Corner);
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::RoundCorner);
    Pattern* right = w.editor->patterns.back();
    const int steps = w.editor->curStackPos;
    const QImage before = w.Paint();

    QTest::mouseMove(w.widget, w.PixelOf({150, 80}));
    Drag(w, {150, 80}, {165, 65});
    EXPECT_EQ(w.editor->curStackPos, steps + 1);
    int curves = 0;
    for (const Line* line : right->m_LineList)
        curves += line->IsCurved() ? 1 : 0;
    EXPECT_EQ(curves, 1);
    EXPECT_EQ(right->m_PointList.size(), 5u);
    const QImage rounded = w.Paint();
    WidgetShots::SaveImage(rounded, QStringLiteral("view2d-round-corner"));
    const QPoint corner = w.PixelOf({150, 80});
    EXPECT_NE(rounded.pixel(corner), before.pixel(corner)) << "the old corner is cut away";
    // The curve runs through the quarter point of its control polygon, inside the old corner.
    const QPoint fill = w.PixelOf({200, 40});
    EXPECT_TRUE(DrawnNear(rounded, w.PixelOf({155.3f, 74.7f}), 1, fill));

    w.mainWindow.ui.action_EditUndo->trigger();
    EXPECT_EQ(right->m_PointList.size(), 4u);
}

// A right press while a corner is being rounded (the popup-menu binding) gives the rounding up: the
// releases that follow leave the corner as it was, with no step to undo.
TEST(View2DToolsWindow, ARightPressDuringARoundingGivesItUp)
{
    Window w;
    Choose(w.mainWindow.ui.action_Edit_Round_Corner);
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::RoundCorner);
    Pattern* right = w.editor->patterns.back();
    const int steps = w.editor->curStackPos;
    const QImage before = w.Paint();
    const QPoint start = w.PixelOf({150, 80});
    const QPoint end = w.PixelOf({165, 65});
    QTest::mouseMove(w.widget, start);
    QTest::mousePress(w.widget, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w.widget, start + (end - start) * step / 4);
    // Whatever menu the right button's release opens is closed as a person would.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start();
    QTest::mousePress(w.widget, Qt::RightButton, {}, end);
    QTest::mouseRelease(w.widget, Qt::RightButton, {}, end);
    QTest::mouseRelease(w.widget, Qt::LeftButton, {}, end);
    QTest::qWait(60);
    closer.stop();
    EXPECT_EQ(w.editor->curStackPos, steps) << "no rounding to undo";
    EXPECT_EQ(right->m_PointList.size(), 4u);
    for (const Line* line : right->m_LineList)
        EXPECT_FALSE(line->IsCurved());
    const QPoint corner = w.PixelOf({150, 80});
    EXPECT_EQ(w.Paint().pixel(corner), before.pixel(corner)) << "the corner is drawn as it was";
}

// Edit UV: the guide is drawn round the pieces; a right click on its frame offers the lock, a drag
// on its locked corner resizes it as a square, and the button above the frame unlocks it again.
TEST(View2DToolsWindow, TheGuideIsLockedFromItsMenuAndResizedByItsCorner)
{
    Window w;
    // Far enough out that the whole guide, 250 mm square above the pieces, and its button fit the
    // window.
    w.editor->camera->halfWidth *= 3.5f;
    Choose(w.mainWindow.ui.actionEdit_UV);
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::EditUVGuide);
    const BoundingRectangle& box = w.editor->uvGuideBox;
    EXPECT_NEAR(box.m_Max.x - box.m_Min.x, 250.f, 1e-3f);
    EXPECT_NEAR(box.m_Max.y - box.m_Min.y, 250.f, 1e-3f);
    const QImage guide = w.Paint();
    WidgetShots::SaveImage(guide, QStringLiteral("view2d-uv-guide"));
    const QPoint background = w.PixelOf({125, 160});
    // The frame's left edge, 15 mm outside the box, in the guide's colour (cyan: blue and green
    // strong, red weak).
    bool cyan = false;
    const QPoint edge = w.PixelOf({-15, 120});
    // The unlocked frame is dashed: some pixel along a short stretch of it.
    for (int dy = -8; dy <= 8 && !cyan; ++dy) {
        for (int dx = -2; dx <= 2 && !cyan; ++dx) {
            const QColor c = guide.pixelColor(edge + QPoint(dx, dy));
            cyan = c.green() > 180 && c.blue() > 180 && c.red() < 160;
        }
    }
    EXPECT_TRUE(cyan);
    EXPECT_TRUE(IsBackground(guide, w.PixelOf({-40, 120}), background));
    // The mode button's picture above the frame's top-right corner.
    const float pixel = 2.f * w.editor->camera->halfWidth / static_cast<float>(VeliraTest::kWidth);
    const float b = 20.f * pixel;
    const vec2 top = box.m_Max + vec2(15.f, 15.f);
    const QPoint button = w.PixelOf(top + vec2(-0.3f * b, 1.3f * b));
    EXPECT_GT(WidgetShots::DistinctColours(guide, QRect(button - QPoint(9, 9), QSize(18, 18))), 3);

    ASSERT_FALSE(w.editor->uvGuideSelectable);
    QMenu* lockMenu = w.mainWindow.ContextMenuOf(VeliraRuzivodi::ContextMenu::UVGuideLock);
    ASSERT_NE(lockMenu, nullptr);
    QTest::mouseClick(w.widget, Qt::RightButton, {}, edge);
    ASSERT_TRUE(QTest::qWaitFor([lockMenu] { return lockMenu->isVisible(); }));
    ASSERT_EQ(lockMenu->actions().size(), 1);
    QAction* lock = lockMenu->actions().front();
    EXPECT_EQ(lock->text(), QStringLiteral("Lock/Unlock UV Guide"));
    EXPECT_FALSE(lock->icon().isNull());
    const QImage menuShot = WidgetShots::Grab(lockMenu, QStringLiteral("view2d-uv-guide-menu"));
    EXPECT_GT(WidgetShots::DistinctColours(menuShot, menuShot.rect()), 2);
    QTest::mouseClick(lockMenu, Qt::LeftButton, {}, lockMenu->actionGeometry(lock).center());
    EXPECT_TRUE(QTest::qWaitFor([lockMenu] { return !lockMenu->isVisible(); }));
    EXPECT_TRUE(w.editor->uvGuideSelectable);

    // The top-right corner of the frame pulled 40 mm up: the box grows square from its lower left.
    const vec2 least = box.m_Min;
    const vec2 corner = box.m_Max + vec2(15.f, 15.f);
    QTest::mouseMove(w.widget, w.PixelOf(corner));
    Drag(w, corner, corner + vec2(0.f, 40.f));
    EXPECT_NEAR(box.m_Min.x, least.x, 1e-3f);
    EXPECT_NEAR(box.m_Min.y, least.y, 1e-3f);
    const float side = box.m_Max.x - box.m_Min.x;
    EXPECT_NEAR(box.m_Max.y - box.m_Min.y, side, 1e-3f);
    EXPECT_GT(side, 270.f);
    const QImage resized = w.Paint();
    WidgetShots::SaveImage(resized, QStringLiteral("view2d-uv-guide-locked"));

    // The button just above the frame's top-right corner switches back to fitting.
    const vec2 grownTop = box.m_Max + vec2(15.f, 15.f);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf(grownTop + vec2(-0.3f * b, 1.3f * b)));
    EXPECT_FALSE(w.editor->uvGuideSelectable);
    w.Paint();
    EXPECT_NEAR(box.m_Max.x - box.m_Min.x, 250.f, 1e-3f) << "the unlocked guide fits the pieces again";
}
