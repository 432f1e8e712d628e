// A selection change recorded on the pattern editor refits the transform box to the new selection,
// with its pivot at the box centre, when the selection's box moved; a change that leaves the box
// where it was keeps the box and the pivot the user set.
#include "engine/editor/PatternEditor.h"
#include "engine/undo/editing/UnReSelection.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace selection_transform_box_test {

void MakeSquare(Pattern& piece, float left)
{
    PatternTest::BuildStraightOutline(piece, {{left, 0}, {left + 100, 0}, {left + 100, 100}, {left, 100}}, true);
    piece.UpdateBounds(true);
}

} // namespace selection_transform_box_test

using namespace selection_transform_box_test;

TEST(SelectionTransformBox, TheBoxFollowsASelectionThatMovedAndStaysOtherwise)
{
    PatternEditor editor;
    Pattern left;
    Pattern right;
    Pattern twin; // the same box as right
    MakeSquare(left, 0.f);
    MakeSquare(right, 300.f);
    MakeSquare(twin, 300.f);
    editor.patterns = {&left, &right, &twin};

    struct Case
    {
        const char* what;
        Pattern* before;
        Pattern* after;
        bool refits;
    };
    const Case cases[] = {
        {"to a piece elsewhere", &left, &right, true},   {"to a piece with the same box", &twin, &right, false},
        {"from nothing", nullptr, &right, true},         {"to nothing", &left, nullptr, true},
        {"nothing to nothing", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Pattern* piece : {&left, &right, &twin})
            piece->Deselect();
        if (c.after != nullptr)
            c.after->Select();
        // A box and pivot of the user's that a refit replaces.
        editor.m_TransformBox.m_Min = vec2(-7, -7);
        editor.m_TransformBox.m_Max = vec2(-5, -5);
        editor.m_TransformBox.m_Pivot = vec2(-6, -5);
        SelectionList before;
        SelectionList after;
        if (c.before != nullptr)
            before.emplace_back(c.before);
        if (c.after != nullptr)
            after.emplace_back(c.after);
        UnReSelection record(&editor, before, after);
        if (!c.refits) {
            EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(-6, -5));
            EXPECT_EQ(editor.m_TransformBox.m_Max, vec2(-5, -5));
        } else if (c.after != nullptr) {
            EXPECT_EQ(editor.m_TransformBox.m_Min, vec2(300, 0));
            EXPECT_EQ(editor.m_TransformBox.m_Max, vec2(400, 100));
            EXPECT_EQ(editor.m_TransformBox.m_Pivot, vec2(350, 50));
            EXPECT_EQ(editor.m_ScaleAnchor, vec2(350, 50));
        } else {
            EXPECT_NE(editor.m_TransformBox.m_Max, vec2(-5, -5)) << "an empty selection empties the box";
        }
    }
    editor.patterns.clear();
}
