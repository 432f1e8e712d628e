// The 2D window in the placement-on-fabric mode as a person uses it: the fabric sheet with its width
// line and labels, pieces dragged, nudged with the arrow keys, turned with the menu's turn commands
// and chosen with a rubber band, each gesture one undo step that moves the piece's texture frame.
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"
#include "support/PatternWindow.h"
#include "support/WidgetShots.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <limits>

using namespace Velira;

namespace placement_on_fabric_tool_test {

// Three pieces of the window's garment; pieces 0 and 1 wear the textured Denim (1524 mm wide),
// piece 2 the textured Silk.
struct PlacementWindow
{
    PlacementWindow()
    {
        QImage swatch(32, 32, QImage::Format_RGB32);
        swatch.fill(QColor(40, 60, 160));
        texturePath = QDir::tempPath() + QStringLiteral("/placement-tool-swatch.png");
        EXPECT_TRUE(swatch.save(texturePath));
        denim = Add("Denim");
        silk = Add("Silk");
        denim->SetRollWidth(1524.f);
        w.editor->patterns[0]->SetFabric(denim);
        w.editor->patterns[1]->SetFabric(denim);
        w.editor->patterns[2]->SetFabric(silk);
        // Side by side on the fabric, 200 mm apart: a piece lies where its texture frame puts it.
        for (int i = 0; i < 3; ++i)
            w.editor->patterns[std::size_t(i)]->textureOrigin -= vec2(150.f + 200.f * float(i), -100.f);
        w.mainWindow.OnChangeToPlacementOnFabricMode(false);
        // The fabric tabs take room from the 2D window once the layout settles; the camera follows
        // at the next picture.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            Tool()->ZoomToCurrentFabric();
            w.Paint();
            return w.editor->camera->viewportHeight == w.widget->height();
        }));
    }
    ~PlacementWindow()
    {
        w.mainWindow.ChangePlayMode(PlayModeSimulation, false);
        for (Fabric* fabric : {denim, silk})
            fabric->MinusRefer();
    }
    Fabric* Add(const char* name)
    {
        auto* fabric = new Fabric(QLatin1String(name), false);
        ++fabric->referCount;
        Library::AddFabric(fabric, false);
        fabric->GetMaterial(0)->SetTexture(Library::LoadTexture(texturePath, QString()));
        return fabric;
    }
    PlacementOnFabricAction* Tool() { return w.mainWindow.GetPlacementTool(); }
    // The window pixel of a fabric point; the fabric tabs above the 2D window change its height.
    QPoint PixelOf(const vec2& world) const
    {
        const vec2 screen = w.editor->camera->WorldToScreen(vec3{world.x, world.y, 0.f});
        return {static_cast<int>(screen.x), w.widget->height() - 1 - static_cast<int>(screen.y)};
    }
    // The centre of the piece's box on its fabric.
    static vec2 CentreOnFabric(const Pattern& piece)
    {
        std::vector<vec2> outline;
        piece.GetOutlineInGrainFrame(outline);
        vec2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        vec2 hi = vec2() - lo;
        for (const vec2& p : outline) {
            lo = vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
            hi = vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
        }
        return (lo + hi) * 0.5f;
    }
    // A left drag through the window from one fabric point to another, in four moves.
    void Drag(const vec2& from, const vec2& to, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint a = PixelOf(from), b = PixelOf(to);
        QTest::mousePress(w.widget, Qt::LeftButton, modifiers, a);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseEvent(QTest::MouseMove, w.widget, Qt::NoButton, modifiers, a + (b - a) * step / 4);
        QTest::mouseRelease(w.widget, Qt::LeftButton, modifiers, b);
    }
    bool LastRecordMovesTextures() const
    {
        return !w.editor->undoStack.empty() &&
               dynamic_cast<const UnReTransformTextureAndGrainLine*>(w.editor->undoStack.back().get()) != nullptr;
    }

    VeliraTest::PatternWindow w{3};
    QString texturePath;
    Fabric* denim = nullptr;
    Fabric* silk = nullptr;
};

float Distance(const vec2& a, const vec2& b)
{
    return Length(a - b);
}

} // namespace placement_on_fabric_tool_test

using placement_on_fabric_tool_test::Distance;
using placement_on_fabric_tool_test::PlacementWindow;

// The sheet's labels: the width in inches and millimetres, the used length in yards and millimetres.
TEST(PlacementOnFabricTool, LabelsGiveWidthAndUsedLength)
{
    EXPECT_EQ(PlacementOnFabricAction::WidthLabel(1524.f), QStringLiteral("60.000\" (1524.00mm)"));
    EXPECT_EQ(PlacementOnFabricAction::YardLabel(914.4f), QStringLiteral("1.00yd"));
    EXPECT_EQ(PlacementOnFabricAction::MillimetreLabel(914.4f), QStringLiteral("(914.40mm)"));
}

// The window shows the current fabric: its pieces, the width line in the boundary colour from x = 0
// to the roll width, and the texture repeat grid once View > Show Grid is on. The pieces of another
// fabric are not shown.
TEST(PlacementOnFabricTool, TheWindowShowsTheFabricSheet)
{
    PlacementWindow p;
    PlacementOnFabricAction* tool = p.Tool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->GetCurrentFabric(), p.denim);
    std::vector<Pattern*> shown;
    tool->CollectFabricPatterns(shown);
    EXPECT_EQ(shown, (std::vector<Pattern*>{p.w.editor->patterns[0], p.w.editor->patterns[1]}));
    // Frame the start of the width line.
    p.w.editor->FitViewToBox(vec2(-100.f, -150.f), vec2(300.f, 150.f));
    const QImage sheet = p.w.Paint();
    WidgetShots::SaveImage(sheet, QStringLiteral("placement-fabric-sheet"));
    ASSERT_EQ(sheet.size(), p.w.widget->size());
    const QPoint onLine = p.PixelOf(vec2(150.f, 0.f));
    bool cyan = false;
    for (int dy = -2; dy <= 2 && !cyan; ++dy) {
        const QColor c = sheet.pixelColor(onLine + QPoint(0, dy));
        cyan = c.red() < 60 && c.green() > 200 && c.blue() > 200;
    }
    EXPECT_TRUE(cyan) << "the width line in the boundary colour";
    const QPoint leftOfSheet = p.PixelOf(vec2(-50.f, 0.f));
    const QColor outside = sheet.pixelColor(leftOfSheet);
    EXPECT_FALSE(outside.red() < 60 && outside.green() > 200) << "the line stops at x = 0";
    // The textured piece shows where its texture frame lays it (fabric x 100 to 200, y -140 to -60):
    // its fill differs from the sheet around it, and nothing of it lies beside that place.
    const QColor sheetColour = sheet.pixelColor(p.PixelOf(vec2(150.f, -20.f)));
    EXPECT_NE(sheet.pixelColor(p.PixelOf(vec2(150.f, -100.f))), sheetColour) << "the piece's fill";
    EXPECT_EQ(sheet.pixelColor(p.PixelOf(vec2(250.f, -100.f))), sheetColour) << "nothing beside the piece";

    // The grid is off at first; the menu's switch draws its lines over the sheet.
    QAction* grid = p.w.mainWindow.ui.actionShow_PrintLayout_Grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(tool->GetShowTextureRepeatGrid());
    grid->trigger();
    EXPECT_TRUE(tool->GetShowTextureRepeatGrid());
    const QImage gridded = p.w.Paint();
    WidgetShots::SaveImage(gridded, QStringLiteral("placement-fabric-grid"));
    EXPECT_NE(gridded, sheet);
}

// A drag of a piece moves it on the fabric by the drag (with Shift along the nearest of the
// horizontal, vertical and diagonal directions), changes only its texture frame, and is one undo
// step that undo takes back. A click without moving records no texture move.
TEST(PlacementOnFabricTool, DraggingAPieceMovesItOnTheFabric)
{
    PlacementWindow p;
    Pattern* piece = p.w.editor->patterns[1];
    struct Case
    {
        const char* name;
        vec2 drag;
        Qt::KeyboardModifiers modifiers;
        vec2 expected;
    };
    const Case cases[] = {
        {"free", {40.f, -25.f}, Qt::NoModifier, {40.f, -25.f}},
        {"shift keeps it horizontal", {40.f, -6.f}, Qt::ShiftModifier, {40.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::DeselectAll();
        p.Tool()->ZoomToCurrentFabric();
        p.w.Paint();
        const vec2 start = PlacementWindow::CentreOnFabric(*piece);
        const Matrix3 layout = piece->GetGlobalMatrix();
        const int records = p.w.editor->GetUndoRecordCount();
        const vec2 origin = piece->textureOrigin;
        p.Drag(start, start + c.drag, c.modifiers);
        const vec2 moved = PlacementWindow::CentreOnFabric(*piece) - start;
        // One window pixel of slack for where the mouse landed.
        const float pixel = 2.f * p.Tool()->OverlayUnit();
        EXPECT_NEAR(moved.x, c.expected.x, 1.5f * pixel);
        EXPECT_NEAR(moved.y, c.expected.y, 1.5f * pixel);
        EXPECT_EQ(piece->GetGlobalMatrix(), layout) << "the pattern layout stays";
        EXPECT_TRUE(piece->IsSelected());
        EXPECT_TRUE(p.LastRecordMovesTextures());
        EXPECT_LE(p.w.editor->GetUndoRecordCount(), records + 2) << "a selection step and the move at most";
        EXPECT_TRUE(p.Tool()->GetGhostShapes().empty());
        p.w.editor->Undo();
        EXPECT_LT(Distance(piece->textureOrigin, origin), 1e-3f);
    }
    const int records = p.w.editor->GetUndoRecordCount();
    const vec2 centre = PlacementWindow::CentreOnFabric(*piece);
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(centre));
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records) << "the piece was already selected";
    EXPECT_LT(Distance(PlacementWindow::CentreOnFabric(*piece), centre), 1e-3f);
}

// Three presses of the Right key and one release move the selection 30 mm along the fabric as one
// step; the arrows leave the pattern layout alone.
TEST(PlacementOnFabricTool, ArrowKeysNudgeTheSelection)
{
    PlacementWindow p;
    Pattern* piece = p.w.editor->patterns[0];
    const vec2 start = PlacementWindow::CentreOnFabric(*piece);
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(start));
    ASSERT_TRUE(piece->IsSelected());
    const Matrix3 layout = piece->GetGlobalMatrix();
    const int records = p.w.editor->GetUndoRecordCount();
    for (int i = 0; i < 3; ++i)
        QTest::sendKeyEvent(QTest::KeyAction::Press, p.w.widget, Qt::Key_Right, QString(), Qt::NoModifier);
    EXPECT_EQ(p.Tool()->GetGhostShapes().size(), 1u) << "only the ghost moves meanwhile";
    EXPECT_LT(Distance(PlacementWindow::CentreOnFabric(*piece), start), 1e-3f);
    QTest::sendKeyEvent(QTest::KeyAction::Release, p.w.widget, Qt::Key_Right, QString(), Qt::NoModifier);
    const vec2 moved = PlacementWindow::CentreOnFabric(*piece) - start;
    EXPECT_NEAR(moved.x, 30.f, 1e-2f);
    EXPECT_NEAR(moved.y, 0.f, 1e-2f);
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_TRUE(p.LastRecordMovesTextures());
    EXPECT_EQ(piece->GetGlobalMatrix(), layout);
}

// 2D Pattern's Turn Left 90 turns the selected piece a quarter turn counter-clockwise on the fabric
// about the selection's centre: its box's width and height swap and its centre stays.
TEST(PlacementOnFabricTool, TurnCommandsTurnThePieceOnTheFabric)
{
    PlacementWindow p;
    Pattern* piece = p.w.editor->patterns[0];
    const vec2 start = PlacementWindow::CentreOnFabric(*piece);
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(start));
    p.w.Paint();
    const float grain = piece->grainAngle;
    const int records = p.w.editor->GetUndoRecordCount();
    p.w.mainWindow.ui.actionTurn_Left_in_90->trigger();
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
    EXPECT_NEAR(FabricShape2D::NormalizeAngle(grain - 90.f), piece->grainAngle, 1e-3f);
    EXPECT_LT(Distance(PlacementWindow::CentreOnFabric(*piece), start), 1e-2f);
    // A corner that was at the box's right lies at its top after a quarter turn counter-clockwise.
    std::vector<vec2> outline;
    piece->GetOutlineInGrainFrame(outline);
    float height = 0.f;
    for (const vec2& q : outline)
        height = std::max(height, q.y - start.y);
    EXPECT_NEAR(height, 50.f, 1e-2f) << "the 100 mm width now runs up the fabric";
    p.w.editor->Undo();
    EXPECT_NEAR(piece->grainAngle, grain, 1e-4f);
}

// A rubber band selects the pieces wholly inside it; a piece half inside stays unselected, and with
// Shift the earlier selection stays. A band shorter than 0.1 mm selects nothing but still clears.
TEST(PlacementOnFabricTool, RubberBandSelectsWholePiecesOnly)
{
    PlacementWindow p;
    Pattern* first = p.w.editor->patterns[0];
    Pattern* second = p.w.editor->patterns[1];
    const vec2 a = PlacementWindow::CentreOnFabric(*first);
    const vec2 b = PlacementWindow::CentreOnFabric(*second);
    ASSERT_GT(b.x - a.x, 150.f);

    // Around the first piece and half of the second.
    p.Drag(a + vec2(-80.f, -60.f), b + vec2(0.f, 60.f));
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    // With Shift, around the second alone: both are selected.
    p.Drag(b + vec2(-70.f, -60.f), b + vec2(70.f, 60.f), Qt::ShiftModifier);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    // A click on empty fabric is a band of no length: everything is deselected.
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(a + vec2(0.f, -150.f)));
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
}

// A right click before the mode's menu: on a piece outside the selection it selects that piece
// alone, on a selected piece the selection stays, on empty fabric everything is deselected.
TEST(PlacementOnFabricTool, RightClickSelectsThePieceUnderIt)
{
    PlacementWindow p;
    Pattern* first = p.w.editor->patterns[0];
    Pattern* second = p.w.editor->patterns[1];
    const vec2 a = PlacementWindow::CentreOnFabric(*first);
    const vec2 b = PlacementWindow::CentreOnFabric(*second);
    // A right click opens the window's menu for what it hit, which runs until it is closed: it is
    // closed as a person would.
    const auto rightClick = [&](const vec2& at) {
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start();
        QTest::mouseClick(p.w.widget, Qt::RightButton, {}, p.PixelOf(at));
        closer.stop();
    };
    p.Drag(a + vec2(-80.f, -60.f), b + vec2(80.f, 60.f));
    ASSERT_TRUE(first->IsSelected() && second->IsSelected());
    rightClick(b);
    EXPECT_TRUE(first->IsSelected()) << "a selected piece keeps the selection";
    Library::DeselectAll();
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(a));
    ASSERT_TRUE(first->IsSelected());
    ASSERT_FALSE(second->IsSelected());
    const int records = p.w.editor->GetUndoRecordCount();
    rightClick(b);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
    rightClick(a + vec2(0.f, -150.f));
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Ctrl+A while the pieces of the Denim are laid out selects the two pieces cut from the Denim and not
// the one of the Silk, each by itself, as one undo step.
TEST(PlacementOnFabricTool, SelectAllSelectsThePiecesOfTheFabricShown)
{
    PlacementWindow p;
    ASSERT_EQ(p.Tool()->GetCurrentFabric(), p.denim);
    p.w.mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w.mainWindow));
    // A click on empty fabric: the window has the keys, nothing is selected.
    const vec2 a = PlacementWindow::CentreOnFabric(*p.w.editor->patterns[0]);
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(a + vec2(0.f, -150.f)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.widget->hasFocus(); }));
    ASSERT_FALSE(p.w.editor->patterns[0]->IsSelected());
    const int records = p.w.editor->GetUndoRecordCount();
    QTest::keyClick(p.w.widget, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(p.w.editor->patterns[0]->IsSelected());
    EXPECT_TRUE(p.w.editor->patterns[1]->IsSelected());
    EXPECT_FALSE(p.w.editor->patterns[2]->IsSelected()) << "the Silk's piece is on another fabric";
    EXPECT_EQ(p.w.editor->GetUndoRecordCount(), records + 1);
}

// While a piece is dragged, and while the arrow keys nudge it, its ghost outline is drawn where the
// piece will land: over the piece moved by the drag, not about the fabric's corner.
TEST(PlacementOnFabricTool, TheGhostFollowsThePieceItStandsFor)
{
    PlacementWindow p;
    Pattern* piece = p.w.editor->patterns[1];
    const vec2 start = PlacementWindow::CentreOnFabric(*piece);
    QTest::mouseClick(p.w.widget, Qt::LeftButton, {}, p.PixelOf(start));
    ASSERT_TRUE(piece->IsSelected());
    // The piece and the sheet to its right in view.
    p.w.editor->FitViewToBox(start - vec2(80.f, 80.f), start + vec2(160.f, 80.f));
    const QImage before = p.w.Paint();
    const float pixel = 2.f * p.Tool()->OverlayUnit();

    const vec2 drag(60.f, 0.f);
    const QPoint a = p.PixelOf(start), b = p.PixelOf(start + drag);
    QTest::mousePress(p.w.widget, Qt::LeftButton, {}, a);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseEvent(QTest::MouseMove, p.w.widget, Qt::NoButton, {}, a + (b - a) * step / 4);
    ASSERT_EQ(p.Tool()->GetGhostShapes().size(), 1u);
    const vec2 ghostCentre = p.Tool()->GetGhostShapes().GetAnchorPoint(1);
    EXPECT_NEAR(ghostCentre.x, start.x + drag.x, 1.5f * pixel);
    EXPECT_NEAR(ghostCentre.y, start.y + drag.y, 1.5f * pixel);
    const QImage dragging = p.w.Paint();
    WidgetShots::SaveImage(dragging, QStringLiteral("placement-ghost-drag"));
    // The moved right side lies on the sheet beside the piece: the ghost's outline shows there.
    const QPoint movedSide = p.PixelOf(start + drag + vec2(50.f, 0.f));
    bool drawn = false;
    for (int dx = -2; dx <= 2 && !drawn; ++dx)
        drawn = dragging.pixel(movedSide + QPoint(dx, 0)) != before.pixel(movedSide + QPoint(dx, 0));
    EXPECT_TRUE(drawn) << "the ghost's side where the moved piece's side will be";
    QTest::mouseRelease(p.w.widget, Qt::LeftButton, {}, b);
    const vec2 landed = PlacementWindow::CentreOnFabric(*piece);
    EXPECT_LT(Distance(landed, ghostCentre), 1.5f * pixel) << "the piece lands where its ghost was";

    // One press of the Right key: the ghost stands 10 mm to the right of the piece.
    QTest::sendKeyEvent(QTest::KeyAction::Press, p.w.widget, Qt::Key_Right, QString(), Qt::NoModifier);
    ASSERT_EQ(p.Tool()->GetGhostShapes().size(), 1u);
    const vec2 nudged = p.Tool()->GetGhostShapes().GetAnchorPoint(1);
    EXPECT_NEAR(nudged.x, landed.x + 10.f, 1e-2f);
    EXPECT_NEAR(nudged.y, landed.y, 1e-2f);
    QTest::sendKeyEvent(QTest::KeyAction::Release, p.w.widget, Qt::Key_Right, QString(), Qt::NoModifier);
    EXPECT_LT(Distance(PlacementWindow::CentreOnFabric(*piece), nudged), 1e-2f);
}
