// Bringing patterns and shapes forward and sending them back, with their twins, as one undo step.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velira;
using PatternEditorTest::AddInternalShape;
using PatternEditorTest::EditorBoard;

namespace {

// The names of the patterns in the editor's list and in the tree, which must agree.
std::string Order(const EditorBoard& board, const std::vector<Pattern*>& named)
{
    auto name = [&named](const Transformer* node) {
        for (std::size_t i = 0; i < named.size(); ++i)
            if (named[i] == node)
                return std::string(1, char('A' + i));
        return std::string("?");
    };
    std::string list;
    for (const Pattern* pattern : board.editor.patterns)
        list += name(pattern);
    std::string tree;
    for (const Transformer* child : Library::GetEditorRoot().children)
        tree += name(child);
    EXPECT_EQ(list, tree);
    return list;
}

} // namespace

TEST(PatternEditorDrawingOrder, SelectedPatternsMoveByTheModesRule)
{
    struct Case
    {
        const char* selected;
        int mode;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"B", 0, "ACB"},  {"B", 1, "ACB"},  {"B", 2, "BAC"}, {"B", 3, "BAC"}, {"AB", 0, "CAB"},
        {"AC", 1, "BAC"}, {"BC", 3, "BCA"}, {"C", 0, "ABC"}, {"A", 2, "ABC"}, {"", 1, "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " mode " + std::to_string(c.mode));
        EditorBoard board;
        const std::vector<Pattern*> named = {board.AddPanel(0), board.AddPanel(200), board.AddPanel(400)};
        for (const char* s = c.selected; *s != 0; ++s)
            named[std::size_t(*s - 'A')]->Select();
        board.editor.ChangeDrawingOrder(c.mode);
        EXPECT_EQ(Order(board, named), c.after);
        // Recorded even when nothing moved; undo and redo put back each side.
        ASSERT_EQ(board.Records(), 1);
        board.editor.Undo();
        EXPECT_EQ(Order(board, named), "ABC");
        board.editor.Redo();
        EXPECT_EQ(Order(board, named), c.after);
        Library::DeselectAll();
    }
}

// The twin of a selected pattern moves by the same rule in the same step; a selected internal
// shape moves among its pattern's children while the pattern keeps its place.
TEST(PatternEditorDrawingOrder, TwinsAndInternalShapesMoveInTheSameStep)
{
    EditorBoard board;
    const std::vector<Pattern*> named = {board.AddPanel(0), board.AddPanel(200), board.AddPanel(400),
                                         board.AddPanel(600)};
    named[0]->SetTwin(named[2]);
    named[0]->Select();
    board.editor.ChangeDrawingOrder(1);
    EXPECT_EQ(Order(board, named), "BDAC");
    Library::DeselectAll();

    Pattern& d = *named[3];
    Shape2D* first = AddInternalShape(d, {{10, 10}, {20, 10}, {20, 20}}, true);
    Shape2D* second = AddInternalShape(d, {{30, 30}, {40, 40}});
    Shape2D* third = AddInternalShape(d, {{50, 50}, {60, 60}});
    first->Select();
    board.editor.ChangeDrawingOrder(0);
    EXPECT_EQ(Order(board, named), "BDAC");
    EXPECT_EQ(std::vector<Shape2D*>(d.InternalShapes.begin(), d.InternalShapes.end()),
              (std::vector<Shape2D*>{second, first, third}));
    EXPECT_EQ(std::vector<Transformer*>(d.children.begin(), d.children.end()),
              (std::vector<Transformer*>{second, first, third}));
    board.editor.Undo();
    EXPECT_EQ(std::vector<Shape2D*>(d.InternalShapes.begin(), d.InternalShapes.end()),
              (std::vector<Shape2D*>{first, second, third}));
    named[0]->DetachTwin();
}
