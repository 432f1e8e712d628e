// What a press would hit lights up under the cursor, with the cursor code of the 2D window.
#include "engine/cloth/trim/Piping.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;

namespace pattern_editor_hover_test {

struct Scene
{
    Scene()
    {
        camera.halfWidth = 200.f;
        camera.halfHeight = 200.f;
        camera.viewportWidth = 400; // one pixel a millimetre
        camera.viewportHeight = 400;
        editor.camera = &camera;
        PatternTest::BuildStraightOutline(left, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(right, {{150, 0}, {250, 0}, {250, 100}, {150, 100}}, true);
        left.UpdateBounds();
        right.UpdateBounds();
        editor.patterns = {&left, &right};
    }
    ~Scene()
    {
        Library::DeselectAll();
        editor.patterns.clear();
    }
    static bool AnyLineLit(const Shape2D& shape)
    {
        return std::any_of(shape.m_LineList.begin(), shape.m_LineList.end(),
                           [](const Line* line) { return line->highlighted; });
    }
    static int LitLines(const Shape2D& shape)
    {
        return static_cast<int>(std::count_if(shape.m_LineList.begin(), shape.m_LineList.end(),
                                              [](const Line* line) { return line->highlighted; }));
    }
    Camera camera;
    PatternEditor editor;
    Pattern left, right;
};

} // namespace pattern_editor_hover_test

using namespace pattern_editor_hover_test;

// The cursor code by what is under the cursor and the mode.
TEST(PatternEditorHover, CursorCodesByHitAndMode)
{
    struct Case
    {
        int mode;
        vec2 point;
        int cursor;
        bool hover;
    };
    const Case cases[] = {
        {EditMode::PatternEdit, {125, 50}, 13, false},   {EditMode::EditUVGuide, {125, 50}, 114, false},
        {EditMode::RoundCorner, {125, 50}, 113, false},  {EditMode::FreeSewing, {125, 50}, 29, false},
        {EditMode::PatternEdit, {50, 0.5f}, 11, true},   {EditMode::PatternEdit, {100, 100}, 11, true},
        {EditMode::ChangeToCurve, {50, 0.5f}, 19, true}, {EditMode::EditSeamTaping, {50, 0.5f}, 43, true},
        {EditMode::PatternEdit, {50, 50}, 12, true},     {EditMode::ChangeToCurve, {50, 50}, 77, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Scene scene;
        scene.editor.editMode = c.mode;
        int cursor = 77;
        scene.editor.HighlightAt(c.point, cursor, false);
        EXPECT_EQ(cursor, c.cursor) << c.point.x << "," << c.point.y;
        EXPECT_EQ(scene.editor.m_HoverShape, c.hover ? &scene.left : nullptr);
    }
}

// Over a line the line lights up, over the inside the whole shape, and the next move clears it.
TEST(PatternEditorHover, TheHitLightsUpAndTheNextMoveClearsIt)
{
    Scene scene;
    scene.editor.editMode = EditMode::PatternEdit;
    int cursor = 0;
    scene.editor.HighlightAt({50, 0.5f}, cursor, false);
    EXPECT_TRUE(scene.left.m_LineList[0]->highlighted);
    EXPECT_EQ(Scene::LitLines(scene.left), 1);
    scene.editor.HighlightAt({200, 50}, cursor, false);
    EXPECT_FALSE(Scene::AnyLineLit(scene.left));
    EXPECT_EQ(Scene::LitLines(scene.right), 4);
    scene.editor.HighlightAt({125, 50}, cursor, false);
    EXPECT_FALSE(Scene::AnyLineLit(scene.right));

    // A mode change forgets the highlight.
    scene.editor.HighlightAt({50, 0.5f}, cursor, false);
    scene.editor.SetEditMode(EditMode::SegmentSewing);
    EXPECT_FALSE(Scene::AnyLineLit(scene.left));
    EXPECT_EQ(scene.editor.m_HoverShape, nullptr);

    // Bending lines lights the line only, and nothing over the inside.
    scene.editor.editMode = EditMode::ChangeToCurve;
    scene.editor.HighlightAt({200, 50}, cursor, false);
    EXPECT_FALSE(Scene::AnyLineLit(scene.right));
}

// Over something selected the whole selection lights up, unless Shift is held.
TEST(PatternEditorHover, OverTheSelectionTheWholeSelectionLightsUp)
{
    Scene scene;
    scene.editor.editMode = EditMode::PatternEdit;
    scene.left.m_LineList[0]->Select();
    scene.right.m_LineList[2]->Select();
    int cursor = 0;
    scene.editor.HighlightAt({50, 0.5f}, cursor, false);
    EXPECT_TRUE(scene.left.m_LineList[0]->highlighted);
    EXPECT_TRUE(scene.right.m_LineList[2]->highlighted);
    EXPECT_EQ(cursor, 11);

    scene.editor.HighlightAt({50, 0.5f}, cursor, true);
    EXPECT_TRUE(scene.left.m_LineList[0]->highlighted);
    EXPECT_FALSE(scene.right.m_LineList[2]->highlighted);
}

// In the transform tool the handles of the box round the selection answer the hover with their own
// cursors, also where no piece lies under them, and the pivot with the move cursor.
TEST(PatternEditorHover, TheTransformBoxHandlesShowTheirCursors)
{
    Scene scene;
    scene.editor.editMode = EditMode::TransformShape;
    scene.left.SelectSelfOnly();
    std::vector<Shape2D*> selected{&scene.left};
    scene.editor.m_TransformBox.SetFromShapes(selected);
    scene.editor.m_TransformBox.m_Pivot = {50, 50};
    // One pixel is half a millimetre: the handles stand 20 mm off the box.
    struct Case
    {
        vec2 point;
        int cursor;
    };
    const Case cases[] = {
        {{-20, -20}, 5}, {{50, -20}, 6}, {{120, -20}, 7}, {{120, 50}, 8}, {{120, 120}, 5}, {{50, 50}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        int cursor = 0;
        scene.editor.HighlightAt(c.point, cursor, false);
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_EQ(scene.editor.m_HoverShape, &scene.left);
    }
    // Away from the box and the pieces the empty cursor of the mode comes back.
    int cursor = 0;
    scene.editor.HighlightAt({125, -60}, cursor, false);
    EXPECT_EQ(cursor, 29);
    EXPECT_EQ(scene.editor.m_HoverShape, nullptr);
}

// Tracing finds the editor's placeholder lines and the pieces' chalk shapes too: the line under the
// cursor lights up with the tracing cursor, and the next move clears it again.
TEST(PatternEditorHover, TracingLightsPlaceholderAndChalkLines)
{
    Scene scene;
    Library::GetEditorRoot().AddChild(&scene.left);
    Shape2D placeholder;
    PatternTest::BuildStraightOutline(placeholder, {{0, 150}, {100, 150}}, false);
    placeholder.UpdateBounds();
    scene.editor.dummyShapes = {&placeholder};
    DummyShape2D chalk({{0, 40}, {40, 40}}, {0, 0}, &scene.left, 0, false);
    scene.left.DummyShapes.push_back(&chalk);
    scene.editor.editMode = EditMode::TraceShape;

    struct Case
    {
        const char* name;
        vec2 point;
        Shape2D* hover;
        const Shape2D* lit;
        int cursor;
    };
    const Case cases[] = {
        {"placeholder", {50, 151}, &placeholder, &placeholder, 34},
        {"chalk", {20, 41}, &chalk, &chalk, 34},
        {"piece outline", {50, 0.5f}, &scene.left, &scene.left, 34},
        {"nothing", {125, 150}, nullptr, nullptr, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cursor = 0;
        scene.editor.HighlightAt(c.point, cursor, false);
        EXPECT_EQ(scene.editor.m_HoverShape, c.hover);
        EXPECT_EQ(cursor, c.cursor);
        for (const Shape2D* shape : {static_cast<const Shape2D*>(&placeholder), static_cast<const Shape2D*>(&chalk),
                                     static_cast<const Shape2D*>(&scene.left)})
            EXPECT_EQ(Scene::LitLines(*shape), shape == c.lit ? 1 : 0) << shape;
    }
    scene.left.DummyShapes.clear();
    scene.editor.dummyShapes.clear();
    Library::GetEditorRoot().RemoveChild(&scene.left);
}

// The editor's walks over everything it holds: the selection in a fixed order (placeholders, the
// pieces' content, chalk shapes, each seam with its stitches after it, pipings), and a deselection
// of all of them but the pipings.
TEST(PatternEditorHover, TheSelectionWalksVisitEverythingTheEditorHolds)
{
    Scene scene;
    Transformer& root = Library::GetEditorRoot();
    root.AddChild(&scene.left);
    root.AddChild(&scene.right);
    Shape2D placeholder;
    PatternTest::BuildStraightOutline(placeholder, {{0, 150}, {100, 150}}, false);
    scene.editor.dummyShapes = {&placeholder};
    DummyShape2D chalk({{160, 40}, {200, 40}}, {0, 0}, &scene.right, 0, false);
    scene.right.DummyShapes.push_back(&chalk);
    SeamLinePair sewn, plain;
    SeamLineStitchPair sewnStitch, plainStitch, idleStitch;
    sewn.stitches.push_back(&sewnStitch);
    plain.stitches.push_back(&idleStitch);
    plain.stitches.push_back(&plainStitch);
    scene.editor.seamLinePairs.push_back(&sewn);
    scene.editor.seamLinePairs.push_back(&plain);
    Piping piping, idlePiping;
    scene.editor.pipings = {&idlePiping, &piping};

    for (SeamLineStitchPair* stitch : {&sewnStitch, &plainStitch, &idleStitch})
        stitch->EnsureLines();
    // A stitch is selected through one of its lines.
    for (Element* element : std::vector<Element*>{&piping, plainStitch.lines[1].get(), sewnStitch.lines[0].get(), &sewn,
                                                  &chalk, &scene.right, &placeholder})
        element->Select();
    std::vector<Element*> selected;
    scene.editor.CollectSelected(selected);
    const std::vector<Element*> expected{&placeholder, &scene.right, &chalk, &sewn, &sewnStitch, &plainStitch, &piping};
    EXPECT_EQ(selected, expected);

    scene.editor.DeselectSubtree();
    selected.clear();
    scene.editor.CollectSelected(selected);
    // The deselection leaves pipings alone.
    EXPECT_EQ(selected, std::vector<Element*>{&piping});
    EXPECT_FALSE(scene.right.IsSelected());
    EXPECT_FALSE(sewnStitch.IsSelected());

    scene.editor.pipings.clear();
    scene.editor.seamLinePairs.clear();
    scene.editor.dummyShapes.clear();
    scene.right.DummyShapes.clear();
    root.RemoveChild(&scene.left);
    root.RemoveChild(&scene.right);
}
