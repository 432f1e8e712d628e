// The sketch editor under the mouse, as the 3D window hands it presses, moves and releases in
// sketch coordinates: the pens make their shapes as one undo step each, the selecting tool picks,
// selects, drags and boxes, the clipboard pastes (mirrored or not), and a right click reports the
// menu of what it found.
#include "engine/editor/SketchEditor.h"

#include "engine/core/CurrentInputState.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/render/AVPreset.h"

#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Velira;

namespace sketch_editor_mouse_test {

// A 1000 x 1000 window: one pixel is 3 sketch units, the pick radius 18 units.
class SketchMouse : public ::testing::Test
{
protected:
    // The editor starts in mode 25, the free-hand pen, so a test that wants another tool sets its
    // mode first. The input state is shared by the whole process, so buttons and modifiers are
    // cleared before the first press. A test may call this again midway to swap in an empty
    // editor.
    void SetUp() override
    {
        editor = std::make_unique<SketchEditor>(nullptr, 25);
        editor->SetViewportSize(1000, 1000);
        Input().modifiers = 0;
        Input().buttons = 0;
    }
    void TearDown() override
    {
        // The whole input state goes back to its defaults, so a modifier or button left by a
        // failed test does not reach the next one.
        Input() = CurrentInputState();
        editor.reset();
    }
    static CurrentInputState& Input() { return CurrentInputState::Get(); }

    // The context menu on the right button, as the program's bindings have it.
    pattern_editor_mouse_board::WindowBindings bindings;

    // A left-button gesture through the points; every point after the first is a move.
    void Drag(const std::vector<vec2>& points, bool doubleClick = false)
    {
        int cursor = 0;
        Input().buttons = CurrentInputState::LeftButton;
        editor->MousePress(points.front(), cursor, doubleClick, vec2(0.f, 0.f));
        // Each move carries its step from the point before. With a single point the loop does not
        // run, and press and release at the same spot make a click.
        for (std::size_t i = 1; i < points.size(); ++i)
            editor->MouseMove(vec2(0.f, 0.f), points[i], points[i] - points[i - 1], true, cursor);
        // The button is up before the release is delivered, so the editor handles the release with
        // no button held.
        Input().buttons = 0;
        editor->MouseRelease(points.back(), vec2(0.f, 0.f));
    }
    void Click(const vec2& point) { Drag({point}); }

    std::unique_ptr<SketchEditor> editor;
};

// Outline points are stored in the shape's own space. Taking them through its global matrix gives
// sketch coordinates, so a test sees a move whether it changed the points or the shape's
// transform.
std::vector<vec2> GlobalPoints(const Shape2D& shape)
{
    std::vector<vec2> points;
    const Matrix3 global = shape.GetGlobalMatrix();
    for (const Point* point : shape.m_PointList)
        points.push_back(global.TransformPoint(point->position));
    return points;
}

// Compares each coordinate on its own, with a tolerance that absorbs the float rounding of the
// matrix products.
void ExpectNear(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

} // namespace sketch_editor_mouse_test

using namespace sketch_editor_mouse_test;

TEST_F(SketchMouse, TheWindowMapsOntoAFixedSpace3000UnitsHigh)
{
    editor->SetViewportSize(800, 400);
    ExpectNear(editor->WindowToSketch(400.f, 200.f), vec2(0.f, 0.f));
    // 3000 units over 400 pixels; as wide as the aspect ratio makes it; y grows upwards.
    ExpectNear(editor->WindowToSketch(0.f, 0.f), vec2(-3000.f, 1500.f));
    // Each pixel is 3000 / 400 = 7.5 units, so 800 pixels span 6000 units and the right border
    // lies at 3000.
    ExpectNear(editor->WindowToSketch(800.f, 400.f), vec2(3000.f, -1500.f));
    // This comes to 45 units, which is six pixels of 7.5 units. The same six pixels make the 18
    // units of the fixture's square window.
    EXPECT_FLOAT_EQ(editor->PickRadius(), 3000.f * 12.f / 800.f);
}

TEST_F(SketchMouse, TheFreeHandPenMakesOneStrokePerDragOfTwoPointsOrMore)
{
    Drag({vec2(0.f, 0.f)});
    EXPECT_TRUE(editor->m_ShapeList.empty()) << "a click alone draws nothing";

    // The press and three moves give four points. The release at (90, 20) repeats the last move
    // and must not add a fifth.
    Drag({vec2(0.f, 0.f), vec2(30.f, 10.f), vec2(60.f, 40.f), vec2(90.f, 20.f)});
    ASSERT_EQ(editor->m_ShapeList.size(), 1u);
    const Shape2D& stroke = *editor->m_ShapeList.front();
    EXPECT_TRUE(stroke.m_IsSketchShape);
    const std::vector<vec2> points = GlobalPoints(stroke);
    ASSERT_EQ(points.size(), 4u);
    ExpectNear(points.front(), vec2(0.f, 0.f));
    ExpectNear(points.back(), vec2(90.f, 20.f));
    EXPECT_EQ(stroke.m_LineList.size(), 3u) << "an open stroke";
    EXPECT_FALSE(stroke.IsSelected());

    // One undo takes the whole stroke away, however many moves drew it.
    editor->Undo();
    EXPECT_TRUE(editor->m_ShapeList.empty());
    editor->Redo();
    EXPECT_EQ(editor->m_ShapeList.size(), 1u);
}

TEST_F(SketchMouse, ThePolyPenClosesAtItsFirstPointAndEndsAtItsLast)
{
    // Both finishing clicks lie about 7 units from the point they aim at, well inside the pick
    // radius of 18, but not exactly on it.
    struct Case
    {
        const char* name;
        vec2 finish;
        bool closed;
        std::size_t lines;
    };
    for (const Case& c : {Case{"a click near the first point closes", vec2(5.f, 5.f), true, 3u},
                          Case{"a click near the last point ends the line", vec2(305.f, 295.f), false, 2u}}) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case: the shape of the case before would otherwise still be in
        // the list and break the counts below.
        SetUp();
        editor->SetEditMode(24);
        for (const vec2& corner : {vec2(0.f, 0.f), vec2(300.f, 0.f), vec2(300.f, 300.f)})
            Click(corner);
        // Until the finishing click the corners are only collected here; no shape exists yet.
        EXPECT_EQ(editor->m_DrawnPoints.size(), 3u);
        EXPECT_TRUE(editor->m_ShapeList.empty());
        Click(c.finish);
        ASSERT_EQ(editor->m_ShapeList.size(), 1u);
        const Shape2D& shape = *editor->m_ShapeList.front();
        EXPECT_EQ(shape.m_LineList.size(), c.lines);
        EXPECT_FALSE(shape.m_IsSketchShape);
        // Two lines have three points, so the finishing click adds no fourth one: the last corner
        // moves from (300, 300) to (305, 295).
        if (!c.closed)
            ExpectNear(GlobalPoints(shape).back(), c.finish); // the finishing click is the end
        EXPECT_TRUE(editor->m_DrawnPoints.empty());
    }
}

TEST_F(SketchMouse, DeleteWhileThePolyPenDrawsTakesBackOnlyTheLastClick)
{
    editor->SetEditMode(24);
    Click(vec2(0.f, 0.f));
    Click(vec2(300.f, 0.f));
    // The clicks of an unfinished outline are not undo steps, so taking one back must leave the
    // stack as long as it was.
    const std::size_t steps = editor->undoStack.size();
    EXPECT_TRUE(editor->DeleteSelection());
    ASSERT_EQ(editor->m_DrawnPoints.size(), 1u);
    ExpectNear(editor->m_DrawnPoints.front(), vec2(0.f, 0.f));
    EXPECT_EQ(editor->undoStack.size(), steps);
}

TEST_F(SketchMouse, AClickSelectsExactlyWhatItHitsAndEmptySpaceBoxes)
{
    editor->SetEditMode(24);
    // The fifth click, under 3 units from the first corner, closes the square and adds no corner
    // of its own.
    for (const vec2& corner : {vec2(0.f, 0.f), vec2(300.f, 0.f), vec2(300.f, 300.f), vec2(0.f, 300.f), vec2(2.f, 2.f)})
        Click(corner);
    ASSERT_EQ(editor->m_ShapeList.size(), 1u);
    Shape2D& square = *editor->m_ShapeList.front();
    editor->SetEditMode(27);

    // One unit above the bottom edge, which is the first line drawn, and 150 units from either of
    // its end points, so only the line is within reach.
    Click(vec2(150.f, 1.f));
    ASSERT_TRUE(square.m_LineList.front()->IsSelected());
    EXPECT_FALSE(square.IsWhollySelected(false)) << "the line alone";

    // At 100 units from the nearest edge no line or point is in reach, and the inside of the
    // closed outline decides.
    Click(vec2(150.f, 100.f));
    EXPECT_TRUE(square.IsWhollySelected(false)) << "inside the closed shape: the shape";

    Click(vec2(900.f, 900.f));
    EXPECT_FALSE(square.IsSelected()) << "empty space deselects";

    // The press is about 70 units from the nearest corner, so it starts a band instead of picking
    // the square. The band runs from the press to the last move, x -50 to 350 and y -50 to 100: it
    // takes the two bottom corners and misses those at y 300.
    Drag({vec2(-50.f, -50.f), vec2(100.f, 100.f), vec2(350.f, 100.f)});
    EXPECT_TRUE(square.m_PointList[0]->IsSelected());
    EXPECT_TRUE(square.m_PointList[1]->IsSelected());
    EXPECT_FALSE(square.m_PointList[2]->IsSelected()) << "outside the band";
}

TEST_F(SketchMouse, ADraggedSelectionMovesAtTheReleaseAsOneStep)
{
    Drag({vec2(0.f, 0.f), vec2(100.f, 0.f), vec2(200.f, 0.f)});
    ASSERT_EQ(editor->m_ShapeList.size(), 1u);
    Shape2D& stroke = *editor->m_ShapeList.front();
    editor->SetEditMode(27);
    const std::vector<vec2> before = GlobalPoints(stroke);

    const std::size_t steps = editor->undoStack.size();
    // The press falls exactly on the stroke's middle point, yet mode 27 takes the whole stroke.
    // The two moves add up to (50, 60), which each point must have travelled after the release.
    Drag({vec2(100.f, 0.f), vec2(120.f, 30.f), vec2(150.f, 60.f)});
    EXPECT_TRUE(editor->m_DragCopies.empty()) << "the copies go with the release";
    const std::vector<vec2> after = GlobalPoints(stroke);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        ExpectNear(after[i], before[i] + vec2(50.f, 60.f));
    // The press selected the stroke (a step) and the drag moved it (another).
    EXPECT_EQ(editor->undoStack.size(), steps + 2);

    // One undo takes back the move alone; the selection made by the press is the step below it.
    editor->Undo();
    const std::vector<vec2> undone = GlobalPoints(stroke);
    for (std::size_t i = 0; i < undone.size(); ++i)
        ExpectNear(undone[i], before[i]);
    EXPECT_FALSE(editor->m_IsDragging) << "undo works again after the gesture";
}

TEST_F(SketchMouse, PasteAndMirrorPastePlaceCopiesAtTheMouseAsOneStep)
{
    // An L whose foot points right: the mirror image's foot points left.
    Drag({vec2(0.f, 300.f), vec2(0.f, 0.f), vec2(200.f, 0.f)});
    ASSERT_EQ(editor->m_ShapeList.size(), 1u);
    Shape2D& source = *editor->m_ShapeList.front();
    // The pen leaves its new stroke unselected, so this first copy finds nothing to take.
    editor->CopySelectedShapes();
    EXPECT_FALSE(editor->HasClipboard()) << "nothing wholly selected, nothing copied";
    source.Select();
    editor->CopySelectedShapes();
    ASSERT_TRUE(editor->HasClipboard());

    // The clipboard outlasts a paste: the second pass pastes again without copying anew. The mode
    // has to be set in each pass, because a paste ends in mode 27.
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        editor->m_MirrorPaste = mirror;
        editor->SetEditMode(19);
        int cursor = 0;
        // The clipboard's centre is (100, 150): the copies land 1000 to the right.
        editor->MouseMove(vec2(0.f, 0.f), vec2(1100.f, 150.f), vec2(0.f, 0.f), false, cursor);
        const std::size_t steps = editor->undoStack.size();
        Click(vec2(1100.f, 150.f));
        EXPECT_EQ(editor->GetEditMode(), 27);
        ASSERT_EQ(editor->m_ShapeList.size(), mirror ? 3u : 2u);
        EXPECT_EQ(editor->undoStack.size(), steps + 1);
        const std::vector<vec2> pasted = GlobalPoints(*editor->m_ShapeList.back());
        ASSERT_EQ(pasted.size(), 3u);
        // The plain copy adds 1000 to x. The mirrored one is flipped about the mouse, so x becomes
        // 1200 - x: the L's corner at 0 lands on 1200 and the end of its foot at 200 lands on
        // 1000.
        ExpectNear(pasted[1], mirror ? vec2(1200.f, 0.f) : vec2(1000.f, 0.f));
        ExpectNear(pasted[2], mirror ? vec2(1000.f, 0.f) : vec2(1200.f, 0.f));
    }
    // Only the mirrored paste goes; the source and the plain copy stay.
    editor->Undo();
    EXPECT_EQ(editor->m_ShapeList.size(), 2u);
}

TEST_F(SketchMouse, AnArrowIsPickedByItsTipAloneAndAShapeByItsInsideOnlyWhenAsked)
{
    editor->SetEditMode(24);
    for (const vec2& corner : {vec2(0.f, 0.f), vec2(300.f, 0.f), vec2(300.f, 300.f), vec2(0.f, 300.f), vec2(2.f, 2.f)})
        Click(corner);
    auto* arrow = new Shape2D();
    arrow->BuildOutline({vec2(1000.f, 0.f), vec2(1100.f, 0.f), vec2(1300.f, 0.f)}, editor.get(), false);
    arrow->m_IsCommentArrow = true;
    editor->AddShape(arrow);

    EXPECT_EQ(editor->PickSketchShape(vec2(1300.f, 0.f), 21, false), arrow);
    // The position is exactly on the arrow's middle point, so it is the arrow flag and not the
    // distance that rules it out.
    EXPECT_EQ(editor->PickSketchShape(vec2(1100.f, 0.f), 21, false), nullptr) << "its middle point";
    Shape2D* square = editor->m_ShapeList.front();
    EXPECT_EQ(editor->PickSketchShape(vec2(150.f, 150.f), 21, false), square);
    // The same point, 150 units from each edge, finds the square with 21 and nothing with 3, which
    // leaves the inside out.
    EXPECT_EQ(editor->PickSketchShape(vec2(150.f, 150.f), 3, false), nullptr);
}

TEST_F(SketchMouse, ARightClickReportsTheMenuOfWhatItFound)
{
    editor->SetEditMode(24);
    for (const vec2& corner : {vec2(0.f, 0.f), vec2(300.f, 0.f), vec2(300.f, 300.f), vec2(0.f, 300.f), vec2(2.f, 2.f)})
        Click(corner);
    Shape2D& square = *editor->m_ShapeList.front();
    editor->SetEditMode(27);
    // Drag holds the left button and drops the result of the release, so the right click is played
    // by hand: the menu code is what MouseRelease returns.
    const auto rightClick = [&](const vec2& point) {
        int cursor = 0;
        Input().buttons = CurrentInputState::RightButton;
        editor->MousePress(point, cursor, false, vec2(0.f, 0.f));
        Input().buttons = 0;
        return editor->MouseRelease(point, vec2(0.f, 0.f));
    };
    EXPECT_EQ(rightClick(vec2(900.f, 900.f)), 2) << "empty space";
    EXPECT_EQ(rightClick(vec2(150.f, 1.f)), 19) << "a line";
    EXPECT_TRUE(square.m_LineList.front()->IsSelected());
    // Two edges meet at this corner and are just as near, but the point wins over them.
    EXPECT_EQ(rightClick(vec2(300.f, 0.f)), 18) << "a point";
    EXPECT_EQ(rightClick(vec2(150.f, 150.f)), 17) << "inside: the shape";
    // The code of the last click stays readable on the editor after the release, with no popup
    // left waiting.
    EXPECT_EQ(editor->m_ContextMenuCode, 17);
    EXPECT_FALSE(editor->m_IsPopupPending);
}

// Control slides what is dragged along the lines that meet it: the nearest of them takes the
// drag, in the copies that follow the mouse and at the release alike. In point editing only a
// corner point slides; a line there moves as it would without Control.
TEST_F(SketchMouse, ControlSlidesADragAlongTheAdjacentLines)
{
    const vec2 drag(60.f, 15.f);
    // The triangle's second corner as the drag copy shows it and as the release leaves it.
    const auto gesture = [&](int mode, const vec2& press, bool control) {
        // Each run draws its triangle in a new editor, so no selection or move of an earlier run
        // carries over.
        editor = std::make_unique<SketchEditor>(nullptr, 24);
        editor->SetViewportSize(1000, 1000);
        for (const vec2& corner : {vec2(0.f, 0.f), vec2(300.f, 0.f), vec2(150.f, 300.f), vec2(2.f, 2.f)})
            Click(corner);
        EXPECT_EQ(editor->m_ShapeList.size(), 1u);
        Shape2D& triangle = *editor->m_ShapeList.front();
        editor->SetEditMode(mode);
        // Control goes down only after the triangle is drawn, so it acts on the drag and not on
        // the pen's clicks.
        Input().modifiers = control ? CurrentInputState::Control : 0;
        int cursor = 0;
        Input().buttons = CurrentInputState::LeftButton;
        editor->MousePress(press, cursor, false, vec2(0.f, 0.f));
        editor->MouseMove(vec2(0.f, 0.f), press + drag, drag, true, cursor);
        // Stays at (-1, -1) when the drag has no picked copy, which fails the cases that slide,
        // since they expect a corner near x 360.
        vec2 shown(-1.f, -1.f);
        // Read before the release, which drops the drag copies.
        if (editor->m_PickedCopyIndex >= 0)
            shown = GlobalPoints(*editor->m_DragCopies[static_cast<std::size_t>(editor->m_PickedCopyIndex)])[1];
        Input().buttons = 0;
        editor->MouseRelease(press + drag, vec2(0.f, 0.f));
        Input().modifiers = 0;
        // The corner at index 1 ends the bottom edge, so it moves both when it is dragged itself
        // and when that edge is. Positions are returned as values because the next run destroys
        // this triangle.
        return std::pair<vec2, vec2>(shown, GlobalPoints(triangle)[1]);
    };
    struct Case
    {
        int mode;
        vec2 press;
        bool slides;
    };
    const Case cases[] = {
        {27, vec2(300.f, 0.f), true},  // the corner, along the bottom edge
        {27, vec2(150.f, 1.f), true},  // the bottom edge, along itself
        {16, vec2(300.f, 0.f), true},  // a corner in point editing
        {16, vec2(150.f, 1.f), false}, // a line in point editing
    };
    const vec2 corner(300.f, 0.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.press.x);
        const auto [freeShown, freeMoved] = gesture(c.mode, c.press, false);
        const auto [shown, moved] = gesture(c.mode, c.press, true);
        if (c.slides) {
            ExpectNear(freeMoved, corner + drag);
            ExpectNear(freeShown, corner + drag);
            // Freely the corner goes to (360, 15). With Control, the bottom edge is 15 units from
            // that spot and the line up to (150, 300) about 60, so the bottom edge takes the drag
            // and the corner stops at (360, 0).
            ExpectNear(shown, corner + vec2(drag.x, 0.f));
            ExpectNear(moved, corner + vec2(drag.x, 0.f));
        } else {
            // Control must make no difference here, so the free run of the same gesture is the
            // measure and not a fixed position.
            ExpectNear(shown, freeShown);
            ExpectNear(moved, freeMoved);
        }
    }
}
