// Sewing driven as the 2D window drives it: mouse moves and presses on the outlines in the four
// sewing modes, the key release that finishes one-to-several sewing, and the seam-line pairs they
// leave with their lengths and their one undo step (undo, redo, undo).
#include "engine/core/CurrentInputState.h"
#include "engine/core/ElementType.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"

#include "../pattern/PatternTestSupport.h"
#include "PatternEditorSewingGarment.h"
#include "PatternEditorTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/Qt>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_mouse_sewing_test {

using PatternEditorTest::MouseSewingGarment;

struct SeamLengths
{
    const Shape2D* firstShape;
    float first;
    const Shape2D* secondShape;
    float second;
};

// The seams are the expected ones, then undo, redo and undo take them away, back and away again.
void ExpectSeamsWithUndo(MouseSewingGarment& garment, const std::vector<SeamLengths>& expected)
{
    PatternEditor& editor = garment.editor;
    ASSERT_EQ(editor.seamLinePairs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const SeamLinePair& seam = *editor.seamLinePairs[i];
        EXPECT_EQ(seam.first.shape, expected[i].firstShape);
        EXPECT_EQ(seam.second.shape, expected[i].secondShape);
        EXPECT_NEAR(seam.first.GetLength(false), expected[i].first, 0.01f);
        EXPECT_NEAR(seam.second.GetLength(false), expected[i].second, 0.01f);
        // Sewn by hand.
        EXPECT_EQ(seam.sewingKind, 1);
    }
    // Nothing of the sewing is left pending.
    EXPECT_TRUE(editor.m_SewingPairs.empty());
    EXPECT_TRUE(editor.pendingSeamLinePairs.empty());
    EXPECT_EQ(editor.m_FinishedLineCount, 0u);
    ASSERT_EQ(editor.GetUndoRecordCount(), 1);
    const std::vector<SeamLinePair*> added(editor.seamLinePairs.begin(), editor.seamLinePairs.end());
    editor.Undo();
    EXPECT_TRUE(editor.seamLinePairs.empty());
    editor.Redo();
    EXPECT_EQ(std::vector<SeamLinePair*>(editor.seamLinePairs.begin(), editor.seamLinePairs.end()), added);
    editor.Undo();
    EXPECT_TRUE(editor.seamLinePairs.empty());
}

} // namespace pattern_editor_mouse_sewing_test

using namespace pattern_editor_mouse_sewing_test;

TEST(PatternEditorMouseSewing, FreeSewingByPointsMakesOneSeamOfTheClickedStretches)
{
    struct Case
    {
        const char* name;
        vec2 firstFrom, firstTo, secondFrom, secondTo;
        float first, second;
        bool secondOnSquare;
    };
    const Case cases[] = {
        // Both ends of the strip's right side lie within the snap reach of its corners.
        {"the strip's right side onto 32 mm of the square",
         {480, 5},
         {480, 27},
         {600, 100},
         {600, 68},
         32.f,
         32.f,
         true},
        {"onto 100 mm round no corner", {480, 5}, {480, 27}, {600, 150}, {600, 50}, 32.f, 100.f, true},
        {"a stretch round the square's corner", {480, 5}, {480, 27}, {600, 40}, {640, 0}, 32.f, 80.f, true},
        {"onto the strip's own top", {100, 0}, {150, 0}, {300, 32}, {200, 32}, 50.f, 100.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        MouseSewingGarment garment(EditMode::FreeSewing);
        garment.Stretch(c.firstFrom, c.firstTo);
        EXPECT_EQ(garment.editor.m_FinishedLineCount, 1u);
        EXPECT_TRUE(garment.editor.seamLinePairs.empty());
        garment.Stretch(c.secondFrom, c.secondTo);
        EXPECT_TRUE(boxes.shown.empty());
        Shape2D* second = c.secondOnSquare ? static_cast<Shape2D*>(&garment.square()) : &garment.strip();
        ExpectSeamsWithUndo(garment, {{&garment.strip(), c.first, second, c.second}});
    }
}

TEST(PatternEditorMouseSewing, FreeSewingRefusesADisproportionateSeam)
{
    VeliraTest::RecordingMessageBoxService boxes;
    MouseSewingGarment garment(EditMode::FreeSewing);
    // 12 mm against 420 mm: more than 30 times longer.
    garment.Stretch({100, 0}, {112, 0});
    garment.Stretch({460, 32}, {40, 32});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, PatternEditorTest::kSewingRefusal);
    EXPECT_TRUE(garment.editor.seamLinePairs.empty());
    EXPECT_EQ(garment.editor.GetUndoRecordCount(), 0);
    EXPECT_TRUE(garment.editor.m_SewingPairs.empty());
}

TEST(PatternEditorMouseSewing, ThePreviewFollowsTheCursorAndCollapsesOffItsShape)
{
    MouseSewingGarment garment(EditMode::FreeSewing);
    PatternEditor& editor = garment.editor;
    // Before the first click: a point on the hovered outline in the next seam colour.
    editor.m_SeamColourCounter = 3;
    garment.Move({200, 0});
    ASSERT_EQ(editor.m_SewingPairs.size(), 1u);
    const SeamLine& line = editor.m_SewingPairs.front()->first;
    EXPECT_EQ(line.shape, &garment.strip());
    EXPECT_EQ(line.m_Color, SeamColorPalette::Get(3));
    EXPECT_FLOAT_EQ(line.GetLength(false), 0.f);
    // After it the end follows along the outline, backward when the cursor goes that way.
    garment.Click({200, 0});
    garment.Move({150, 0});
    EXPECT_NEAR(line.GetLength(false), 50.f, 0.01f);
    EXPECT_FALSE(line.isForward);
    float a = 0.f;
    float b = 0.f;
    vec2 middle;
    ASSERT_TRUE(editor.GetSewingLengthInfo(a, b, middle));
    EXPECT_NEAR(a, 50.f, 0.01f);
    EXPECT_NEAR(middle.x, 175.f, 0.01f);
    EXPECT_NEAR(middle.y, 0.f, 0.01f);
    // The direction found stays while the cursor passes the start.
    garment.Move({260, 0});
    EXPECT_FALSE(line.isForward);
    // Off the strip the stretch shrinks onto its start.
    garment.Move({700, 100});
    EXPECT_FLOAT_EQ(line.GetLength(false), 0.f);
    EXPECT_EQ(line.shape, &garment.strip());
}

TEST(PatternEditorMouseSewing, OneToSeveralFreeSewingOffersTheMatchingLengthAndFinishesOnReturn)
{
    VeliraTest::RecordingMessageBoxService boxes;
    MouseSewingGarment garment(EditMode::OneToNFreeSewing);
    PatternEditor& editor = garment.editor;
    // The single side: 300 mm of the strip's top; then 100 mm and 120 mm of the square.
    garment.Stretch({400, 32}, {100, 32});
    garment.Stretch({600, 236}, {600, 136});
    garment.Stretch({620, 0}, {740, 0});
    // The third stretch is offered the 80 mm left of the single side: 75 mm snaps to it.
    garment.Click({856, 50});
    garment.Move({856, 125});
    EXPECT_NEAR(editor.m_SewingPairs.back()->second.GetLength(false), 80.f, 0.01f);
    garment.Click({856, 125});
    EXPECT_TRUE(editor.seamLinePairs.empty());
    // Shift does nothing in this mode; Return finishes.
    EXPECT_FALSE(editor.KeyRelease(Qt::Key_Shift));
    EXPECT_TRUE(editor.seamLinePairs.empty());
    EXPECT_TRUE(editor.KeyRelease(Qt::Key_Return));
    EXPECT_TRUE(boxes.shown.empty());
    Shape2D* strip = &garment.strip();
    Shape2D* square = &garment.square();
    ExpectSeamsWithUndo(garment,
                        {{strip, 100.f, square, 100.f}, {strip, 120.f, square, 120.f}, {strip, 80.f, square, 80.f}});
}

TEST(PatternEditorMouseSewing, SegmentSewingTakesWholeLinesInTheDirectionOfTheHoveredHalf)
{
    struct Case
    {
        const char* name;
        vec2 hover;
        bool forward;
    };
    const Case cases[] = {{"the lower half of the right side", {480, 8}, true},
                          {"the upper half of the right side", {480, 24}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseSewingGarment garment(EditMode::SegmentSewing);
        garment.Move(c.hover);
        ASSERT_EQ(garment.editor.m_SewingPairs.size(), 1u);
        const SeamLine& line = garment.editor.m_SewingPairs.front()->first;
        EXPECT_EQ(line.isForward, c.forward);
        EXPECT_EQ(line.startLine, garment.strip().m_LineList[1]);
        EXPECT_NEAR(line.GetLength(false), 32.f, 0.01f);
        // Off every line before the first click the preview goes.
        garment.Move({540, 150});
        EXPECT_TRUE(garment.editor.m_SewingPairs.empty());
        // After it only the second side's preview goes.
        garment.Click(c.hover);
        garment.Move({600, 200});
        EXPECT_TRUE(garment.editor.m_SewingPairs.front()->second.IsValid(false));
        garment.Move({540, 150});
        ASSERT_EQ(garment.editor.m_SewingPairs.size(), 1u);
        EXPECT_FALSE(garment.editor.m_SewingPairs.front()->second.IsValid(false));
        EXPECT_NEAR(garment.editor.m_SewingPairs.front()->first.GetLength(false), 32.f, 0.01f);
    }
    VeliraTest::RecordingMessageBoxService boxes;
    MouseSewingGarment garment(EditMode::SegmentSewing);
    garment.Click({480, 8});
    garment.Click({600, 200});
    EXPECT_TRUE(boxes.shown.empty());
    ExpectSeamsWithUndo(garment, {{&garment.strip(), 32.f, &garment.square(), 256.f}});
}

TEST(PatternEditorMouseSewing, ShiftSewsOneLineToSeveralUntilItIsReleased)
{
    VeliraTest::RecordingMessageBoxService boxes;
    MouseSewingGarment garment(EditMode::SegmentSewing);
    PatternEditor& editor = garment.editor;
    garment.HoldShift(true);
    // The strip's top onto the square's left and bottom sides.
    garment.Click({100, 32});
    garment.Click({600, 200});
    garment.Click({700, 0});
    // A line already taken is not taken again.
    garment.Move({600, 100});
    EXPECT_EQ(editor.m_SewingPairs.size(), 2u);
    EXPECT_TRUE(editor.seamLinePairs.empty());
    garment.HoldShift(false);
    EXPECT_TRUE(editor.KeyRelease(Qt::Key_Shift));
    EXPECT_TRUE(boxes.shown.empty());
    Shape2D* strip = &garment.strip();
    Shape2D* square = &garment.square();
    ExpectSeamsWithUndo(garment, {{strip, 240.f, square, 256.f}, {strip, 240.f, square, 256.f}});
}

TEST(PatternEditorMouseSewing, ReturnWithOnlyTheSingleSideChosenDoesNothing)
{
    MouseSewingGarment garment(EditMode::OneToNSegmentSewing);
    garment.Click({100, 32});
    EXPECT_FALSE(garment.editor.KeyRelease(Qt::Key_Return));
    EXPECT_EQ(garment.editor.m_FinishedLineCount, 1u);
    EXPECT_EQ(garment.editor.GetUndoRecordCount(), 0);
}

TEST(PatternEditorMouseSewing, TheCursorSnapsToTheEndsOfSeamsButNotToTheStretchBeingDrawn)
{
    MouseSewingGarment garment(EditMode::FreeSewing);
    PatternEditor& editor = garment.editor;
    // A seam whose second side runs down the square's left side from y = 100 to y = 68.
    garment.Stretch({480, 5}, {480, 27});
    garment.Stretch({600, 100}, {600, 68});
    ASSERT_EQ(editor.seamLinePairs.size(), 1u);
    // 7 mm from that seam's end the preview point lies on it.
    garment.Move({600, 75});
    const SeamLine& line = editor.m_SewingPairs.front()->first;
    const vec2 start = line.startLine->GetPointAt(line.startPosition);
    EXPECT_NEAR(start.x, 600.f, 0.01f);
    EXPECT_NEAR(start.y, 68.f, 0.01f);
    // A stretch started at (600, 150) does not snap back onto its own end 7 mm away.
    garment.Click({600, 150});
    garment.Move({600, 143});
    EXPECT_NEAR(line.GetLength(false), 7.f, 0.01f);
}

TEST(PatternEditorMouseSewing, TheSnapDistanceSettingCountsWholePixels)
{
    const float setting = ColorAndStyle::PixelSizeForSeamLineSnapping;
    ColorAndStyle::PixelSizeForSeamLineSnapping = 10.9f;
    {
        MouseSewingGarment garment(EditMode::FreeSewing);
        PatternEditor& editor = garment.editor;
        // A seam whose second side runs down the square's left side from y = 100 to y = 68.
        garment.Stretch({480, 5}, {480, 27});
        garment.Stretch({600, 100}, {600, 68});
        ASSERT_EQ(editor.seamLinePairs.size(), 1u);
        // The preview point of the stretch a move begins (each move makes the preview anew).
        const auto previewY = [&editor] {
            const SeamLine& line = editor.m_SewingPairs.front()->first;
            return line.startLine->GetPointAt(line.startPosition).y;
        };
        // 10.5 pixels from the seam's end lies beyond the 10 whole pixels of the setting.
        garment.Move({600, 78.5f});
        EXPECT_NEAR(previewY(), 78.5f, 0.01f);
        // 9.5 pixels from it the preview point lies on the end.
        garment.Move({600, 77.5f});
        EXPECT_NEAR(previewY(), 68.f, 0.01f);
    }
    ColorAndStyle::PixelSizeForSeamLineSnapping = setting;
}

TEST(PatternEditorMouseSewing, ReturnDropsTheLinePreviewedUnderTheCursor)
{
    VeliraTest::RecordingMessageBoxService boxes;
    MouseSewingGarment garment(EditMode::OneToNSegmentSewing);
    PatternEditor& editor = garment.editor;
    garment.Click({100, 32});
    garment.Click({600, 200});
    garment.Click({700, 0});
    // The square's right side is previewed as a third line, sharing out the strip's top in three.
    garment.Move({856, 100});
    ASSERT_EQ(editor.m_SewingPairs.size(), 3u);
    EXPECT_NEAR(editor.m_SewingPairs.front()->first.GetLength(false), 160.f, 0.01f);
    EXPECT_TRUE(editor.KeyRelease(Qt::Key_Return));
    EXPECT_TRUE(boxes.shown.empty());
    Shape2D* strip = &garment.strip();
    Shape2D* square = &garment.square();
    ExpectSeamsWithUndo(garment, {{strip, 240.f, square, 256.f}, {strip, 240.f, square, 256.f}});
}

TEST(PatternEditorMouseSewing, TheLengthDialogOfADraggedSeamEndComparesItWithThePickedSeamLine)
{
    MouseSewingGarment garment(EditMode::SeamModify);
    PatternEditor& editor = garment.editor;
    float a = 0.f;
    float b = 0.f;
    vec2 point;
    EXPECT_FALSE(editor.GetSewingLengthInfo(a, b, point));
    Line* bottom = garment.strip().m_LineList[0];
    SeamLine picked;
    picked.Set(&garment.strip(), vec3(0.f, 0.f, 0.f), bottom, bottom, 0.f, 50.f / 480.f, true);
    editor.seamLinePairs.pickedLine = &picked;
    editor.m_WorkSeamLine = std::make_unique<SeamLine>();
    editor.m_WorkSeamLine->Set(&garment.strip(), vec3(0.f, 0.f, 0.f), bottom, bottom, 100.f / 480.f, 200.f / 480.f,
                               true);
    ASSERT_TRUE(editor.GetSewingLengthInfo(a, b, point));
    EXPECT_NEAR(a, 50.f, 0.01f);
    EXPECT_NEAR(b, 100.f, 0.01f);
    EXPECT_NEAR(point.x, 150.f, 0.01f);
    EXPECT_NEAR(point.y, 0.f, 0.01f);
    editor.seamLinePairs.pickedLine = nullptr;
    editor.m_WorkSeamLine.reset();
}

TEST(PatternEditorMouseSewing, OnAnOpenLineTheDirectionFollowsTheOrderOfTheEnds)
{
    MouseSewingGarment garment(EditMode::FreeSewing);
    Pattern& square = garment.square();
    auto* inner = new Shape2D;
    inner->BuildOutline({{650, 128}, {800, 128}}, {0, 0}, &square, false, false, false);
    inner->type = ElementType::InternalShape;
    square.InternalShapes.push_back(inner);
    square.OwnedInternalShapes.push_back(inner);
    square.OwnedInternalShapes.owning = true;
    square.AddChild(inner);
    inner->UpdateBounds();

    garment.Click({700, 128});
    const SeamLine& line = garment.editor.m_SewingPairs.front()->first;
    ASSERT_EQ(line.shape, inner);
    garment.Move({670, 128});
    EXPECT_FALSE(line.isForward);
    EXPECT_NEAR(line.GetLength(false), 30.f, 0.01f);
    // No direction is kept on an open line: past the start it turns round.
    garment.Move({760, 128});
    EXPECT_TRUE(line.isForward);
    EXPECT_NEAR(line.GetLength(false), 60.f, 0.01f);
}

TEST(PatternEditorMouseSewing, DoubleClickedStretchesSewWholeOutlinesToEachOther)
{
    // Both outlines are 1024 mm round; a stretch closed by a double click is the whole outline.
    struct Case
    {
        const char* name;
        bool firstLoop, secondLoop;
        float first, second;
    };
    const Case cases[] = {
        {"a whole outline onto a whole outline", true, true, 1024.f, 1024.f},
        {"a whole outline onto 100 mm", true, false, 1024.f, 100.f},
        {"100 mm onto a whole outline", false, true, 100.f, 1024.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        MouseSewingGarment garment(EditMode::FreeSewing);
        // The second press of a double click is picked on its own, a hair from the first.
        const auto doubleClick = [&garment](const vec2& at) {
            garment.Click(at);
            int cursor = 0;
            garment.editor.SewingPress(at + vec2(0.f, 0.01f), false, true, cursor);
        };
        if (c.firstLoop)
            doubleClick({0, 16});
        else
            garment.Stretch({100, 0}, {200, 0});
        EXPECT_EQ(garment.editor.m_FinishedLineCount, 1u);
        if (c.secondLoop)
            doubleClick({600, 128});
        else
            garment.Stretch({600, 150}, {600, 50});
        EXPECT_TRUE(boxes.shown.empty());
        ExpectSeamsWithUndo(garment, {{&garment.strip(), c.first, &garment.square(), c.second}});
    }
}
