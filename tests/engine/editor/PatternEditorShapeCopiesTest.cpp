// Internal shapes made holes and back through the editor's command, refused as a whole when the
// pattern's outline check fails; and the selection copied for pasting as internal shapes or as
// patterns, in its global place.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/UnReShapeFlags.h"
#include "support/RecordingMessageBoxService.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using pattern_editor_mouse_board::MouseBoard;

namespace {

// An internal shape of the board's square (0, 0)-(100, 100), owned by it, wholly selected.
Shape2D* AddInner(MouseBoard& board, const std::vector<vec2>& corners, bool closed)
{
    auto* inner = new Shape2D;
    inner->BuildOutline(corners, std::vector<qint32>(corners.size(), 0), &board.square, closed, false, false);
    board.square.InternalShapes.push_back(inner);
    board.square.OwnedInternalShapes.push_back(inner);
    board.square.AddChild(inner);
    inner->UpdateBounds();
    inner->Select();
    return inner;
}

} // namespace

TEST(PatternEditorShapeCopies, SelectedInternalShapesBecomeHolesAndBack)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    Shape2D* inner = AddInner(board, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true);
    board.editor.ConvertInternalShapes(true);
    EXPECT_TRUE(inner->m_IsHole);
    EXPECT_TRUE(inner->GetGID().flag2);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReConvertToHole*>(board.editor.undoStack.back().get()), nullptr);
    // Already holes: nothing to convert.
    board.editor.ConvertInternalShapes(true);
    EXPECT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_FALSE(inner->m_IsHole);
    board.editor.Redo();
    board.editor.ConvertInternalShapes(false);
    EXPECT_FALSE(inner->m_IsHole);
    EXPECT_EQ(board.Records(), 2);
    EXPECT_TRUE(boxes.shown.empty());
}

// Two overlapping shapes made holes fail the outline check: both keep their flag and nothing is
// recorded; an open line is never converted.
TEST(PatternEditorShapeCopies, AFailedCheckPutsEveryFlagBack)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    Shape2D* a = AddInner(board, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}, true);
    Shape2D* b = AddInner(board, {{40, 40}, {80, 40}, {80, 80}, {40, 80}}, true);
    Shape2D* open = AddInner(board, {{10, 90}, {90, 90}}, false);
    board.editor.ConvertInternalShapes(true);
    EXPECT_FALSE(a->m_IsHole);
    EXPECT_FALSE(b->m_IsHole);
    EXPECT_FALSE(open->m_IsHole);
    EXPECT_EQ(board.Records(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text, QStringLiteral("Hole shapes should not overlap."));
}

// A wholly selected pattern copies as an internal shape in its global place with an identity
// matrix; a selected open child copies as an internal shape but not as a pattern.
TEST(PatternEditorShapeCopies, CopiesGoToTheCopyBufferInTheirGlobalPlace)
{
    MouseBoard board;
    board.square.m_Matrix[6] = 500.f;
    board.square.Select();
    board.editor.CopyAsInternalShape();
    ASSERT_EQ(board.editor.m_PasteShapes.size(), 1u);
    const Shape2D& copy = *board.editor.m_PasteShapes[0];
    EXPECT_TRUE(copy.m_Matrix == Matrix3::Identity());
    ASSERT_EQ(copy.m_PointList.size(), 4u);
    EXPECT_FLOAT_EQ(copy.m_PointList[0]->position.x, 500.f);
    EXPECT_FALSE(board.editor.IsPasteBufferEmpty());

    board.editor.CopyAsPattern();
    EXPECT_TRUE(board.editor.m_PasteShapes.empty());
    EXPECT_EQ(board.editor.m_PastePatterns.size(), 1u);

    Library::DeselectAll();
    AddInner(board, {{10, 90}, {90, 90}}, false);
    AddInner(board, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true);
    board.editor.CopyAsInternalShape();
    EXPECT_EQ(board.editor.m_PasteShapes.size(), 2u);
    board.editor.CopyAsPattern();
    ASSERT_EQ(board.editor.m_PastePatterns.size(), 1u);
    EXPECT_FALSE(board.editor.m_PastePatterns[0]->m_IsHole);
    EXPECT_FLOAT_EQ(board.editor.m_PastePatterns[0]
                        ->GetGlobalMatrix()
                        .TransformPoint(board.editor.m_PastePatterns[0]->m_PointList[0]->position)
                        .x,
                    520.f);
    board.editor.ClearPasteBuffer();
}

// A selected internal shape with a twin on the twin pattern: both become holes in one step.
TEST(PatternEditorShapeCopies, TheTwinOfAConvertedShapeFollows)
{
    MouseBoard board;
    VeliraTest::RecordingMessageBoxService boxes;
    auto* other = new Pattern;
    PatternTest::BuildStraightOutline(*other, {{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}, true);
    ++other->referCount;
    board.editor.patterns.push_back(other);
    Library::AddFabricShape(other);
    Library::GetEditorRoot().AddChild(other);
    auto* twinInner = new Shape2D;
    twinInner->BuildOutline({{-20, 20}, {-40, 20}, {-40, 40}, {-20, 40}}, {0, 0, 0, 0}, other, true, false, false);
    other->InternalShapes.push_back(twinInner);
    other->OwnedInternalShapes.push_back(twinInner);
    other->AddChild(twinInner);
    twinInner->UpdateBounds();
    Shape2D* inner = AddInner(board, {{20, 20}, {40, 20}, {40, 40}, {20, 40}}, true);
    inner->SetTwin(twinInner);

    board.editor.ConvertInternalShapes(true);
    EXPECT_TRUE(inner->m_IsHole);
    EXPECT_TRUE(twinInner->m_IsHole);
    ASSERT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_FALSE(inner->m_IsHole);
    EXPECT_FALSE(twinInner->m_IsHole);
    inner->DetachTwin();
    EXPECT_TRUE(boxes.shown.empty());
}
