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

// The shapes holding the selection: selected (or twin-selected) pieces, and the selected internal
// shapes of pieces not wholly selected; locked shapes never.
TEST(PatternEditor, CollectsTheShapesHoldingTheSelection)
{
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b({{0, 0}, {10, 0}, {0, 10}}), locked({{0, 0}, {10, 0}, {0, 10}});
    a.SetTwin(&b);
    auto* inner = new Shape2D;
    inner->BuildOutline({{1, 1}, {3, 1}, {1, 3}}, {0, 0, 0}, &a, true, false, false);
    a.InternalShapes.push_back(inner);
    a.OwnedInternalShapes.push_back(inner);
    a.OwnedInternalShapes.owning = true;
    locked.m_IsLocked = true;
    locked.m_LineList[0]->Select();
    PatternEditor editor;
    editor.patterns = {&a, &b, &locked};

    std::vector<Shape2D*> shapes;
    editor.CollectSelectedShapes(shapes, true);
    EXPECT_TRUE(shapes.empty());

    a.m_LineList[0]->Select();
    inner->m_LineList[1]->Select();
    editor.CollectSelectedShapes(shapes, false);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a, inner}));
    shapes.clear();
    editor.CollectSelectedShapes(shapes, true);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a, inner, &b}));

    // A wholly selected piece stands for its internal shapes.
    a.SelectPointsAndLines();
    shapes.clear();
    editor.CollectSelectedShapes(shapes, false);
    EXPECT_EQ(shapes, (std::vector<Shape2D*>{&a}));
}
