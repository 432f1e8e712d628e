/*
 * Sets line properties through a piece and reads them back from the selected lines of its outline
 * and its internal shape. The last test covers the count texts of a meshed piece.
 */
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace PatternLinePropertiesTestDetail {

// A piece with outline lines 0 and 2 selected and an internal shape with its line 1 selected.
struct SelectedLines
{
    SelectedLines()
    {
        inner = PieceTest::AddInternalShape(*piece, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, true, false);
        piece->m_LineList[0]->Select();
        piece->m_LineList[2]->Select();
        inner->m_LineList[1]->Select();
    }
    // This initializer runs before the constructor body, which needs the piece in order to add the
    // inner shape.
    std::unique_ptr<Pattern> piece = PieceTest::MakeRectanglePiece(100.f, 60.f, 20.f);
    Shape2D* inner = nullptr;
};

} // namespace PatternLinePropertiesTestDetail

TEST(PatternLineProperties, OneCallCoversOutlineAndInternalShapes)
{
    PatternLinePropertiesTestDetail::SelectedLines lines;
    Pattern& piece = *lines.piece;

    piece.SetStrength(5);
    // Two selected outline lines come first, then the one of the inner shape, which reports only
    // its own value.
    EXPECT_EQ(piece.GetStrength(), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(lines.inner->GetStrength(), (std::vector<int>{5}));

    piece.SetRatio(150);
    EXPECT_EQ(piece.GetRatio(), (std::vector<int>{150, 150, 150}));

    piece.SetSeamTapingWidth(4.5f);
    EXPECT_EQ(piece.GetSeamTapingWidth(), (std::vector<float>{4.5f, 4.5f, 4.5f}));

    // Every shape takes the vector from its start.
    piece.SetElasticPerLine({true, false});
    // Outline lines take true and false; the inner line starts again at the first entry and gets
    // true.
    EXPECT_EQ(piece.GetElastic(), (std::vector<bool>{true, false, true}));
    piece.SetDoubleSided(true);
    EXPECT_EQ(piece.GetDoubleSided(), (std::vector<bool>{true, true, true}));
}

TEST(PatternLineProperties, CountTextsShowQuadsBeforeTriangles)
{
    auto piece = PieceTest::MakeRectanglePiece(100.f, 60.f, 20.f);
    piece->GenerateMesh(false, false);
    EXPECT_EQ(piece->GetFaceCountText(), QString::number(piece->triangleCount));
    EXPECT_EQ(piece->GetVertexCountText(), QString::number(piece->vertexCount));
    piece->quadCount = 2;
    // Two quads need eight corner indices. The triangle count is still set, yet the text shows the
    // quads.
    piece->quads.assign(8, 0);
    EXPECT_EQ(piece->GetFaceCountText(), QString("2"));
}
