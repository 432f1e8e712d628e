// A symmetric merge: besides the pattern set, undo and redo swap the editor's pipings, move the
// buttonhole placements between the halves and the merged pattern, and exchange the merged
// pattern's mesh item by item.
#include "engine/undo/editing/UnReSymmetricMerge.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer.h"
#include "engine/undo/Editor2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

namespace symmetric_merge_test {

class PipingEditor : public Editor2D
{
public:
    bool IsPatternEditor() const override { return true; }
    void SwapClothItems(ClothItems& other) override { Velira::SwapClothItems(items, other); }
    ClothItems items;
};

// One triangle: the merged pattern's mesh as the merge left it.
void GiveTriangle(Pattern& pattern)
{
    pattern.vertexCount = 3;
    pattern.triangleCount = 1;
    pattern.positions = {{0, 0}, {10, 0}, {0, 10}};
    pattern.triangles = {0, 1, 2};
    pattern.positions3D = {0, 0, 0, 10, 0, 0, 0, 10, 0};
}

std::unique_ptr<UnReSymmetricMerge> Record(Editor2D& editor, Pattern& merged, std::vector<Piping*> pipings,
                                           MergedPatternMesh mesh, std::vector<MovedPlacement> placements)
{
    static Transformer root;
    return std::make_unique<UnReSymmetricMerge>(
        std::move(pipings), &merged, std::move(mesh), std::move(placements), &editor,
        std::vector<UndoPatternAndShape>{}, std::vector<UndoShapePointLine>{},
        std::make_unique<HierarchyDeposit>(&root), std::make_unique<HierarchyDeposit>(&root), SelectionList{},
        SelectionList{}, ClothItems{}, ClothItems{}, ClothItems{}, FabricLibrary{}, FabricLibrary{},
        TopStitchStylePropertyLibrary{}, TopStitchStylePropertyLibrary{}, std::vector<ParametricLineForUndo>{},
        Shape2DList{}, DummyShape2DList{}, PrintTextureList{}, SymmetricPairList{}, SymmetricPairList{});
}

} // namespace symmetric_merge_test

using namespace symmetric_merge_test;

TEST(UnReSymmetricMerge, PipingsPlacementsAndMeshGoBackAndForth)
{
    PipingEditor editor;
    Pattern left, merged;
    GiveTriangle(merged);
    Piping before, after;
    editor.items.pipings = {&after};
    ButtonBase hole;
    hole.placements.resize(2);
    hole.placements[1].point.pattern = &merged;
    hole.placements[1].point.triangleIndex = 0;
    MovedPlacement moved;
    moved.owner = &hole;
    moved.index = 1;
    moved.before.point.pattern = &left;
    moved.before.point.position = vec2(3.f, 4.f);
    moved.before.point.triangleIndex = 5;
    moved.after = hole.placements[1];
    MergedPatternMesh halves;
    halves.vertexCount = 4;
    halves.triangleCount = 2;
    halves.positions = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    halves.triangles = {0, 1, 2, 0, 2, 3};
    halves.positions3D = std::vector<float>(12, 1.f);
    auto record = Record(editor, merged, {&before}, halves, {moved});
    EXPECT_EQ(record->GetSyncLevel(), 5);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        record->Undo(&editor);
        EXPECT_EQ(editor.items.pipings, std::vector<Piping*>{&before});
        EXPECT_EQ(hole.placements[1].point.pattern, &left);
        EXPECT_EQ(hole.placements[1].point.position.x, 3.f);
        EXPECT_EQ(hole.placements[1].point.position.y, 4.f);
        // The triangle is looked up again on the mesh the point is on now.
        EXPECT_EQ(hole.placements[1].point.triangleIndex, -1);
        EXPECT_EQ(merged.vertexCount, 4u);
        EXPECT_EQ(merged.triangles, halves.triangles);
        EXPECT_EQ(merged.positions3D, halves.positions3D);
        record->Redo(&editor);
        EXPECT_EQ(editor.items.pipings, std::vector<Piping*>{&after});
        EXPECT_EQ(hole.placements[1].point.pattern, &merged);
        EXPECT_EQ(hole.placements[1].point.triangleIndex, -1);
        EXPECT_EQ(merged.vertexCount, 3u);
        EXPECT_EQ(merged.triangles, (std::vector<quint32>{0, 1, 2}));
    }
    editor.items.pipings.clear();
}

// A merge recorded without a mesh changes nothing on the merged pattern's mesh.
TEST(UnReSymmetricMerge, AMergeWithoutMeshLeavesTheMeshAlone)
{
    PipingEditor editor;
    Pattern merged;
    GiveTriangle(merged);
    auto record = Record(editor, merged, {}, MergedPatternMesh{}, {});
    record->Undo(&editor);
    EXPECT_EQ(merged.vertexCount, 3u);
    EXPECT_EQ(merged.triangles, (std::vector<quint32>{0, 1, 2}));
    EXPECT_EQ(merged.positions3D.size(), 9u);
    merged.m_ModificationLevel = 0;
    EXPECT_EQ(record->MarkShapesModified(), 5);
    EXPECT_EQ(merged.m_ModificationLevel, 5);
}
