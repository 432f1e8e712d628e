// Render folds: along a creased internal line the triangles on the line's left use the line's
// duplicate render vertices, so that the surface is drawn with a crease; clearing the fold gives the
// pattern's own triangles back.
#include "ClothGarmentTestSupport.h"

#include "engine/core/Services.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"

#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// A 40 x 20 piece of 5 x 3 vertices with an open internal line along its middle row (5 to 9,
// running +x, every segment creased), whose render shape is built in the display mode.
struct FoldedPiece
{
    explicit FoldedPiece(qint32 displayMode)
    {
        piece = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        line = InternalShape(*piece, {{5, 6, 7, 8, 9}}, false);
        cloth = &garment.Build({}, false);
        cloth->clothNode = &node;
        cloth->displayMode = displayMode;
        cloth->CreatePatternMatShape(*piece);
    }
    ~FoldedPiece() { piece->InternalShapes.clear(); }
    const unsigned int* List(std::size_t j) const { return piece->matShape->shape->meshes[j]->positionIndices; }

    Transformer3D node;
    Garment garment;
    Pattern* piece = nullptr;
    std::unique_ptr<Shape2D> line;
    ClothController* cloth = nullptr;
};

constexpr quint32 kVertices = 15;
constexpr quint32 kTriangles = 16;

bool OnLine(quint32 vertex)
{
    return vertex >= 5 && vertex <= 9;
}

} // namespace

// With the fold on, every triangle above the line (its left, rows 1 to 2: triangles 8 to 15)
// takes the duplicate of each line vertex it uses (vertex 5 + k is render vertex 15 + k) and every
// triangle below keeps the vertex; with the fold off the front list is the pattern's triangles
// again.
TEST(ClothRenderFolds, TrianglesLeftOfACreasedLineUseItsDuplicates)
{
    FoldedPiece f(1);
    PatternList pieces;
    pieces.push_back(f.piece);
    f.cloth->ApplyRenderFolds(pieces);
    const std::vector<quint32>& own = f.piece->GetTriangleIndices();
    const unsigned int* front = f.List(0);
    for (quint32 t = 0; t < kTriangles; ++t) {
        for (quint32 c = 0; c < 3; ++c) {
            const quint32 vertex = own[3 * t + c];
            const bool above = t >= 8;
            const quint32 expected = above && OnLine(vertex) ? vertex - 5 + kVertices : vertex;
            EXPECT_EQ(front[3 * t + c], expected) << "triangle " << t << " corner " << c;
        }
    }

    f.line->m_RenderFold = false;
    f.cloth->ApplyRenderFolds(pieces);
    for (quint32 k = 0; k < 3 * kTriangles; ++k)
        EXPECT_EQ(f.List(0)[k], own[k]) << k;
}

// In the two-sided display the back list mirrors the front (corners 1 and 2 swapped, plus the
// front's vertex count); a line whose segments are not creased changes nothing.
TEST(ClothRenderFolds, TheBackListMirrorsTheFrontAndUncreasedLinesStay)
{
    FoldedPiece f(0);
    PatternList pieces;
    pieces.push_back(f.piece);
    const quint32 F = ClothController::CountFrontVertices(*f.piece);
    f.cloth->ApplyRenderFolds(pieces);
    for (quint32 t = 0; t < kTriangles; ++t) {
        EXPECT_EQ(f.List(1)[3 * t], f.List(0)[3 * t] + F) << t;
        EXPECT_EQ(f.List(1)[3 * t + 1], f.List(0)[3 * t + 2] + F) << t;
        EXPECT_EQ(f.List(1)[3 * t + 2], f.List(0)[3 * t + 1] + F) << t;
    }
    EXPECT_EQ(f.List(0)[3 * 8], 5u - 5u + kVertices) << "triangle 8 starts at vertex 5, folded";

    FoldedPiece plain(1);
    plain.line->m_LineList[0]->m_MeshPointFlags.assign(5, false);
    PatternList others;
    others.push_back(plain.piece);
    plain.cloth->ApplyRenderFolds(others);
    const std::vector<quint32>& own = plain.piece->GetTriangleIndices();
    for (quint32 k = 0; k < 3 * kTriangles; ++k)
        EXPECT_EQ(plain.List(0)[k], own[k]) << k;
}

// Fold Rendering switched off and on again on the internal shape's page unfolds and folds the
// piece's render shape at once, while the piece is the program's cloth's.
TEST(ClothRenderFolds, TheFoldRenderingSwitchFoldsTheShownPieceAtOnce)
{
    FoldedPiece f(1);
    const ScopedService<IPatternClothLink> link(f.cloth);
    // The line belongs to the piece, as the internal-shape tools leave it.
    f.line->m_Pattern = f.piece;
    PatternList pieces;
    pieces.push_back(f.piece);
    f.cloth->ApplyRenderFolds(pieces);
    const std::vector<quint32>& own = f.piece->GetTriangleIndices();
    const std::vector<unsigned int> folded(f.List(0), f.List(0) + 3 * kTriangles);
    ASSERT_NE(folded, std::vector<unsigned int>(own.begin(), own.end()));
    SetRenderFold(f.line.get(), false);
    EXPECT_EQ(std::vector<unsigned int>(f.List(0), f.List(0) + 3 * kTriangles),
              std::vector<unsigned int>(own.begin(), own.end()));
    SetRenderFold(f.line.get(), true);
    EXPECT_EQ(std::vector<unsigned int>(f.List(0), f.List(0) + 3 * kTriangles), folded);
}
