// The traced-line network: ends joined, crossings cut, duplicates dropped, and the loop and chain
// searches over it.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/ColorAndStyle.h"

#include "../pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace Velira;

namespace pattern_editor_trace_network_test {

using Polyline = std::vector<vec2>;

// Strokes drawn as open shapes (one shape per polyline, or a closed one), all their lines traced.
struct Network
{
    // Puts one outline into a new shape and lists its lines. lines and owners grow together, so
    // owners[i] is the shape that lines[i] came from. The tests name lines by index, and the index
    // follows from the order of the Add calls: an open stroke of n corners takes n - 1 places, a
    // closed one n. The shapes sit behind unique_ptr, so a returned reference outlives later Add
    // calls.
    Shape2D& Add(const Polyline& corners, bool closed = false)
    {
        shapes.push_back(std::make_unique<Shape2D>());
        PatternTest::BuildStraightOutline(*shapes.back(), corners, closed);
        for (Line* line : shapes.back()->m_LineList) {
            line->RebuildPoints();
            lines.push_back(line);
            owners.push_back(shapes.back().get());
        }
        return *shapes.back();
    }
    // Runs the three steps in the order they depend on: crossings and near ends are found first,
    // then the lines are cut there, and only then are duplicates dropped, which lets pieces be
    // compared as well as whole lines. The last step gets only lines, so owners need not match
    // lines index for index afterwards.
    void Arrange()
    {
        PatternEditor::IntersectTraceLines(owners, lines, createdPoints);
        PatternEditor::SplitTraceLines(owners, lines, newLines);
        PatternEditor::RemoveDuplicateTraceLines(lines);
    }
    // The lines incident to the point at position, or nothing when no line ends there.
    std::vector<qint32> IncidentAt(const vec2& p) const
    {
        // Only the first end found within 1e-4 of p is looked at. If two separate points lay on
        // the same spot, the result would hold just the lines of one of them, so a full list also
        // shows that the ends were joined into one point.
        for (const Line* line : lines) {
            for (const Point* end : {line->m_StartPoint, line->m_EndPoint}) {
                if (Length(end->position - p) < 1e-4f)
                    return end->auxValues;
            }
        }
        return {};
    }
    // Points are told apart by address, not by position. Two ends on the same spot that were not
    // joined count twice, which is what makes the size of this set a test of the joining.
    std::set<const Point*> EndPoints() const
    {
        std::set<const Point*> points;
        for (const Line* line : lines) {
            points.insert(line->m_StartPoint);
            points.insert(line->m_EndPoint);
        }
        return points;
    }

    // Members are destroyed in reverse order, so newLines and createdPoints go before the shapes.
    // That order matters because a piece can still start or end at a point that belongs to a
    // shape.
    std::vector<std::unique_ptr<Shape2D>> shapes;
    std::vector<Shape2D*> owners;
    LineList lines;
    PointList createdPoints{true};
    LineList newLines{true};
};

// The two diagonals of a square of side 10 meet at (5, 5). Each is cut in two there, so all four
// lines list the crossing. The five points are the four outer ends plus that one crossing.
TEST(TraceNetwork, CrossingLinesAreCutIntoFourLinesMeetingAtOnePoint)
{
    Network net;
    net.Add({{0, 0}, {10, 10}});
    net.Add({{0, 10}, {10, 0}});
    net.Arrange();
    ASSERT_EQ(net.lines.size(), 4u);
    EXPECT_EQ(net.IncidentAt({5, 5}), (std::vector<qint32>{0, 1, 2, 3}));
    EXPECT_EQ(net.EndPoints().size(), 5u);
    // The editor's shapes keep their own lines; the pieces belong to the run.
    EXPECT_EQ(net.newLines.size(), 4u);
    EXPECT_EQ(net.shapes[0]->m_LineList.size(), 1u);
}

// The vertical stroke stops 0.3 above the horizontal line. The horizontal line becomes (0, 0) to
// (5, 0.3) and (5, 0.3) to (10, 0), slightly bent, and with the uncut vertical stroke that makes
// three lines.
TEST(TraceNetwork, EndStoppingShortOfALineCutsItAtTheEndPosition)
{
    Network net;
    net.Add({{0, 0}, {10, 0}});
    net.Add({{5, 0.3f}, {5, 10}});
    net.Arrange();
    ASSERT_EQ(net.lines.size(), 3u);
    // The cut is at the end's own position, not at its projection, and the end is that point.
    EXPECT_EQ(net.IncidentAt({5, 0.3f}).size(), 3u);
    EXPECT_TRUE(net.IncidentAt({5, 0}).empty());
}

// The two ends are 0.3 apart in x and 0.2 in y, about 0.36 in all. They are joined although
// neither touches the other line, and the line count stays at two because joining ends cuts
// nothing.
TEST(TraceNetwork, EndsWithinToleranceBecomeOnePointWithoutCuts)
{
    Network net;
    net.Add({{0, 0}, {10, 0}});
    net.Add({{10.3f, 0.2f}, {10.3f, 10}});
    net.Arrange();
    ASSERT_EQ(net.lines.size(), 2u);
    // Compares addresses: both lines must hold the very same Point, since the searches go from
    // line to line through shared points and the line indices stored in them.
    EXPECT_EQ(net.lines[0]->m_EndPoint, net.lines[1]->m_StartPoint);
    EXPECT_EQ(net.lines[0]->m_EndPoint->auxValues, (std::vector<qint32>{0, 1}));
}

// A probe that ends near a corner is close to two lines at once, so being near is not enough to
// choose one. At (9.6, 0.4) both lines are 0.4 away and the probe stays loose. At (9.5, 0.2) the
// bottom line is 0.2 away and the right one 0.5, so the bottom line is cut.
TEST(TraceNetwork, EndNearACornerJoinsOnlyAClearlyNearerLine)
{
    struct Case
    {
        vec2 end;
        bool joined;
        vec2 at;
    };
    // The corner (10, 0) of an open two-line shape; the probe comes down from above.
    // The corner (10, 0) of an open two-line shape; the probe ends more than the tolerance from the
    // corner and leaves up and to the left.
    const Case cases[] = {
        {{9.6f, 0.4f}, false, {}},          // 0.4 from both lines: neither
        {{9.5f, 0.2f}, true, {9.5f, 0.2f}}, // 0.2 and 0.5 away: the bottom line
        {{8.0f, 0.2f}, true, {8.0f, 0.2f}}, // far from the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end.x << "," << c.end.y);
        Network net;
        net.Add({{0, 0}, {10, 0}, {10, 10}});
        net.Add({c.end, {c.end.x - 5, 20}});
        net.Arrange();
        // The corner shape has two lines and the probe one, which makes three; cutting one line
        // adds a fourth. At a joined end the probe meets the two pieces, so three lines are listed
        // there, while a loose end lists only the probe.
        EXPECT_EQ(net.lines.size(), c.joined ? 4u : 3u);
        if (c.joined)
            EXPECT_EQ(net.IncidentAt(c.at).size(), 3u);
        else
            EXPECT_EQ(net.IncidentAt(c.end).size(), 1u);
    }
}

// Add builds straight lines only, so the curve is put into the shape by hand. Its points and the
// line itself go into the owned lists as well as the line list, and it is then entered in lines
// and owners together to keep the two in step.
TEST(TraceNetwork, CurveCrossingALineIsCutIntoPiecesOfItsOwnKind)
{
    Network net;
    Shape2D& shape = net.Add({{4, -5}, {4, 10}});
    auto* from = new Point(vec2(0, 0), false);
    auto* to = new Point(vec2(10, 0), false);
    shape.m_OwnedPointList.push_back(from);
    shape.m_OwnedPointList.push_back(to);
    auto* curve = new Line(from, to, {{5, 5}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(), ElementGID());
    shape.m_OwnedLineList.push_back(curve);
    shape.m_LineList.push_back(curve);
    curve->RebuildPoints();
    shape.m_LineList.UpdateParameters(shape.GetGlobalMatrix());
    // With just two samples the curve would be traced as a straight segment and the test would
    // prove nothing about curves.
    ASSERT_GT(curve->m_Samples.size(), 2u);
    net.lines.push_back(curve);
    net.owners.push_back(&shape);
    net.Arrange();
    // The pieces follow the order of the lines they came from: 0 and 1 are the vertical line, 2
    // and 3 the curve. The checks below rely on this order.
    ASSERT_EQ(net.lines.size(), 4u);
    // One crossing point shared by the two pieces of each line.
    const Point* crossing = net.lines[0]->m_EndPoint;
    EXPECT_EQ(crossing->auxValues, (std::vector<qint32>{0, 1, 2, 3}));
    // The vertical line fixes x at 4. The height depends on how the curve is sampled, so it is
    // only required to lie above the straight connection between the curve's ends.
    EXPECT_NEAR(crossing->position.x, 4.f, 1e-3f);
    EXPECT_GT(crossing->position.y, 0.f);
    // Cutting keeps the curve's outer points and its direction: the first piece still starts at
    // from and the second still ends at to.
    EXPECT_EQ(net.lines[2]->m_StartPoint, from);
    EXPECT_EQ(net.lines[3]->m_EndPoint, to);
    EXPECT_EQ(net.lines[2]->m_EndPoint, crossing);
    for (const Line* piece : {net.lines[2], net.lines[3]})
        EXPECT_EQ(piece->GetKind(), LineKind::CubicCurve);
    EXPECT_EQ(net.lines[0]->GetKind(), LineKind::Straight);
}

// Three cases that must add no cut. The first pair rises against each other by only 0.00001 over a
// length of 10, so the extended lines would meet about a million units away, far outside both
// strokes.
TEST(TraceNetwork, ParallelAndDuplicateLines)
{
    {
        Network net;
        net.Add({{0, 0}, {10, 0}});
        net.Add({{0, 1}, {10, 1.00001f}});
        net.Arrange();
        EXPECT_EQ(net.lines.size(), 2u);
        EXPECT_TRUE(net.createdPoints.empty());
    }
    {
        Network net;
        net.Add({{0, 0}, {10, 0}});
        // The same segment drawn the other way round. Duplicates are recognised regardless of
        // direction, and it is the later line that stays.
        net.Add({{10, 0}, {0, 0}});
        net.Arrange();
        ASSERT_EQ(net.lines.size(), 1u);
        EXPECT_EQ(net.lines[0], net.shapes[1]->m_LineList[0]);
        // The surviving line was index 1 and is now index 0. The indices stored in the points must
        // be renumbered after the removal, or the searches would use them to read the wrong entry
        // of lines.
        EXPECT_EQ(net.lines[0]->m_StartPoint->auxValues, (std::vector<qint32>{0}));
    }
    {
        // An empty network has to pass through all three steps without creating anything.
        Network net;
        net.Arrange();
        EXPECT_TRUE(net.lines.empty());
        EXPECT_TRUE(net.createdPoints.empty());
    }
}

// Neighbouring lines touch at their common corner, which must not count as a crossing. Nothing is
// cut, and each corner lists exactly the two lines that meet there.
TEST(TraceNetwork, LinesOfOneShapeSharingAPointAreNotCutAgainstEachOther)
{
    Network net;
    // A closed triangle: every pair of its lines shares a point.
    net.Add({{0, 0}, {10, 0}, {5, 8}}, true);
    net.Arrange();
    EXPECT_EQ(net.lines.size(), 3u);
    EXPECT_TRUE(net.newLines.empty());
    for (const Point* p : net.EndPoints())
        EXPECT_EQ(p->auxValues.size(), 2u);
}

std::vector<quint32> Loop(const Network& net)
{
    std::vector<quint32> path;
    bool found = false;
    PatternEditor::FindTraceLoop(net.lines, net.lines[0]->m_StartPoint, 0, path, found);
    if (path.empty())
        PatternEditor::FindTraceLoop(net.lines, net.lines[0]->m_EndPoint, 0, path, found);
    return path;
}

TEST(TraceSearch, LoopsOfTheNetwork)
{
    struct Case
    {
        const char* name;
        std::vector<Polyline> strokes;
        std::vector<quint32> loop;
    };
    const Case cases[] = {
        {"square", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}}, {0, 3, 2, 1}},
        {"square with a hanging line",
         {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}},
         {0, 4, 3, 2}},
        {"open line", {{{0, 0}, {10, 0}}}, {}},
        {"open polyline", {{{0, 0}, {10, 0}, {10, 10}, {20, 10}}}, {}},
        // Two squares sharing the corner (10, 10): the straightest way on at the corner wins.
        {"figure eight",
         {{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}},
         {5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network net;
        for (const Polyline& stroke : c.strokes)
            net.Add(stroke);
        // The strokes are open even where their corners coincide, so each has its own points. Only
        // after this call do they share points, and without that no loop could be found.
        net.Arrange();
        std::vector<quint32> loop = Loop(net);
        if (c.loop.empty()) {
            EXPECT_TRUE(loop.empty());
            continue;
        }
        // The loop is closed: consecutive lines share a point, the last with the first.
        ASSERT_EQ(loop.size(), c.loop.size());
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Line* a = net.lines[loop[i]];
            const Line* b = net.lines[loop[(i + 1) % loop.size()]];
            EXPECT_TRUE(a->m_StartPoint == b->m_StartPoint || a->m_StartPoint == b->m_EndPoint ||
                        a->m_EndPoint == b->m_StartPoint || a->m_EndPoint == b->m_EndPoint);
        }
        // Compared as sets because the starting line and the direction of the walk are free. That
        // the lines follow one another has been checked just above.
        EXPECT_EQ(std::set<quint32>(loop.begin(), loop.end()), std::set<quint32>(c.loop.begin(), c.loop.end()));
    }
}

// Each of the four strokes is crossed twice and falls into three pieces, which gives the twelve
// lines. The loose outer pieces belong to no loop.
TEST(TraceSearch, HashSignLoopIsTheMiddleSquare)
{
    Network net;
    net.Add({{0, 3}, {10, 3}});
    net.Add({{0, 7}, {10, 7}});
    net.Add({{3, 0}, {3, 10}});
    net.Add({{7, 0}, {7, 10}});
    net.Arrange();
    ASSERT_EQ(net.lines.size(), 12u);
    const std::vector<quint32> loop = Loop(net);
    ASSERT_EQ(loop.size(), 4u);
    for (quint32 index : loop) {
        for (const Point* end : {net.lines[index]->m_StartPoint, net.lines[index]->m_EndPoint}) {
            // The middle square has its corners at 3 and 7, both 2 away from 5. An outer piece
            // would have an end at 0 or 10, which is 5 away, and fail here.
            EXPECT_NEAR(std::fabs(end->position.x - 5.f), 2.f, 1e-4f) << end->position.x;
            EXPECT_NEAR(std::fabs(end->position.y - 5.f), 2.f, 1e-4f) << end->position.y;
        }
    }
}

TEST(TraceSearch, StraightLineAndCurveBetweenTwoPointsFormALoop)
{
    Network net;
    Shape2D& shape = net.Add({{0, 0}, {10, 0}});
    // The curve runs between the two points the shape already has, so both lines share both ends
    // from the start. Only the line is added to the owned list; the points are there already.
    auto* curve = new Line(shape.m_PointList[0], shape.m_PointList[1], {{5, 5}}, 2, ElementGID(), ElementGID());
    shape.m_OwnedLineList.push_back(curve);
    shape.m_LineList.push_back(curve);
    curve->RebuildPoints();
    net.lines.push_back(curve);
    net.owners.push_back(&shape);
    net.Arrange();
    // Equal end points alone do not make two lines duplicates. If they did, the loop of straight
    // line and curve would be lost here.
    ASSERT_EQ(net.lines.size(), 2u);
    EXPECT_EQ(Loop(net).size(), 2u);
}

TEST(TraceSearch, ChainsOfTheNetwork)
{
    struct Case
    {
        const char* name;
        std::vector<Polyline> strokes;
        std::vector<std::vector<quint32>> chains;
    };
    const Case cases[] = {
        {"polyline", {{{0, 0}, {10, 0}, {10, 10}, {20, 10}}}, {{0, 1, 2}}},
        // From the first open end straight through the junction; the branch is a chain of its own.
        {"tee", {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{10, 0}, {10, 10}}}, {{0, 1}, {2}}},
        // The open line first; the square is walked from the last line by the following pass.
        {"open line and square",
         {{{30, 0}, {40, 0}}, {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}},
         {{0}, {4, 3, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network net;
        for (const Polyline& stroke : c.strokes)
            net.Add(stroke);
        net.Arrange();
        // The order counts here, unlike in the loop test: the chains must come in this sequence,
        // and each must list its lines in the order they are walked.
        EXPECT_EQ(PatternEditor::CollectTraceChains(net.lines), c.chains);
    }
}

TEST(TracePoints, LinesOfALoopAreWalkedEachFromTheEndItSharesWithThePreviousOne)
{
    // A square whose lines run either way; the loop 0, 1, 2, 3 walks (0,0), (10,0), (10,10), (0,10).
    Network net;
    net.Add({{0, 0}, {10, 0}});
    net.Add({{10, 10}, {10, 0}});
    net.Add({{10, 10}, {0, 10}});
    net.Add({{0, 0}, {0, 10}});
    net.Arrange();
    const std::vector<quint32> loop{0, 1, 2, 3};
    std::vector<vec2> positions;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> extras;
    std::vector<bool> directions;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        bool forward = false;
        // The three lists grow over the calls, while forward tells only about the line just added.
        // Each straight line adds the point where it is entered and not the one where it is left,
        // so a shared corner appears once.
        net.lines.AppendTracedLine(loop, i, positions, kinds, extras, forward);
        directions.push_back(forward);
    }
    EXPECT_EQ(directions, (std::vector<bool>{true, false, true, false}));
    const std::vector<vec2> expected{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(extras.size(), 4u);
}

// Both lines share both ends, so the line before does not settle the direction. The walk goes from
// (10, 0) back to (0, 0) along the straight line and returns along the curve.
TEST(TracePoints, TwoLineLoopTakesTheFirstLineBackwardAndTheSecondForward)
{
    Network net;
    Shape2D& shape = net.Add({{0, 0}, {10, 0}});
    auto* curve = new Line(shape.m_PointList[0], shape.m_PointList[1], {{5, 5}}, 2, ElementGID(), ElementGID());
    shape.m_OwnedLineList.push_back(curve);
    shape.m_LineList.push_back(curve);
    curve->RebuildPoints();
    net.lines.push_back(curve);
    net.owners.push_back(&shape);
    net.Arrange();
    const std::vector<quint32> loop{0, 1};
    std::vector<vec2> positions;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> extras;
    // The flags begin with the opposite of the expected values, so a call that left them alone
    // would be noticed.
    bool first = true;
    bool second = false;
    net.lines.AppendTracedLine(loop, 0, positions, kinds, extras, first);
    net.lines.AppendTracedLine(loop, 1, positions, kinds, extras, second);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The straight line gives its entry point (10, 0). The curve gives its entry point (0, 0) and
    // then its control point (5, 5), so positions can hold more entries than the loop has lines.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0], vec2(10, 0));
    EXPECT_EQ(positions[1], vec2(0, 0));
    EXPECT_EQ(positions[2], vec2(5, 5));
}

} // namespace pattern_editor_trace_network_test
