// Seam lines and stitches edited with the mouse, driven as the 2D window drives the editor: the
// seam-line end dragged with snapping and length matching (and refused when the sides grow too
// unlike), stitches laid on outline lines, between two clicks and along seams, and stitch ends
// dragged, each one undo step.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/UnReTranslateParametricLines.h"
#include "engine/undo/editing/UnReSelection.h"
#include "support/RecordingMessageBoxService.h"

#include "PatternEditorMouseBoard.h"
#include "PatternEditorSewingGarment.h"
#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace pattern_editor_seam_edit_test {

using PatternEditorTest::kSewingRefusal;
using PatternEditorTest::MouseSewingGarment;

// The garment of the sewing tests with one seam: the strip's top from x = 360 to x = 120 (240 mm)
// sewn to the square's bottom (256 mm), and the mouse as the window hands it over.
struct SeamBoard : MouseSewingGarment
{
    explicit SeamBoard(int mode) : MouseSewingGarment(EditMode::PatternEdit)
    {
        SeamLine top;
        Line* stripTop = strip().m_LineList[2];
        top.Set(&strip(), vec3(1, 0, 0), stripTop, stripTop, 0.25f, 0.75f, true);
        SeamLine bottom;
        Line* squareBottom = square().m_LineList[0];
        bottom.Set(&square(), vec3(1, 0, 0), squareBottom, squareBottom, 0.f, 1.f, true);
        seam = new SeamLinePair(top, bottom, 1);
        ++seam->referCount;
        editor.seamLinePairs.push_back(seam);
        editor.SetEditMode(mode);
    }
    ~SeamBoard()
    {
        editor.ResetInteraction();
        editor.RemoveGarmentUndoRecords();
        editor.seamLinePairs.clear();
        --seam->referCount;
        delete seam;
    }
    int Press(const vec2& at, int modifiers = 0, bool doubleClick = false)
    {
        CurrentInputState::Get().buttons = CurrentInputState::LeftButton;
        CurrentInputState::Get().modifiers = modifiers;
        int cursor = -1;
        editor.MousePress(at, at, cursor, doubleClick, at);
        last = at;
        return cursor;
    }
    void Move(const vec2& to, bool held)
    {
        CurrentInputState::Get().buttons = held ? CurrentInputState::LeftButton : 0;
        int cursor = -1;
        editor.MouseMove(to, to, to - last, held, cursor);
        last = to;
    }
    void Release(const vec2& at)
    {
        int cursor = -1;
        editor.MouseRelease(at, at, cursor, false);
        CurrentInputState::Get().buttons = 0;
        CurrentInputState::Get().modifiers = 0;
    }
    void Drag(const vec2& from, const vec2& to)
    {
        Press(from);
        Move((from + to) * 0.5f, true);
        Move(to, true);
        Release(to);
    }
    // A click without moving: press, release.
    void Click(const vec2& at, bool doubleClick = false)
    {
        Move(at, false);
        Press(at, 0, doubleClick);
        Release(at);
    }
    int Records() const { return static_cast<int>(editor.undoStack.size()); }

    pattern_editor_mouse_board::WindowBindings windowBindings;
    VeliraTest::RecordingMessageBoxService boxes;
    SeamLinePair* seam = nullptr;
    vec2 last{0.f, 0.f};
};

std::vector<ThickParametricLine*> ThickLines(const Shape2D& shape)
{
    return {shape.m_ThickLineList.begin(), shape.m_ThickLineList.end()};
}

} // namespace pattern_editor_seam_edit_test

using namespace pattern_editor_seam_edit_test;

// A press on a seam line's end selects that end; Shift on the selected line takes it off; a press
// on nothing starts a box selection. The clicks record selection steps only.
TEST(PatternEditorSeamEdit, PressesPickSeamLineEndsAndShiftTogglesThem)
{
    SeamBoard board(EditMode::SeamModify);
    EXPECT_EQ(board.Press({360, 32}), 22);
    EXPECT_EQ(board.editor.seamLinePairs.pickedLine, &board.seam->first);
    EXPECT_EQ(board.seam->first.m_SelectionPart, 1);
    EXPECT_FALSE(board.editor.m_RubberBandActive);
    board.Release({360, 32});
    board.Press({360, 32}, CurrentInputState::Shift);
    EXPECT_EQ(board.seam->first.m_SelectionPart, 0);
    board.Release({360, 32});
    board.Press({300, 300});
    EXPECT_TRUE(board.editor.m_RubberBandActive);
    board.Release({300, 300});
    EXPECT_TRUE(board.boxes.shown.empty());
}

// Dragging the seam line's start along the outline: it stops where both sides are equally long when
// it comes within the reach, and the release is one step that undo takes back.
TEST(PatternEditorSeamEdit, ADraggedEndMatchesThePartnersLength)
{
    SeamBoard board(EditMode::SeamModify);
    board.Drag({360, 32}, {380, 32});
    EXPECT_NEAR(board.seam->first.GetLength(false), 256.f, 0.01f);
    ASSERT_FALSE(board.editor.undoStack.empty());
    EXPECT_NE(dynamic_cast<UnReTranslateParametricLines*>(board.editor.undoStack.back().get()), nullptr);
    EXPECT_EQ(board.editor.m_WorkSeamLine, nullptr);
    board.editor.Undo();
    EXPECT_NEAR(board.seam->first.GetLength(false), 240.f, 0.01f);
    board.editor.Redo();
    EXPECT_NEAR(board.seam->first.GetLength(false), 256.f, 0.01f);

    // Out of the reach it goes where it is dragged.
    board.Drag({376, 32}, {420, 32});
    EXPECT_NEAR(board.seam->first.GetLength(false), 300.f, 0.01f);
    EXPECT_TRUE(board.boxes.shown.empty());
}

// A drag that leaves one side more than thirty times longer than the other is refused with the
// sewing message; the seam keeps its place and only the press's selection is recorded.
TEST(PatternEditorSeamEdit, ADisproportionateSeamIsRefused)
{
    SeamBoard board(EditMode::SeamModify);
    board.Drag({360, 32}, {126, 32});
    ASSERT_EQ(board.boxes.shown.size(), 1u);
    EXPECT_EQ(board.boxes.shown.front().request.text, kSewingRefusal);
    EXPECT_NEAR(board.seam->first.GetLength(false), 240.f, 0.01f);
    ASSERT_EQ(board.Records(), 1);
    EXPECT_NE(dynamic_cast<UnReSelection*>(board.editor.undoStack.back().get()), nullptr);
}

// SegmentStitching lays a topstitch over the whole line clicked; FreeStitching one between two
// clicks and FreeHem a hem; each is one step.
TEST(PatternEditorSeamEdit, StitchingModesLayTopstitchesAndHems)
{
    {
        SeamBoard board(EditMode::SegmentStitching);
        board.Click({480, 16});
        ASSERT_EQ(board.strip().m_ThickLineList.size(), 1u);
        const ThickParametricLine& line = *board.strip().m_ThickLineList[0];
        EXPECT_EQ(line.m_Kind, 3);
        EXPECT_NEAR(line.GetLength(false), 32.f, 0.01f);
        EXPECT_EQ(board.Records(), 1);
    }
    for (const int mode : {EditMode::FreeStitching, EditMode::FreeHem}) {
        SCOPED_TRACE(mode);
        SeamBoard board(mode);
        board.Click({100, 0});
        board.Move({200, 0}, false);
        EXPECT_EQ(board.strip().m_ThickLineList.size(), 0u);
        board.Click({300, 0});
        ASSERT_EQ(board.strip().m_ThickLineList.size(), 1u);
        const ThickParametricLine& line = *board.strip().m_ThickLineList[0];
        EXPECT_EQ(line.m_Kind, mode == EditMode::FreeHem ? 1 : 3);
        EXPECT_NEAR(line.GetLength(false), 200.f, 0.01f);
        EXPECT_EQ(board.Records(), 1);
        board.editor.Undo();
        EXPECT_TRUE(ThickLines(board.strip()).empty());
    }
}

// EditStitch: a press on a topstitch's end and a drag move that end along the outline, one step.
TEST(PatternEditorSeamEdit, EditStitchDragsATopstitchEnd)
{
    SeamBoard board(EditMode::FreeStitching);
    board.Click({100, 0});
    board.Move({200, 0}, false);
    board.Click({300, 0});
    ASSERT_EQ(board.strip().m_ThickLineList.size(), 1u);
    ThickParametricLine* line = board.strip().m_ThickLineList[0];
    board.editor.SetEditMode(EditMode::EditStitch);
    const int records = board.Records();
    board.Drag({300, 0}, {350, 0});
    EXPECT_NEAR(line->GetLength(false), 250.f, 0.01f);
    // The press's selection, then the move.
    ASSERT_EQ(board.Records(), records + 2);
    EXPECT_NE(dynamic_cast<UnReTranslateParametricLines*>(board.editor.undoStack.back().get()), nullptr);
    board.editor.Undo();
    EXPECT_NEAR(line->GetLength(false), 200.f, 0.01f);
}

// SeamLineStitching: two clicks at one place on a seam lay a stitch over the whole seam; two clicks
// at different places lay it between them.
TEST(PatternEditorSeamEdit, SeamLineStitchesFollowTheSeam)
{
    {
        SeamBoard board(EditMode::SeamLineStitching);
        board.Click({240, 32});
        board.Click({240, 32});
        ASSERT_EQ(board.seam->stitches.size(), 1u);
        EXPECT_FLOAT_EQ(board.seam->stitches[0]->startFraction, 0.f);
        EXPECT_FLOAT_EQ(board.seam->stitches[0]->endFraction, 1.f);
        EXPECT_EQ(board.Records(), 1);
    }
    {
        SeamBoard board(EditMode::SeamLineStitching);
        board.Click({300, 32});
        board.Move({240, 32}, false);
        board.Click({180, 32});
        ASSERT_EQ(board.seam->stitches.size(), 1u);
        EXPECT_NEAR(board.seam->stitches[0]->startFraction, 0.25f, 0.001f);
        EXPECT_NEAR(board.seam->stitches[0]->endFraction, 0.75f, 0.001f);
    }
}

// A length typed while a seam line's start is dragged moves that start so that the line gets the
// length, whichever way it differs; the end stays, and the edit is one step.
TEST(PatternEditorSeamEdit, ATypedLengthMovesTheGrabbedEnd)
{
    for (const float length : {300.f, 200.f}) {
        SCOPED_TRACE(length);
        SeamBoard board(EditMode::SeamModify);
        board.Press({360, 32});
        board.Move({365, 32}, true);
        board.Move({370, 32}, true);
        ASSERT_NE(board.editor.m_WorkSeamLine, nullptr);
        const int records = board.Records();
        EXPECT_TRUE(board.editor.SetSeamLineLength({370, 32}, length));
        EXPECT_NEAR(board.seam->first.GetLength(false), length, 0.05f);
        EXPECT_FLOAT_EQ(board.seam->first.endPosition, 0.75f);
        EXPECT_EQ(board.Records(), records + 1);
        EXPECT_TRUE(board.boxes.shown.empty());
        board.editor.ResetInteraction();
    }
}

// More stitch lines under the cursor than a fixed pick buffer of 128 hits would hold: every one is
// counted and the pick still finds the last plain one.
TEST(PatternEditorSeamEdit, StitchPickingTakesMoreThan128OverlappingLines)
{
    SeamBoard board(EditMode::EditStitch);
    Shape2D& strip = board.strip();
    constexpr int kLines = 130;
    for (int i = 0; i < kLines; ++i) {
        auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
        line->Reposition(&strip, strip.m_LineList[0], strip.m_LineList[0], 0.f, 1.f, true);
        line->m_Kind = 3;
        strip.m_ThickLineList.push_back(line);
    }
    EXPECT_EQ(board.editor.CountStitchesAt({240, 0}), kLines);
    EXPECT_TRUE(board.editor.PickThickLineFromHits(kLines, false, false));
    EXPECT_EQ(board.editor.m_PickedShape, &strip);
    EXPECT_EQ(strip.m_PickedThickLine, strip.m_ThickLineList.back());
    board.editor.m_PickedShape = nullptr;
    strip.m_PickedThickLine = nullptr;
    strip.m_ThickLineList.Clear(true);
}
