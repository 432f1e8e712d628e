// The transform box after a selection change, as the selection's undo record hands the two
// selections to the editor: a moved pivot stays while the extent changes by up to two pixels, and
// a larger change refits the box and puts pivot and scaling anchor at its centre.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"

#include "PatternEditorSewingGarment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

using namespace Velira;

namespace {

// The entry the selection's undo record calls, with the two selections' shapes.
void RecordSelectionChange(PatternEditor& editor, std::vector<Element*> before, std::vector<Element*> after)
{
    static_cast<Editor2D&>(editor).FitTransformBoxToSelection(before, after);
}

} // namespace

// The sewing garment's camera shows one model unit per pixel. The strip's box is (0, 0)-(480, 32);
// the square's box is moved to lie `grow` pixels beyond the strip's maximum corner.
TEST(PatternEditorSelectionRefit, TheBoxFollowsAnExtentChangeOfMoreThanTwoPixels)
{
    struct Case
    {
        const char* name;
        float grow;
        bool refitted;
    };
    const Case cases[] = {
        {"same extent", 0.f, false},
        {"one pixel", 1.f, false},
        {"three pixels", 3.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditorTest::MouseSewingGarment board(EditMode::PatternEdit);
        Pattern& strip = board.strip();
        Pattern& other = board.square();
        strip.m_BoundingRectangle.m_Min = vec2(0.f, 0.f);
        strip.m_BoundingRectangle.m_Max = vec2(480.f, 32.f);
        other.m_BoundingRectangle.m_Min = vec2(10.f, 10.f);
        other.m_BoundingRectangle.m_Max = vec2(480.f + c.grow, 32.f);
        PatternEditor& editor = board.editor;
        editor.m_TransformBox.m_Min = strip.m_BoundingRectangle.m_Min;
        editor.m_TransformBox.m_Max = strip.m_BoundingRectangle.m_Max;
        editor.m_TransformBox.m_Pivot = vec2(5.f, 5.f);
        editor.m_TransformBox.m_PivotMoved = true;
        editor.m_ScaleAnchor = vec2(5.f, 5.f);

        RecordSelectionChange(editor, {&strip}, {&strip, &other});
        if (c.refitted) {
            EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Max.x, 480.f + c.grow);
            EXPECT_FALSE(editor.m_TransformBox.m_PivotMoved);
            const vec2 centre((480.f + c.grow) / 2.f, 16.f);
            EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.x, centre.x);
            EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.y, centre.y);
            EXPECT_FLOAT_EQ(editor.m_ScaleAnchor.x, centre.x);
        } else {
            EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Max.x, 480.f);
            EXPECT_TRUE(editor.m_TransformBox.m_PivotMoved);
            EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.x, 5.f);
            EXPECT_FLOAT_EQ(editor.m_ScaleAnchor.y, 5.f);
        }
    }
}

// Two empty selections change nothing; an empty selection after leaves the empty box with pivot
// and anchor at the origin.
TEST(PatternEditorSelectionRefit, EmptySelections)
{
    PatternEditorTest::MouseSewingGarment board(EditMode::PatternEdit);
    PatternEditor& editor = board.editor;
    Pattern& strip = board.strip();
    strip.m_BoundingRectangle.m_Min = vec2(0.f, 0.f);
    strip.m_BoundingRectangle.m_Max = vec2(480.f, 32.f);
    editor.m_TransformBox.m_Min = vec2(0.f, 0.f);
    editor.m_TransformBox.m_Max = vec2(480.f, 32.f);
    editor.m_TransformBox.m_Pivot = vec2(5.f, 5.f);
    editor.m_ScaleAnchor = vec2(5.f, 5.f);

    RecordSelectionChange(editor, {}, {});
    EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.x, 5.f);
    EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Max.x, 480.f);

    RecordSelectionChange(editor, {&strip}, {});
    EXPECT_EQ(editor.m_TransformBox.m_Min.x, FLT_MAX);
    EXPECT_EQ(editor.m_TransformBox.m_Max.x, -FLT_MAX);
    EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.x, 0.f);
    EXPECT_FLOAT_EQ(editor.m_TransformBox.m_Pivot.y, 0.f);
    EXPECT_FLOAT_EQ(editor.m_ScaleAnchor.x, 0.f);
}
