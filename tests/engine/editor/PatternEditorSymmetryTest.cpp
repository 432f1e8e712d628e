// Symmetric pairs whose halves differ in structure are unlinked once, with one undo step.
#include "engine/editor/PatternEditor.h"
#include "engine/undo/UnReRemoveSymmetry.h"

#include "../pattern/PatternTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace pattern_editor_symmetry_test {

// Two mirrored halves lent to the editor, linked as twins.
struct Halves
{
    // The right half takes the first rightCorners of five corners: 4 mirrors the left square, 5
    // adds (50, 150) and so one more point and line. The list holds five, so a larger count would
    // append corners at (0, 0).
    explicit Halves(PatternEditor& editor, std::size_t rightCorners = 4) : editor(editor)
    {
        PatternTest::BuildStraightOutline(left, {{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}, true);
        std::vector<vec2> corners{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 150}};
        corners.resize(rightCorners);
        PatternTest::BuildStraightOutline(right, corners, true);
        // Linked only after both outlines exist, since the lines are paired as well as the
        // patterns; this one call sets the twin on both sides.
        left.SetTwin(&right);
        editor.patterns = {&left, &right};
    }
    // The editor holds the addresses of the members left and right, which a copy would not take
    // over.
    Halves(const Halves&) = delete;
    Halves& operator=(const Halves&) = delete;
    // The editor outlives the halves, so its records and pattern list let go of them first.
    // Members are destroyed in reverse order, inner, then right, then left: left must therefore
    // drop its pointers to the other two while they still exist.
    ~Halves()
    {
        editor.RemoveGarmentUndoRecords();
        editor.patterns.clear();
        left.InternalShapes.clear();
        left.DetachTwin();
    }

    PatternEditor& editor;
    Pattern left;
    Pattern right;
    Shape2D inner;
};

} // namespace pattern_editor_symmetry_test

using namespace pattern_editor_symmetry_test;

TEST(PatternEditorSymmetry, HalvesDifferingInStructureAreUnlinkedOnceWithUndo)
{
    struct Case
    {
        const char* name;
        std::size_t rightCorners;
        bool innerOnLeft;
    };
    // Each case breaks one count only: 5 points against 4 with no internal shapes, then 4 against
    // 4 with one internal shape against none.
    const Case cases[] = {{"one more outline point and line", 5, false}, {"an internal shape on one half", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternEditor editor;
        VeliraTest::RecordingMessageBoxService boxes;
        // Declared after the editor and so destroyed before it, as the destructor of Halves still
        // uses the editor.
        Halves halves(editor, c.rightCorners);
        if (c.innerOnLeft)
            halves.left.InternalShapes.push_back(&halves.inner);
        EXPECT_TRUE(editor.RemoveInconsistentSymmetry());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, "Remove symmetry due to an abnormal error.");
        EXPECT_EQ(halves.left.GetTwin(), nullptr);
        EXPECT_EQ(halves.right.GetTwin(), nullptr);
        ASSERT_EQ(editor.undoStack.size(), 1u);
        // Level 0 lies below 3, where 3D work begins, so unlinking leaves the cloth as it is.
        EXPECT_EQ(editor.undoStack[0]->GetSyncLevel(), 0);
        // Both halves were found; the pair is recorded once.
        const auto* record = dynamic_cast<const UnReRemoveSymmetry*>(editor.undoStack[0].get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_Patterns.size(), 1u);
        editor.Undo();
        EXPECT_EQ(halves.left.GetTwin(), &halves.right);
        EXPECT_EQ(halves.right.GetTwin(), &halves.left);
        editor.Redo();
        EXPECT_EQ(halves.left.GetTwin(), nullptr);
    }
}

TEST(PatternEditorSymmetry, MatchingHalvesAndEditorsWithoutPairsAreLeftAlone)
{
    PatternEditor editor;
    VeliraTest::RecordingMessageBoxService boxes;
    {
        // Same counts, other coordinates: still a pair.
        Halves halves(editor);
        // This corner was (100, 100), so the outline is no longer a mirror image, yet still has
        // four points and four lines.
        halves.right.m_PointList[2]->position = {130, 170};
        EXPECT_FALSE(editor.RemoveInconsistentSymmetry());
        EXPECT_EQ(halves.left.GetTwin(), &halves.right);
    }
    Pattern single;
    PatternTest::BuildStraightOutline(single, {{0, 0}, {10, 0}, {10, 10}}, true);
    editor.patterns = {&single};
    EXPECT_FALSE(editor.RemoveInconsistentSymmetry());
    // single is destroyed before the editor, which must not keep its address.
    editor.patterns.clear();
    EXPECT_TRUE(editor.undoStack.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// Removing the symmetry of a selected half frees its unselected twin too, as one step that undo
// links again; a selected piece without a twin still makes a step, one that changes nothing.
TEST(PatternEditorSymmetry, RemovingTheSymmetryOfTheSelectionIsOneStep)
{
    PatternEditor editor;
    Halves halves(editor);
    const SymmetricElement* lineTwin = halves.left.m_LineList[0]->GetTwin();
    // The link was made from the left half; selecting the right one shows that removal works from
    // either side.
    halves.right.Select();
    editor.RemoveSymmetryOfSelection();
    EXPECT_EQ(halves.left.GetTwin(), nullptr);
    EXPECT_EQ(halves.right.GetTwin(), nullptr);
    ASSERT_EQ(editor.undoStack.size(), 1u);
    editor.Undo();
    EXPECT_EQ(halves.right.GetTwin(), &halves.left);
    EXPECT_EQ(halves.left.GetTwin(), &halves.right);
    EXPECT_EQ(halves.left.m_LineList[0]->GetTwin(), lineTwin) << "lines are linked again";
    // Redoing puts the first record back in force; after an undo alone, the next push would delete
    // it and the stack would hold one record instead of two.
    editor.Redo();
    EXPECT_EQ(halves.left.GetTwin(), nullptr);

    // The right half is still selected but has no twin now.
    editor.RemoveSymmetryOfSelection();
    ASSERT_EQ(editor.undoStack.size(), 2u);
    const auto* record = dynamic_cast<const UnReRemoveSymmetry*>(editor.undoStack.back().get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->m_Patterns.empty());
    halves.right.Deselect();
}
