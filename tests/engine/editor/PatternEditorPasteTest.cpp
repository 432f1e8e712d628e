// Copy fills the paste buffer with independent copies; a paste follows the cursor in PastePlacement
// and a click places patterns, internal shapes or graphics as one undo step, mirrored or as
// symmetric twins when asked, and the editor returns to its mode before the paste.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <vector>

using namespace Velira;

namespace pattern_editor_paste_test {

using PatternEditorTest::EditorBoard;
using PatternEditorTest::PointPositions;

using PatternEditorTest::GlobalPoints;

// The editor board with a camera where a pixel is 1 mm, and a paste driven as the window drives it:
// the command's mode switch, a move to the point, a click there.
struct PasteBoard : EditorBoard
{
    PasteBoard()
    {
        camera.halfWidth = 500.f;
        camera.viewportWidth = 1000;
        editor.camera = &camera;
        editor.editMode = EditMode::PatternEdit;
        input = CurrentInputState::Get();
    }
    ~PasteBoard()
    {
        editor.ClearPasteBuffer();
        editor.camera = nullptr;
        CurrentInputState::Get() = input;
    }
    void Paste(const vec2& at, bool mirror = false, bool symmetric = false, bool shift = false)
    {
        editor.m_MirrorPaste = mirror;
        editor.m_SymmetricPaste = symmetric;
        editor.SetEditMode(EditMode::PastePlacement);
        editor.m_CurrentPoint = at;
        editor.m_ShiftHeld = shift;
        editor.PastePlacementMove();
        editor.PastePlacementRelease();
    }
    Camera camera;
    CurrentInputState input;
};

} // namespace pattern_editor_paste_test

using namespace pattern_editor_paste_test;

// Nothing selected copies nothing, and a paste says so and goes back to the mode it came from.
TEST(PatternEditorPaste, AnEmptyBufferRefusesThePaste)
{
    PasteBoard board;
    board.AddPanel(0);
    board.editor.CopySelection();
    EXPECT_TRUE(board.editor.IsPasteBufferEmpty());
    board.Paste({300, 40});
    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown.front().request.text, "Please copy a pattern or shape first.");
    EXPECT_EQ(board.editor.editMode, EditMode::PatternEdit);
    EXPECT_EQ(board.Records(), 0);
}

// A pattern copied whole is pasted where the cursor puts its centre, under a new name, with the seams
// to the other copied pattern but not to the one left behind; one step that undo takes back. The
// buffer stays filled for the next paste.
TEST(PatternEditorPaste, PatternsComeWithTheSeamsAmongThem)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Pattern* c = board.AddPanel(400);
    a->name = "Front";
    board.Sew(*a, 1, *b, 3);
    board.Sew(*b, 1, *c, 3);
    a->Select();
    b->Select();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PastePatterns.size(), 2u);
    ASSERT_EQ(board.editor.m_PasteSeamLinePairs.size(), 1u);
    EXPECT_EQ(board.editor.m_PasteStackPos, board.editor.curStackPos);
    EXPECT_EQ(board.Records(), 0);

    // The two copies span x 0 to 300 and y 0 to 80: centre (150, 40).
    board.Paste({150, 340});
    ASSERT_EQ(board.Patterns().size(), 5u);
    Pattern* front = board.Patterns()[3];
    EXPECT_EQ(front->GetName(), "Front_1");
    PatternEditorTest::ExpectNearEach(GlobalPoints(*front), {{0, 300}, {100, 300}, {100, 380}, {0, 380}}, 0.01f);
    ASSERT_EQ(board.Pairs().size(), 3u);
    EXPECT_EQ(board.Pairs().back()->first.shape, front);
    EXPECT_EQ(board.Pairs().back()->second.shape, board.Patterns()[4]);
    EXPECT_EQ(board.Records(), 1);
    EXPECT_EQ(board.editor.editMode, EditMode::PatternEdit);
    board.editor.Undo();
    EXPECT_EQ(board.Patterns().size(), 3u);
    EXPECT_EQ(board.Pairs().size(), 2u);
    board.Paste({150, 540});
    EXPECT_EQ(board.Patterns().size(), 5u);
    EXPECT_TRUE(board.messages.shown.empty());
}

// A mirror paste gives the left-right image about the vertical line through the pasted patterns'
// centre; with Shift the offset keeps to the horizontal, vertical or a diagonal.
TEST(PatternEditorPaste, MirrorAndShiftShapeThePlacement)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    a->m_PointList[2]->position = vec2(60, 80);
    a->RefreshGeometry(false);
    a->Select();
    board.editor.CopySelection();
    board.Paste({50, 240}, true);
    ASSERT_EQ(board.Patterns().size(), 2u);
    PatternEditorTest::ExpectNearEach(GlobalPoints(*board.Patterns()[1]), {{100, 200}, {0, 200}, {40, 280}, {100, 280}},
                                      0.01f);
    board.Paste({52, 240}, false, false, true);
    ASSERT_EQ(board.Patterns().size(), 3u);
    PatternEditorTest::ExpectNearEach(GlobalPoints(*board.Patterns()[2]), {{0, 200}, {100, 200}, {60, 280}, {0, 280}},
                                      0.01f);
}

// Two copied twins come out as twins of each other; a symmetric paste makes the copy its source's
// twin, and refuses when the source was deleted since the copy.
TEST(PatternEditorPaste, TwinsAndSymmetricPastes)
{
    {
        PasteBoard board;
        Pattern* a = board.AddPanel(0);
        Pattern* b = board.AddPanel(200);
        a->SetTwin(b);
        a->SelectSelfOnly();
        b->SelectSelfOnly();
        board.editor.CopySelection();
        board.Paste({150, 340});
        ASSERT_EQ(board.Patterns().size(), 4u);
        EXPECT_EQ(board.Patterns()[2]->GetTwin(), board.Patterns()[3]);
        board.editor.Undo();
        a->DetachTwin();
    }
    {
        PasteBoard board;
        Pattern* a = board.AddPanel(0);
        a->Select();
        board.editor.CopySelection();
        board.Paste({50, 240}, false, true);
        ASSERT_EQ(board.Patterns().size(), 2u);
        EXPECT_EQ(board.Patterns()[1]->GetTwin(), a);
        board.editor.Undo();
        EXPECT_EQ(a->GetTwin(), nullptr);
    }
    {
        PasteBoard board;
        Pattern* a = board.AddPanel(0);
        a->Select();
        board.editor.CopySelection();
        a->Select();
        board.editor.DeleteSelection();
        ASSERT_TRUE(board.Patterns().empty());
        board.Paste({50, 240}, false, true);
        ASSERT_EQ(board.messages.shown.size(), 1u);
        EXPECT_EQ(board.messages.shown.front().request.text, "The pattern must be selected for symmetric copy.");
        EXPECT_TRUE(board.Patterns().empty());
        EXPECT_EQ(board.Records(), 1);
    }
}

// Selected internal shapes of a pattern not copied whole are copied with their global place and no
// twin; pasted inside another pattern they become its internal shapes, with the seam between them.
// A click beside every pattern says where to click.
TEST(PatternEditorPaste, InternalShapesGoIntoThePatternUnderTheCursor)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    Shape2D* left = PatternEditorTest::AddInternalShape(*a, {{10, 10}, {30, 10}});
    Shape2D* right = PatternEditorTest::AddInternalShape(*a, {{10, 50}, {30, 50}});
    SeamLine one;
    one.Set(left, vec3(1, 0, 0), left->m_LineList[0], left->m_LineList[0], 0.f, 1.f, true);
    SeamLine two;
    two.Set(right, vec3(1, 0, 0), right->m_LineList[0], right->m_LineList[0], 0.f, 1.f, true);
    auto* seam = new SeamLinePair(one, two, 1);
    ++seam->referCount;
    board.editor.seamLinePairs.push_back(seam);
    Library::SeamLinePairs().push_back(seam);
    left->Select();
    right->Select();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PasteShapes.size(), 2u);
    EXPECT_TRUE(board.editor.m_PastePatterns.empty());
    EXPECT_EQ(board.editor.m_PasteShapes[0]->GetTwin(), nullptr);
    PatternEditorTest::ExpectNearEach(PointPositions(*board.editor.m_PasteShapes[0]), {{10, 10}, {30, 10}}, 0.01f);

    board.Paste({600, 600});
    EXPECT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.Records(), 0);

    // The shapes span y 10 to 50 round x 20: the centre (20, 30) goes to (250, 40).
    board.Paste({250, 40});
    ASSERT_EQ(b->InternalShapes.size(), 2u);
    PatternEditorTest::ExpectNearEach(GlobalPoints(*b->InternalShapes[0]), {{240, 20}, {260, 20}}, 0.01f);
    ASSERT_EQ(board.Pairs().size(), 2u);
    EXPECT_EQ(board.Pairs().back()->first.shape, b->InternalShapes[0]);
    EXPECT_EQ(board.Pairs().back()->second.shape, b->InternalShapes[1]);
    EXPECT_EQ(board.Records(), 1);
    board.editor.Undo();
    EXPECT_TRUE(b->InternalShapes.empty());
}

// The board's two panels away from the sheet's frame: the first moved up by 100, the second turned
// by 30 degrees about its middle (250, 40).
static void MoveAndTurn(Pattern& a, Pattern& b)
{
    a.m_Matrix = MakeTranslation2D(vec2(0, 100));
    a.UpdateBounds(true);
    b.m_Matrix = MakeTranslation2D(vec2(250, 40)) * MakeRotation2D(30.f) * MakeTranslation2D(vec2(-250, -40));
    b.UpdateBounds(true);
}

// An internal shape copied from a moved pattern and pasted into a turned one lands where its
// preview stood (its buffered global place moved by the paste's offset), mirrored about its centre
// in a mirror paste, inside the target. The copy was mapped through the target's frame on top of
// the global place it carried and landed beside the target.
TEST(PatternEditorPaste, InternalShapesLandAtThePreviewInAMovedAndTurnedPattern)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    MoveAndTurn(*a, *b);
    Shape2D* line = PatternEditorTest::AddInternalShape(*a, {{10, 10}, {30, 10}});
    line->Select();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PasteShapes.size(), 1u);
    PatternEditorTest::ExpectNearEach(GlobalPoints(*board.editor.m_PasteShapes[0]), {{10, 110}, {30, 110}}, 0.01f);

    // The shape's centre (20, 110) goes to (250, 40).
    const struct
    {
        const char* paste;
        bool mirror;
        std::vector<vec2> expected;
    } cases[] = {
        {"a paste", false, {{240, 40}, {260, 40}}},
        {"a mirror paste", true, {{260, 40}, {240, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paste);
        const std::size_t before = b->InternalShapes.size();
        board.Paste({250, 40}, c.mirror);
        ASSERT_EQ(b->InternalShapes.size(), before + 1);
        const std::vector<vec2> placed = GlobalPoints(*b->InternalShapes.back());
        PatternEditorTest::ExpectNearEach(placed, c.expected, 0.01f);
        for (const vec2& p : placed)
            EXPECT_TRUE(b->IsPointInside(b->GetInverseGlobalMatrix().TransformPoint(p)));
    }
}

// A graphic copied from a moved pattern is buffered at its place on the sheet, and pasted onto a
// turned pattern it lands where its preview stood, upright on the sheet as it was. The copy was
// mapped through its pattern's frame a second time, so its preview and the paste's offset were off
// by the pattern's move.
TEST(PatternEditorPaste, AGraphicLandsAtThePreviewOnAMovedAndTurnedPattern)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    Pattern* b = board.AddPanel(200);
    MoveAndTurn(*a, *b);
    auto* graphic = new PrintTexture(a, 20.f, 20.f, vec2(50, 140), false, false);
    a->OwnedPrintTextures.push_back(graphic);
    a->PrintTextures.push_back(graphic);
    graphic->Select();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PastePrintTextures.size(), 1u);
    const vec2 buffered = board.editor.m_PastePrintTextures[0]->GetBoundsCentre();
    EXPECT_LT(Length(buffered - vec2(50, 140)), 0.01f) << buffered.x << "," << buffered.y;
    board.Paste({260, 50});
    EXPECT_TRUE(board.messages.shown.empty());
    ASSERT_EQ(b->PrintTextures.size(), 1u);
    FabricShape2D* placed = b->PrintTextures.front();
    const vec2 centre = placed->GetBoundsCentre();
    EXPECT_LT(Length(centre - vec2(260, 50)), 0.01f) << centre.x << "," << centre.y;
    PatternEditorTest::ExpectNearEach({placed->m_BoundingRectangle.m_Min, placed->m_BoundingRectangle.m_Max},
                                      {{250, 40}, {270, 60}}, 0.01f);
}

// A selected graphic on an unselected pattern is copied and keeps pointing at that pattern.
TEST(PatternEditorPaste, AGraphicCopyPointsAtItsPattern)
{
    PasteBoard board;
    Pattern* a = board.AddPanel(0);
    auto* graphic = new PrintTexture(a, 20.f, 20.f, vec2(50, 40), false, false);
    a->OwnedPrintTextures.push_back(graphic);
    a->PrintTextures.push_back(graphic);
    graphic->Select();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PastePrintTextures.size(), 1u);
    EXPECT_EQ(board.editor.m_PastePrintTextures[0]->GetPattern(), a);
    EXPECT_TRUE(board.editor.m_PastePatterns.empty());
}

// New names keep the stem and take the next trailing number among the editor's names and those
// given in the same paste.
TEST(PatternEditorPaste, UniqueNamesTakeTheNextNumber)
{
    struct Case
    {
        const char* proposed;
        QStringList existing;
        const char* expected;
    };
    const Case cases[] = {
        {"Front", {"Front"}, "Front_1"},
        {"Front", {"Front", "Front_1"}, "Front_2"},
        {"Sleeve2", {"Sleeve2"}, "Sleeve3"},
        {"Sleeve2", {"Sleeve", "Sleeve5", "Sleeve_7"}, "Sleeve6"},
        {"Front", {}, "Front_1"},
        {"Front", {"Front_3"}, "Front_4"},
        {"12", {"7"}, "8"},
        {"front", {"Front"}, "front_1"},
    };
    PasteBoard board;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(board.editor.MakeUniqueName(c.proposed, c.existing), QString(c.expected));
    }
}
