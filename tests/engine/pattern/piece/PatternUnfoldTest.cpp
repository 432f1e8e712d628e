/*
 * Unfolds a 50 x 60 rectangular piece across its right side and checks that the outline, notches,
 * internal shapes and chalk shapes are mirrored into the other half. The unfolding tests capture
 * an undo snapshot first, hand it to UnfoldAcrossLine with two empty lists, and read the new
 * shapes back from those lists and from the piece. One test takes a line out of the outline to see
 * the call refused, and the last calls MirrorNotches directly with a fold line of no length.
 * Results are compared in global coordinates.
 */
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Notch.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

using namespace Velira;
using PatternTest::ItemRecord;

namespace PatternUnfoldTestDetail {

// The editor's clean-up of items off the outline; the item record is only handed through.
class Editor : public PatternTest::TestEditorContext
{
public:
    void RemoveItemsOffOutlines(ClothItems&) override {}
    // Built with this, so a test supplies the editor context just by declaring a local Editor,
    // which has to come before the unfolding.
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

// The global positions of the outline's notches, sorted.
std::vector<vec2> NotchPlaces(const Pattern& piece)
{
    std::vector<vec2> local;
    for (const Line* line : piece.m_LineList)
        line->GetNotchPositions(local);
    std::vector<vec2> places;
    for (const vec2& p : local) {
        const vec2 g = piece.GetGlobalMatrix().TransformPoint(p);
        // Rounding to hundredths lets the tests compare places with ==; 24.9999 and 25.0001 both
        // become 25.
        places.push_back(vec2(std::round(g.x * 100.f) / 100.f, std::round(g.y * 100.f) / 100.f));
    }
    // Ordering by x and then y makes the result independent of the order of lines and notches, so
    // an expected list can be written down directly.
    std::sort(places.begin(), places.end(),
              [](const vec2& a, const vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return places;
}

} // namespace PatternUnfoldTestDetail

TEST(PatternUnfold, AHalfPieceUnfoldsWithItsNotchesAndShapes)
{
    using namespace PatternUnfoldTestDetail;
    Editor editor;
    // The left half of a 100 x 60 piece; its right side, line 1 along x = 50, is the fold.
    Pattern piece(std::vector<vec2>{{0, 0}, {50, 0}, {50, 60}, {0, 60}});
    Line* fold = piece.m_LineList[1];
    // Point positions are local to the piece, so the fold's place is confirmed through the global
    // matrix; the mirror images expected below all rest on x = 50.
    ASSERT_NEAR(piece.GetGlobalMatrix().TransformPoint(fold->m_StartPoint->position).x, 50.f, 1e-4f);
    for (const std::size_t kept : {std::size_t{0}, std::size_t{2}})
        piece.m_LineList[kept]->m_Notches.emplace_back(piece.m_LineList[kept], 0.5f);
    Shape2D* inner = PieceTest::AddInternalShape(piece, {{10, 10}, {20, 30}}, false, false);
    inner->m_LineList[0]->SetGID(ElementGID(QStringLiteral("seam-7"), 3, 4));
    auto* chalk = new DummyShape2D({{5, 40}, {15, 40}, {15, 50}}, {0, 0, 0}, &piece, 4, true);
    // A colour of its own, so that a copy which merely inherited it would fail the colour check
    // below.
    chalk->m_Color = vec3(0.1f, 0.2f, 0.3f);
    piece.DummyShapes.push_back(chalk);
    piece.OwnedDummyShapes.push_back(chalk);

    UndoShapePointLine snapshot;
    // The snapshot has to be taken before the unfolding, while the piece is still in its half
    // state.
    snapshot.Capture(&piece);
    Shape2DList newShapes;
    DummyShape2DList newDummies;
    ASSERT_TRUE(piece.UnfoldAcrossLine(snapshot, fold, newShapes, newDummies, ItemRecord(), 1));

    // The two notches and their mirror images.
    EXPECT_EQ(NotchPlaces(piece), (std::vector<vec2>{{25, 0}, {25, 60}, {75, 0}, {75, 60}}));

    ASSERT_EQ(newShapes.size(), 1u);
    Shape2D* mirrored = newShapes[0];
    ASSERT_EQ(piece.InternalShapes.size(), 2u);
    EXPECT_EQ(piece.InternalShapes[1], mirrored);
    EXPECT_EQ(mirrored->parent, &piece);
    ASSERT_EQ(mirrored->m_LineList.size(), 1u);
    const Line* copy = mirrored->m_LineList[0];
    const Matrix3 g = mirrored->GetGlobalMatrix();
    const vec2 a = g.TransformPoint(copy->m_StartPoint->position);
    const vec2 b = g.TransformPoint(copy->m_EndPoint->position);
    // The source line runs from (10, 10) to (20, 30), so its image runs from (90, 10) to (80, 30):
    // start stays start and the direction is not swapped.
    EXPECT_NEAR(a.x, 90.f, 1e-3f);
    EXPECT_NEAR(a.y, 10.f, 1e-3f);
    EXPECT_NEAR(b.x, 80.f, 1e-3f);
    EXPECT_NEAR(b.y, 30.f, 1e-3f);
    // The counterpart carries the source line's identifier, marked by its first flag.
    const ElementGID gid = copy->GetGID();
    EXPECT_EQ(gid.text, QStringLiteral("seam-7"));
    EXPECT_EQ(gid.patternGID, 3);
    EXPECT_EQ(gid.shapeGID, 4);
    EXPECT_TRUE(gid.flag1);

    // The chalk copy takes the chalk colour, not its source's.
    ASSERT_EQ(newDummies.size(), 1u);
    const DummyShape2D* chalkCopy = newDummies[0];
    EXPECT_EQ(piece.DummyShapes.back(), chalkCopy);
    EXPECT_EQ(chalkCopy->dummyType, 4);
    EXPECT_EQ(chalkCopy->type, ElementType::DummyShape2D);
    EXPECT_EQ(chalkCopy->m_Color, AppearanceRgb(QStringLiteral("ChalkShapeColor")));
    ASSERT_EQ(chalkCopy->m_PointList.size(), 3u);
    // Point order is kept as well, so equal indexes are compared: the chalk's first point, given
    // as x = 5, should land at x = 95 with y unchanged.
    const vec2 source = chalk->GetGlobalMatrix().TransformPoint(chalk->m_PointList[0]->position);
    const vec2 image = chalkCopy->GetGlobalMatrix().TransformPoint(chalkCopy->m_PointList[0]->position);
    EXPECT_NEAR(image.x, 100.f - source.x, 1e-3f);
    EXPECT_NEAR(image.y, source.y, 1e-3f);
}

TEST(PatternUnfold, AnOpenOutlineIsRefusedUntouched)
{
    using namespace PatternUnfoldTestDetail;
    Editor editor;
    Pattern piece(std::vector<vec2>{{0, 0}, {50, 0}, {50, 60}, {0, 60}});
    // Opened by taking its closing line away.
    piece.m_LineList.erase(piece.m_LineList.end() - 1);
    // The notch and the internal shape are there to reveal a half-done unfolding: had either been
    // mirrored before the refusal, the counts below would be 2.
    piece.m_LineList[0]->m_Notches.emplace_back(piece.m_LineList[0], 0.5f);
    PieceTest::AddInternalShape(piece, {{10, 10}, {20, 30}}, false, false);
    const std::size_t lines = piece.m_LineList.size();
    UndoShapePointLine snapshot;
    snapshot.Capture(&piece);
    Shape2DList newShapes;
    DummyShape2DList newDummies;
    EXPECT_FALSE(piece.UnfoldAcrossLine(snapshot, piece.m_LineList[1], newShapes, newDummies, ItemRecord(), 1));
    EXPECT_EQ(piece.m_LineList.size(), lines);
    EXPECT_EQ(piece.InternalShapes.size(), 1u);
    EXPECT_TRUE(newShapes.empty());
    EXPECT_EQ(NotchPlaces(piece).size(), 1u);
}

TEST(PatternUnfold, ShortFoldLinesMirrorAcrossTheHorizontal)
{
    // A fold line without length mirrors across the horizontal through its start.
    using namespace PatternUnfoldTestDetail;
    Pattern piece(std::vector<vec2>{{0, 0}, {50, 0}, {50, 60}, {0, 60}});
    piece.m_LineList[3]->m_Notches.emplace_back(piece.m_LineList[3], 0.5f); // (0, 30)
    // Using one point for both ends gives the line zero length and therefore no direction to
    // mirror across.
    Line degenerate(piece.m_LineList[1]->m_StartPoint, piece.m_LineList[1]->m_StartPoint);
    piece.MirrorNotches(degenerate);
    // (0, 30) mirrored across y = 0 is (0, -30); its nearest outline point is the corner (0, 0).
    EXPECT_EQ(NotchPlaces(piece), (std::vector<vec2>{{0, 0}, {0, 30}}));
}
