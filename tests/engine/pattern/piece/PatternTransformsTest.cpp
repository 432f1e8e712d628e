/*
 * Checks what follows when a piece is moved, turned, scaled or given a new matrix: its mesh, its
 * mirror twin, its graphics and its texture coordinates. Translation, rotation and a new matrix
 * carry the mesh along, whereas scaling and moving outline points leave the mesh positions alone.
 * The tests start from a meshed rectangle, record state before the change and compare afterwards.
 * Where a test lends a piece a local object or a fake pointer, it takes it back before the piece
 * is destroyed.
 */
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::MakeRectanglePiece;

namespace PatternTransformsTestDetail {

// Compares all elements exactly, without tolerance. That suits matrices that are either left
// untouched or copied whole, but not ones that were recomputed.
bool SameMatrix(const Matrix3& a, const Matrix3& b)
{
    return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}

// Allows a small difference because the points pass through float matrices and their inverses.
void ExpectNear(const vec2& a, const vec2& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// A meshed piece and its mirror twin beside it.
struct TwinPieces
{
    // The member initialisers below have already built both pieces when this body runs. They use
    // the same arguments, so a local point on one has its counterpart at the same local
    // coordinates on the other.
    TwinPieces()
    {
        piece->GenerateMesh(false, false);
        twin->GenerateMesh(false, false);
        piece->SetTwin(twin.get());
    }
    std::unique_ptr<Pattern> piece = MakeRectanglePiece(80.f, 40.f, 20.f);
    std::unique_ptr<Pattern> twin = MakeRectanglePiece(80.f, 40.f, 20.f);
};

} // namespace PatternTransformsTestDetail

TEST(PatternTransforms, MeshFollowsEveryMatrixChange)
{
    using PatternTransformsTestDetail::ExpectNear;
    struct Case
    {
        const char* name;
        void (*apply)(Pattern&);
    };
    const Case cases[] = {
        {"translate", [](Pattern& p) { p.Translate2D(vec2(15.f, -5.f), true); }},
        {"rotate", [](Pattern& p) { p.Rotate2D(30.f, vec2(10.f, 20.f), false); }},
        {"set matrix",
         [](Pattern& p) {
             Matrix3 m = p.m_Matrix;
             // Elements 6 and 7 are the translation, so this moves the piece by (7, 3).
             m.m[6] += 7.f;
             m.m[7] += 3.f;
             p.SetLocalMatrix(m, m, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = MakeRectanglePiece(80.f, 40.f, 20.f);
        piece->GenerateMesh(false, false);
        // Each vertex keeps its place in the piece's own frame.
        std::vector<vec2> local;
        for (quint32 v = 0; v < piece->vertexCount; ++v)
            local.push_back(piece->GetInverseGlobalMatrix().TransformPoint(piece->positions[v]));
        c.apply(*piece);
        for (quint32 v = 0; v < piece->vertexCount; ++v)
            ExpectNear(piece->GetGlobalMatrix().TransformPoint(local[v]), piece->positions[v]);
    }
}

TEST(PatternTransforms, TwinFollowsRotationAndMatrixButNotTranslation)
{
    using PatternTransformsTestDetail::ExpectNear;
    PatternTransformsTestDetail::TwinPieces pair;
    // Also the starting point for the expected rotation further down, which holds because the
    // translation leaves the twin where it was.
    const Matrix3 twinBefore = pair.twin->m_Matrix;
    pair.piece->Translate2D(vec2(25.f, 0.f), true);
    EXPECT_TRUE(PatternTransformsTestDetail::SameMatrix(pair.twin->m_Matrix, twinBefore));

    // The twin turns the other way about the point corresponding to the pivot.
    const vec2 pivot(40.f, 20.f);
    // Takes the pivot into the piece's own frame and out again through the twin's matrix. The
    // piece has moved by 25 and the twin has not, so with equal starting matrices (40, 20)
    // corresponds to (15, 20).
    const vec2 twinPivot =
        pair.twin->GetGlobalMatrix().TransformPoint(pair.piece->GetInverseGlobalMatrix().TransformPoint(pivot));
    const vec2 probe = pair.twin->GetGlobalMatrix().TransformPoint(vec2(80.f, 0.f));
    pair.piece->Rotate2D(30.f, pivot, true);
    // Works out the result separately from the twin: the old matrix turned by -30 degrees about
    // the twin's pivot.
    Transformer2D expected;
    expected.m_Matrix = twinBefore;
    expected.RotateAboutPoint(-30.f, twinPivot);
    ExpectNear(pair.twin->GetGlobalMatrix().TransformPoint(vec2(80.f, 0.f)),
               expected.GetGlobalMatrix().TransformPoint(vec2(80.f, 0.f)));
    // Makes sure that the twin really moved, so that the match above cannot come from two
    // unchanged matrices.
    EXPECT_GT(Length(pair.twin->GetGlobalMatrix().TransformPoint(vec2(80.f, 0.f)) - probe), 1.f);

    const Matrix3 rotated = pair.twin->m_Matrix;
    // With false as the last argument the rotation stays with the piece.
    pair.piece->Rotate2D(10.f, pivot, false);
    EXPECT_TRUE(PatternTransformsTestDetail::SameMatrix(pair.twin->m_Matrix, rotated));

    Matrix3 placed;
    placed.m[6] = 300.f;
    // The twin receives the first matrix. The identity passed second does not show up in it.
    pair.piece->SetLocalMatrix(placed, Matrix3(), true);
    EXPECT_TRUE(PatternTransformsTestDetail::SameMatrix(pair.twin->m_Matrix, placed));
}

TEST(PatternTransforms, ScaleKeepsGraphicsUnlessAttachedAndLeavesTheMesh)
{
    using PatternTransformsTestDetail::ExpectNear;
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "attached" : "kept in place");
        auto piece = MakeRectanglePiece(80.f, 40.f, 20.f);
        piece->GenerateMesh(false, false);
        // A local that the piece uses without owning, which is why it goes into PrintTextures but
        // not into the owning list.
        FabricShape2D graphic(true, false, false, true);
        graphic.m_Matrix.m[6] = 10.f;
        graphic.m_Matrix.m[7] = 5.f;
        piece->AddChild(&graphic);
        piece->PrintTextures.push_back(&graphic);
        const vec2 cornerBefore = graphic.GetGlobalMatrix().TransformPoint(vec2(4.f, 4.f));
        const std::vector<vec2> meshBefore = piece->positions;

        // Doubles everything about the origin. A graphic corner at (14, 9) would go to (28, 18)
        // when attached and stay at (14, 9) otherwise.
        piece->Scale2D(vec2(2.f, 2.f), vec2(0.f, 0.f), false, attached, true);

        const vec2 cornerAfter = graphic.GetGlobalMatrix().TransformPoint(vec2(4.f, 4.f));
        if (attached)
            ExpectNear(cornerAfter, cornerBefore * 2.f);
        else
            ExpectNear(cornerAfter, cornerBefore);
        EXPECT_EQ(piece->positions, meshBefore);
        // The graphic is destroyed before the piece, so both lists must forget it first.
        piece->PrintTextures.clear();
        piece->children.clear();
    }
}

TEST(PatternTransforms, PointMovesLeaveTheMesh)
{
    auto piece = MakeRectanglePiece(80.f, 40.f, 20.f);
    piece->GenerateMesh(false, false);
    const std::vector<vec2> meshBefore = piece->positions;
    // MoveSelectedPoints works on the selection. Without this the outline would not change and the
    // test would prove nothing.
    piece->m_PointList[0]->Select();
    piece->MoveSelectedPoints(vec2(-5.f, -5.f), 0, false);
    EXPECT_EQ(piece->positions, meshBefore);
}

TEST(PatternTransforms, ScaleRecountsTheTextureRepeatsOfATexturedPiece)
{
    struct Case
    {
        const char* name;
        bool textured;
        bool simulated;
        bool refreshed;
    };
    // The cloth is refreshed only when both conditions hold, a base texture and a running
    // simulation. Each of the last two cases drops one of them.
    const Case cases[] = {
        {"textured, simulated", true, true, true},
        {"textured, not simulated", true, false, false},
        {"no base texture", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so its list of refreshes starts empty.
        PieceTest::TestClothLink link;
        auto fabric = std::make_unique<Fabric>();
        if (c.textured) {
            auto* texture = new Texture();
            texture->m_Type = Texture::kBaseTexture;
            IMaterialLibrary::Get().AddTexture(texture);
            fabric->GetMaterial2D(0)->GetFace(Material2D::kFront)->SetTexture(texture);
        }
        {
            std::unique_ptr<Pattern> piece = MakeRectanglePiece(80.f, 40.f, 20.f);
            piece->GenerateMesh(false, false);
            piece->SetFabric(fabric.get());
            int marker = 0;
            // Any non-null address marks the piece as simulated. It does not point to a real
            // controller, so nothing may read through it, and it is reset before the piece goes.
            piece->clothController = c.simulated ? reinterpret_cast<ClothController*>(&marker) : nullptr;
            // Emptied so that the size after scaling shows whether the coordinates were computed
            // again: one per mesh vertex if textured, otherwise none.
            piece->textureCoordinates.clear();
            ASSERT_EQ(piece->FaceTexture(0, Texture::kBaseTexture) != nullptr, c.textured);
            piece->Scale2D(vec2(2.f, 2.f), vec2(0.f, 0.f), false, true, false);
            EXPECT_EQ(piece->textureCoordinates.size(), c.textured ? piece->positions.size() : 0u);
            EXPECT_EQ(link.textureRefreshes,
                      c.refreshed ? std::vector<Pattern*>{piece.get()} : std::vector<Pattern*>{});
            piece->clothController = nullptr;
        }
        // The order follows who uses whom: the piece is already gone, then the fabric goes, and
        // last the library drops the texture that the fabric used.
        fabric.reset();
        IMaterialLibrary::Get().PurgeMaterials();
    }
}
