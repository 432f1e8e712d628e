// The selected points of the editor's shapes move by a matrix, and the snapshots taken on the way
// give the move back on undo and again on redo.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReTranslation.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"
#include "support/TestButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_transform_test {

// A 100 x 100 square piece with an internal line, lent to the editor.
struct TransformScene
{
    // The scene keeps a reference to the editor and its destructor uses it, so the editor must be
    // declared first and outlive the scene.
    explicit TransformScene(PatternEditor& editor) : editor(editor)
    {
        PatternTest::BuildStraightOutline(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(inner, {{20, 50}, {80, 50}}, false);
        // The line is entered both as a child and in the list of internal shapes, so the
        // destructor has to undo both.
        square.AddChild(&inner);
        square.InternalShapes.push_back(&inner);
        editor.patterns = {&square};
    }
    TransformScene(const TransformScene&) = delete;
    TransformScene& operator=(const TransformScene&) = delete;
    ~TransformScene()
    {
        // Undo records go first, while the square and the line they may refer to still exist. The
        // lists are emptied before the members are destroyed.
        editor.RemoveGarmentUndoRecords();
        editor.patterns.clear();
        square.InternalShapes.clear();
        square.RemoveChild(&inner);
    }
    std::vector<vec2> Positions() const
    {
        // The order is fixed: the square's four corners, then the two ends of the internal line.
        // Every expected list in the test below follows it.
        std::vector<vec2> out;
        // The cast gives both pointers one type; without it the braced list would mix Pattern and
        // Shape2D pointers and not compile.
        for (const Shape2D* shape : {static_cast<const Shape2D*>(&square), &inner}) {
            for (const Point* point : shape->m_PointList)
                out.push_back(point->position);
        }
        return out;
    }

    PatternEditor& editor;
    Pattern square;
    Shape2D inner;
};

// A quarter turn counter-clockwise about the origin.
Matrix3 QuarterTurn()
{
    // Entries 0 and 1 are the image of the x axis, 3 and 4 that of the y axis: (20, 50) goes to (0
    // * 20 - 1 * 50, 1 * 20 + 0 * 50) = (-50, 20). The other entries keep their initial values.
    Matrix3 m;
    m[0] = 0.f;
    m[1] = 1.f;
    m[3] = -1.f;
    m[4] = 0.f;
    return m;
}

} // namespace pattern_editor_transform_test

using namespace pattern_editor_transform_test;

TEST(PatternEditorTransform, SelectedPointsTurnAndTheSnapshotsUndoAndRedoTheTurn)
{
    const std::vector<vec2> start{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {20, 50}, {80, 50}};
    struct Case
    {
        const char* name;
        int piecePoint; // -1 for none
        int innerPoint; // -1 for none
        // One snapshot for each shape with a selected point, so "both" gives two and "nothing"
        // gives none.
        std::size_t snapshots;
        // All six positions are listed, so a point that moves without being selected fails the
        // case too.
        std::vector<vec2> turned;
    };
    const Case cases[] = {
        {"a corner of the piece", 1, -1, 1, {{0, 0}, {0, 100}, {100, 100}, {0, 100}, {20, 50}, {80, 50}}},
        {"an end of the internal line", -1, 0, 1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {-50, 20}, {80, 50}}},
        {"both", 2, 1, 2, {{0, 0}, {100, 0}, {-100, 100}, {0, 100}, {20, 50}, {-50, 80}}},
        {"nothing", -1, -1, 0, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor and scene for each case keep selections and undo records from carrying
        // over.
        PatternEditor editor;
        TransformScene scene(editor);
        if (c.piecePoint >= 0)
            scene.square.m_PointList[static_cast<std::size_t>(c.piecePoint)]->Select();
        if (c.innerPoint >= 0)
            scene.inner.m_PointList[static_cast<std::size_t>(c.innerPoint)]->Select();
        std::vector<ShapePointLine> snapshots;
        editor.TransformSelectedShapes(false, snapshots, QuarterTurn(), 0, vec2(7, 9));
        ASSERT_EQ(snapshots.size(), c.snapshots);
        for (const ShapePointLine& snapshot : snapshots) {
            EXPECT_EQ(snapshot.m_Extra, vec2(7, 9));
            // A child's snapshot keeps its outline.
            EXPECT_EQ(snapshot.m_Lines.size(), snapshot.m_Shape == &scene.inner ? 1u : 0u);
        }
        PatternEditorTest::ExpectNearEach(scene.Positions(), c.turned, 1e-4f);
        // With nothing selected there is no move to record, so the undo part is skipped.
        if (snapshots.empty())
            continue;
        // The points have already been turned here; the record only gets the snapshots that the
        // transform filled in.
        editor.PushBackUndoStack(std::make_unique<UnReTranslation>(&editor, snapshots));
        editor.Undo();
        PatternEditorTest::ExpectNearEach(scene.Positions(), start, 1e-4f);
        editor.Redo();
        PatternEditorTest::ExpectNearEach(scene.Positions(), c.turned, 1e-4f);
    }
}

TEST(PatternEditorTransform, AHandleOfTheActiveTransformBoxAnswersTheFirstSelectedShape)
{
    PatternEditor editor;
    TransformScene scene(editor);
    // Half a pixel is 0.5 mm: the box's bottom-right handle sits 20 mm out from the square's corner,
    // on the bottom line of a second piece.
    Camera camera;
    // A view 2 * 500 mm wide over 1000 pixels makes one pixel one millimetre.
    camera.halfWidth = 500.f;
    camera.viewportWidth = 1000;
    editor.camera = &camera;
    Pattern other;
    PatternTest::BuildStraightOutline(other, {{110, -20}, {210, -20}, {210, 80}, {110, 80}}, true);
    other.UpdateBounds();
    scene.square.UpdateBounds();
    // The editor root is reached through Library and not owned by this test, so both local pieces
    // are taken out again at the end.
    Library::GetEditorRoot().AddChild(&scene.square);
    Library::GetEditorRoot().AddChild(&other);
    editor.patterns = {&scene.square, &other};
    editor.m_TransformBox.m_Min = vec2(0, 0);
    editor.m_TransformBox.m_Max = vec2(100, 100);

    // A buttonhole on the square: selected alone it gives the box nothing to move.
    VeliraTest::TestButtonHole hole;
    scene.square.PrintTextures.push_back(&hole);

    struct Case
    {
        // 12 is 8 + 4. The row with 4 alone differs from the first row only in lacking the 8, and
        // there the box does not answer.
        int flags;
        int mode;
        bool selected;
        bool holeSelected;
        // The square means the box's handle won; the other piece means the pick went on to the
        // outline under the same position.
        Transformer* expected;
    };
    const Case cases[] = {
        {12, 21, true, false, &scene.square}, {12, 48, true, false, &scene.square}, {4, 21, true, false, &other},
        {12, 0, true, false, &other},         {12, 21, false, false, &other},       {12, 21, false, true, &other},
        {12, 21, true, true, &scene.square},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " mode " << c.mode << " " << c.selected << " " << c.holeSelected);
        editor.SetEditMode(c.mode);
        // The scene is shared by all rows, so each row sets or clears both selections instead of
        // relying on the previous one.
        if (c.selected)
            scene.square.m_PointList[0]->Select();
        else
            scene.square.m_PointList[0]->Deselect();
        if (c.holeSelected)
            hole.Select();
        else
            hole.Deselect();
        // 5 is neither of the expected results, so the check below shows that the pick wrote the
        // handle, both on a hit (2) and on a miss (-1).
        editor.m_TransformBox.m_HoverHandle = 5;
        EXPECT_EQ(editor.PickEditorTree({120, -20}, 3.f, c.flags), c.expected);
        EXPECT_EQ(editor.m_TransformBox.m_HoverHandle, c.expected == &scene.square ? 2 : -1);
    }
    hole.Deselect();
    scene.square.PrintTextures.clear();
    Library::GetEditorRoot().RemoveChild(&other);
    Library::GetEditorRoot().RemoveChild(&scene.square);
    // The camera is declared after the editor and so destroyed before it; the pointer is dropped
    // first.
    editor.camera = nullptr;
}

TEST(PatternEditorTransform, PivotGoesToTheCentreOfTheSelectedShapes)
{
    struct Case
    {
        const char* name;
        bool piece;
        bool inner;
        // The centre of the joint bounds, not the mean of the shapes' centres: the square and the
        // second piece together span (0, 0)-(200, 150), giving (100, 75), where the mean would be
        // (112.5, 87.5).
        vec2 centre;
    };
    const Case cases[] = {
        {"the piece", true, false, {50, 50}},
        {"the internal line", false, true, {50, 50}},
        {"a second piece as well", true, false, {100, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        TransformScene scene(editor);
        Pattern other;
        PatternTest::BuildStraightOutline(other, {{150, 100}, {200, 100}, {200, 150}}, true);
        // An x of 100 marks the row with the second piece; in the other rows that piece stays out
        // of the editor's list.
        if (c.centre.x == 100) {
            editor.patterns.push_back(&other);
            other.m_PointList[0]->Select();
        }
        // One selected corner is enough for the whole piece to count: the pivot goes to (50, 50),
        // not to the corner (0, 0).
        if (c.piece)
            scene.square.m_PointList[0]->Select();
        if (c.inner)
            scene.inner.m_PointList[0]->Select();
        scene.square.UpdateBounds();
        scene.inner.UpdateBounds();
        other.UpdateBounds();
        // A start away from every expected centre, so a pivot left unmoved fails.
        editor.m_TransformBox.m_Pivot = vec2(-7, -7);
        editor.CenterPivotOnSelection();
        EXPECT_EQ(editor.m_TransformBox.m_Pivot, c.centre);
        EXPECT_EQ(editor.m_ScaleAnchor, c.centre);
    }
}
