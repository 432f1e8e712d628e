#include "engine/pattern/line/CutGraph.h"
#include "engine/pattern/line/SegmentSetList.h"
#include "engine/pattern/line/UBPList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"
#include "../piece/PieceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BuildStraightOutline;

namespace ShapeCuttingTestDetail {

// A 10 x 10 piece, A(0,0) B(10,0) C(10,10) D(0,10), whose right and left sides are broken at their
// middles R(10,5) and L(0,5), and a cutting line from the given points: both are cut into outline
// segments with their boundary points, and the cutting line's ends are merged into the outline's
// points, as the seam preparation leaves them before a cut.
struct CutSquare
{
    CutSquare(const std::vector<vec2>& cutPoints, const std::vector<qint32>& kinds)
    {
        BuildStraightOutline(piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        piece.m_LineList[1]->m_MarkerParameters = {0.5f};
        piece.m_LineList[3]->m_MarkerParameters = {0.5f};
        cut.BuildOutline(cutPoints, kinds, nullptr, false, false, false);
        for (Shape2D* shape : {static_cast<Shape2D*>(&piece), &cut}) {
            shape->CollectSegmentBreaks();
            shape->BuildSegments(sets);
            shape->BuildBoundaryPoints(points);
            all.insert(all.end(), shape->m_SegmentList.begin(), shape->m_SegmentList.end());
        }
        for (UBP* end :
             {cut.m_SegmentList.front()->points.front()->point, cut.m_SegmentList.back()->points.back()->point})
            MergeOntoOutline(end);
        for (Shape2D* shape : {static_cast<Shape2D*>(&piece), &cut}) {
            shape->UpdateBoundaryLength();
            shape->UpdateBoundaryPositions();
        }
    }
    void MergeOntoOutline(UBP* end)
    {
        for (const Segment* segment : piece.m_SegmentList) {
            for (const UBPOnSegment* entry : segment->points) {
                if (Length(entry->GetRoot()->position - end->position) < 1e-3f) {
                    end->MergeInto(entry->GetRoot());
                    return;
                }
            }
        }
    }
    // The regions on both sides of the cutting line.
    void FindRegions()
    {
        const CutGraph graph(all);
        ASSERT_TRUE(graph.FindRegions(cut.m_SegmentList, regions, senses));
    }

    Pattern piece;
    Shape2D cut;
    UBPList points{true};
    SegmentSetList sets;
    SegmentList all;
    std::vector<SegmentList> regions;
    std::vector<std::vector<bool>> senses;
};

std::vector<vec2> Positions(const Shape2D& shape)
{
    std::vector<vec2> positions;
    for (const Point* point : shape.m_PointList)
        positions.push_back(point->position);
    return positions;
}

void ExpectPositions(const Shape2D& shape, const std::vector<vec2>& expected, float tolerance = 1e-4f)
{
    ASSERT_EQ(shape.m_PointList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shape.m_PointList[i]->position.x, expected[i].x, tolerance);
        EXPECT_NEAR(shape.m_PointList[i]->position.y, expected[i].y, tolerance);
    }
}

std::vector<vec2> ControlPositions(const Line& line)
{
    std::vector<vec2> positions;
    for (const Point* control : line.m_ControlPoints)
        positions.push_back(control->position);
    return positions;
}

} // namespace ShapeCuttingTestDetail

using ShapeCuttingTestDetail::CutSquare;
using ShapeCuttingTestDetail::ExpectPositions;

TEST(ShapeCutting, AStraightCutMakesTwoPiecesOfOneLinePerRun)
{
    CutSquare square({{0, 5}, {10, 5}}, {0, 0});
    square.FindRegions();
    ASSERT_EQ(square.regions.size(), 2u);
    Shape2D upper;
    ASSERT_TRUE(upper.BuildFromSegments(square.piece, square.regions[0], square.senses[0], nullptr));
    // The first run starts after the one holding segment 0 (the cut), so the cut closes the outline.
    ExpectPositions(upper, {{10, 5}, {10, 10}, {0, 10}, {0, 5}});
    ASSERT_EQ(upper.m_LineList.size(), 4u);
    EXPECT_TRUE(upper.m_LineList.IsClosed());
    EXPECT_EQ(upper.m_LineList[3]->m_Segments, (std::vector<Segment*>{square.cut.m_SegmentList[0]}));
    EXPECT_TRUE(upper.HasLineFromSegment(square.cut.m_SegmentList[0]));
    EXPECT_FALSE(upper.HasLineFromSegment(square.piece.m_SegmentList[0]));

    // The lower half runs from L round to R and closes along the cut walked backwards.
    Shape2D lower;
    ASSERT_TRUE(lower.BuildFromSegments(square.piece, square.regions[1], square.senses[1], nullptr));
    ExpectPositions(lower, {{0, 5}, {0, 0}, {10, 0}, {10, 5}});
    EXPECT_TRUE(lower.HasLineFromSegment(square.cut.m_SegmentList[0]));

    EXPECT_TRUE(IsShapeInRegions(&square.cut, square.regions));
    Shape2D elsewhere;
    EXPECT_FALSE(IsShapeInRegions(&elsewhere, square.regions));
    // Fewer than two segments, or senses that do not match them, build nothing.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Shape2D none;
    EXPECT_FALSE(none.BuildFromSegments(square.piece, square.regions[0], {true}, nullptr));
    EXPECT_TRUE(none.m_PointList.empty());
}

TEST(ShapeCutting, ACurvedCutKeepsItsControlPointsInTheSenseOfEachSide)
{
    CutSquare square({{0, 5}, {3, 6}, {7, 4}, {10, 5}}, {0, 2, 2, 0});
    ASSERT_EQ(square.cut.m_LineList.size(), 1u);
    square.FindRegions();
    ASSERT_EQ(square.regions.size(), 2u);
    Shape2D upper;
    ASSERT_TRUE(upper.BuildFromSegments(square.piece, square.regions[0], square.senses[0], nullptr));
    const Line& forward = *upper.m_LineList.back();
    EXPECT_EQ(forward.m_Kind, 2);
    EXPECT_EQ(ShapeCuttingTestDetail::ControlPositions(forward), (std::vector<vec2>{{3, 6}, {7, 4}}));

    Shape2D lower;
    ASSERT_TRUE(lower.BuildFromSegments(square.piece, square.regions[1], square.senses[1], nullptr));
    const Line& backward = *lower.m_LineList.back();
    EXPECT_NEAR(backward.m_StartPoint->position.x, 10.f, 1e-4f);
    EXPECT_NEAR(backward.m_StartPoint->position.y, 5.f, 1e-4f);
    EXPECT_EQ(ShapeCuttingTestDetail::ControlPositions(backward), (std::vector<vec2>{{7, 4}, {3, 6}}));
}

TEST(ShapeCutting, ASlitEndingInsideThePieceOpensByHalfAUnit)
{
    CutSquare square({{0, 5}, {4, 5}}, {0, 0});
    square.FindRegions();
    ASSERT_EQ(square.regions.size(), 1u);
    Shape2D opened;
    ASSERT_TRUE(opened.BuildFromSegments(square.piece, square.regions[0], square.senses[0], nullptr));
    // Runs: back along the slit, L-A, A-B, B-C (two segments on one line), C-D, D-L, out along the
    // slit. The tip stays; the slit's two ends at L move half a unit along their unpaired lines.
    ExpectPositions(opened, {{4, 5}, {0, 4.5f}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5.5f}});
    std::vector<int> twin;
    std::vector<int> runs = {1, 1, 0, 0};
    EXPECT_TRUE(opened.FindTwinLines(square.regions[0], runs, twin));
    EXPECT_EQ(twin, (std::vector<int>{1, 0}));
}

TEST(ShapeCutting, TwinLinesOpenAlongTheTurnedBisector)
{
    // Four lines paired across (0 with 2, 1 with 3), no tip. At point 0 the paired lines run
    // exactly back on each other: it stays.
    Shape2D shape;
    BuildStraightOutline(shape, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const std::vector<vec2> directions = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 1}, {1, 0}, {0, -1}, {1, 0}};
    SegmentList unused;
    shape.SeparateTwinLines(unused, {2, 3, 0, 1}, directions);
    const float h = 0.5f * std::sqrt(0.5f);
    ExpectPositions(shape, {{0, 0}, {10 - h, h}, {9.5f, 10}, {h, 10 - h}}, 0.01f);
}

TEST(ShapeCutting, RunControlPointsOfAQuadraticCurve)
{
    Shape2D source;
    BuildStraightOutline(source, {{0, 0}, {10, 0}}, false);
    Line* curve = source.m_LineList[0];
    curve->InitWithControlPoints(curve->m_StartPoint, curve->m_EndPoint, {{5, 10}}, 1, ElementGID(), ElementGID());
    curve->UpdateSampleParameters(Matrix3::Identity());
    Shape2D built;
    auto* anchor = new Point({0, 0}, false);
    built.m_OwnedPointList.push_back(anchor);
    built.m_PointList.push_back(anchor);
    const auto onSegment = [](const vec2& p, const vec2& a, const vec2& b) {
        const vec2 d = b - a;
        return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) < 1e-2f * Length(d) && Dot(p - a, d) > 0.f &&
               Dot(p - b, a - b) > 0.f;
    };
    std::vector<vec2> positions;
    // Cut at both ends: the middle piece's control point, above the curve on its axis (the split
    // parameters are found on the curve's sample grid, hence the tolerance).
    built.CollectRunControlPoints(source, curve, &source, 0.25f, 0.75f, positions);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0].x, 5.f, 5e-2f);
    EXPECT_GT(positions[0].y, 5.f);
    // Cut only at its start: the second piece's, on the control polygon's second leg; passed the
    // other way it is the same point.
    positions.clear();
    built.CollectRunControlPoints(source, curve, &source, 1.f, 0.5f, positions);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(onSegment(positions[0], {5, 10}, {10, 0}));
    // Cut only at its end: the first piece's, on the first leg.
    positions.clear();
    built.CollectRunControlPoints(source, curve, &source, 0.f, 0.5f, positions);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_TRUE(onSegment(positions[0], {0, 0}, {5, 10}));
}

TEST(ShapeCuttingCheck, RunsBoundaryAndSelfCrossings)
{
    Pattern piece;
    BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    PieceTest::AddInternalShape(piece, {{60, 60}, {90, 60}, {90, 90}, {60, 90}}, true, true);
    const QString notOneRun = "The selected internal lines must form one continuous line.";
    const QString missesBoundary = "The internal line must intersect the pattern boundary.";
    const QString crossesItself = "The internal line cannot intersect itself.";
    struct Case
    {
        const char* name;
        std::vector<vec2> points;
        bool closed;
        std::vector<int> selectedLines;
        QString message; // empty: accepted
        bool inCloth;
    };
    const std::vector<Case> cases = {
        {"lines 0, 1 and 3 of an open line",
         {{0, 50}, {10, 50}, {20, 50}, {30, 50}, {40, 50}, {50, 50}},
         false,
         {0, 1, 3},
         notOneRun,
         false},
        {"lines 3, 4 and 0 of a closed outline across the boundary",
         {{-10, 50}, {20, 30}, {40, 50}, {20, 70}, {5, 60}},
         true,
         {3, 4, 0},
         "",
         false},
        {"only a point", {{0, 50}, {50, 50}}, false, {}, notOneRun, false},
        {"an end within 0.001 of the outline", {{0.0005f, 50}, {50, 50}}, false, {0}, "", false},
        {"an open line away from the outline", {{10, 50}, {50, 50}}, false, {0}, missesBoundary, false},
        {"a closed outline in the cloth", {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, true, {0, 1, 2, 3}, "", true},
        {"a closed outline in a hole", {{70, 70}, {80, 70}, {80, 80}}, true, {0, 1, 2}, missesBoundary, false},
        {"two lines of the run crossing",
         {{0, 50}, {50, 50}, {50, 60}, {25, 40}},
         false,
         {0, 1, 2},
         crossesItself,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordingMessageBoxService boxes;
        Shape2D line;
        line.BuildOutline(c.points, std::vector<qint32>(c.points.size(), 0), nullptr, c.closed, false, false);
        for (int i : c.selectedLines)
            line.m_LineList[static_cast<std::size_t>(i)]->selected = true;
        if (c.selectedLines.empty())
            line.m_PointList[1]->selected = true;
        bool inCloth = false;
        EXPECT_EQ(line.CheckCuttingLine(&piece, inCloth), c.message.isEmpty());
        EXPECT_EQ(inCloth, c.inCloth);
        ASSERT_EQ(boxes.shown.size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes.shown[0].request.text, c.message);
        }
    }

    // A line whose mesh strip passes a vertex twice crosses itself, selected or not.
    VeliraTest::RecordingMessageBoxService boxes;
    Shape2D line;
    line.BuildOutline({{0, 50}, {50, 50}, {60, 50}}, {0, 0, 0}, nullptr, false, false, false);
    line.m_LineList[0]->selected = true;
    line.m_LineList[1]->m_MeshPointIndexes = {4, 7, 4};
    bool inCloth = false;
    EXPECT_FALSE(line.CheckCuttingLine(&piece, inCloth));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text, crossesItself);
    // Nothing selected at all: no run to check, no message.
    line.m_LineList[0]->selected = false;
    EXPECT_FALSE(line.CheckCuttingLine(&piece, inCloth));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(PatternClothQueries, PointsInClothAndThirdCorners)
{
    Pattern piece;
    BuildStraightOutline(piece, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    piece.m_Matrix[6] = 50.f; // a hole is tested in its own frame
    PieceTest::AddInternalShape(piece, {{110, 10}, {130, 10}, {130, 30}, {110, 30}}, true, true);
    EXPECT_TRUE(piece.IsPointInCloth({10, 50}, true));
    EXPECT_TRUE(piece.IsPointInCloth({70, 20}, false));
    EXPECT_FALSE(piece.IsPointInCloth({70, 20}, true));
    EXPECT_FALSE(piece.IsPointInCloth({120, 50}, false));

    piece.triangles = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(piece.GetThirdVertex(1, 3, 0), 2);
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    EXPECT_EQ(piece.GetThirdVertex(1, 1, 0), -1);
    EXPECT_EQ(piece.GetThirdVertex(7, 0, 1), -1);
    EXPECT_EQ(boxes.programEndRequests, 2);
}
