// The sketch editor's shape list as undo steps: adding shapes and deleting shapes or points are
// undone and redone with the same objects, and whatever state a step is in when its record goes
// (dropped from the redo tail or with the editor), every shape and every line that closed a gap is
// freed exactly once.
#include "engine/editor/SketchEditor.h"

#include "engine/core/ElementIdMap.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace sketch_editor_undo_test {

Shape2D* MakeSketchShape(const std::vector<vec2>& corners)
{
    auto* shape = new Shape2D;
    shape->BuildOutline(corners, nullptr, true);
    return shape;
}

bool Holds(const SketchEditor& editor, const Shape2D* shape)
{
    return std::find(editor.m_ShapeList.begin(), editor.m_ShapeList.end(), shape) != editor.m_ShapeList.end();
}

struct LiveElement
{
    explicit LiveElement(const Element* element) : element(element), id(element->id) {}
    bool IsLive() const { return ElementIdMap::IsLive(element, id); }
    const Element* element;
    quint32 id;
};

} // namespace sketch_editor_undo_test

using namespace sketch_editor_undo_test;

TEST(SketchEditorUndo, AddedShapesComeAndGoWithTheirStepAndAreFreedOnce)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps); // 0 as made, 1 undone, 2 redone, 3 undone again
        auto editor = std::make_unique<SketchEditor>(nullptr, 0);
        Shape2D* first = MakeSketchShape({{0, 0}, {10, 0}, {10, 10}});
        editor->AddShapes({first});
        EXPECT_FALSE(first->IsSelected()) << "a finished shape is left unselected";
        first->Select();
        Shape2D* added = MakeSketchShape({{20, 0}, {30, 0}, {30, 10}});
        const LiveElement addedLive(added);
        editor->AddShapes({added});
        EXPECT_FALSE(added->IsSelected());
        EXPECT_FALSE(first->IsSelected()) << "the addition deselects what was selected";

        for (int step = 1; step <= steps; ++step) {
            const bool undo = step % 2 == 1;
            if (undo)
                editor->Undo();
            else
                editor->Redo();
            EXPECT_EQ(Holds(*editor, added), !undo);
            EXPECT_EQ(editor->IsInSubtree(added), !undo);
            EXPECT_TRUE(Holds(*editor, first));
            // The editor's shapes take the selection of the step's direction.
            EXPECT_EQ(first->IsSelected(), undo);
            if (!undo) {
                EXPECT_TRUE(added->IsSelected());
            }
        }
        const bool done = steps % 2 == 0;
        if (!done) {
            // A new step drops the undone one: its shape goes with it.
            editor->AddShapes({MakeSketchShape({{0, 20}, {10, 20}, {10, 30}})});
            EXPECT_FALSE(addedLive.IsLive());
        }
        editor.reset();
        EXPECT_FALSE(addedLive.IsLive());
    }
}

TEST(SketchEditorUndo, DeletedShapesAndPointsComeBackAsTheSameObjects)
{
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        auto editor = std::make_unique<SketchEditor>(nullptr, 0);
        Shape2D* whole = MakeSketchShape({{0, 0}, {10, 0}, {10, 10}});
        Shape2D* square = MakeSketchShape({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
        editor->AddShapes({whole, square});
        editor->DeselectShapes();
        const LiveElement wholeLive(whole);
        const std::vector<Point*> points(square->m_PointList.begin(), square->m_PointList.end());
        const std::vector<Line*> lines(square->m_LineList.begin(), square->m_LineList.end());
        whole->Select();
        for (Point* point : whole->m_PointList)
            point->Select();
        for (Line* line : whole->m_LineList)
            line->Select();
        square->m_PointList[2]->Select();

        ASSERT_TRUE(editor->DeleteSelection());
        ASSERT_FALSE(Holds(*editor, whole));
        ASSERT_EQ(square->m_PointList.size(), 3u);
        ASSERT_TRUE(square->m_LineList.IsClosed());
        Line* gap = nullptr;
        for (Line* line : square->m_LineList) {
            if (std::find(lines.begin(), lines.end(), line) == lines.end())
                gap = line;
        }
        ASSERT_NE(gap, nullptr) << "a new line closes the gap";
        const LiveElement gapLive(gap);

        for (int step = 1; step <= steps; ++step) {
            const bool undo = step % 2 == 1;
            if (undo)
                editor->Undo();
            else
                editor->Redo();
            EXPECT_EQ(Holds(*editor, whole), undo);
            EXPECT_EQ(editor->IsInSubtree(whole), undo);
            if (undo) {
                EXPECT_EQ(std::vector<Point*>(square->m_PointList.begin(), square->m_PointList.end()), points);
                EXPECT_EQ(std::vector<Line*>(square->m_LineList.begin(), square->m_LineList.end()), lines);
                EXPECT_TRUE(whole->IsSelected()) << "the selection before the deletion";
            } else {
                EXPECT_EQ(square->m_PointList.size(), 3u);
                EXPECT_NE(std::find(square->m_LineList.begin(), square->m_LineList.end(), gap),
                          square->m_LineList.end());
            }
        }
        editor.reset();
        EXPECT_FALSE(wholeLive.IsLive());
        EXPECT_FALSE(gapLive.IsLive());
    }
}

// A deletion with nothing selected takes nothing away: in a sketch with shapes it is still a step of
// its own, which undo and redo step through leaving every shape as it was; in an empty sketch
// nothing is recorded.
TEST(SketchEditorUndo, ADeletionThatTakesNothingIsAStepOnlyInASketchWithShapes)
{
    for (const bool withShape : {false, true}) {
        SCOPED_TRACE(withShape ? "a sketch with a shape" : "an empty sketch");
        SketchEditor editor(nullptr, 0);
        Shape2D* shape = nullptr;
        if (withShape) {
            shape = MakeSketchShape({{0, 0}, {10, 0}, {10, 10}});
            editor.AddShapes({shape});
        }
        editor.DeselectShapes();
        const auto records = editor.undoStack.size();
        EXPECT_EQ(editor.DeleteSelection(), withShape);
        EXPECT_EQ(editor.undoStack.size(), records + (withShape ? 1u : 0u));
        EXPECT_EQ(editor.m_ShapeList.size(), withShape ? 1u : 0u);
        if (!withShape)
            continue;
        const std::vector<Line*> lines(shape->m_LineList.begin(), shape->m_LineList.end());
        for (const char* step : {"undone", "redone"}) {
            SCOPED_TRACE(step);
            if (std::string(step) == "undone")
                editor.Undo();
            else
                editor.Redo();
            ASSERT_TRUE(Holds(editor, shape));
            EXPECT_EQ(shape->m_PointList.size(), 3u);
            EXPECT_EQ(std::vector<Line*>(shape->m_LineList.begin(), shape->m_LineList.end()), lines);
        }
    }
}
