/*
 * Checks the geometric questions a shape answers about its outline: whether lines come too close
 * or double back, whether a hole sits too near the edge, which way the outline turns, and what
 * lies inside its segments. Most cases are outlines with hand-picked coordinates on either side of
 * a limit. Several shapes carry a matrix, because hole distance, winding and segment points are
 * judged in the global frame while outlines are built in the local one. For the containment tests
 * a helper lays segments along a straight outline and keeps the boundary points they refer to
 * alive.
 */
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/line/UBP.h"
#include "engine/pattern/shape/Shape2D.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;
using PatternTest::BuildStraightOutline;

TEST(ShapeSpacing, CrowdedOutlinesAndFoldedControlPolygons)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        // One kind for each point: 0 is an outline corner, 2 a point the curve runs through and 3
        // a Bezier control point. An empty list stands for corners only and selects the straight
        // builder below.
        std::vector<qint32> kinds;
        bool closed;
        bool crowded;
        bool folded;
    };
    // Crowding and folding are separate answers. A gap of 0.05 is too small and one of 0.2 is not.
    // The spike over the closing line is crowded but not folded, while the curve through points is
    // folded but not crowded, since its doubling back lies in the control points (30, 0) and (10,
    // 0.05) and not in the corners.
    const std::vector<Case> cases = {
        {"rectangle", {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {}, true, false, false},
        {"corners 0.05 apart", {{0, 0}, {100, 0}, {100.05f, 0}, {100, 50}}, {}, true, true, true},
        {"corners 0.2 apart", {{0, 0}, {100, 0}, {100, 0.2f}, {100, 50}}, {}, true, false, false},
        {"a corner 0.05 from a far line", {{0, 0}, {100, 0}, {50, 0.05f}, {50, 50}}, {}, true, true, true},
        {"a spike doubling back", {{0, 0}, {10, 0}, {5, 0.05f}, {0, 30}}, {}, false, true, true},
        {"a spike across the last and first lines", {{10, 0}, {5, 0.05f}, {0, 30}, {0, 0}}, {}, true, true, false},
        {"a curve through points doubling back",
         {{0, 0}, {20, 0}, {30, 0}, {10, 0.05f}, {40, 20}},
         {0, 0, 2, 2, 0},
         false,
         false,
         true},
        {"the same as a quadratic and a Bezier",
         {{0, 0}, {20, 0}, {30, 0}, {10, 0.05f}, {40, 20}},
         {0, 0, 3, 3, 0},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape;
        if (c.kinds.empty())
            BuildStraightOutline(shape, c.points, c.closed);
        else
            shape.BuildOutline(c.points, c.kinds, nullptr, c.closed, false, false);
        EXPECT_EQ(shape.HasCrowdedOutline(), c.crowded);
        EXPECT_EQ(shape.HasFoldedControlPolygon(), c.folded);
    }
}

TEST(ShapeSpacing, AHoleTooCloseInTheGlobalFrame)
{
    Shape2D outline, hole;
    BuildStraightOutline(outline, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    // Far away locally; moved to 0.08 below the top edge.
    BuildStraightOutline(hole, {{500, 500}, {520, 500}, {520, 520}}, true);
    // The corner (520, 520) lands on (70, 99.92), just under the top edge at y = 100. Comparing
    // local coordinates would find the hole hundreds of units away.
    hole.m_Matrix = MakeTranslation2D({-450, -420.08f});
    EXPECT_TRUE(outline.IsHoleTooClose(hole));
    // The same corner is now at (70, 99), a full unit below the edge.
    hole.m_Matrix = MakeTranslation2D({-450, -421});
    EXPECT_FALSE(outline.IsHoleTooClose(hole));

    // A curve bulging past the hole is not measured: only its chord counts.
    Shape2D curved;
    // The curve dips to (50, -40), but its chord runs along y = 0. The nearest corner of the hole
    // below is (50, -10), which is 10 away from that chord.
    curved.BuildOutline({{0, 0}, {50, -40}, {100, 0}, {100, 100}, {0, 100}}, {0, 2, 0, 0, 0}, nullptr, true, false,
                        false);
    Shape2D low;
    BuildStraightOutline(low, {{40, -20}, {60, -20}, {50, -10}}, true);
    EXPECT_FALSE(curved.IsHoleTooClose(low));
}

TEST(ShapeWinding, TurningSenseInTheGlobalFrame)
{
    const std::vector<vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Shape2D ccw, cw, mirrored, straightStart, curvedCorner, open;
    BuildStraightOutline(ccw, square, true);
    BuildStraightOutline(cw, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true);
    BuildStraightOutline(mirrored, square, true);
    // Scaling x by -1 reverses the turning sense: the corners run counterclockwise locally and
    // clockwise globally, and the global sense is the one reported.
    mirrored.m_Matrix = MakeScale2D(-1, 1);
    // Collinear points first: the first real corner is (10, 0).
    BuildStraightOutline(straightStart, {{5, 0}, {7, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
    curvedCorner.BuildOutline({{0, 0}, {10, 0}, {12, 5}, {10, 10}, {0, 10}}, {0, 0, 2, 0, 0}, nullptr, true, false,
                              false);
    BuildStraightOutline(open, square, false);
    EXPECT_TRUE(ccw.GetOutlineWinding());
    EXPECT_FALSE(cw.GetOutlineWinding());
    EXPECT_FALSE(mirrored.GetOutlineWinding());
    EXPECT_TRUE(straightStart.GetOutlineWinding());
    EXPECT_TRUE(curvedCorner.GetOutlineWinding());
    // An open outline gives false even with counterclockwise corners, so false by itself does not
    // mean clockwise.
    EXPECT_FALSE(open.GetOutlineWinding());

    vec2 p, c, n;
    straightStart.FindFirstCorner(p, c, n);
    // The points (5, 0) and (7, 0) lie on the bottom edge between (0, 0) and (10, 0), where the
    // outline does not turn, so the search passes over them.
    EXPECT_EQ(c, vec2(10, 0));
    // A curved corner takes the neighbouring sample of the curve.
    curvedCorner.FindFirstCorner(p, c, n);
    EXPECT_EQ(c, vec2(0, 0));
    Shape2D round;
    round.BuildOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0}, nullptr, true, false, false);
    Line& last = *round.m_LineList[3];
    last.SetCurveThroughPoints(last.m_StartPoint, last.m_EndPoint, {{-4, 5}}, Matrix3::Identity(), nullptr);
    // The line was reshaped directly and not through its list, so the list's collected points have
    // to be rebuilt before the corner is looked up.
    round.m_LineList.RebuildAllPoints();
    round.FindFirstCorner(p, c, n);
    EXPECT_EQ(c, vec2(0, 0));
    // The line coming into (0, 0) is curved. Its last sample is the corner itself, so the one
    // before it gives the direction; the line's start (0, 10) would ignore the bulge through (-4,
    // 5).
    EXPECT_EQ(p, last.m_Samples[last.m_Samples.size() - 2]);
    // The line going out is straight, so its far end serves as the next point.
    EXPECT_EQ(n, vec2(10, 0));
    EXPECT_TRUE(round.GetOutlineWinding());
}

namespace ShapeWindingTestDetail {

// A shape whose segments follow its straight outline: one segment per line with its two corners
// as boundary points (global), the corners shared between neighbouring segments.
struct SegmentedShape
{
    // The outline keeps local corners while the boundary points are transformed, so both describe
    // the same place only through the matrix. The index wraps, so in a square the last segment
    // joins corner 3 to corner 0.
    SegmentedShape(const std::vector<vec2>& corners, const Matrix3& matrix = Matrix3::Identity())
    {
        BuildStraightOutline(shape, corners, true);
        shape.m_Matrix = matrix;
        for (const vec2& c : corners)
            points.push_back(std::make_unique<UBP>(matrix.TransformPoint(c), &shape));
        for (std::size_t i = 0; i < corners.size(); ++i)
            AddSegment(shape.m_SegmentList, {points[i].get(), points[(i + 1) % corners.size()].get()});
    }
    static void AddSegment(SegmentList& list, const std::vector<UBP*>& along)
    {
        // The list that takes the segment is left to release it. The points it refers to are not
        // part of that: they belong to the caller's store and have to outlive their use.
        auto* segment = new Segment(0.f, 1.f, nullptr, true, nullptr, nullptr);
        for (UBP* point : along)
            segment->points.Append(point);
        list.push_back(segment);
    }
    // Adds a point that is tied to no shape. The store holds pointers, so points handed out
    // earlier stay valid when it grows, and the corners keep their indices.
    UBP* Free(const vec2& global)
    {
        points.push_back(std::make_unique<UBP>(global, nullptr));
        return points.back().get();
    }

    Shape2D shape;
    std::vector<std::unique_ptr<UBP>> points;
};

} // namespace ShapeWindingTestDetail

TEST(ShapeSegmentContainment, PointsAndInternalSegments)
{
    using ShapeWindingTestDetail::SegmentedShape;
    SegmentedShape outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, MakeTranslation2D({100, 0}));
    for (const auto& point : outline.points)
        point->isBoundary = true;
    const Shape2D& shape = outline.shape;
    // The question is asked in the shape's local frame: (5, 5) is inside although the boundary
    // points span 100..110 in x.
    EXPECT_TRUE(shape.IsPointInsideSegments({5, 5}));
    EXPECT_FALSE(shape.IsPointInsideSegments({15, 5}));
    // Level with a corner of a diamond: the vertical ray decides.
    SegmentedShape diamond({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    // At x = 3 the diamond's edges are crossed at y = 2 and y = 8, one on each side of the point.
    // At x = 12 or -2 a vertical ray meets nothing, where a horizontal one would run through the
    // corners at y = 5.
    EXPECT_TRUE(diamond.shape.IsPointInsideSegments({3, 5}));
    EXPECT_FALSE(diamond.shape.IsPointInsideSegments({12, 5}));
    EXPECT_FALSE(diamond.shape.IsPointInsideSegments({-2, 5}));

    // Free points are given globally, so this one is (5, 5) locally. They are made after the loop
    // that marks boundary points and are not touched by it.
    UBP* inside = outline.Free({105, 5});
    UBP* outside = outline.Free({120, 5});
    UBP* corner = outline.points[0].get();
    UBP* opposite = outline.points[2].get();
    UBP* neighbour = outline.points[1].get();
    // The ends alone do not decide: the diagonal and the last case both run from corner to
    // opposite, and only the point between them tells them apart.
    const std::vector<std::pair<std::vector<UBP*>, bool>> cases = {
        {{corner}, true},                    // fewer than two points
        {{corner, inside}, false},           // a free end inside
        {{outside, corner}, true},           // a free end outside
        {{corner, opposite}, false},         // a diagonal through the inside
        {{neighbour, corner}, true},         // repeats an outline segment, reversed
        {{corner, outside, opposite}, true}, // runs out through its second point
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A fresh list for each case, so that its front is the segment just added.
        SegmentList one(true);
        SegmentedShape::AddSegment(one, cases[i].first);
        EXPECT_EQ(shape.IsSegmentOutside(*one.front()), cases[i].second);
    }
}
