#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace PatternRenderMeshesTestDetail {

// A band with a front render mesh of its own (or none).
class Band : public PatternTest::TestBandRegion
{
public:
    explicit Band(MatMesh* front) : TestBandRegion(0), front(front) {}
    MatMesh* GetMatMesh(int face) override { return face == 0 ? front : nullptr; }
    MatMesh* front;
};

} // namespace PatternRenderMeshesTestDetail

TEST(PatternRenderMeshes, TheKindNameIsThatOfTheFrontMeshsPrimitives)
{
    Pattern piece(std::vector<vec2>{{0, 0}, {40, 0}, {40, 40}});
    EXPECT_EQ(piece.GetRenderMeshKindName(), QString()) << "no render shape";
    MatShape shape;
    piece.matShape = &shape;
    shape.matMeshes.push_back(new MatMesh);
    EXPECT_EQ(piece.GetRenderMeshKindName(), QString()) << "no primitives yet";
    const struct
    {
        unsigned int kind;
        const char* name;
    } cases[] = {{1, "LINE"},         {3, "LINE STRIP"}, {4, "TRIANGLE"},      {5, "TRIANGLE STRIP"},
                 {6, "TRIANGLE FAN"}, {9, "POLYGON"},    {7, "TRIANGLE STRIP"}};
    Shape drawn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        IndexedMesh primitives(&drawn, c.kind);
        shape.matMeshes[0]->indexedMesh = &primitives;
        EXPECT_EQ(piece.GetRenderMeshKindName(), QString::fromLatin1(c.name));
        shape.matMeshes[0]->indexedMesh = nullptr;
    }
    piece.matShape = nullptr;
}

TEST(PatternRenderMeshes, BandsOfThePieceAndItsShapesFollowItsVisibility)
{
    using PatternRenderMeshesTestDetail::Band;
    Pattern piece(std::vector<vec2>{{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    Shape2D* inner = PieceTest::AddInternalShape(piece, {{10, 10}, {20, 30}}, false, false);
    MatMesh outlineBand;
    MatMesh innerBand;
    auto* outlineLine = new ThickParametricLine;
    outlineLine->m_Regions.push_back(new Band(&outlineBand));
    outlineLine->m_Regions.push_back(new Band(nullptr)); // no render mesh: skipped
    piece.m_OwnedThickLineList.push_back(outlineLine);
    piece.m_ThickLineList.push_back(outlineLine);
    auto* innerLine = new ThickParametricLine;
    innerLine->m_Regions.push_back(new Band(&innerBand));
    inner->m_OwnedThickLineList.push_back(innerLine);
    inner->m_ThickLineList.push_back(innerLine);

    piece.SetBandsShownIn3D(false);
    EXPECT_FALSE(outlineBand.shown);
    EXPECT_FALSE(innerBand.shown);
    piece.SetBandsShownIn3D(true);
    EXPECT_TRUE(outlineBand.shown);
    EXPECT_TRUE(innerBand.shown);
}

// A render shape of one mesh draws every face of the piece with it: asked for any face, the piece
// gives that mesh. With a mesh per face each face has its own. The look-up by face side keeps its
// own rule and finds no back or side face on a shape of one mesh.
TEST(PatternRenderMeshes, AShapeOfOneMeshGivesItForEveryFace)
{
    Pattern piece(std::vector<vec2>{{0, 0}, {40, 0}, {40, 40}});
    MatShape shape;
    piece.matShape = &shape;
    auto* front = new MatMesh;
    shape.matMeshes.push_back(front);
    for (const int face : {0, 1, 2, 7}) {
        SCOPED_TRACE(face);
        EXPECT_EQ(piece.GetMatMesh(face), front);
    }
    EXPECT_EQ(piece.FindMatMesh(1), nullptr);

    auto* back = new MatMesh;
    auto* side = new MatMesh;
    shape.matMeshes.push_back(back);
    shape.matMeshes.push_back(side);
    EXPECT_EQ(piece.GetMatMesh(0), front);
    EXPECT_EQ(piece.GetMatMesh(1), back);
    EXPECT_EQ(piece.GetMatMesh(2), side);
    EXPECT_EQ(piece.GetMatMesh(3), nullptr);
    EXPECT_EQ(piece.FindMatMesh(1), back);
    piece.matShape = nullptr;
}
