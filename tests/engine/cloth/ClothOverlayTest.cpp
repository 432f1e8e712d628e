// Overlays on the cloth: a graphic printed on a pattern is drawn through a render shape of its own
// under the cloth node, bound to the pattern's triangles, facing as its side and the display mode
// say, following the cloth and going with its pattern's render shape.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/TrianglePoint.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// A graphic of two triangles over the square of A's vertices 0, 1, 6, 5 (x 0..10, y 0..10), its
// four vertices bound to A's triangles 0 (0, 1, 6) and 1 (0, 6, 5); the pattern keeps it.
PrintTexture& AddGraphic(Pattern& piece, int face)
{
    auto* graphic = new PrintTexture();
    graphic->face = face;
    graphic->vertexCount = 4;
    graphic->positions = {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f}};
    graphic->textureCoordinates = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    graphic->triangles = {0, 1, 2, 0, 2, 3};
    const TrianglePoint points[4] = {
        {0, {0, 1, 6}, {1.f, 0.f, 0.f}, 0},
        {0, {0, 1, 6}, {0.f, 1.f, 0.f}, 0},
        {1, {0, 6, 5}, {0.f, 1.f, 0.f}, 0},
        {1, {0, 6, 5}, {0.2f, 0.3f, 0.5f}, 0},
    };
    for (const TrianglePoint& point : points)
        graphic->vertexPlacements.push_back(point.ToPlacement());
    piece.PrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.push_back(graphic);
    piece.OwnedPrintTextures.owning = true;
    return *graphic;
}

// A 40 x 20 piece of 5 x 3 vertices lifted to z = 5, with graphics of the given faces, whose render
// shape (and overlays) are built in the display mode.
struct PrintedPiece
{
    PrintedPiece(qint32 displayMode, const std::vector<int>& faces)
    {
        piece =
            &garment.Add(GridPiece(5, 3, 40.f, 20.f, {}, [](int c, int r) { return vec3(10.f * c, 10.f * r, 5.f); }));
        for (int face : faces)
            graphics.push_back(&AddGraphic(*piece, face));
        cloth = &garment.Build({}, false);
        cloth->displayMode = displayMode;
        PatternList all;
        all.push_back(piece);
        cloth->SyncRenderShapes(false, all, &node);
    }
    const ClothShape* Overlay(const PrintTexture& graphic) const
    {
        return graphic.matShape != nullptr ? dynamic_cast<const ClothShape*>(graphic.matShape->shape) : nullptr;
    }

    Transformer3D node;
    Garment garment;
    Pattern* piece = nullptr;
    std::vector<PrintTexture*> graphics;
    ClothController* cloth = nullptr;
};

} // namespace

// The side and the display mode decide the overlay's vertices and its one index list: a both-sides
// graphic in the thick display carries a turned copy, a back one is turned there, and in the other
// displays every overlay faces front as stored.
TEST(ClothOverlays, AGraphicsOverlayFacesAsItsSideAndTheDisplaySay)
{
    const std::vector<unsigned int> stored{0, 1, 2, 0, 2, 3};
    const struct
    {
        qint32 displayMode;
        int face;
        unsigned int vertices;
        std::vector<unsigned int> indices;
    } cases[] = {
        {0, PrintTexture::kBothFaces, 8, {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6}},
        {4, PrintTexture::kBothFaces, 4, stored},
        {0, PrintTexture::kBackFace, 4, {0, 2, 1, 0, 3, 2}},
        {1, PrintTexture::kBackFace, 4, stored},
        {0, PrintTexture::kFrontFace, 4, stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.displayMode << " face " << c.face);
        PrintedPiece p(c.displayMode, {c.face});
        const ClothShape* overlay = p.Overlay(*p.graphics[0]);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->clothPattern, p.piece);
        EXPECT_EQ(p.graphics[0]->matShape->parent, &p.node);
        ASSERT_EQ(overlay->GetVertexCount(), c.vertices);
        ASSERT_EQ(overlay->meshes.size(), 1u);
        const IndexedMesh& mesh = *overlay->meshes[0];
        ASSERT_EQ(mesh.indexCount, c.indices.size());
        EXPECT_EQ(std::vector<unsigned int>(mesh.positionIndices, mesh.positionIndices + mesh.indexCount), c.indices);
    }
}

// Each vertex lies where its binding puts it on the cloth, follows the cloth when the pattern
// moves, and the third graphic of a pattern is drawn on layer 0.2.
TEST(ClothOverlays, OverlaysLieOnTheClothAndFollowIt)
{
    PrintedPiece p(1, {PrintTexture::kFrontFace, PrintTexture::kFrontFace, PrintTexture::kFrontFace});
    const ClothShape* overlay = p.Overlay(*p.graphics[0]);
    ASSERT_NE(overlay, nullptr);
    const float* shown = overlay->GetPositionData();
    // Vertex 3: 0.2 x (0, 0) + 0.3 x (10, 10) + 0.5 x (0, 10), at z = 5.
    EXPECT_NEAR(shown[9], 3.f, 1e-4f);
    EXPECT_NEAR(shown[10], 8.f, 1e-4f);
    EXPECT_NEAR(shown[11], 5.f, 1e-4f);
    EXPECT_FLOAT_EQ(p.graphics[2]->matShape->polygonOffsetBias, 0.2f);
    EXPECT_FLOAT_EQ(p.graphics[0]->matShape->polygonOffsetBias, 0.f);

    for (std::size_t k = 2; k < p.piece->positions3D.size(); k += 3)
        p.piece->positions3D[k] = 25.f;
    PatternList all;
    all.push_back(p.piece);
    p.cloth->UpdatePatternShapes(all);
    shown = overlay->GetPositionData();
    for (unsigned int i = 0; i < overlay->GetVertexCount(); ++i)
        EXPECT_NEAR(shown[3 * i + 2], 25.f, 1e-4f) << i;
}

// Rebuilding a pattern's render shape rebuilds its overlays: the old ones leave the node.
TEST(ClothOverlays, OverlaysGoWithTheirPatternsRenderShape)
{
    PrintedPiece p(1, {PrintTexture::kFrontFace});
    const MatShape* before = p.graphics[0]->matShape;
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(p.node.sceneObjects.size(), 2u) << "the pattern's render shape and the graphic's";
    PatternList all;
    all.push_back(p.piece);
    p.cloth->SyncRenderShapes(false, all, &p.node);
    EXPECT_EQ(p.node.sceneObjects.size(), 2u);
    ASSERT_NE(p.graphics[0]->matShape, nullptr);
    EXPECT_EQ(p.graphics[0]->matShape->parent, &p.node);
    EXPECT_EQ(p.cloth->renderMatShapes.size(), 2u);
}

// A graphic's overlay is drawn by one print-overlay mesh over the overlay shape's index list, with
// the graphic's own material.
TEST(ClothOverlays, AnOverlayIsDrawnOverItsShapeWithTheGraphicsMaterial)
{
    PrintedPiece p(1, {PrintTexture::kFrontFace});
    const ClothShape* overlay = p.Overlay(*p.graphics[0]);
    ASSERT_NE(overlay, nullptr);
    MatShape& drawn = *p.graphics[0]->matShape;
    ASSERT_EQ(drawn.matMeshes.size(), 1u);
    const MatMesh* mesh = drawn.matMeshes[0];
    EXPECT_NE(dynamic_cast<const PrintOverlayMatMesh*>(mesh), nullptr);
    EXPECT_EQ(mesh->indexedMesh, overlay->meshes[0]);
    EXPECT_EQ(mesh->owner, &drawn);
    EXPECT_NE(mesh->material, nullptr);
    EXPECT_EQ(mesh->material, p.graphics[0]->GetMaterial(0));
    EXPECT_EQ(drawn.GetMatMesh(2), mesh) << "a graphic's overlay answers with its one mesh for any side";
}
