#include "engine/editor/PatternEditor.h"

#include "engine/scene/Mesh2D.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace Velira;

namespace pattern_editor_test {

struct EmptyBase
{};

// A pattern with a mesh, whatever Pattern's own bases are.
struct MeshPattern : Pattern, std::conditional_t<std::is_base_of_v<Mesh2D, Pattern>, EmptyBase, Mesh2D>
{
    Mesh2D& AsMesh() { return static_cast<Mesh2D&>(*this); }
};

} // namespace pattern_editor_test

// The modules below the editor find the pieces of the library's pattern editor, and only while the
// library holds one.
TEST(PatternEditor, PiecesOfTheLibrarysEditorReachTheModulesBelow)
{
    pattern_editor_test::MeshPattern a, b, c, unselected;
    PatternEditor editor;
    editor.patterns = {&a, &b, &unselected, &c};
    for (pattern_editor_test::MeshPattern* p : {&a, &b, &c})
        p->Select();
    Mesh2D::SetMeshTypeForSelection(1);
    EXPECT_FALSE(a.AsMesh().quadMode);

    Library::SetPatternEditor(&editor);
    EXPECT_EQ(PatternEditorPieces::Current(), (std::vector<Transformer*>{&a, &b, &unselected, &c}));
    Mesh2D::SetMeshTypeForSelection(1);
    EXPECT_TRUE(a.AsMesh().quadMode);
    EXPECT_TRUE(b.AsMesh().quadMode);
    EXPECT_TRUE(c.AsMesh().quadMode);
    EXPECT_FALSE(unselected.AsMesh().quadMode);
    Mesh2D::SetMeshTypeForSelection(0);
    EXPECT_FALSE(b.AsMesh().quadMode);

    Library::SetPatternEditor(nullptr);
    EXPECT_TRUE(PatternEditorPieces::Current().empty());
}
