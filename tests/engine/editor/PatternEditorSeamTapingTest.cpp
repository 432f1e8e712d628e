// Taping outline lines in the seam-taping mode: a click tapes the line it selects, Delete takes the
// tape off the selected lines, the twin's line of the same place follows, each change one undo step.
#include "engine/core/CurrentInputState.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReSeamTaping.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using pattern_editor_mouse_board::MouseBoard;

namespace {

std::vector<bool> Taped(const Shape2D& shape)
{
    std::vector<bool> taped;
    for (const Line* line : shape.m_LineList)
        taped.push_back(line->m_SeamTaping);
    return taped;
}

int TapingRecords(const MouseBoard& board)
{
    int n = 0;
    for (const auto& record : board.editor.undoStack)
        n += dynamic_cast<const UnReSeamTaping*>(record.get()) != nullptr ? 1 : 0;
    return n;
}

} // namespace

TEST(PatternEditorSeamTaping, AClickTapesTheLineAndDeleteTakesItOff)
{
    MouseBoard board;
    Pattern twin;
    PatternTest::BuildStraightOutline(twin, {{-100, 0}, {-200, 0}, {-200, 100}, {-100, 100}}, true);
    twin.UpdateBounds();
    Library::GetEditorRoot().AddChild(&twin);
    board.square.SetTwin(&twin);
    board.editor.SetEditMode(EditMode::EditSeamTaping);

    // The bottom line, clicked.
    board.Press({50, 1});
    board.Release({50, 1});
    EXPECT_EQ(Taped(board.square), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Taped(twin), (std::vector<bool>{true, false, false, false}));
    ASSERT_NE(board.square.m_LineList[0]->m_SeamTapeFabric, nullptr);
    EXPECT_EQ(TapingRecords(board), 1);

    // Clicking a taped line again changes nothing and records no taping step.
    board.Press({50, 1});
    board.Release({50, 1});
    EXPECT_EQ(Taped(board.square), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(TapingRecords(board), 1);
    const int afterSecondClick = board.Records();

    board.editor.DeleteSelection();
    EXPECT_EQ(Taped(board.square), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Taped(twin), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(board.square.m_LineList[0]->m_SeamTapeFabric, nullptr);
    ASSERT_EQ(board.Records(), afterSecondClick + 1);

    board.editor.Undo();
    EXPECT_EQ(Taped(board.square), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Taped(twin), (std::vector<bool>{true, false, false, false}));
    board.editor.Redo();
    EXPECT_EQ(Taped(twin), (std::vector<bool>{false, false, false, false}));

    board.editor.ResetInteraction();
    Library::DeselectAll();
    board.square.DetachTwin();
    Library::GetEditorRoot().RemoveChild(&twin);
}

// A click on empty ground tapes nothing and records no taping step.
TEST(PatternEditorSeamTaping, AMissTapesNothing)
{
    MouseBoard board;
    board.editor.SetEditMode(EditMode::EditSeamTaping);
    board.Press({300, 300});
    board.Release({300, 300});
    EXPECT_EQ(Taped(board.square), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(TapingRecords(board), 0);
}
