// The right-click pick of the pattern window: the release with the menu binding selects what lies
// under the cursor by edit mode, records a changed selection once and names the menu to open.
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/seam/ISeamLineChooser.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/editing/UnReSelection.h"

#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace pattern_editor_mouse_board;

namespace {

// A right-click at the point: press and release with the menu's button.
int RightClick(MouseBoard& board, const vec2& at)
{
    MouseBoard::SetInput(CurrentInputState::RightButton, 0);
    board.Press(at);
    const int kind = board.Release(at);
    MouseBoard::SetInput(CurrentInputState::LeftButton, 0);
    return kind;
}

// Picks the second of the offered seam lines and remembers how many there were.
struct SecondChooser : ISeamLineChooser
{
    int Choose(const std::vector<SeamLineChoice>& entries, int, int) override
    {
        offered = static_cast<int>(entries.size());
        return 1;
    }
    int offered = 0;
};

} // namespace

// By mode and place: the background, the whole pattern, a point, a line; ChangeToCurve never opens a
// menu. A pick that leaves the selection as it was records nothing.
TEST(PatternEditorContextMenu, TheKindFollowsTheModeAndWhatLiesUnderTheCursor)
{
    struct Case
    {
        const char* name;
        int mode;
        vec2 at;
        int kind;
    };
    const Case cases[] = {
        {"empty space", EditMode::PatternEdit, {300, 300}, 1},
        {"inside", EditMode::PatternEdit, {50, 50}, 15},
        {"a point", EditMode::PatternEdit, {0, 0}, 18},
        {"a line", EditMode::PatternEdit, {50, 0}, 19},
        {"change to curve", EditMode::ChangeToCurve, {50, 0}, 0},
        {"trace", EditMode::TraceShape, {50, 0}, 32},
        {"transform box", EditMode::TransformShape, {50, 50}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseBoard board;
        board.editor.editMode = c.mode;
        EXPECT_EQ(RightClick(board, c.at), c.kind);
        if (c.kind == 1) {
            EXPECT_FALSE(board.square.IsSelected());
        }
        if (c.kind == 15) {
            EXPECT_TRUE(board.square.IsWhollySelected(false));
            EXPECT_EQ(board.editor.m_PickedShape, &board.square);
            ASSERT_EQ(board.Records(), 1);
            EXPECT_NE(dynamic_cast<UnReSelection*>(board.editor.undoStack.back().get()), nullptr);
            EXPECT_EQ(RightClick(board, c.at), 15);
            EXPECT_EQ(board.Records(), 1) << "the same selection again records nothing";
        }
    }
}

// In EditUVGuide a release 15 units outside an edge of the shown guide, between its corners, opens the
// guide's menu and records nothing; 25 pixels further off it does not.
TEST(PatternEditorContextMenu, TheUVGuideEdgeOpensItsMenu)
{
    MouseBoard board;
    board.editor.editMode = EditMode::EditUVGuide;
    board.editor.showUVGuide = true;
    board.editor.uvGuideBox.m_Min = vec2(0, 0);
    board.editor.uvGuideBox.m_Max = vec2(100, 100);
    EXPECT_EQ(RightClick(board, {50, -15}), 56);
    EXPECT_EQ(board.Records(), 0);
    EXPECT_NE(RightClick(board, {50, -40}), 56);
}

// In EditTexture a graphic opens the graphic's menu and the pattern the pattern's.
TEST(PatternEditorContextMenu, EditTextureTellsGraphicsFromPatterns)
{
    MouseBoard board;
    auto* graphic = new PrintTexture(&board.square, 20.f, 20.f, vec2(70, 70), false, false);
    board.square.OwnedPrintTextures.push_back(graphic);
    board.square.PrintTextures.push_back(graphic);
    graphic->UpdateBounds(false);
    board.editor.editMode = EditMode::EditTexture;
    EXPECT_EQ(RightClick(board, {70, 70}), 24);
    EXPECT_EQ(RightClick(board, {20, 20}), 15);
}

// In SeamModify a seam line under the cursor opens the seam-line menu; where two lie on the picked
// line, the choice between them is offered; a shape without seams opens the shape menu.
TEST(PatternEditorContextMenu, SeamModifyOffersTheSeamLinesUnderTheCursor)
{
    MouseBoard board;
    SecondChooser chooser;
    const ScopedService<ISeamLineChooser> slot(&chooser);
    board.editor.editMode = EditMode::SeamModify;
    EXPECT_EQ(RightClick(board, {50, 0}), 26);

    Line* bottom = board.square.m_LineList[0];
    Line* top = board.square.m_LineList[2];
    std::vector<SeamLinePair*> pairs;
    for (int i = 0; i < 2; ++i) {
        SeamLine a;
        a.Set(&board.square, vec3(1, 0, 0), bottom, bottom, 0.f, 1.f, true);
        SeamLine b;
        b.Set(&board.square, vec3(1, 0, 0), top, top, 0.f, 1.f, true);
        pairs.push_back(new SeamLinePair(a, b, 1));
        board.editor.seamLinePairs.push_back(pairs.back());
    }
    EXPECT_EQ(RightClick(board, {50, 0}), 20);
    EXPECT_EQ(chooser.offered, 2);
    EXPECT_EQ(board.editor.seamLinePairs.pickedLine, &pairs[1]->first);
    EXPECT_NE(pairs[1]->first.m_SelectionPart, 0);
    Library::DeselectAll();
    board.editor.seamLinePairs.clear();
    for (SeamLinePair* pair : pairs)
        delete pair;
}
