// Pieces imported from a DXF file take the outlines of the changed file in place.
#include "PieceTestSupport.h"
#include "engine/core/interchange/DxfOutlineRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/UndoPatternAndShape.h"
#include "engine/pattern/shape/UndoShapePointLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace PatternDxfRefreshTestDetail {

// A closed straight outline through the corners (file coordinates).
std::vector<DxfOutlineElement> Closed(const std::vector<vec2>& corners)
{
    std::vector<DxfOutlineElement> out;
    // The modulo closes the outline: with four corners the last element runs from corner 3 back to
    // corner 0. An empty corner list gives an empty outline, since the body never runs.
    for (std::size_t i = 0; i < corners.size(); ++i)
        out.push_back({corners[i], corners[(i + 1) % corners.size()], {}});
    return out;
}

// Maps the points to global coordinates, because a refresh can leave a shape with another origin
// and local positions would then not compare. Rounding to a thousandth lets the tests compare
// float results exactly with whole numbers.
std::vector<vec2> GlobalCorners(const Shape2D& shape)
{
    const Matrix3 m = shape.GetGlobalMatrix();
    std::vector<vec2> out;
    for (const Point* point : shape.m_PointList) {
        const vec2 p = m.TransformPoint(point->position);
        out.push_back({std::round(p.x * 1000.f) / 1000.f, std::round(p.y * 1000.f) / 1000.f});
    }
    return out;
}

} // namespace PatternDxfRefreshTestDetail

using namespace PatternDxfRefreshTestDetail;

TEST(PatternDxfRefresh, ThePieceTakesItsOutlineItsNumberedShapesAndItsNotchesFromTheFileInPlace)
{
    std::vector<UndoShapePointLine> snapshots;
    Pattern piece(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    Shape2D* numbered = PieceTest::AddInternalShape(piece, {{20, 20}, {40, 20}, {30, 40}}, true, false);
    // The number 1 ties this shape to records[1] below; records[0] is the outline of the piece
    // itself.
    numbered->gid.patternGID = 1;
    Shape2D* drawn = PieceTest::AddInternalShape(piece, {{60, 20}, {80, 20}, {70, 40}}, true, false);
    const std::vector<vec2> drawnBefore = GlobalCorners(*drawn);
    // These are the pointers themselves, so the later comparison fails if the refresh swaps a line
    // for an equal new one.
    const std::vector<Line*> lines(piece.m_LineList.begin(), piece.m_LineList.end());
    piece.m_LineList[0]->m_Notches.emplace_back(piece.m_LineList[0], 0.5f);

    // Nothing without an outline record.
    piece.UpdateFromDxf({}, {{120, 40}}, snapshots);
    // One record without elements counts as no outline, just like the empty list before it.
    piece.UpdateFromDxf({{}}, {{120, 40}}, snapshots);
    EXPECT_EQ(GlobalCorners(piece), (std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}));
    EXPECT_EQ(piece.m_LineList[0]->m_Notches.size(), 1u);
    EXPECT_TRUE(snapshots.empty());

    const DxfOutlineRecords records = {Closed({{0, 0}, {120, 0}, {120, 80}, {0, 80}}),
                                       Closed({{10, 10}, {50, 10}, {50, 50}, {10, 50}})};
    piece.UpdateFromDxf(records, {{120, 40}}, snapshots);

    EXPECT_EQ(GlobalCorners(piece), (std::vector<vec2>{{0, 0}, {120, 0}, {120, 80}, {0, 80}}));
    EXPECT_EQ(std::vector<Line*>(piece.m_LineList.begin(), piece.m_LineList.end()), lines)
        << "the lines stay, so that what lies on them stays attached";
    // The former bounds, 0 to 100 by 0 to 80, have their centre at (50, 40). The new outline is
    // centred at (60, 40), so 50 shows that the origin did not follow it.
    EXPECT_FLOAT_EQ(piece.m_Matrix[6], 50.f) << "the origin at the centre of the former bounds";
    EXPECT_FLOAT_EQ(piece.m_Matrix[7], 40.f);
    EXPECT_EQ(GlobalCorners(*numbered), (std::vector<vec2>{{10, 10}, {50, 10}, {50, 50}, {10, 50}}));
    EXPECT_EQ(GlobalCorners(*drawn), drawnBefore) << "a shape without a number of its own stays";
    EXPECT_EQ(snapshots.size(), 2u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(piece.m_LineList[k]->m_Notches.size(), k == 1 ? 1u : 0u) << "line " << k;
}

TEST(PatternDxfRefresh, BlocksUpdateThePatternOfTheirNameWhateverTheCaseAndNewOnesComeThroughTheCaller)
{
    PieceTest::TestLibraryWithFabric library;
    std::vector<UndoShapePointLine> lineSnapshots;
    Pattern front(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    front.name = QStringLiteral("Front");
    Pattern back(std::vector<vec2>{{200, 0}, {300, 0}, {300, 80}, {200, 80}});
    back.name = QStringLiteral("Back");
    PatternList list;
    list.push_back(&front);
    list.push_back(&back);

    // Gives each point a kind, so that kinds and points have equal length, and one record with the
    // same corners.
    const auto block = [](const char* name, const std::vector<vec2>& corners) {
        PatternList::DxfRefreshBlock b;
        b.name = QString::fromLatin1(name);
        b.points = corners;
        b.kinds.assign(corners.size(), 0);
        b.records = {Closed(corners)};
        return b;
    };
    // Two sizes of the front: the last one wins. The back's block is too short to be a piece;
    // the sleeve is new.
    const std::vector<std::vector<PatternList::DxfRefreshBlock>> pieces = {
        {block("FRONT", {{0, 0}, {110, 0}, {110, 80}, {0, 80}}),
         block("front", {{0, 0}, {130, 0}, {130, 80}, {0, 80}})},
        {block("back", {{200, 0}, {300, 0}})},
        {block("Sleeve", {{0, 200}, {60, 200}, {60, 300}})}};

    std::vector<UndoPatternAndShape> snapshots;
    std::vector<Pattern*> newPieces;
    std::vector<std::pair<QString, int>> asked;
    std::unique_ptr<Pattern> sleeve;
    list.RefreshFromDxf(
        pieces, snapshots, lineSnapshots,
        [&](Pattern& trial, const PatternList::DxfRefreshBlock& b, int index) {
            asked.emplace_back(b.name, index);
            EXPECT_EQ(trial.m_PointList.size(), 3u);
            // The test keeps ownership of the new piece; the list gets a plain pointer, which must
            // stay valid because it comes back in newPieces.
            sleeve = std::make_unique<Pattern>(trial, false, vec2(), vec2(), false, false, false, false, true);
            return sleeve.get();
        },
        newPieces);

    EXPECT_EQ(GlobalCorners(front), (std::vector<vec2>{{0, 0}, {130, 0}, {130, 80}, {0, 80}}));
    EXPECT_EQ(GlobalCorners(back), (std::vector<vec2>{{200, 0}, {300, 0}, {300, 80}, {200, 80}}));
    // Both front blocks are applied in turn, first to a width of 110 and then to 130, and each
    // leaves a snapshot. The two-point back block changes nothing and leaves none.
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].m_Pattern, &front);
    EXPECT_EQ(snapshots[1].m_Pattern, &front);
    // The index is the position in the outer list, so Sleeve arrives with 2. Front and Back find
    // their patterns and never reach the callback.
    EXPECT_EQ(asked, (std::vector<std::pair<QString, int>>{{QStringLiteral("Sleeve"), 2}}));
    EXPECT_EQ(newPieces, std::vector<Pattern*>{sleeve.get()});
}
