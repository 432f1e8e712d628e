/*
 * Checks the render shape the cloth controller makes for a piece: vertex layout, index lists,
 * materials, draw modes, vertex offsets and texture coordinates. A thick shape (display mode 0)
 * holds the F front vertices, then their back copies from index F, then the rim rings from index
 * 2F, and the expected numbers follow from that order. A typical test adds a flat grid piece to a
 * Garment, builds the controller, sets its display mode and only then has the shape made, since
 * the layout depends on the mode. Later changes to the piece reach a finished shape through a
 * further call, such as RebuildPatternShapes, UpdateVertexOffsets or
 * RefreshRenderTextureCoordinates.
 */
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PatternMatMesh.h"
#include "engine/scene/shape/ShapeTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;
using namespace ClothGarmentTest;

// Display mode 0 gives front, back and rim; modes 1 and 4 give the front alone, with one render
// vertex per mesh vertex. The piece has no internal lines, so there are no fold duplicates and F
// equals V.
TEST(ClothRenderShape, VerticesAndIndexListsOfOneAndTwoSidedShapes)
{
    // A 5 x 3 grid: V = 15, T = 16, outline lines of 5, 3, 5 and 3 mesh points (M = 16, R = 20).
    for (int mode : {0, 1, 4}) {
        SCOPED_TRACE(mode);
        // Declared before the garment, so it is destroyed after it and the controller's clothNode
        // pointer stays valid for the garment's whole life.
        Transformer3D node;
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(5, 3, 40.f, 20.f));
        ClothController& cloth = garment.Build();
        cloth.clothNode = &node;
        cloth.displayMode = mode;
        MatShape* made = cloth.CreatePatternMatShape(piece);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(piece.matShape, made);
        EXPECT_EQ(node.GetSceneObject(0), made);
        const auto& shape = dynamic_cast<const ClothShape&>(*made->GetShape());
        // An outline line of n mesh points takes n + 1 rim points, the extra one closing it, hence
        // R = 16 + 4 = 20. S is the number of rim segments from front to back, which this test
        // does not set itself.
        const uint32_t S = 20, V = 15, T = 16, R = 20, M = 16;
        if (mode != 0) {
            EXPECT_EQ(shape.GetVertexCount(), V);
            ASSERT_EQ(shape.meshes.size(), 1u);
            EXPECT_EQ(shape.partListB, std::vector<int>{3 * T});
            EXPECT_FALSE(shape.IsTwoSided());
            continue;
        }
        // S segments need S + 1 rings of R points: 2 * 15 + 21 * 20 = 450 vertices.
        EXPECT_EQ(shape.GetVertexCount(), 2 * V + (S + 1) * R);
        // The n + 1 rim points of a line span n steps, 16 over the whole outline. Each step
        // crossed with each of the 20 segments is a quad of two triangles, so the rim has 6 * 20 *
        // 16 = 1920 indices, against 48 for each face.
        EXPECT_EQ(shape.partListB, (std::vector<int>{3 * T, 3 * T, 6 * S * M}));
        EXPECT_EQ(made->matMeshes.size(), 3u);
        EXPECT_TRUE(shape.IsTwoSided());
        // Every render vertex repeats the vertex it names: the back copy and each rim ring too.
        const float* p = shape.GetPositionData();
        for (uint32_t i = 0; i < shape.GetVertexCount(); ++i) {
            // The map leads from a render vertex back to its mesh vertex; the range has to be
            // asserted first because the result then indexes the piece's positions.
            const unsigned int origin = shape.clothVertexMap[i];
            ASSERT_LT(origin, V);
            EXPECT_EQ(vec3(p[3 * i], p[3 * i + 1], p[3 * i + 2]), PositionOf(piece, static_cast<qint32>(origin)));
        }
    }
}

// Each material mesh of a piece's render shape draws its index list of the cloth shape with the
// piece's material of that side: front, back and side in the thick display, the front alone in the
// others.
TEST(ClothRenderShape, EachMaterialMeshDrawsItsIndexListWithTheSidesMaterial)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Transformer3D node;
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(5, 3, 40.f, 20.f));
        ClothController& cloth = garment.Build();
        cloth.displayMode = mode;
        PatternList all;
        all.push_back(&piece);
        // The node is passed in here instead of being set on the controller, and the sync makes
        // the missing shape itself: no CreatePatternMatShape call comes before it.
        cloth.SyncRenderShapes(false, all, &node);
        MatShape* made = piece.matShape;
        ASSERT_NE(made, nullptr);
        const auto& shape = dynamic_cast<const ClothShape&>(*made->GetShape());
        const std::size_t lists = mode == 0 ? 3 : 1;
        ASSERT_EQ(shape.meshes.size(), lists);
        ASSERT_EQ(made->matMeshes.size(), lists);
        EXPECT_TRUE(made->IsClothShape());
        for (std::size_t i = 0; i < lists; ++i) {
            SCOPED_TRACE(i);
            const MatMesh* mesh = made->matMeshes[i];
            EXPECT_NE(dynamic_cast<const PatternMatMesh*>(mesh), nullptr);
            // Position is what ties the three together: material mesh i, index list i and the
            // piece's material i. Reordering one of them alone would draw a side with another
            // side's material.
            EXPECT_EQ(mesh->indexedMesh, shape.meshes[i]);
            EXPECT_EQ(mesh->owner, made);
            EXPECT_EQ(mesh->material, piece.GetMaterial(static_cast<int>(i)));
            EXPECT_NE(mesh->material, nullptr);
            EXPECT_EQ(mesh->threeFaceMaterials, mode == 0);
            EXPECT_EQ(static_cast<int>(mesh->indexedMesh->indexCount), shape.partListB[i]);
        }
    }
}

// Calls the index builder directly on a group filled by hand, so the index arithmetic is checked
// without making a render shape.
TEST(ClothRenderShape, TheBackFaceRunsTheOtherWayAndTheRimClosesEachLine)
{
    Garment garment;
    Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f));
    ClothController& cloth = garment.Build();
    cloth.displayMode = 0;
    // With 4 segments the numbers stay small: ring j of rim point q is vertex 2F + j * R + q, here
    // 20 + 12j + q.
    cloth.rimSegmentCount = 4;
    RenderIndexGroup group;
    group.faceCount = piece.GetTriangleCount();
    group.faceSize = 3;
    // Deliberately larger than the grid's 4 vertices: the builder must take its offsets from the
    // group, not from the piece's own vertex count.
    group.frontVertexCount = 10;
    group.rimPointCount = ClothController::CountRimPoints(piece);
    cloth.BuildTwoSidedIndexLists(group, piece);
    ASSERT_EQ(group.indexLists.size(), 3u);
    // Triangle (0, 1, 3) of the grid, with F = 10.
    EXPECT_EQ(std::vector<uint32_t>(group.indexLists[1].begin(), group.indexLists[1].begin() + 3),
              (std::vector<uint32_t>{10, 13, 11}));
    // Four lines of two mesh points: 3 rim points each, so R = 12 and the first line's last
    // segment reaches its closing point 2F + 2.
    EXPECT_EQ(group.rimPointCount, 12u);
    // Four lines of two steps, four segments and six indices per quad make 192.
    EXPECT_EQ(group.indexLists[2].size(), 4u * 2u * 4u * 6u);
    const std::vector<uint32_t>& rim = group.indexLists[2];
    // The rim has to face outwards whichever way the outline runs, so the expected first triangle
    // depends on the piece's winding.
    const bool winding = piece.GetOutlineWinding();
    // Ring 0 of rim point 0, ring 1 of it, ring 1 of point 1 (winding set), or reversed.
    const std::vector<uint32_t> first = winding ? std::vector<uint32_t>{20, 32, 33} : std::vector<uint32_t>{32, 20, 21};
    EXPECT_EQ(std::vector<uint32_t>(rim.begin(), rim.begin() + 3), first);
    // The first line owns rim points 0 to 2, and its 2 * 4 * 6 = 48 indices reach at most ring 4
    // of point 2: 20 + 2 + 48 = 70. A higher index would have strayed into the next line's points.
    EXPECT_EQ(*std::max_element(rim.begin(), rim.begin() + 2 * 4 * 6), 20u + 2u + 4u * 12u);
}

// An internal line that is not a hole gives each of its vertices one duplicate for folding, while
// a hole is an edge of the cloth and gets rim points instead.
TEST(ClothRenderShape, InternalLinesAddFoldDuplicatesAndHolesAddRimPoints)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<quint32>> runs;
        bool hole;
        // Expected in order of first appearance, each vertex once: vertex 7 shared by two lines is
        // not repeated, nor is vertex 6 where the closed shape returns to its start.
        std::vector<quint32> duplicates;
        // Each of the hole's four lines has two mesh points and so three rim points, 12 in all.
        uint32_t extraRimPoints;
    };
    // 5 x 5 grid: vertex r * 5 + c.
    const Case cases[] = {
        {"open line", {{6, 7, 8}}, false, {6, 7, 8}, 0},
        {"two lines meeting", {{6, 7}, {7, 12}}, false, {6, 7, 12}, 0},
        {"closed shape", {{6, 8}, {8, 18}, {18, 16}, {16, 6}}, false, {6, 8, 18, 16}, 0},
        {"hole", {{6, 8}, {8, 18}, {18, 16}, {16, 6}}, true, {}, 4 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        // Counted before the internal shape is added, so that the later count shows only what the
        // shape contributes.
        const uint32_t outlineRim = ClothController::CountRimPoints(piece);
        auto shape = InternalShape(piece, c.runs, c.hole);
        std::vector<quint32> duplicates;
        ClothController::CollectFoldDuplicates(piece, duplicates);
        EXPECT_EQ(duplicates, c.duplicates);
        EXPECT_EQ(ClothController::CountFrontVertices(piece), 25u + c.duplicates.size());
        EXPECT_EQ(ClothController::CountRimPoints(piece), outlineRim + c.extraRimPoints);
        // The test owns the internal shape, which is destroyed before the garment; emptying the
        // list keeps the piece from holding a pointer to it.
        piece.InternalShapes.clear();
    }
}

// The frozen case is inactive as well, yet expects 3 and not 1, so being frozen takes precedence
// over being inactive. The state is set before the shape is made, and every material mesh must
// carry the mode.
TEST(ClothRenderShape, DrawModesFollowThePatternState)
{
    struct Case
    {
        const char* name;
        bool active;
        bool frozen;
        int drawMode;
    };
    const Case cases[] = {{"active", true, false, 0}, {"deactivated", false, false, 1}, {"frozen", false, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f));
        piece.Active = c.active;
        piece.Frozen = c.frozen;
        ClothController& cloth = garment.Build();
        MatShape* made = cloth.CreatePatternMatShape(piece);
        ASSERT_NE(made, nullptr);
        for (MatMesh* mesh : made->matMeshes)
            EXPECT_EQ(mesh->drawMode, c.drawMode);
    }
}

// Thickness splits the shape evenly about the cloth: with thickness 2 and the cloth at z = 5, the
// front lies at 6 and the back at 4. With no thickness both stay at 5, and a one-sided shape
// ignores the thickness altogether.
TEST(ClothRenderShape, ThickShapesFollowTheClothWithTheirBackAndRimApart)
{
    struct Case
    {
        const char* name;
        int mode;
        float thickness;
    };
    const Case cases[] = {{"thick", 0, 2.f}, {"no thickness", 0, 0.f}, {"one-sided", 1, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transformer3D node;
        Garment garment;
        Pattern& piece = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        piece.VisualThickness = c.thickness;
        // The line runs along the middle row, so its 5 vertices are duplicated and F = 25 + 5 =
        // 30.
        auto fold = InternalShape(piece, {{10, 11, 12, 13, 14}}, false);
        ClothController& cloth = garment.Build();
        cloth.clothNode = &node;
        cloth.displayMode = c.mode;
        cloth.CreatePatternMatShape(piece);
        // The cloth moves up by 5 after the shape was made.
        for (std::size_t v = 0; v < 25; ++v)
            piece.positions3D[3 * v + 2] += 5.f;
        // The shape keeps its own copy of the positions, so the move shows only after this call,
        // which also applies the thickness.
        cloth.RebuildPatternShapes(cloth.patterns);
        const auto& shape = dynamic_cast<const ClothShape&>(*piece.matShape->GetShape());
        const float* p = shape.GetPositionData();
        const uint32_t F = 30, S = 20, R = ClothController::CountRimPoints(piece);
        const float half = c.mode == 0 ? c.thickness / 2.f : 0.f;
        auto z = [&](uint32_t i) { return p[3 * i + 2]; };
        for (uint32_t i = 0; i < F; ++i) {
            EXPECT_NEAR(z(i), 5.f + half, 1e-4f) << "front " << i;
            // A fold duplicate stays with its vertex.
            EXPECT_NEAR(p[3 * i], piece.positions3D[3 * shape.clothVertexMap[i]], 1e-4f);
            if (c.mode == 0) {
                EXPECT_NEAR(z(F + i), 5.f - half, 1e-4f) << "back " << i;
            }
        }
        if (c.mode != 0)
            continue;
        // Ring 0 must meet the front and ring S the back, or a gap would open along the edge. With
        // R = 24 the last ring starts at 2 * 30 + 20 * 24 = 540.
        for (uint32_t q = 0; q < R; ++q) {
            EXPECT_NEAR(z(2 * F + q), 5.f + half, 1e-4f) << "rim point " << q;
            EXPECT_NEAR(z(2 * F + q + S * R), 5.f - half, 1e-4f) << "rim point " << q;
        }
        const float* n = shape.GetNormalData();
        // The sheet is flat, so the first normal lies along z; the absolute value leaves its sign
        // open.
        EXPECT_NEAR(std::abs(n[2]), 1.f, 1e-4f);
        piece.InternalShapes.clear();
    }
}

// The shape is made without giving the controller a node, and UpdatePatternShapes must then leave
// its positions alone even though the piece has moved.
TEST(ClothRenderShape, WithoutSceneObjectsNothingIsRefreshed)
{
    Garment garment;
    Pattern& piece = garment.Add(GridPiece(2, 2, 10.f, 10.f));
    ClothController& cloth = garment.Build();
    cloth.displayMode = 0;
    cloth.CreatePatternMatShape(piece);
    const auto& shape = dynamic_cast<const ClothShape&>(*piece.matShape->GetShape());
    // A copy is needed, because the pointer leads to the shape's live data and would show any
    // change on both sides of the comparison.
    const std::vector<float> before(shape.GetPositionData(), shape.GetPositionData() + 3 * shape.GetVertexCount());
    // This is the z of vertex 0; a refresh that went ahead would carry the change into the shape.
    piece.positions3D[2] = 7.f;
    cloth.UpdatePatternShapes(cloth.patterns);
    EXPECT_EQ(std::vector<float>(shape.GetPositionData(), shape.GetPositionData() + 3 * shape.GetVertexCount()),
              before);
}

// Comparing with a shape built afresh covers front, back and rim in one go, without spelling out
// how coordinates are laid out in each of them.
TEST(ClothRenderShape, RefreshedTextureCoordinatesMatchAShapeBuiltWithThem)
{
    // The coordinates a shape is built with, then new ones handed to it through the piece: front,
    // back and rim must end as in a shape built with the new ones from the start.
    auto coordinatesOf = [](const Pattern& piece, float scale) {
        std::vector<vec2> out;
        for (std::size_t i = 0; i < piece.positions.size(); ++i)
            out.emplace_back(scale * piece.positions[i].x, scale * piece.positions[i].y + float(i));
        return out;
    };
    auto shapeCoordinates = [](const Pattern& piece) {
        const auto& shape = dynamic_cast<const ClothShape&>(*piece.matShape->GetShape());
        const float* t = shape.GetExtraSourceData(0);
        return std::vector<float>(t, t + 2 * shape.GetVertexCount());
    };
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // A garment of one piece whose render shape is built over the coordinates of the scale.
        struct Built
        {
            // The controller keeps this node's address, so a Built is filled in place through a
            // reference and must not be moved afterwards. The node comes before the garment in
            // order to outlive it.
            Transformer3D node;
            Garment garment;
            Pattern* piece = nullptr;
        };
        auto build = [&](Built& b, float scale) {
            b.piece = &b.garment.Add(GridPiece(4, 3, 30.f, 20.f));
            b.piece->textureCoordinates = coordinatesOf(*b.piece, scale);
            ClothController& cloth = b.garment.Build();
            cloth.clothNode = &b.node;
            cloth.displayMode = mode;
            cloth.CreatePatternMatShape(*b.piece);
            cloth.RebuildPatternShapes(cloth.patterns);
        };
        std::vector<float> expected;
        {
            Built reference;
            build(reference, 0.5f);
            // Copied out because the reference garment and its shape go at the end of this block.
            expected = shapeCoordinates(*reference.piece);
        }
        Built refreshed;
        build(refreshed, 2.f);
        Pattern& piece = *refreshed.piece;
        // Makes sure the two scales really differ in the shape; otherwise the final comparison
        // would pass even if the refresh did nothing.
        ASSERT_NE(shapeCoordinates(piece), expected);
        piece.textureCoordinates = coordinatesOf(piece, 0.5f);
        // No rebuild follows the new coordinates, so this call alone has to bring them to every
        // render vertex.
        piece.RefreshRenderTextureCoordinates(0);
        EXPECT_EQ(shapeCoordinates(piece), expected);
    }
}

namespace ClothRenderShapeTestDetail {

// A button whose overrides do nothing, so the geometry under test comes from its style's head
// mesh.
class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

} // namespace ClothRenderShapeTestDetail

// A button takes its vertices and index lists from its style, so even display mode 0 gives it
// neither back nor rim.
TEST(ClothRenderShape, AButtonIsDrawnOneSidedWithItsHeadStylesMeshes)
{
    // A head of two triangles in two meshes, in the plane z = 0 wound towards +z.
    Shape head;
    // Four corners of a unit square; the two triangles share the diagonal from vertex 0 to vertex
    // 2.
    ShapeTestSupport::AddPositionAndNormalSources(head, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    const unsigned int first[] = {0, 1, 2};
    const unsigned int second[] = {0, 2, 3};
    head.meshes.push_back(new IndexedMesh(&head, PrimitiveKind::Triangles, 3, first, false));
    head.meshes.push_back(new IndexedMesh(&head, PrimitiveKind::Triangles, 3, second, false));
    MatShape headShape;
    headShape.shape = &head;
    ButtonHeadStyle style;
    style.headMesh = &headShape;

    Transformer3D node;
    Garment garment;
    auto owned = std::make_unique<ClothRenderShapeTestDetail::TestButton>();
    auto& button = static_cast<ClothRenderShapeTestDetail::TestButton&>(garment.Add(std::move(owned)));
    button.style = &style;
    ++style.referCount; // the button holds its style and lets go of it when it goes
    ClothController& cloth = garment.Build();
    cloth.clothNode = &node;
    cloth.displayMode = 0;
    MatShape* made = cloth.CreatePatternMatShape(button);
    ASSERT_NE(made, nullptr);
    const auto& shape = dynamic_cast<const ClothShape&>(*made->GetShape());
    EXPECT_EQ(shape.GetVertexCount(), 4u);
    // One list of three indices for each of the head's two meshes, in their order.
    EXPECT_EQ(shape.partListB, (std::vector<int>{3, 3}));
    EXPECT_EQ(made->matMeshes.size(), 2u);
    EXPECT_FALSE(shape.IsTwoSided());
    // The refresh sums the face normals on the style's shape.
    cloth.UpdatePatternShapes(cloth.patterns);
    // Each triangle adds (0, 0, 1). Vertex 1 is in one triangle and vertex 0 in both, so its sum
    // is (0, 0, 2): the normals on the style's shape are left unnormalised.
    EXPECT_EQ(vec3(head.GetNormalData()[3], head.GetNormalData()[4], head.GetNormalData()[5]), vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(vec3(head.GetNormalData()[0], head.GetNormalData()[1], head.GetNormalData()[2]), vec3(0.f, 0.f, 2.f));
    // Thick display: the button's own vertices lie half its thickness off the cloth, with no back.
    PatternTest::MeshSquare(button);
    button.VisualThickness = 2.f;
    cloth.RebuildPatternShapes(cloth.patterns);
    ASSERT_NE(shape.GetVertexOffsets(), nullptr);
    EXPECT_EQ(std::vector<float>(shape.GetVertexOffsets(), shape.GetVertexOffsets() + 4),
              (std::vector<float>{1.f, 1.f, 1.f, 1.f}));
}

// In the thick display a graphic's overlay lies half the piece's thickness in front of the cloth,
// and its turned copy half the thickness behind; only the listed pieces' graphics are touched.
TEST(ClothRenderShape, AGraphicsOverlayLiesHalfTheThicknessOffTheClothOnEachSide)
{
    Transformer3D node;
    Garment garment;
    Pattern& piece = garment.Add(GridPiece(3, 3, 20.f, 20.f));
    Pattern& other = garment.Add(GridPiece(3, 3, 20.f, 20.f, {30.f, 0.f}));
    piece.VisualThickness = 3.f;
    ClothController& cloth = garment.Build();
    cloth.clothNode = &node;
    cloth.displayMode = 0;
    cloth.CreatePatternMatShape(piece);
    cloth.CreatePatternMatShape(other);
    // Overlays of three vertices, both with a turned copy.
    Shape overlays[2];
    MatShape overlayShapes[2];
    PrintTexture graphics[2];
    for (int i = 0; i < 2; ++i) {
        ShapeTestSupport::AddPositionAndNormalSources(overlays[i],
                                                      {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0});
        overlayShapes[i].shape = &overlays[i];
        // Counts one side only: the overlay shape has six vertices, and those from index 3 on are
        // the turned copy.
        graphics[i].vertexCount = 3;
        graphics[i].matShape = &overlayShapes[i];
    }
    piece.PrintTextures.push_back(&graphics[0]);
    other.PrintTextures.push_back(&graphics[1]);
    PatternList only;
    only.push_back(&piece);
    cloth.UpdateVertexOffsets(only);
    ASSERT_NE(overlays[0].GetVertexOffsets(), nullptr);
    // Half of 3 is 1.5, positive for the first three vertices and negative for their turned
    // copies.
    EXPECT_EQ(std::vector<float>(overlays[0].GetVertexOffsets(), overlays[0].GetVertexOffsets() + 6),
              (std::vector<float>{1.5f, 1.5f, 1.5f, -1.5f, -1.5f, -1.5f}));
    EXPECT_EQ(overlays[1].GetVertexOffsets(), nullptr) << "not listed";
    // The graphics are locals destroyed before the garment, so the pieces have to let go of them
    // first.
    piece.PrintTextures.clear();
    other.PrintTextures.clear();
}
