#include "engine/editor/PatternEditor.h"

#include "engine/scene/Mesh2D.h"

#include <gtest/gtest.h>

using namespace Velira;

// The modules below the editor find the pieces of the library's pattern editor, and only while the
// library holds one.
TEST(PatternEditor, PiecesOfTheLibrarysEditorReachTheModulesBelow)
{
    // A piece counts as selected through its outline's points and lines.
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b;
    PatternEditor editor;
    editor.patterns = {&a, nullptr, &b};
    a.Select();
    EXPECT_TRUE(PatternEditorPieces::Current().empty());

    Library::SetPatternEditor(&editor);
    EXPECT_EQ(PatternEditorPieces::Current(), (std::vector<Transformer*>{&a, nullptr, &b}));
    Mesh2D::SetMeshTypeForSelection(1);
    EXPECT_TRUE(a.quadMode);
    EXPECT_FALSE(b.quadMode);

    Library::SetPatternEditor(nullptr);
    EXPECT_TRUE(PatternEditorPieces::Current().empty());
}
