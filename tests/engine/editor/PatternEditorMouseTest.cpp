// The three mouse handlers driven the way the 2D window drives them: a press, moves, a release,
// with the program-wide input word set as the window sets it.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/View2DBase.h"
#include "engine/core/ViewControlBindings.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/render/AVPreset.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReTranslation.h"
#include "engine/undo/editing/UnReSelection.h"

#include "PatternEditorMouseBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;

namespace pattern_editor_mouse_test {

using namespace pattern_editor_mouse_board;

// A tool that writes down what reaches it.
struct MouseLoggingTool : PatternWindowAction
{
    explicit MouseLoggingTool(std::string& log, int cursor = 0, bool refresh = false)
        : log(log), cursor(cursor), refresh(refresh)
    {}
    void MousePress(const vec2&, bool, int flags, int* code) override
    {
        log += 'P';
        seenFlags = flags;
        if (cursor != 0)
            *code = cursor;
    }
    bool MouseMove(const vec2&, bool, int, int*, bool*) override
    {
        log += 'M';
        return refresh;
    }
    void MouseRelease(const vec2&, const vec2& drag, int*) override
    {
        log += 'R';
        lastDrag = drag;
    }
    bool KeyPress(QKeyEvent&, int*) override { return false; }
    bool KeyRelease(QKeyEvent&, int*) override { return false; }
    void Draw() override {}
    std::string& log;
    int cursor = 0;
    bool refresh = false;
    int seenFlags = 0;
    vec2 lastDrag{0.f, 0.f};
};

struct MouseCountingView2D : View2DBase
{
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

struct MouseViewFrame : MainFrameBase
{
    View2DBase* GetView2D() override { return &view; }
    void SetCurrentElement(Element* element) override { current = element; }
    MouseCountingView2D view;
    Element* current = nullptr;
};

// The application mode the pattern lines see.
struct MouseModeHost : IPatternHost
{
    explicit MouseModeHost(int mode) : mode(mode) {}
    int GetApplicationMode() const override { return mode; }
    int mode;
};

} // namespace pattern_editor_mouse_test

using namespace pattern_editor_mouse_test;

// A press on the piece, a drag and a release move the piece in PatternEdit and TransformShape with
// one translation record; a press on empty space and a drag select by the box what it encloses.
TEST(PatternEditorMouse, PressDragReleaseMovesOrBoxSelects)
{
    for (const int mode : {EditMode::PatternEdit, EditMode::TransformShape}) {
        SCOPED_TRACE(mode);
        MouseBoard board;
        board.editor.editMode = mode;
        board.Drag({50, 30}, {80, 50});
        const std::vector<vec2> moved{{30, 20}, {130, 20}, {130, 120}, {30, 120}};
        EXPECT_EQ(board.Corners(), moved);
        ASSERT_FALSE(board.editor.undoStack.empty());
        EXPECT_NE(dynamic_cast<UnReTranslation*>(board.editor.undoStack.back().get()), nullptr);
        board.editor.Undo();
        const std::vector<vec2> start{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        EXPECT_EQ(board.Corners(), start);
    }

    MouseBoard board;
    board.editor.editMode = EditMode::PatternEdit;
    board.Drag({-20, -20}, {120, 50});
    EXPECT_TRUE(board.square.m_PointList[0]->IsSelected());
    EXPECT_TRUE(board.square.m_PointList[1]->IsSelected());
    EXPECT_FALSE(board.square.m_PointList[2]->IsSelected());
    EXPECT_TRUE(board.square.m_LineList[0]->IsSelected());
    EXPECT_FALSE(board.square.m_LineList[1]->IsSelected());
    EXPECT_FALSE(board.editor.m_RubberBandActive);
}

// A band the interaction's reset drops (a mode switch, Escape) selects nothing at the release.
TEST(PatternEditorMouse, ResettingTheInteractionDropsTheRubberBand)
{
    MouseBoard board;
    board.editor.editMode = EditMode::PatternEdit;
    board.Press({-20, -20});
    board.Move({50, 20});
    board.Move({120, 50});
    ASSERT_TRUE(board.editor.m_RubberBandActive);
    board.editor.ResetInteraction();
    EXPECT_FALSE(board.editor.m_RubberBandActive);
    board.Release({120, 50});
    EXPECT_FALSE(board.square.m_PointList[0]->IsSelected());
    EXPECT_FALSE(board.square.m_LineList[0]->IsSelected());
}

// A click that changes the selection records exactly one selection step; a click that leaves it as
// it was records nothing and names the selected element as the current one.
TEST(PatternEditorMouse, ClicksRecordSelectionChangesOnly)
{
    MouseBoard board;
    MouseViewFrame frame;
    const ScopedService<MainFrameBase> slot(&frame);
    board.editor.editMode = EditMode::PatternEdit;
    board.Press({100, 50});
    board.Release({100, 50});
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReSelection*>(board.editor.undoStack.back().get()), nullptr);
    EXPECT_TRUE(board.square.m_LineList[1]->IsSelected());

    frame.current = nullptr;
    board.Press({100, 50});
    board.Release({100, 50});
    EXPECT_EQ(board.Records(), 1);
    EXPECT_EQ(frame.current, static_cast<Element*>(&board.square));

    // Nothing selected and a click on nothing: still nothing to record.
    Library::DeselectAll();
    board.Press({300, 300});
    board.Release({300, 300});
    EXPECT_EQ(board.Records(), 1);
}

// The label's length is the selected outline lines' summed length as they are now: after clicks, and
// after an undo took a selection back without a click.
TEST(PatternEditorMouse, TheLabelledLengthFollowsTheSelectedLines)
{
    MouseBoard board;
    board.editor.editMode = EditMode::PatternEdit;
    board.Press({50, 0});
    board.Release({50, 0});
    EXPECT_FLOAT_EQ(board.editor.SelectedLineLength(), 100.f);
    board.SetInput(CurrentInputState::LeftButton, CurrentInputState::Shift);
    board.Press({100, 50});
    board.Release({100, 50});
    EXPECT_FLOAT_EQ(board.editor.SelectedLineLength(), 200.f);
    board.editor.Undo();
    EXPECT_FLOAT_EQ(board.editor.SelectedLineLength(), 100.f);
    board.SetInput(CurrentInputState::LeftButton, 0);
    board.Press({300, 300});
    board.Release({300, 300});
    EXPECT_FLOAT_EQ(board.editor.SelectedLineLength(), 0.f);
}

// The tool modes hand presses, moves and releases to the tool with the modes' cursors; the
// sub-layer tool gets no release; the cloth-window tools ask for a redraw when they moved.
TEST(PatternEditorMouse, ToolModesForwardWithTheirCursors)
{
    struct Case
    {
        int mode;
        int pressCursor;
        int moveCursor;
        const char* log;
        int redraws;
    };
    const Case cases[] = {
        {EditMode::SetSubLayer, 112, 112, "PMM", 0},    {EditMode::BoxSelection, 7, -1, "PMMR", 2},
        {EditMode::LassoPinning, 7, -1, "PMMR", 2},     {EditMode::CreateButton, 7, 69, "PMMR", 2},
        {EditMode::CreateButtonHole, 7, 70, "PMMR", 2}, {EditMode::EditButton, 7, 68, "PMMR", 2},
        {EditMode::RoundCorner, 7, 113, "PMMR", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MouseBoard board;
        MouseViewFrame frame;
        const ScopedService<MainFrameBase> slot(&frame);
        std::string log;
        board.editor.editMode = c.mode;
        board.editor.m_ToolAction = std::make_unique<MouseLoggingTool>(log, 7, true);
        auto* tool = static_cast<MouseLoggingTool*>(board.editor.m_ToolAction.get());
        board.SetInput(CurrentInputState::LeftButton, CurrentInputState::Shift);
        EXPECT_EQ(board.Press({10, 10}), c.pressCursor);
        EXPECT_EQ(tool->seenFlags, CurrentInputState::LeftButton | CurrentInputState::Shift);
        int cursor = 0;
        EXPECT_TRUE(board.Move({20, 10}, &cursor));
        EXPECT_EQ(cursor, c.moveCursor);
        board.Move({30, 15});
        EXPECT_EQ(board.Release({30, 15}), 0);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(frame.view.redraws, c.redraws);
        if (c.log[3] == 'R') {
            EXPECT_FLOAT_EQ(tool->lastDrag.x, 20.f);
            EXPECT_FLOAT_EQ(tool->lastDrag.y, 5.f);
        }
        EXPECT_EQ(board.Records(), 0);
    }
}

// In placement on the fabric every event goes to the placement tool, whatever the edit mode.
TEST(PatternEditorMouse, PlacementOnFabricTakesEveryEvent)
{
    for (const int mode : {EditMode::PatternEdit, EditMode::CreatePattern, EditMode::SetSubLayer}) {
        SCOPED_TRACE(mode);
        MouseBoard board;
        MouseModeHost host(3);
        const ScopedService<IPatternHost> slot(&host);
        std::string placementLog;
        std::string toolLog;
        board.editor.editMode = mode;
        board.editor.m_ToolAction = std::make_unique<MouseLoggingTool>(toolLog);
        board.editor.m_PlacementAction = std::make_unique<MouseLoggingTool>(placementLog);
        board.Drag({50, 50}, {70, 50});
        EXPECT_EQ(placementLog, "PMMR");
        EXPECT_EQ(toolLog, "");
        EXPECT_EQ(board.Corners()[0], vec2(0.f, 0.f));
        EXPECT_EQ(board.Records(), 0);
        EXPECT_TRUE(board.editor.m_InputPoints.empty());
    }
}

// A press that pans the view is consumed by the input step: nothing is picked or recorded.
TEST(PatternEditorMouse, PanningPressIsConsumed)
{
    MouseBoard board;
    board.editor.editMode = EditMode::PatternEdit;
    board.SetInput(CurrentInputState::MiddleButton, 0);
    int cursor = -1;
    board.editor.MousePress({50, 50}, {50, 50}, cursor, false, {50, 50});
    EXPECT_EQ(cursor, -1);
    EXPECT_EQ(board.editor.m_Navigation, 1);
    EXPECT_FALSE(board.square.IsSelected());
    EXPECT_EQ(board.Records(), 0);
    EXPECT_TRUE(board.editor.m_FreshPress);
}

// Hovering with no button in PatternEdit shows the move cursor over the piece; paste placement
// shows the arrow at a press.
TEST(PatternEditorMouse, CursorCodesOfHoverAndPaste)
{
    MouseBoard board;
    board.editor.editMode = EditMode::PatternEdit;
    board.SetInput(0, 0);
    int cursor = -1;
    EXPECT_TRUE(board.Move({50, 50}, &cursor));
    EXPECT_EQ(cursor, 12);
    board.Move({300, 300}, &cursor);
    EXPECT_EQ(cursor, 13);

    board.SetInput(CurrentInputState::LeftButton, 0);
    board.editor.editMode = EditMode::PastePlacement;
    EXPECT_EQ(board.Press({50, 50}), 13);
}
