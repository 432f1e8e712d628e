// The outline of a band region: the path offset with its corners joined and short edges collapsed,
// split where it crosses itself and cleared near the line, rounded corners and extended ends, the
// four-corner pieces with mitres and end caps, and the shapes made from an offset band.
#include "engine/seam/ThickRegion.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/StitchProperty.h"

#include "../../support/RecordingMessageBoxService.h"
#include "ThickRegionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

using namespace Velira;
using namespace ThickRegionTestDetail;

namespace ThickRegionOutlineTestDetail {

// A quadrilateral whose bottom and top lines slant, so that its right line (line 1, from (100, 20)
// up to (100, 100)) meets both at corners that are not square.
const std::vector<vec2> kSlantedPiece = {{0, 0}, {100, 20}, {100, 100}, {0, 120}};

// Unconnected edges, edge k from ends[k].first to ends[k].second with normals[k].
void SetEdges(ThickRegion& region, const std::vector<std::pair<vec2, vec2>>& ends, const std::vector<vec2>& normals)
{
    // Points are shared by position: FindOrAddPoint gives two edges that meet at the same place
    // one point index, which connects them. Ends at different places get different points and
    // leave a gap, which the joining tests rely on.
    region.ClearOutline();
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const RegionPoint* from = ThickRegion::FindOrAddPoint(ends[k].first, region.points);
        const RegionPoint* to = ThickRegion::FindOrAddPoint(ends[k].second, region.points);
        region.edges.push_back(new RegionEdge{quint32(from->index), quint32(to->index), normals[k], false});
    }
}

vec2 Direction(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    return {std::cos(radians), std::sin(radians)};
}

// Twice the signed area of a polygon.
float PolygonArea(const std::vector<vec2>& polygon)
{
    // The cross products add up to twice the signed area; the result is halved and made positive,
    // so the direction of the corners does not matter. A 2 by 3 rectangle sums to 12 or -12 and
    // gives 6 either way.
    float twice = 0.f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const vec2& a = polygon[i];
        const vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.f;
}

// The global positions along a new shape of a pattern (its matrix relative to the pattern, which
// the editor will make its parent): every line's start point, then its control points; an open
// outline ends with its last line's end point.
std::vector<vec2> OutlinePositions(const Shape2D& shape, const Pattern& pattern)
{
    const Matrix3 local = shape.GetGlobalMatrix();
    const Matrix3 parent = pattern.GetGlobalMatrix();
    // The shape's own matrix is applied first and the pattern's second. Swapping them would give
    // wrong positions as soon as one matrix turns and the other moves.
    const auto global = [&](const vec2& p) { return parent.TransformPoint(local.TransformPoint(p)); };
    std::vector<vec2> positions;
    for (const Line* line : shape.m_LineList) {
        positions.push_back(global(line->m_StartPoint->position));
        for (const Point* control : line->m_ControlPoints)
            positions.push_back(global(control->position));
    }
    // A closed outline would only repeat its first point here, so the end point is added for open
    // ones alone. The emptiness check protects the call to back().
    if (!shape.m_LineList.IsClosed() && !shape.m_LineList.empty())
        positions.push_back(global(shape.m_LineList.back()->m_EndPoint->position));
    return positions;
}

// A curved stitch 2 mm wide and 5 mm from its line on a square piece.
struct CurvedStitchBand
{
    CurvedStitchBand(int a, float s, int b, float e)
    {
        piece.Place(a, s, b, e).m_Curved = true;
        MakeStitch(stitch);
        // Setting the width after the region was constructed still works, because the region was
        // handed a pointer to the stitch and no outline has been built yet.
        stitch.m_StitchWidth = 2.f;
    }

    // The order of the members matters: the region's initializer takes the addresses of the line
    // and the stitch, so both must be constructed before it and destroyed after it.
    SquarePiece piece;
    StitchProperty stitch;
    ThickRegion region{&piece.line, &stitch, false, 0};
};

} // namespace ThickRegionOutlineTestDetail

using namespace ThickRegionOutlineTestDetail;

TEST(ThickRegionOutline, OffsetPathsCloseTheirCorners)
{
    const float root3 = std::sqrt(3.f);
    struct Case
    {
        const char* name;
        std::vector<vec2> outline;
        int a;
        float s;
        int b;
        float e;
        float offset;
        std::vector<vec2> path;
        // One flag for each edge of the expected path, true where the edge was put in to close an
        // outward corner. At the 60 degree corner, the offset edges end at (100, -5) and about
        // (104.33, 2.5), and the two edges through the apex between them are the marked ones.
        std::vector<bool> cornerEdges;
    };
    // Inside the corner at (100, 0), the edges moved by 5 lie on y = 5 and x = 95 and are cut
    // where they cross, at (95, 5). Outside a 120 degree corner, they are lengthened by 5 / root3,
    // about 2.89, to meet. At 60 degrees, a full mitre would reach 10 mm from the corner; the
    // right-angle apex stops at about 6.83 mm.
    const std::vector<vec2> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Case> cases = {
        {"no offset: the sampled path", square, 0, 0.5f, 1, 0.5f, 0.f, {{50, 0}, {100, 0}, {100, 50}}, {false, false}},
        {"inward: the overlap is trimmed at the crossing",
         square,
         0,
         0.5f,
         1,
         0.5f,
         5.f,
         {{50, 5}, {95, 5}, {95, 50}},
         {false, false}},
        {"outward at 120 degrees: both edges end at the mitre point",
         {{0, 0}, {100, 0}, {125, 25 * root3}, {0, 25 * root3}},
         0,
         0.5f,
         1,
         0.5f,
         -5.f,
         {{50, -5}, {100 + 5 / root3, -5}, {112.5f + 2.5f * root3, 12.5f * root3 - 2.5f}},
         {false, false}},
        {"outward at 60 degrees: cut off at the right-angle apex",
         {{0, 0}, {100, 0}, {75, 25 * root3}},
         0,
         0.5f,
         1,
         0.5f,
         -5.f,
         {{50, -5},
          {100, -5},
          {105.915063f, -3.415063f},
          {100 + 2.5f * root3, 2.5f},
          {87.5f + 2.5f * root3, 12.5f * root3 + 2.5f}},
         {false, true, true, false}},
        {"inward around the whole outline: a closed inset square",
         square,
         0,
         0.5f,
         0,
         0.5f,
         5.f,
         {{50, 5}, {95, 5}, {95, 95}, {5, 95}, {5, 5}, {50, 5}},
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutlinePiece piece(c.outline);
        ThickParametricLine& line = piece.Place(c.a, c.s, c.b, c.e);
        const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 2.f, c.offset);
        band->Update(0);
        ExpectPath(RegionPath(*band), c.path);
        std::vector<bool> cornerEdges;
        for (const RegionEdge* edge : band->edges)
            cornerEdges.push_back(edge->cornerEdge);
        EXPECT_EQ(cornerEdges, c.cornerEdges);
        // Every moved edge keeps the offset from the line it came from.
        for (const RegionEdge* edge : band->edges) {
            // Corner edges have to be left out, because they cut across the corner. The one from
            // (100, -5) to the apex runs at 15 degrees and passes 5 * cos 15, about 4.83 mm, from
            // the corner, which is nearer than the offset of 5.
            if (edge->cornerEdge)
                continue;
            EXPECT_TRUE(band->IsEdgeClearOfLine(*edge));
        }
    }
}

TEST(ThickRegionOutline, ShortEdgesCollapseAndGapsAreBridged)
{
    SquarePiece piece;
    // The line covers 0.2 to 0.8 of one side, so it is not a full loop and the path counts as
    // open. The edges are then laid by hand, and the band supplies the settings they are judged
    // by.
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 2.f, 5.f);
    const vec2 up{0, 1};
    struct Case
    {
        const char* name;
        std::vector<std::pair<vec2, vec2>> edges;
        bool join;
        std::vector<vec2> path;
        // The normal of the edge at this position of the result.
        std::size_t checkedEdge;
        // Collapsing moves the ends of an edge, so its normal has to be worked out again. In the
        // first case, the short edge becomes the point (10.025, 0), the edge after it runs to
        // (10.05, 10), and its normal is that direction turned left: (-10, 0.025), normalized.
        vec2 normal;
    };
    const std::vector<Case> cases = {
        {"a short edge between connected neighbours becomes its middle",
         {{{0, 0}, {10, 0}}, {{10, 0}, {10.05f, 0}}, {{10.05f, 0}, {10.05f, 10}}},
         false,
         {{0, 0}, {10.025f, 0}, {10.05f, 10}},
         1,
         Normalized2({-10, 0.025f})},
        {"a short first edge is taken up by the next, keeping the start",
         {{{0, 0}, {0.05f, 0}}, {{0.05f, 0}, {10, 5}}},
         false,
         {{0, 0}, {10, 5}},
         0,
         Normalized2({-5, 10})},
        {"the last edge of an open path stays however short",
         {{{0, 0}, {10, 0}}, {{10, 0}, {10.05f, 0}}},
         false,
         {{0, 0}, {10, 0}, {10.05f, 0}},
         1,
         up},
        {"collinear edges with a gap are bridged",
         {{{0, 0}, {10, 0}}, {{10.5f, 0}, {20, 0}}},
         true,
         {{0, 0}, {10, 0}, {10.5f, 0}, {20, 0}},
         1,
         up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every edge starts with the same upward normal, even those that run upward themselves. A
        // normal that was not recomputed after a collapse would therefore be recognized.
        SetEdges(*band, c.edges, std::vector<vec2>(c.edges.size(), up));
        // Joining comes before collapsing, and only for the case with a gap. The bridge it lays
        // across 0.5 mm is long enough to survive the collapse that follows, unlike the edges of
        // 0.05 mm.
        if (c.join)
            band->JoinOffsetEdges();
        band->CollapseShortEdges();
        ExpectPath(RegionPath(*band), c.path);
        ASSERT_LT(c.checkedEdge, band->edges.size());
        ExpectNear((*std::next(band->edges.begin(), std::ptrdiff_t(c.checkedEdge)))->normal, c.normal);
    }
    // A loop of two edges has no edge between two others: nothing collapses (the short edge's
    // neighbours on both sides would be the one other edge).
    piece.Place(0, 0.5f, 0, 0.5f);
    // The band sees the new placement through its pointer to the line. The check makes sure that
    // the loop rule is the one being tested, because an open path would treat its first and last
    // edges differently.
    ASSERT_TRUE(band->IsFullLoop());
    SetPath(*band, {{0, 0}, {0.05f, 0}, {0, 0}}, {up, up});
    band->CollapseShortEdges();
    EXPECT_EQ(band->edges.size(), 2u);
}

TEST(ThickRegionOutline, EdgesThatWouldTurnInsideOutAreDroppedBeforeOffsetting)
{
    // Two straight edges joined by a half circle of radius 2 about the origin, offset 5 towards
    // its centre: the arc cannot take the offset, the straight edges can.
    SquarePiece piece;
    // An offset of 5 is more than the arc can take: its chords lie 2 * cos 15, about 1.93 mm, from
    // the centre, so moving them 5 mm inward would carry them past it and turn them round.
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 2.f, 5.f);
    std::vector<vec2> chain{{-30, -2}};
    for (int k = 0; k <= 6; ++k)
        chain.push_back(2.f * Direction(-90.f + 30.f * float(k)));
    chain.push_back({-30, 2});
    // These lists belong to the test and not to the band, because RemoveFoldingEdges works on the
    // lists it is given. That is why the test frees what is left at the end.
    std::vector<RegionPoint*> points;
    std::vector<RegionEdge*> edges;
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const RegionPoint* from = ThickRegion::FindOrAddPoint(chain[k], points);
        const RegionPoint* to = ThickRegion::FindOrAddPoint(chain[k + 1], points);
        // Towards the centre of the arc.
        const vec2 middle = 0.5f * (chain[k] + chain[k + 1]);
        // The first and last edges are the straight ones and face each other, up from y = -2 and
        // down from y = 2. For the arc edges, the direction from the middle of the edge to the
        // origin is the inward normal.
        const vec2 normal = k == 0 ? vec2(0, 1) : (k + 2 == chain.size() ? vec2(0, -1) : Normalized2(-1.f * middle));
        edges.push_back(new RegionEdge{quint32(from->index), quint32(to->index), normal, false});
    }
    band->RemoveFoldingEdges(edges, points);
    // Of the eight edges, the two straight ones are left. Their outer ends must not have moved,
    // since those are the ends of the whole path.
    ASSERT_EQ(edges.size(), 2u);
    ExpectNear({points[edges[0]->start]->x, points[edges[0]->start]->y}, {-30, -2});
    ExpectNear({points[edges[1]->end]->x, points[edges[1]->end]->y}, {-30, 2});
    Free(edges, points);
}

TEST(ThickRegionOutline, CrossingsSplitThePathAtMarkedPoints)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 2.f, 5.f);
    struct Case
    {
        const char* name;
        std::vector<vec2> chain;
        std::vector<vec2> path;
        // For each edge of the result, the edge of the chain it came from.
        std::vector<int> sources;
        std::vector<vec2> marked;
    };
    const std::vector<Case> cases = {
        {"two edges cross",
         {{0, 0}, {10, 0}, {10, 5}, {5, -5}},
         {{0, 0}, {7.5f, 0}, {10, 0}, {10, 5}, {7.5f, 0}, {5, -5}},
         {0, 0, 1, 2, 2},
         {{7.5f, 0}}},
        {"edges touching at an end are marked, not split",
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         {0, 1, 2},
         {{0, 0}}},
        {"an end on another edge splits that edge",
         {{0, 0}, {10, 0}, {10, 10}, {5, 0}},
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 0}},
         {0, 0, 1, 2},
         {{5, 0}}},
        {"a path clear of itself stays whole",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {0, 1, 2},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The normals are 40 degrees apart and need not be square to their edges. They act as
        // labels: both halves of a split edge must keep the normal of the edge they came from, so
        // the source can be told from the normal alone.
        std::vector<vec2> normals;
        for (std::size_t k = 0; k + 1 < c.chain.size(); ++k)
            normals.push_back(Direction(90.f + 40.f * float(k)));
        SetPath(*band, c.chain, normals);
        band->SplitAtSelfCrossings();
        ExpectPath(RegionPath(*band), c.path);
        ASSERT_EQ(band->edges.size(), c.sources.size());
        std::size_t k = 0;
        for (const RegionEdge* edge : band->edges)
            ExpectNear(edge->normal, normals[std::size_t(c.sources[k++])]);
        std::vector<vec2> marked;
        // The crossing is one shared point, so it is marked once although the path passes through
        // it twice.
        for (const RegionPoint* point : band->points) {
            if (point->crossing == 1)
                marked.emplace_back(point->x, point->y);
        }
        ExpectPath(marked, c.marked);
    }
}

TEST(ThickRegionOutline, EdgesNearerToTheLineThanTheOffsetAreRemoved)
{
    const vec2 up{0, 1};
    struct Case
    {
        const char* name;
        // The bottom line bulges to y = 3 between x = 45 and 55 when curved.
        bool curvedLine;
        bool onPattern;
        // The height is measured from y = 0, not from the bulge. With an offset of 5, an edge at
        // 7.95 is 4.95 mm above the bulge and is kept, while one at 4.95 is only 1.95 mm above it
        // and is removed. The limit lies between 4.85 and 4.95, a little under the offset itself.
        float height;
        bool cornerEdge;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"4.95 mm from a straight line", false, true, 4.95f, false, true},
        {"4.85 mm from a straight line", false, true, 4.85f, false, false},
        {"a corner edge 1 mm from the line", false, true, 1.f, true, true},
        {"4.95 mm above the chord of a curve that bulges to 3 mm", true, true, 4.95f, false, false},
        {"4.95 mm above the bulge of a curve", true, true, 7.95f, false, true},
        {"4.85 mm above the bulge of a curve", true, true, 7.85f, false, false},
        {"a shape without a pattern", false, false, 20.f, false, false},
        {"a corner edge of a shape without a pattern", false, false, 20.f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh shape and piece are built for each case, because the curved cases change the
        // bottom line in place and would otherwise affect the cases after them.
        Shape2D loose;
        SquarePiece piece;
        PatternTest::BuildStraightOutline(loose, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        // The same test edge is laid over either shape. Without a pattern, even an edge 20 mm away
        // is removed, so distance can't save it; a corner edge stays in both situations.
        Shape2D& shape = c.onPattern ? static_cast<Shape2D&>(piece.pattern) : loose;
        Line& bottom = *shape.m_LineList[0];
        if (c.curvedLine) {
            // The kind and the samples are changed together, so that the clearance is measured to
            // the sampled curve and not to the straight chord between the line's end points. The
            // test edge from x = 47 to 53 lies wholly over the raised part.
            bottom.m_Kind = static_cast<qint32>(LineKind::CubicCurve);
            bottom.m_Samples = {{0, 0}, {40, 0}, {45, 3}, {55, 3}, {60, 0}, {100, 0}};
        }
        piece.line.Set(&shape, shape.m_LineList[0], shape.m_LineList[0], 0.2f, 0.8f, true);
        const std::unique_ptr<ThickRegion> band = MakeOffsetBand(piece.line, 2.f, 5.f);
        // The line is set up before this point, and the path is laid by hand without calling
        // Update, which would replace it with one computed from the line.
        SetPath(*band, {{47, c.height}, {53, c.height}}, {up});
        band->edges.front()->cornerEdge = c.cornerEdge;
        band->RemoveEdgesNearLine();
        EXPECT_EQ(band->edges.size(), c.kept ? 1u : 0u);
    }
}

TEST(ThickRegionOutline, CurvedStitchesRoundTheirCorners)
{
    // 5 mm inside a square corner: a quarter circle of radius 2 about (93, 7).
    CurvedStitchBand band(0, 0.5f, 1, 0.5f);
    ThickRegion& region = band.region;
    region.Update(0);
    // The quarter circle is drawn with four chords of 22.5 degrees, so its inner points follow
    // from the sine and cosine of pi / 8 and, halfway, from 2 * sin 45 = root 2. The first point
    // after (93, 5) is about (93.77, 5.15).
    const float c = std::cos(std::numbers::pi_v<float> / 8.f);
    const float s = std::sin(std::numbers::pi_v<float> / 8.f);
    const float h = std::numbers::sqrt2_v<float>;
    ExpectPath(
        RegionPath(region),
        {{50, 5}, {93, 5}, {93 + 2 * s, 7 - 2 * c}, {93 + h, 7 - h}, {93 + 2 * c, 7 - 2 * s}, {95, 7}, {95, 50}});
    // The pieces keep every mitre of the arc: each shares its end side with the next one's start.
    ASSERT_GT(region.pieces.size(), 6u);
    // Stops one piece early, since the last piece has no neighbour to share a side with.
    for (std::size_t k = 0; k + 1 < region.pieces.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "piece " << k);
        // Corners 1 and 2 are the start and end on one side of the band, 0 and 3 those on the
        // other. The end of a piece is thus 2 and 3, and has to fall on 1 and 0 of the next one.
        // The joints of 22.5 degrees inside the arc are mitred only because the stitch is curved.
        ExpectNear(region.pieces[k].corners[2], region.pieces[k + 1].corners[1]);
        ExpectNear(region.pieces[k].corners[3], region.pieces[k + 1].corners[0]);
        EXPECT_EQ(region.pieces[k].flag, 0);
    }
    // The same stitch without "Curved" keeps the sharp corner.
    band.piece.line.m_Curved = false;
    // Update rebuilds the outline from the line's present settings, so the arc edges of the first
    // call must not be left in the path.
    region.Update(0);
    ExpectPath(RegionPath(region), {{50, 5}, {95, 5}, {95, 50}});
}

TEST(ThickRegionOutline, CornerRoundingByAngleEdgeLengthAndGap)
{
    CurvedStitchBand band(0, 0.2f, 0, 0.8f);
    ThickRegion& region = band.region;
    const vec2 up{0, 1};
    // Ten millimetres in a direction turned by 5 degrees, which makes a corner of 175 degrees. So
    // slight a bend must gain no arc points.
    const vec2 bent = 10.f * Direction(5.f);
    const float c = std::cos(std::numbers::pi_v<float> / 8.f);
    const float s = std::sin(std::numbers::pi_v<float> / 8.f);
    // Here the value belongs to a unit circle, half of root 2, because the expected points
    // multiply it by their own radius of 0.9. The first arc point is (0.1 + 0.9 * s, 0.9 - 0.9 *
    // c), about (0.44, 0.07).
    const float h = std::numbers::sqrt2_v<float> / 2.f;
    struct Case
    {
        const char* name;
        // The set-back is limited by the edges. The stitch is 2 mm wide, and on long edges the
        // corner is set back by 2, but an edge of 1 mm can't give that much. It gives 0.9 and
        // keeps a remainder of 0.1 before the arc.
        std::vector<std::pair<vec2, vec2>> edges;
        std::vector<vec2> normals;
        std::vector<vec2> path;
    };
    const std::vector<Case> cases = {
        {"edges of 1 mm: set back 0.9 mm, radius 0.9 about (0.1, 0.9)",
         {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}},
         {up, {-1, 0}},
         {{0, 0},
          {0.1f, 0},
          {0.1f + 0.9f * s, 0.9f - 0.9f * c},
          {0.1f + 0.9f * h, 0.9f - 0.9f * h},
          {0.1f + 0.9f * c, 0.9f - 0.9f * s},
          {1, 0.9f},
          {1, 1}}},
        {"a corner of 175 degrees stays",
         {{{0, 0}, {10, 0}}, {{10, 0}, vec2(10, 0) + bent}},
         {up, Normalized2({-bent.y, bent.x})},
         {{0, 0}, {10, 0}, vec2(10, 0) + bent}},
        {"a gap of 1.5 mm is bridged",
         {{{0, 0}, {10, 0}}, {{11.5f, 0}, {20, 0}}},
         {up, up},
         {{0, 0}, {10, 0}, {11.5f, 0}, {20, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetEdges(region, k.edges, k.normals);
        // The rounding step runs alone on the edges laid by hand. It also closes gaps, so the case
        // of 1.5 mm gains a third edge without any arc.
        region.RoundStitchCorners();
        ExpectPath(RegionPath(region), k.path);
    }
    // A gap of 0.8 mm stays open.
    SetEdges(region, {{{0, 0}, {10, 0}}, {{10.8f, 0}, {20, 0}}}, {up, up});
    // The count stays at two: no bridge was laid across the 0.8 mm, and no arc was put in between
    // edges that do not meet.
    region.RoundStitchCorners();
    EXPECT_EQ(region.edges.size(), 2u);
}

TEST(ThickRegionOutline, ACornerTurningBackOnItselfWarnsAndIsStillRounded)
{
    // The recorder must be installed before the corner is rounded, so that the warning is caught
    // here instead of being shown.
    VeliraTest::RecordingMessageBoxService boxes;
    CurvedStitchBand band(0, 0.2f, 0, 0.8f);
    ThickRegion& region = band.region;
    // Both normals point the same way: the lines through them never meet.
    SetEdges(region, {{{0, 0}, {10, 0}}, {{10, 0}, {0, 0.5f}}}, {{0, 1}, {0, 1}});
    region.RoundStitchCorners();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Stitch might appear in wrong shape around the corners of patterns. Please "
                             "adjust the offset value of the Stitch Style."));
    // Two straight edges and the four chords of an arc. The warning does not stop the rounding,
    // and the corner gets as many chords as a square one does.
    EXPECT_EQ(region.edges.size(), 6u);
    RegionPath(region);
}

TEST(ThickRegionOutline, EndsAtOutlineCornersRunOnToTheNeighbouringLine)
{
    const vec2 none;
    struct Case
    {
        const char* name;
        int a;
        float s;
        int b;
        float e;
        bool forward;
        bool extendStart;
        std::vector<vec2> path;
        // The extensions are unit directions of the neighbouring line, taken in the sense in which
        // the band travels. A forward start at the lower corner comes in along the bottom line as
        // (100, 20); a backward start at the upper corner comes in along the top line as (100,
        // -20).
        vec2 startExtension;
        vec2 endExtension;
    };
    const std::vector<Case> cases = {
        {"from the corner with Extend Start",
         1,
         0.f,
         1,
         0.5f,
         true,
         true,
         {{95, 19}, {95, 60}},
         Normalized2({100, 20}),
         none},
        {"from the corner without Extend Start", 1, 0.f, 1, 0.5f, true, false, {{95, 20}, {95, 60}}, none, none},
        {"from inside the line", 1, 0.3f, 1, 0.5f, true, true, {{95, 44}, {95, 60}}, none, none},
        {"to the corner with Extend End",
         1,
         0.5f,
         1,
         1.f,
         true,
         true,
         {{95, 60}, {95, 101}},
         none,
         Normalized2({-100, 20})},
        {"backward from the upper corner",
         1,
         1.f,
         1,
         0.5f,
         false,
         true,
         {{95, 101}, {95, 60}},
         Normalized2({100, -20}),
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutlinePiece piece(kSlantedPiece);
        ThickParametricLine& line = piece.Place(c.a, c.s, c.b, c.e, c.forward);
        // This switch governs the start of the band as it travels, not the lower end of the line.
        // In the backward case, it therefore extends the upper corner.
        line.m_ExtendStart = c.extendStart;
        StitchProperty stitch;
        MakeStitch(stitch);
        ThickRegion region(&line, &stitch, false, 0);
        region.Update(0);
        ExpectPath(RegionPath(region), c.path);
        ExpectNear(region.startExtension, c.startExtension);
        ExpectNear(region.endExtension, c.endExtension);
    }
    // Around the whole outline from a corner: neither end moves.
    OutlinePiece piece(kSlantedPiece);
    ThickParametricLine& line = piece.Place(1, 0.f, 1, 0.f);
    StitchProperty stitch;
    MakeStitch(stitch);
    ThickRegion region(&line, &stitch, false, 0);
    region.Update(0);
    ASSERT_TRUE(region.IsFullLoop());
    ASSERT_FALSE(region.edges.empty());
    // Comparing point indexes is stricter than comparing positions: the loop has to be closed
    // through one shared point, which leaves no free end that could be extended.
    EXPECT_EQ(region.edges.front()->start, region.edges.back()->end);
    EXPECT_EQ(region.startExtension, none);
    EXPECT_EQ(region.endExtension, none);
}

TEST(ThickRegionPieces, StraightPathsGiveRectanglesOnTheirSide)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    StitchProperty stitch;
    MakeStitch(stitch); // 4 mm wide
    struct Case
    {
        // With the normal pointing up and a width of 4, placement 0 puts the band half on each
        // side, from -2 to 2. Placement 1 puts it wholly on the side of the normal, from 0 to 4,
        // and placement 2 on the other side, from -4 to 0.
        int placement;
        // The order of the corners is fixed and other code depends on it: start and far start,
        // then far end and end, where "far" is the side the normal points to.
        std::vector<vec2> corners;
    };
    const std::vector<Case> cases = {
        {0, {{0, -2}, {0, 2}, {10, 2}, {10, -2}}},
        {1, {{0, 0}, {0, 4}, {10, 4}, {10, 0}}},
        {2, {{0, -4}, {0, 0}, {10, 0}, {10, -4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "placement " << c.placement);
        ThickRegion region(&line, &stitch, false, c.placement);
        // The path has to be laid after the region is constructed and before the pieces are built;
        // Update is not called, so no computed outline replaces it.
        SetPath(region, {{0, 0}, {10, 0}}, {{0, 1}});
        region.BuildBandPieces();
        ASSERT_EQ(region.pieces.size(), 1u);
        ExpectPath(region.pieces[0].corners, c.corners);
        EXPECT_EQ(region.pieces[0].capCode, 0);
    }
}

TEST(ThickRegionPieces, GentleBendsShareAMitreAndSharpOnesEndSquare)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    StitchProperty stitch;
    MakeStitch(stitch); // 4 mm wide
    struct Case
    {
        const char* name;
        // A straight stitch shares a mitre at 15 degrees but no longer at 22.5. A curved one still
        // does at 22.5, which is the turn between the chords of a rounded corner, so rounded
        // corners stay without gaps.
        float bend;
        bool curved;
        bool mitred;
    };
    const std::vector<Case> cases = {
        {"15 degrees", 15.f, false, true},
        {"30 degrees", 30.f, false, false},
        {"22.5 degrees", 22.5f, false, false},
        {"22.5 degrees of a curved stitch", 22.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.m_Curved = c.curved;
        ThickRegion region(&line, &stitch, false, 0);
        const vec2 joint{10, 0};
        const vec2 along = Direction(c.bend);
        const vec2 n0{0, 1};
        // The second edge's direction turned left by 90 degrees, in the same way as n0 belongs to
        // the first edge. Normals on different sides would make their sum a wrong bisector.
        const vec2 n1{-along.y, along.x};
        SetPath(region, {{0, 0}, joint, joint + 10.f * along}, {n0, n1});
        region.BuildBandPieces();
        ASSERT_EQ(region.pieces.size(), 2u);
        const BandPiece& first = region.pieces[0];
        const BandPiece& second = region.pieces[1];
        if (c.mitred) {
            // On the bisector, half the width over the sine of the mitre's angle from the edge.
            const vec2 mitre = Normalized2(n0 + n1);
            // The mitre is longer than half the width because it crosses the band at a slant.
            // Dividing by 360 instead of 180 halves the bend: for 15 degrees, the reach is 2 / cos
            // 7.5, about 2.017.
            const float reach = 2.f / std::cos(c.bend * std::numbers::pi_v<float> / 360.f);
            ExpectNear(first.corners[2], joint + reach * mitre);
            ExpectNear(first.corners[3], joint - reach * mitre);
            ExpectNear(second.corners[1], first.corners[2]);
            ExpectNear(second.corners[0], first.corners[3]);
            EXPECT_EQ(first.flag, 0);
        } else {
            ExpectNear(first.corners[2], joint + 2.f * n0);
            ExpectNear(first.corners[3], joint - 2.f * n0);
            ExpectNear(second.corners[1], joint + 2.f * n1);
            ExpectNear(second.corners[0], joint - 2.f * n1);
            // The flag sits on the piece before the open joint and says that its end is not shared
            // with the next piece. The second piece is the last one and has 0 in either case.
            EXPECT_EQ(first.flag, 1);
        }
        EXPECT_EQ(second.flag, 0);
    }
}

TEST(ThickRegionPieces, ExtendedEndsGetCapsAndThePiecesTileTheBand)
{
    // An offset band 6 mm wide, 5 mm inside the right line of the slanted piece, over the whole
    // line: both ends run on to the slanted neighbours and are squared off by triangular caps.
    OutlinePiece piece(kSlantedPiece);
    ThickParametricLine& line = piece.Place(1, 0.f, 1, 1.f);
    // The path runs at x = 95 and the width of 6 lies wholly on its inner side, so the far side is
    // at x = 89. There the slanted lines have the heights 17.8 and 102.2.
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 6.f, 5.f);
    band->Update(0);
    ExpectPath(RegionPath(*band), {{95, 19}, {95, 101}});
    ASSERT_EQ(band->pieces.size(), 3u);
    struct Expected
    {
        // The caps are told apart by this code: 2 for the one at the start, 4 for the one at the
        // end, and 0 for an ordinary piece of the band.
        qint32 capCode;
        // A cap is a triangle kept in the four corners of a piece, so one of its corners is
        // repeated. A repeated corner adds nothing to the area and needs no special treatment in
        // the sum.
        std::vector<vec2> corners;
    };
    const std::vector<Expected> expected = {
        {2, {{89, 17.8f}, {89, 17.8f}, {95, 19}, {89, 19}}},
        {0, {{89, 19}, {95, 19}, {95, 101}, {89, 101}}},
        {4, {{89, 101}, {95, 101}, {95, 101}, {89, 102.2f}}},
    };
    // The rectangle is 6 * 82 = 492 and each cap 6 * 1.2 / 2 = 3.6, which makes 499.2. The whole
    // band has sides of 84.4 and 82, on average 83.2, and 83.2 * 6 is 499.2 as well, so there is
    // neither a gap nor an overlap.
    float area = 0.f;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "piece " << k);
        EXPECT_EQ(band->pieces[k].capCode, expected[k].capCode);
        ExpectPath(band->pieces[k].corners, expected[k].corners);
        area += PolygonArea(band->pieces[k].corners);
    }
    // Together the pieces cover the band from one neighbouring line to the other.
    EXPECT_NEAR(area, PolygonArea({{89, 17.8f}, {95, 19}, {95, 101}, {89, 102.2f}}), 1e-2f);
}

TEST(ThickRegionOutlineShapes, TheBandBecomesAClosedOutlineAndAnOuterEdge)
{
    struct Case
    {
        const char* name;
        int pieceCount;
        float step;
        // The closed outline goes along the far side and comes back along the first side, keeping
        // every corner: five pieces have six corners on each side, so twelve points.
        std::vector<vec2> closed;
        // The open outline goes across the start, along the first side and across the end. On the
        // way it thins out corners that lie too close: of those 0.8 mm apart, 0.8 and 2.4 are
        // dropped and 1.6 and 3.2 kept. The last corner at 4 stays although it is only 0.8 from
        // the one before.
        std::vector<vec2> open;
    };
    const std::vector<Case> cases = {
        {"one piece", 1, 10.f, {{0, 4}, {10, 4}, {10, 0}, {0, 0}}, {{0, 4}, {0, 0}, {10, 0}, {10, 4}}},
        {"first-side corners 0.8 mm apart",
         5,
         0.8f,
         {{0, 4},
          {0.8f, 4},
          {1.6f, 4},
          {2.4f, 4},
          {3.2f, 4},
          {4, 4},
          {4, 0},
          {3.2f, 0},
          {2.4f, 0},
          {1.6f, 0},
          {0.8f, 0},
          {0, 0}},
         {{0, 4}, {0, 0}, {1.6f, 0}, {3.2f, 0}, {4, 0}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece;
        ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
        const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 4.f, 0.f);
        for (int k = 0; k < c.pieceCount; ++k) {
            const float x0 = c.step * float(k);
            const float x1 = c.step * float(k + 1);
            // The pieces are laid by hand, each starting where the one before it ends, so the
            // outline is tested apart from the building of pieces. Update is not called, since it
            // would replace them.
            band->pieces.push_back(BandPiece{{{x0, 0}, {x0, 4}, {x1, 4}, {x1, 0}}, {}, 0, 0});
        }
        std::vector<std::unique_ptr<Shape2D>> closedShapes;
        std::vector<std::unique_ptr<Shape2D>> openShapes;
        ThickRegion::BuildBandOutlineShapes(*band, closedShapes, openShapes);
        ASSERT_EQ(closedShapes.size(), 1u);
        ASSERT_EQ(openShapes.size(), 1u);
        EXPECT_TRUE(closedShapes[0]->m_LineList.IsClosed());
        EXPECT_FALSE(openShapes[0]->m_LineList.IsClosed());
        // The new shape already knows its pattern. OutlinePositions still has to apply the
        // pattern's matrix itself, since the shape's own matrix is relative to it.
        EXPECT_EQ(closedShapes[0]->GetPattern(), &piece.pattern);
        ExpectPath(OutlinePositions(*closedShapes[0], piece.pattern), c.closed);
        ExpectPath(OutlinePositions(*openShapes[0], piece.pattern), c.open);
    }
    // Without pieces nothing is made.
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 4.f, 0.f);
    std::vector<std::unique_ptr<Shape2D>> closedShapes;
    std::vector<std::unique_ptr<Shape2D>> openShapes;
    // The band has not been updated, so its list of pieces is still empty. Both results must stay
    // empty too, instead of receiving a shape without lines.
    ThickRegion::BuildBandOutlineShapes(*band, closedShapes, openShapes);
    EXPECT_TRUE(closedShapes.empty());
    EXPECT_TRUE(openShapes.empty());
}

TEST(ThickRegionOutlineShapes, APiecesOffsetBandFollowsTheShapesPlacement)
{
    // A piece moved by (30, 40): the pieces are kept in its frame, the shapes come out global.
    SquarePiece piece;
    // Elements 6 and 7 of the matrix hold the shift in x and y. They are set before the band is
    // built, so the whole calculation runs on a piece that has been moved.
    piece.pattern.m_Matrix[6] = 30.f;
    piece.pattern.m_Matrix[7] = 40.f;
    ThickParametricLine& line = piece.Place(0, 0.f, 0, 1.f);
    const std::unique_ptr<ThickRegion> band = MakeOffsetBand(line, 4.f, 0.f);
    band->Update(0);
    ASSERT_FALSE(band->pieces.empty());
    std::vector<std::unique_ptr<Shape2D>> closedShapes;
    std::vector<std::unique_ptr<Shape2D>> openShapes;
    ThickRegion::BuildBandOutlineShapes(*band, closedShapes, openShapes);
    ASSERT_EQ(openShapes.size(), 1u);
    // The outer edge: across the start, along the band's far side 4 mm inside the bottom line, back.
    const std::vector<vec2> outer = OutlinePositions(*openShapes[0], piece.pattern);
    // Points may lie between the ends, so only a minimum is required; it also keeps the index
    // counted from the back valid.
    ASSERT_GE(outer.size(), 4u);
    // The corner (0, 0) of the piece must come out at (30, 40). Applying the shift twice would
    // give (60, 80), and leaving it out (0, 0), so either mistake in the shape's matrix would show
    // here.
    ExpectNear(outer.front(), {30, 40});
    ExpectNear(outer[1], {30, 44});
    ExpectNear(outer[outer.size() - 2], {130, 44});
    ExpectNear(outer.back(), {130, 40});
}
