/*
 * Checks a cloth shape built along two routes: from plain triangle and quad lists for an element,
 * and from binding records that tie its vertices to a triangle of another pattern. MakePiece takes
 * the first route over a shared unit square, BoundGraphic the second, setting up a reference shape
 * with chosen normals. The tests then read back parts, meshes, positions and normals. Cases that
 * must be refused are checked by counting failed checks.
 */
#include "engine/scene/shape/ShapeTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace {

// Corners run counterclockwise in the plane z = 0, so both triangles below face +z and a computed
// normal has z = 1.
const float kSquare[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const unsigned int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};

// `parts` must be 1 or 2, since only six indices exist: one part takes them all, two take three
// each, the second starting at index 3.
std::unique_ptr<ClothShape> MakePiece(Element* element, int parts, std::vector<int> quadCounts = {},
                                      bool quadMesh = false)
{
    std::vector<int> counts;
    std::vector<const unsigned int*> lists;
    std::vector<const unsigned int*> quadLists;
    for (int j = 0; j < parts; ++j) {
        counts.push_back(parts == 1 ? 6 : 3);
        lists.push_back(kTwoTriangles + (parts == 1 ? 0 : 3 * j));
    }
    // Static, so the pointers passed on stay valid after this function returns.
    static const unsigned int quad[] = {0, 1, 2, 3};
    for (size_t j = 0; j < quadCounts.size(); ++j)
        quadLists.push_back(quad);
    return std::make_unique<ClothShape>(4, kSquare, nullptr, nullptr, counts, std::vector<int>{}, lists, element,
                                        nullptr, quadCounts, quadLists, quadMesh);
}

// A graphic of `vertexCount` vertices bound to a simulated pattern lying in the plane z = 0 with
// the given normals on its render shape.
struct BoundGraphic
{
    // `referenceNormals` must hold exactly nine floats, three per corner, because all of it is
    // copied into an array of that size.
    BoundGraphic(unsigned int vertexCount, std::vector<float> referenceNormals)
    {
        cloth.positions3D = {0, 0, 0, 10, 0, 0, 0, 10, 0};
        reference.sources.push_back(new Source(3, 3, ShapeTestSupport::Floats({0, 0, 0, 10, 0, 0, 0, 10, 0})));
        reference.SetPositionSource(0);
        auto* normals = new float[9];
        std::copy(referenceNormals.begin(), referenceNormals.end(), normals);
        reference.sources.push_back(new Source(3, 3, normals));
        reference.SetNormalSource(1);
        // These pointers refer to members of this same object, so it must stay where it was built.
        matShape.shape = &reference;
        cloth.matShape = &matShape;

        std::vector<BindingRecord> records(vertexCount);
        std::vector<float> positions(vertexCount * 3, 0.f);
        // Weights sum to 1 and alternate: even vertices get (0.5, 0, 0.5), which lands on (0, 5,
        // 0), odd ones (0.5, 0.25, 0.25), which lands on (2.5, 2.5, 0).
        for (unsigned int i = 0; i < vertexCount; ++i)
            records[i] = {0, {0, 1, 2}, {0.5f, 0.25f * (i % 2), 0.5f - 0.25f * (i % 2)}, 0};
        // Names only vertices 0 and 1, so the indices stay valid for a graphic of just two
        // vertices.
        std::vector<unsigned int> triangle = {0, 1, 0};
        shape = std::make_unique<ClothShape>(vertexCount, positions.data(), nullptr, std::vector<int>{3},
                                             std::vector<int>{}, std::vector<const unsigned int*>{triangle.data()},
                                             records.data(), &graphic, &cloth);
    }

    vec3 Position(unsigned int i) const
    {
        const float* p = shape->GetPositionData() + 3 * i;
        return {p[0], p[1], p[2]};
    }

    Pattern cloth;
    Shape reference;
    MatShape matShape;
    PrintTexture graphic;
    // Declared last, so it is destroyed before the pattern and graphic whose addresses it was
    // given.
    std::unique_ptr<ClothShape> shape;
};

} // namespace

TEST(ClothShapeTest, PartsAndBoundElementQueries)
{
    Pattern pattern;
    CurvedPattern curved;
    PrintTexture graphic;
    EXPECT_FALSE(MakePiece(&pattern, 1)->HasSeveralParts());
    EXPECT_TRUE(MakePiece(&pattern, 2)->HasSeveralParts());
    // Two index lists are not enough: a curved pattern still doesn't count as having several
    // parts.
    EXPECT_FALSE(MakePiece(&curved, 2)->HasSeveralParts());

    auto piece = MakePiece(&pattern, 2);
    EXPECT_EQ(piece->GetPattern(), &pattern);
    EXPECT_EQ(piece->GetPrintTexture(), nullptr);
    EXPECT_EQ(piece->partListB, (std::vector<int>{3, 3}));
    ASSERT_EQ(piece->meshes.size(), 2u);
    EXPECT_TRUE(piece->AreMeshesBound());
    // Normals are computed at once and shared with the positions.
    EXPECT_EQ(piece->GetNormalData()[2], 1.f);
    EXPECT_EQ(MakePiece(&graphic, 1)->GetPrintTexture(), &graphic);
    EXPECT_EQ(MakePiece(&graphic, 1)->GetFabricShape(), &graphic);
}

TEST(ClothShapeTest, QuadListsOfAnotherLengthAreIgnored)
{
    Pattern pattern;
    auto withQuads = MakePiece(&pattern, 1, {4}, true);
    EXPECT_TRUE(withQuads->meshes[0]->quadMesh);
    EXPECT_EQ(withQuads->meshes[0]->quadCount, 1);

    // Two quad lists against one triangle part: the quads are dropped although requested, and the
    // six triangle indices remain.
    auto mismatched = MakePiece(&pattern, 1, {4, 4}, true);
    EXPECT_FALSE(mismatched->meshes[0]->quadMesh);
    EXPECT_EQ(mismatched->meshes[0]->quadIndices, nullptr);
    EXPECT_EQ(mismatched->meshes[0]->indexCount, 6u);
}

TEST(ClothShapeTest, VertexOffsetsMoveAlongDirections)
{
    Pattern pattern;
    auto piece = MakePiece(&pattern, 1);
    {
        // No offsets are set yet, so applying them must fail one check. The scope ends the
        // counting before the valid call.
        ShapeTestSupport::FailedChecks checks;
        piece->ApplyVertexOffsets(kSquare);
        EXPECT_EQ(checks.boxes, 1);
    }
    const float offsets[] = {1, 2, 3, 4};
    piece->SetVertexOffsets(offsets);
    const float up[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    piece->ApplyVertexOffsets(up);
    EXPECT_EQ(piece->GetPositionData()[2], 1.f);
    // Index 11 is z of vertex 3: 0 + 4 * 1 = 4. Its x, at index 9, must not change.
    EXPECT_EQ(piece->GetPositionData()[11], 4.f);
    EXPECT_EQ(piece->GetPositionData()[9], 0.f);
}

TEST(ClothShapeTest, BindingsPlaceVerticesOnBothSidesAndAlongNormals)
{
    // Mode 3 (shown on both sides): vertex i and n + i are written alike.
    BoundGraphic both(4, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    both.shape->UpdateFromBindings(nullptr, 0, nullptr, false);
    EXPECT_EQ(both.Position(0), vec3(0, 5, 0));
    EXPECT_EQ(both.Position(2), both.Position(0));
    EXPECT_EQ(both.Position(1), vec3(2.5f, 2.5f, 0));
    EXPECT_EQ(both.Position(3), both.Position(1));

    // Mode 5 reverses the normals: offsets move the vertices against the piece's normal.
    BoundGraphic back(2, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    const float offsets[] = {2, 3};
    back.shape->UpdateFromBindings(nullptr, 2, offsets, false);
    EXPECT_EQ(back.Position(0), vec3(0, 5, -2));
    EXPECT_EQ(back.Position(1), vec3(2.5f, 2.5f, -3));

    // Mode 0 with normals that cancel out: the fallback direction (1, 0, 0) is used.
    BoundGraphic flat(2, {0, 0, 1, 0, 0, -1, 0, 0, -1});
    flat.shape->UpdateFromBindings(nullptr, 0, offsets, true);
    // Vertex 0 weighs the first and third normals equally: 0.5 * (0, 0, 1) + 0.5 * (0, 0, -1) = 0.
    // Its offset 2 therefore goes along x, from (0, 5, 0) to (2, 5, 0).
    EXPECT_EQ(flat.Position(0), vec3(2, 5, 0));
}

TEST(ClothShapeTest, BindingsCheckOddCountsAndMissingReference)
{
    // One counter serves both cases, so the second expects a total of 2.
    ShapeTestSupport::FailedChecks checks;
    BoundGraphic odd(3, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    odd.shape->UpdateFromBindings(nullptr, 0, nullptr, false);
    EXPECT_EQ(checks.boxes, 1);
    // Still the zeros from construction; a vertex written from its binding would be at (0, 5, 0).
    EXPECT_EQ(odd.Position(0), vec3(0, 0, 0));

    BoundGraphic orphan(2, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    orphan.cloth.matShape = nullptr;
    orphan.shape->UpdateFromBindings(nullptr, 0, nullptr, true);
    EXPECT_EQ(checks.boxes, 2);
}
