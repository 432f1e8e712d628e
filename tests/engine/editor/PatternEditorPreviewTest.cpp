// Moving the selection works on preview copies: one copy per moved pattern (and its twin), the
// counterpart inside the pattern's copy for a moved internal shape; the real shapes stay.
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace pattern_editor_preview_test {

// Two mirror-twin panels, the first with an internal line.
struct Panels
{
    Panels()
    {
        PatternTest::BuildStraightOutline(front, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        PatternTest::BuildStraightOutline(back, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}, true);
        inner = PatternEditorTest::AddInternalShape(front, {{10, 10}, {30, 10}, {10, 30}}, true);
        front.SetFabric(Library::GetCurrentFabric());
        back.SetFabric(Library::GetCurrentFabric());
        front.SetTwin(&back);
        editor.patterns = {&front, &back};
    }
    ~Panels()
    {
        Library::DeselectAll();
        editor.ClearPreviews();
        editor.patterns.clear();
    }
    // The library's fabric, which every piece (a copy too) takes when it is made.
    PatternEditorTest::CurrentFabric currentFabric;
    Pattern front, back;
    Shape2D* inner;
    PatternEditor editor;
};

} // namespace pattern_editor_preview_test

using namespace pattern_editor_preview_test;

// A moved pattern gets a copy, its twin a linked copy kept apart; the copies carry the selection.
TEST(PatternEditorPreview, APatternAndItsTwinAreCopiedAndLinked)
{
    Panels p;
    p.front.m_LineList[1]->Select();
    p.editor.m_PickedShape = &p.front;
    p.editor.CreateDragPreview();
    ASSERT_EQ(p.editor.m_PreviewShapes.size(), 1u);
    ASSERT_EQ(p.editor.m_PreviewTwinShapes.size(), 1u);
    Shape2D* copy = p.editor.m_PreviewShapes[0];
    Shape2D* twinCopy = p.editor.m_PreviewTwinShapes[0];
    EXPECT_NE(copy, &p.front);
    EXPECT_EQ(copy->m_SourceId, p.front.id);
    EXPECT_EQ(twinCopy->m_SourceId, p.back.id);
    EXPECT_EQ(copy->GetTwin(), twinCopy);
    EXPECT_EQ(p.editor.m_PreviewPatterns.size(), 1u);
    EXPECT_EQ(p.editor.m_PreviewTwins.size(), 1u);
    EXPECT_EQ(p.editor.m_PickedPreviewIndex, 0);
    EXPECT_TRUE(copy->m_LineList[1]->IsSelected());
    EXPECT_FALSE(copy->m_LineList[0]->IsSelected());

    // The copies move, the real pattern stays; a reset drops them.
    copy->m_PointList[0]->position = vec2(-50, -50);
    EXPECT_EQ(p.front.m_PointList[0]->position, vec2(0, 0));
    p.editor.ResetInteraction();
    EXPECT_TRUE(p.editor.m_PreviewShapes.empty());
    EXPECT_TRUE(p.editor.m_PreviewPatterns.empty());
    EXPECT_TRUE(p.editor.m_PreviewTwins.empty());
}

// An internal shape alone: its whole pattern is copied, only its counterpart is a moved item; the
// picked shape outside the selection has no preview.
TEST(PatternEditorPreview, AnInternalShapeMovesInsideACopyOfItsPattern)
{
    Panels p;
    p.inner->m_LineList[0]->Select();
    p.editor.m_PickedShape = &p.back;
    p.editor.CreateDragPreview();
    ASSERT_EQ(p.editor.m_PreviewShapes.size(), 1u);
    EXPECT_EQ(p.editor.m_PreviewShapes[0]->m_SourceId, p.inner->id);
    EXPECT_EQ(p.editor.m_PreviewShapes[0]->GetPattern(), p.editor.m_PreviewPatterns[0]);
    EXPECT_EQ(p.editor.m_PreviewPatterns.size(), 1u);
    EXPECT_EQ(p.editor.m_PreviewTwins.size(), 1u);
    EXPECT_EQ(p.editor.m_PickedPreviewIndex, -1);
}

// A pattern with its internal shape shares one copy; a pattern collected after its twin takes
// the twin-made copy over instead of making a second.
TEST(PatternEditorPreview, CopiesAreSharedAndTwinCopiesTakenOver)
{
    Panels p;
    p.editor.BuildPreviews({&p.front, p.inner});
    EXPECT_EQ(p.editor.m_PreviewPatterns.size(), 1u);
    ASSERT_EQ(p.editor.m_PreviewShapes.size(), 2u);
    EXPECT_EQ(p.editor.m_PreviewShapes[1]->GetPattern(), p.editor.m_PreviewShapes[0]);
    p.editor.ClearPreviews();

    p.editor.m_PickedShape = &p.front;
    p.editor.BuildPreviews({&p.back, &p.front});
    ASSERT_EQ(p.editor.m_PreviewShapes.size(), 2u);
    EXPECT_EQ(p.editor.m_PreviewShapes[0]->m_SourceId, p.back.id);
    EXPECT_EQ(p.editor.m_PreviewShapes[1]->m_SourceId, p.front.id);
    EXPECT_EQ(p.editor.m_PreviewPatterns.size(), 2u);
    EXPECT_TRUE(p.editor.m_PreviewTwins.empty());
    EXPECT_TRUE(p.editor.m_PreviewTwinShapes.empty());
    EXPECT_EQ(p.editor.m_PickedPreviewIndex, 1);
}

// A moved chalk shape moves inside a copy of its pattern: its counterpart is the copy's chalk shape
// at the same place, entered once, with the selection of the real one.
TEST(PatternEditorPreview, AChalkShapeMovesInsideACopyOfItsPattern)
{
    Panels p;
    DummyShape2D first({{10, 60}, {40, 60}}, {0, 0}, &p.front, 0, false);
    DummyShape2D second({{10, 80}, {40, 80}}, {0, 0}, &p.front, 0, false);
    p.front.DummyShapes.push_back(&first);
    p.front.DummyShapes.push_back(&second);

    p.editor.BuildPreviews({&second});
    ASSERT_EQ(p.editor.m_PreviewPatterns.size(), 1u);
    Pattern* copy = p.editor.m_PreviewPatterns[0];
    ASSERT_EQ(copy->DummyShapes.size(), 2u);
    EXPECT_EQ(p.editor.m_PreviewShapes, std::vector<Shape2D*>{copy->DummyShapes[1]});
    EXPECT_NE(copy->DummyShapes[1], &second);

    second.m_LineList[0]->Select();
    p.editor.BuildPreviews({&second});
    EXPECT_EQ(p.editor.m_PreviewShapes, std::vector<Shape2D*>{copy->DummyShapes[1]});
    EXPECT_TRUE(copy->DummyShapes[1]->m_LineList[0]->IsSelected());
    EXPECT_FALSE(copy->DummyShapes[0]->m_LineList[0]->IsSelected());

    p.editor.ClearPreviews();
    p.front.DummyShapes.clear();
}
