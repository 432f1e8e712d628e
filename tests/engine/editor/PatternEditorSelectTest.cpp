// What the pattern editor reports about the selection and the shape under the mouse, and the chain
// of connected lines a double click selects.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/scene/camera/Camera.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_select_test {

// Open polylines and pieces lent to the editor for one test.
struct SelectScene
{
    explicit SelectScene(PatternEditor& editor) : editor(editor) {}
    SelectScene(const SelectScene&) = delete;
    SelectScene& operator=(const SelectScene&) = delete;
    // Runs while both the shapes and the pieces are still alive. The editor's lists hold plain
    // pointers into this scene, so they are emptied before the owners let go, and the editor has
    // to outlive the scene: each test declares it first.
    ~SelectScene()
    {
        editor.dummyShapes.clear();
        editor.patterns.clear();
        for (auto& piece : pieces) {
            // Asks each piece to drop each shape, whether or not it was ever hung there, so a test
            // can add children without recording which piece got them.
            for (auto& shape : shapes)
                piece->RemoveChild(shape.get());
        }
    }
    // The shape is open and is not registered anywhere: a test puts it into dummyShapes or hangs
    // it under a piece itself. The reference stays valid as more shapes are added, because the
    // vector moves only the owning pointers.
    Shape2D& Polyline(const std::vector<vec2>& corners)
    {
        shapes.push_back(std::make_unique<Shape2D>());
        PatternTest::BuildStraightOutline(*shapes.back(), corners, false);
        return *shapes.back();
    }
    // Unlike a polyline, a piece is closed and goes into the editor's pattern list at once, so
    // creation order is list order.
    Pattern& Piece(const std::vector<vec2>& corners)
    {
        pieces.push_back(std::make_unique<Pattern>());
        PatternTest::BuildStraightOutline(*pieces.back(), corners, true);
        editor.patterns.push_back(pieces.back().get());
        return *pieces.back();
    }

    PatternEditor& editor;
    // Declared before the pieces and therefore destroyed after them.
    std::vector<std::unique_ptr<Shape2D>> shapes;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

} // namespace pattern_editor_select_test

using namespace pattern_editor_select_test;

TEST(PatternEditorSelect, LinesJoinTheChainWhenTheirEndsAreCloserThanOneMillimetre)
{
    // The limit is strict: a gap of 0.99 joins and exactly 1 does not. 10 + 1 is exact in float,
    // so rounding does not blur that case.
    for (const float gap : {0.f, 0.99f, 1.f, 5.f}) {
        SCOPED_TRACE(gap);
        PatternEditor editor;
        SelectScene scene(editor);
        Shape2D& first = scene.Polyline({{0, 0}, {10, 0}});
        Shape2D& second = scene.Polyline({{10 + gap, 0}, {20, 0}});
        editor.dummyShapes = {&first, &second};
        // The picked line is where the chain starts; no mouse event sets it here, so the test
        // does.
        first.m_PickedLine = first.m_LineList[0];
        editor.SelectConnectedLines(&first);
        EXPECT_TRUE(first.m_LineList[0]->IsSelected());
        EXPECT_EQ(second.m_LineList[0]->IsSelected(), gap < 1.f);
    }
}

TEST(PatternEditorSelect, ChainIsFoundAcrossShapesWhateverTheOrderOfItsLines)
{
    PatternEditor editor;
    SelectScene scene(editor);
    // Left of the picked line a chain in reverse order of connection, on placeholder shapes; right
    // of it one link on an internal shape of a piece and one running backwards, then a stray line.
    Shape2D& far = scene.Polyline({{-40, 0}, {-30, 0}});
    // Its two lines link far to picked at x = -30 and x = -10. As far comes earlier in the list,
    // one forward pass from the picked line would reach far before its link is selected and miss
    // it.
    Shape2D& middle = scene.Polyline({{-30, 0}, {-20, 0}, {-10, 0}});
    Shape2D& picked = scene.Polyline({{-10, 0}, {0, 0}});
    // Its end, not its start, meets the inner line at (10, 0), so ends must be compared in both
    // directions.
    Shape2D& backwards = scene.Polyline({{20, 5}, {10, 0}});
    // Starts 2 mm from the free end of the backwards line at (20, 5), beyond the 1 mm limit, so
    // the chain stops there.
    Shape2D& stray = scene.Polyline({{20, 7}, {30, 7}});
    editor.dummyShapes = {&far, &middle, &picked, &backwards, &stray};
    Pattern& piece = scene.Piece({{100, 100}, {200, 100}, {200, 200}});
    Shape2D& inner = scene.Polyline({{0, 0}, {10, 0}});
    // Only the child link is set, not InternalShapes, so the line has to be found through the
    // piece's children.
    piece.AddChild(&inner);

    std::vector<Line*> lines;
    std::vector<Matrix3> matrices;
    editor.CollectAllLines(lines, matrices);
    // Six placeholder lines (middle has two), three outline lines of the triangle and one inner
    // line, in that order: the outline starts at index 6 and the inner line is at 9. The matrices
    // run parallel to the lines.
    ASSERT_EQ(lines.size(), 6u + 3u + 1u);
    ASSERT_EQ(matrices.size(), lines.size());
    EXPECT_EQ(lines[6], piece.m_LineList[0]);
    EXPECT_EQ(lines[9], inner.m_LineList[0]);

    picked.m_PickedLine = picked.m_LineList[0];
    editor.SelectConnectedLines(&picked);
    for (const Shape2D* shape : {&far, &middle, &picked, &backwards, &inner}) {
        for (const Line* line : shape->m_LineList)
            EXPECT_TRUE(line->IsSelected());
    }
    EXPECT_FALSE(stray.m_LineList[0]->IsSelected());
    for (const Line* line : piece.m_LineList)
        EXPECT_FALSE(line->IsSelected());
}

TEST(PatternEditorSelect, NothingIsSelectedWithoutAPickedLine)
{
    PatternEditor editor;
    SelectScene scene(editor);
    Shape2D& shape = scene.Polyline({{0, 0}, {10, 0}, {20, 0}});
    editor.dummyShapes = {&shape};
    editor.SelectConnectedLines(&shape);
    for (const Line* line : shape.m_LineList)
        EXPECT_FALSE(line->IsSelected());
}

TEST(PatternEditorSelect, CursorCodeFollowsWhatIsUnderTheMouse)
{
    struct Case
    {
        bool point;
        bool line;
        int handle;
        int code;
    };
    // A picked point or line gives 11 and a point wins over a hovered handle, as the first case
    // shows. Handles 0 to 7 give 5 + handle % 4, so handle 6 gives 7, the same as handle 2. Handle
    // 9 gives 11, handles 8 and 10 give 10, and no handle gives 12.
    const Case cases[] = {{true, false, 2, 11},   {false, true, -1, 11}, {false, false, 0, 5},  {false, false, 4, 5},
                          {false, false, 1, 6},   {false, false, 5, 6},  {false, false, 2, 7},  {false, false, 6, 7},
                          {false, false, 3, 8},   {false, false, 7, 8},  {false, false, 9, 11}, {false, false, 8, 10},
                          {false, false, 10, 10}, {false, false, -1, 12}};
    PatternEditor editor;
    SelectScene scene(editor);
    Shape2D& shape = scene.Polyline({{0, 0}, {10, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point << c.line << " handle " << c.handle);
        shape.m_PickedPoint = c.point ? shape.m_PointList[0] : nullptr;
        shape.m_PickedLine = c.line ? shape.m_LineList[0] : nullptr;
        shape.m_BoundingRectangle.m_HoverHandle = c.handle;
        // No case expects -7, so a call that writes nothing fails the check.
        int code = -7;
        editor.GetCursorCode(&shape, code);
        EXPECT_EQ(code, c.code);
    }
    int code = 3;
    // Without a shape the caller's value is left as it was.
    editor.GetCursorCode(nullptr, code);
    EXPECT_EQ(code, 3);
}

TEST(PatternEditorSelect, LockedPiecesAreLeftOutAndPartlySelectedOnesGiveTheirSelectedChildren)
{
    PatternEditor editor;
    SelectScene scene(editor);
    Pattern& locked = scene.Piece({{0, 0}, {100, 0}, {100, 100}});
    Pattern& open = scene.Piece({{200, 0}, {300, 0}, {300, 100}});
    Shape2D& inLocked = scene.Polyline({{10, 10}, {20, 20}});
    Shape2D& inOpen = scene.Polyline({{210, 10}, {220, 20}});
    Shape2D& unselected = scene.Polyline({{230, 10}, {240, 20}});
    locked.InternalShapes.push_back(&inLocked);
    locked.AddChild(&inLocked);
    open.InternalShapes.push_back(&inOpen);
    open.InternalShapes.push_back(&unselected);
    open.AddChild(&inOpen);
    open.AddChild(&unselected);
    // A locked piece that is not selected itself still gives its selected, unlocked internal
    // shapes.
    Pattern& lockedAround = scene.Piece({{400, 0}, {500, 0}, {500, 100}});
    Shape2D& inLockedAround = scene.Polyline({{410, 10}, {420, 20}});
    lockedAround.InternalShapes.push_back(&inLockedAround);
    lockedAround.AddChild(&inLockedAround);
    locked.m_IsLocked = true;
    lockedAround.m_IsLocked = true;
    // Locked and selected, with a selected child: the shape list leaves out both, while the item
    // list names the piece alone and not its child.
    locked.Select();
    inLocked.Select();
    inOpen.Select();
    inLockedAround.Select();

    std::vector<Shape2D*> shapes;
    editor.CollectSelectedShapes(shapes, false);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&inOpen, &inLockedAround}));
    std::vector<Element*> items;
    editor.CollectSelectedItems(items);
    EXPECT_EQ(items, (std::vector<Element*>{&locked, &inOpen, &inLockedAround}))
        << "the locked piece is wholly selected";
    // The scene's destructor cuts only the child links, so the borrowed pointers in InternalShapes
    // are taken out here.
    locked.InternalShapes.clear();
    open.InternalShapes.clear();
    lockedAround.InternalShapes.clear();
}

TEST(PatternEditorSelect, PickingTriesPlaceholdersThenTheTreeThenChalkShapes)
{
    PatternEditor editor;
    SelectScene scene(editor);
    // One view unit is 0.5 mm: the pick reaches 6 mm.
    Camera camera;
    camera.halfWidth = 500.f;
    camera.viewportWidth = 1000;
    editor.camera = &camera;
    Pattern& piece = scene.Piece({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    piece.UpdateBounds();
    // The editor root is shared beyond this test, so the piece must be removed again before the
    // scene destroys it.
    Library::GetEditorRoot().AddChild(&piece);
    Shape2D& placeholder = scene.Polyline({{200, 0}, {300, 0}});
    placeholder.UpdateBounds();
    editor.dummyShapes = {&placeholder};
    DummyShape2D chalk({{400, 0}, {500, 0}}, {0, 0}, &piece, 0, false);
    piece.DummyShapes.push_back(&chalk);

    struct Case
    {
        const char* name;
        vec2 point;
        Transformer* expected;
        bool picksShape;
    };
    // The first two points, 5.5 and 6.5 mm above the bottom line, lie on either side of the 6 mm
    // reach.
    const Case cases[] = {
        {"on the piece's bottom line", {50, 5.5f}, &piece, true},
        {"too far from it", {50, 6.5f}, nullptr, true},
        {"on the placeholder", {250, 3}, &placeholder, false},
        {"on the chalk shape", {450, -3}, &chalk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a non-null pointer makes a reset visible: a miss and a hit on the chalk
        // shape must both leave null here, though the latter returns the chalk shape.
        editor.m_PickedShape = &placeholder;
        EXPECT_EQ(editor.PickShapeAt(c.point), c.expected);
        if (c.picksShape)
            EXPECT_EQ(editor.m_PickedShape, c.expected == &piece ? &piece : nullptr);
        else
            EXPECT_EQ(editor.m_PickedShape, &placeholder) << "a placeholder is no picked shape";
    }
    // The chalk shape and the camera are locals destroyed before the scene and the editor, so the
    // pointers to them are dropped first.
    piece.DummyShapes.clear();
    Library::GetEditorRoot().RemoveChild(&piece);
    editor.camera = nullptr;
}
