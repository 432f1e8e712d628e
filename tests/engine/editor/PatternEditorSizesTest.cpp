// Switching graded patterns to another size: every graded point takes the size's position, one
// undo step when recorded, and nothing at all without graded sizes.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Point.h"
#include "engine/undo/UnReReloadDifferentSizePattern.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace {

// Gives every point of the panel a second size twice as far from the origin.
void Grade(Pattern& panel)
{
    for (Point* point : panel.m_PointList)
        point->sizePositions = {point->position, point->position * 2.f};
}

} // namespace

TEST(PatternEditorSizes, TheSwitchMovesGradedPointsWithOneUndoStep)
{
    PatternEditorTest::EditorBoard board;
    Pattern* graded = board.AddPanel(0);
    Pattern* plain = board.AddPanel(300);
    Grade(*graded);

    board.editor.ChangeSize(1, true);
    EXPECT_EQ(board.Records(), 0) << "no graded import, no switch";

    board.editor.m_SizeNames = {"S", "M"};
    board.editor.ChangeSize(1, true);
    EXPECT_EQ(board.editor.m_CurrentSize, 1);
    EXPECT_EQ(PatternEditorTest::PointPositions(*graded), (std::vector<vec2>{{0, 0}, {200, 0}, {200, 160}, {0, 160}}));
    ASSERT_EQ(board.Records(), 1);
    auto* record = dynamic_cast<UnReReloadDifferentSizePattern*>(board.editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::vector<Pattern*>(record->m_Patterns.begin(), record->m_Patterns.end()),
              std::vector<Pattern*>{graded})
        << "a pattern without data for the size is not in the record";
    EXPECT_EQ(record->GetSyncLevel(), 5);

    board.editor.Undo();
    EXPECT_EQ(board.editor.m_CurrentSize, 0);
    EXPECT_EQ(PatternEditorTest::PointPositions(*graded), (std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}));
    board.editor.Redo();
    EXPECT_EQ(board.editor.m_CurrentSize, 1);

    // The size already shown is recorded again.
    board.editor.ChangeSize(1, true);
    EXPECT_EQ(board.Records(), 2);
    EXPECT_EQ(PatternEditorTest::PointPositions(*plain)[1], vec2(400, 0));
}
