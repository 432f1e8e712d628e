/*
 * Tests a list of connected lines on small outlines whose answers can be worked out by hand. Most
 * tests build an Outline, which creates points, joins them with lines and sets the outline
 * positions, then change single lines through their public fields and query the list. Closed and
 * open outlines are compared where the step from the last line to the first matters. Output
 * arguments often start at a value no correct answer has, so that a call that writes nothing shows
 * up. Calls expected to report an error run with a RecordingMessageBoxService in place, and the
 * test counts the messages.
 */
#include "engine/pattern/line/LineList.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;
using PatternTest::BytesOf;
using PatternTest::StreamOf;

namespace LineListTestDetail {

// An outline of straight lines through the corners, owning its points and lines, with its
// outline positions.
struct Outline
{
    // Needs at least one corner, because the index of each end point is taken modulo n. Numbering
    // and positions are set last, once the points and lines they depend on exist.
    Outline(const std::vector<vec2>& corners, bool closed)
    {
        for (const vec2& c : corners)
            points.push_back(new Point(c, false));
        points.Renumber();
        const std::size_t n = corners.size();
        // A closed outline of n corners gets n lines, an open one n - 1. With four corners, closed
        // runs i from 0 to 3 and the last line joins points 3 and 0; open stops at i = 2.
        for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
            lines.push_back(new Line(points[i], points[(i + 1) % n]));
        lines.RenumberLines();
        lines.UpdateParameters(Matrix3::Identity());
    }
    Line* operator[](std::size_t i) const { return lines[i]; }

    // Declared before the lines, so it is destroyed after them: the lines hold pointers to these
    // points.
    PointList points{true};
    LineList lines{true};
};

// The 10 x 10 square: four lines of a quarter each.
Outline Square(bool closed = true)
{
    // With closed false the side from (0, 10) back to (0, 0) is left out, which leaves three lines
    // over the same four points.
    return Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, closed);
}

} // namespace LineListTestDetail

using LineListTestDetail::Outline;
using LineListTestDetail::Square;

TEST(LineListLookups, EmptyAndSingleLineLists)
{
    LineList empty;
    Point p({0, 0}, false);
    vec2 nearest;
    float t = 0.f;
    // Not 0, so that the 0 expected at the end must have been written by FindShortLine.
    int index = 7;
    EXPECT_FALSE(empty.IsClosed());
    EXPECT_EQ(empty.IndexOfLineStartingAt(&p), -1);
    EXPECT_FALSE(empty.AreAllSelected());
    EXPECT_EQ(empty.FindNearestLine({0, 0}, nearest, t), nullptr);
    EXPECT_FALSE(empty.FindShortLine(index));
    EXPECT_EQ(empty.CountPolygonPoints(), 0);

    // One closed curved line: no neighbours, no line found by its ends, not short.
    PointList pts{true};
    pts.push_back(new Point({0, 0}, false));
    LineList loop{true};
    loop.push_back(new Line(pts[0], pts[0], {{10, 10}, {20, 0}}, static_cast<qint32>(LineKind::CubicCurve),
                            ElementGID(), ElementGID()));
    EXPECT_TRUE(loop.IsClosed());
    EXPECT_EQ(loop.GetPreviousLine(0), nullptr);
    EXPECT_EQ(loop.GetNextLine(0), nullptr);
    // The two searches by end point pass over a line that starts and ends at the same point, while
    // IndexOfLineStartingAt below still reports it as index 0.
    EXPECT_EQ(loop.FindLineStartingAt(pts[0]), nullptr);
    EXPECT_EQ(loop.FindLineEndingAt(pts[0]), nullptr);
    EXPECT_FALSE(loop.FindShortLine(index));
    EXPECT_EQ(loop.IndexOfLineStartingAt(pts[0]), 0);

    // The same as a straight line is short.
    loop.front()->MakeStraight(false);
    // Without its control points the line runs from a point to itself and has no length; the curve
    // went out to its control points and back.
    EXPECT_TRUE(loop.FindShortLine(index));
    EXPECT_EQ(index, 0);
}

TEST(LineListLookups, NeighboursAndLinesByTheirEnds)
{
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        Outline outline = Square(closed);
        const LineList& lines = outline.lines;
        EXPECT_EQ(lines.GetPreviousLine(1), outline[0]);
        EXPECT_EQ(lines.GetNextLine(1), outline[2]);
        // Only the two ends of the list depend on closed: there the neighbour is the line at the
        // other end, or nullptr on an open outline.
        EXPECT_EQ(lines.GetPreviousLine(0), closed ? lines.back() : nullptr);
        EXPECT_EQ(lines.GetNextLine(static_cast<int>(lines.size()) - 1), closed ? outline[0] : nullptr);
        EXPECT_EQ(lines.FindLineStartingAt(outline.points[2]), outline[2]);
        EXPECT_EQ(lines.FindLineEndingAt(outline.points[2]), outline[1]);
        EXPECT_TRUE(lines.HasLine(outline.points[1], outline.points[2]));
        // Direction counts: the line runs from point 1 to point 2, so asking for 2 to 1 finds
        // nothing.
        EXPECT_FALSE(lines.HasLine(outline.points[2], outline.points[1]));
    }
}

TEST(LineListPositions, DifferencesTakeTheShorterWayOnClosedOutlines)
{
    Outline closed = Square(true);
    Outline open = Square(false);
    const struct
    {
        // The result is b - a. A closed outline adds or subtracts 1 when that is shorter: 0.125 -
        // 0.875 = -0.75 becomes 0.25. At exactly half way round the sign flips too, so 0.5 becomes
        // -0.5 and -0.5 becomes 0.5.
        float a, b, closed, open;
    } cases[] = {
        {0.875f, 0.125f, 0.25f, -0.75f}, {0.125f, 0.875f, -0.25f, 0.75f}, {0.25f, 0.75f, -0.5f, 0.5f},
        {0.75f, 0.25f, 0.5f, -0.5f},     {0.25f, 0.5f, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        // Puts both inputs into one number: 875.125 stands for a = 0.875 and b = 0.125.
        SCOPED_TRACE(c.a * 1000 + c.b);
        EXPECT_FLOAT_EQ(closed.lines.ParameterDifference(c.a, c.b), c.closed);
        EXPECT_FLOAT_EQ(open.lines.ParameterDifference(c.a, c.b), c.open);
    }
    // From the middle of the last line to the middle of the first: 10 mm forward round the corner.
    EXPECT_FLOAT_EQ(closed.lines.DistanceAlongOutline(*closed[3], 0.5f, *closed[0], 0.5f), 10.f);
    // Swapping the arguments swaps the sign. The outline positions are 0.125 and 0.875, so the
    // shorter way is -0.25 of the 40 mm outline, which is -10 mm.
    EXPECT_FLOAT_EQ(closed.lines.DistanceAlongOutline(*closed[0], 0.5f, *closed[3], 0.5f), -10.f);
}

TEST(LineListPositions, FindLineAtClampsAndPrefersTheEarlierLine)
{
    Outline outline = Square();
    const struct
    {
        float x;
        std::size_t line;
        float local;
    } cases[] = {
        {-0.3f, 0, 0.f}, {1.7f, 3, 1.f}, {0.25f, 0, 1.f}, {0.375f, 1, 0.5f}, {1.f, 3, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        float local = -1.f;
        EXPECT_EQ(outline.lines.FindLineAt(c.x, local), outline[c.line]);
        EXPECT_FLOAT_EQ(local, c.local);
    }
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    float local = 0.f;
    // An empty list has no line to clamp to, so the call returns nullptr and reports one error.
    EXPECT_EQ(LineList().FindLineAt(0.5f, local), nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(LineListPositions, SnapToTheFirstGroupUnderTheThreshold)
{
    // A 64 mm line on its own; t lies 8 mm from its start and 4 mm from a marker on it.
    Outline outline({{0, 0}, {64, 0}}, false);
    Line* line = outline[0];
    Line other;
    // Parallel to markerPositions: entry i names the line that marker i lies on. The marker on the
    // other line sits exactly at t, so it would win with distance 0 if its line were ignored.
    const std::vector<Line*> markerLines{&other, line};
    const std::vector<float> markerPositions{0.125f, 0.1875f}; // the first is on another line

    struct Case
    {
        const char* name;
        bool endsFirst;
        // Threshold in mm, while t and expected are line parameters. On 64 mm, 0.125 is 8 mm and
        // 0.1875 is 12 mm; both are exact in binary, so the case with the distance equal to the
        // threshold does not hang on rounding.
        float threshold;
        float expected;
    };
    const Case cases[] = {
        {"ends first: the start wins before the nearer marker is seen", true, 10.f, 0.f},
        {"markers first: the marker wins", false, 10.f, 0.1875f},
        {"nothing under the threshold", true, 3.f, 0.125f},
        {"a candidate at the threshold does not snap", false, 4.f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because SnapParameter overwrites t when it snaps.
        float t = 0.125f;
        outline.lines.SnapParameter(markerLines, markerPositions, line, t, c.threshold, c.endsFirst);
        EXPECT_FLOAT_EQ(t, c.expected);
    }
}

TEST(LineListSelection, SelectedLinesAndFreeEndPoints)
{
    Outline outline = Square(false); // three lines, four points
    outline[1]->SelectSelfOnly();
    std::vector<Line*> selected;
    outline.lines.CollectSelectedLines(selected);
    EXPECT_EQ(selected, std::vector<Line*>{outline[1]});
    EXPECT_FALSE(outline.lines.AreAllSelected());

    LineList picked;
    picked.CollectSelectedFrom(outline.lines);
    // The picked lines still belong to the outline; an owning list would delete them a second
    // time.
    EXPECT_FALSE(picked.owning);
    EXPECT_EQ(picked.size(), 1u);

    // Lines 0 and 2 are free; their ends next to the selected line are not.
    outline.points[3]->Select();
    std::set<Point*> free;
    outline.lines.CollectFreeEndPoints(free);
    EXPECT_EQ(free, (std::set<Point*>{outline.points[0]}));

    for (Line* line : outline.lines)
        line->SelectSelfOnly();
    // SelectSelfOnly leaves other lines as they are: the three lines selected in turn are still
    // selected together.
    EXPECT_TRUE(outline.lines.AreAllSelected());
}

TEST(LineListSelection, NearestLineAndControlPoint)
{
    Outline outline = Square();
    vec2 nearest;
    float t = 0.f;
    EXPECT_EQ(outline.lines.FindNearestLine({4, 12}, nearest, t), outline[2]);
    EXPECT_EQ(nearest, vec2(4, 10));
    EXPECT_FLOAT_EQ(t, 0.6f);
    // Equally near the first two lines: the first wins.
    EXPECT_EQ(outline.lines.FindNearestLine({11, -1}, nearest, t), outline[0]);

    // Straight lines have no control points, so there is no nearest one to report.
    EXPECT_EQ(outline.lines.FindLineWithNearestControlPoint({5, 5}), nullptr);
    outline[1]->MakeQuadratic(new Point({15, 5}, false, 1), false);
    // Has to follow MakeQuadratic, which puts the new point into m_ControlPoints[0].
    outline[1]->m_OwnedControlPoints.push_back(outline[1]->m_ControlPoints[0]);
    outline[3]->MakeQuadratic(new Point({-8, 5}, false, 1), false);
    outline[3]->m_OwnedControlPoints.push_back(outline[3]->m_ControlPoints[0]);
    EXPECT_EQ(outline.lines.FindLineWithNearestControlPoint({1, 5}), outline[3]);
    EXPECT_EQ(outline.lines.FindLineWithSelectedControlPoint(), nullptr);
    outline[1]->m_ControlPoints[0]->Select();
    EXPECT_EQ(outline.lines.FindLineWithSelectedControlPoint(), outline[1]);
}

TEST(LineListMeshStrip, WalksAcrossTheCornersOfTheOutline)
{
    Outline outline = Square(true);
    // Each side's strip from corner to corner; side 1 repeats its second vertex.
    outline[0]->m_MeshPointIndexes = {0, 4, 1};
    // Neighbouring strips share their corner vertex, here 1, so the whole ring reads 0, 4, 1, 5,
    // 2, 3, 6 and back to 0. A step must skip both the shared corner and doubled entries: from 2
    // back to 5, from 1 on to 5.
    outline[1]->m_MeshPointIndexes = {1, 5, 5, 2};
    outline[2]->m_MeshPointIndexes = {2, 3};
    outline[3]->m_MeshPointIndexes = {3, 6, 6, 0};
    const LineList& lines = outline.lines;
    const struct
    {
        quint32 vertex;
        quint32 previous;
        quint32 next;
    } cases[] = {
        {4, 0, 1},
        {1, 4, 5}, // at a corner, on to the next line
        {2, 5, 3},
        {0, 6, 4}, // the first vertex continues on the last line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertex);
        // 99 is no vertex of the strips; a lookup that finds nothing leaves it in place, as the
        // search for 42 below shows.
        quint32 result = 99;
        lines.GetPreviousMeshPoint(c.vertex, result);
        EXPECT_EQ(result, c.previous);
        result = 99;
        lines.GetNextMeshPoint(c.vertex, result);
        EXPECT_EQ(result, c.next);
    }
    // The last vertex of the last line continues on the first line, even on an open outline.
    Outline open = Square(false);
    open[0]->m_MeshPointIndexes = {0, 4, 1};
    open[2]->m_MeshPointIndexes = {2, 7, 3};
    quint32 result = 99;
    open.lines.GetNextMeshPoint(3, result);
    // The answer is 4 rather than 0, since the first entry of the following strip is taken as the
    // shared corner and passed over, although vertex 3 and vertex 0 differ here.
    EXPECT_EQ(result, 4u);
    result = 99;
    open.lines.GetNextMeshPoint(42, result); // not on the outline
    EXPECT_EQ(result, 99u);
    int line = -1;
    int position = -1;
    EXPECT_TRUE(lines.FindMeshPoint(5, line, position));
    EXPECT_EQ(line, 1);
    // Vertex 5 stands at positions 1 and 2 of the strip; the first is reported.
    EXPECT_EQ(position, 1);
}

TEST(LineListMeshStrip, EdgeFlagsAndTangents)
{
    Outline outline = Square(true);
    for (Line* line : outline.lines)
        line->m_MeshPointIndexes = {0, 1};
    outline[0]->m_MeshPointIndexes = {0, 1, 2};
    // The flag of a mesh point describes the edge that leads to it. The clear third flag therefore
    // means that the edge from vertex 1 to vertex 2 is missing, which is asked for at position 1.
    outline[0]->m_MeshPointFlags = {true, true, false};
    outline[1]->m_MeshPointIndexes = {2, 3};
    const LineList& lines = outline.lines;
    EXPECT_FALSE(lines.IsNextMeshEdgeMissing(0, 0));
    EXPECT_TRUE(lines.IsNextMeshEdgeMissing(0, 1));
    EXPECT_FALSE(lines.IsNextMeshEdgeMissing(0, 2)); // the next line continues from vertex 2
    EXPECT_TRUE(lines.IsNextMeshEdgeMissing(1, 1));

    // Vertices 0, 1, 2 along x, then up.
    const std::vector<float> cloth{0, 0, 0, 10, 0, 0, 20, 0, 0, 20, 10, 0};
    EXPECT_EQ(lines.GetMeshTangent(0, 0, cloth), vec3(1, 0, 0));
    EXPECT_EQ(lines.GetMeshTangent(0, 1, cloth), vec3(1, 0, 0));
    // No edge follows vertex 3, so the direction comes from the edge arriving from vertex 2: (20,
    // 10) - (20, 0), scaled to length 1.
    EXPECT_EQ(lines.GetMeshTangent(1, 1, cloth), vec3(0, 1, 0));

    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    outline[3]->m_MeshPointIndexes = {0};
    lines.GetMeshTangent(0, 1, cloth);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(LineListPolygon, SamplesStandForCurves)
{
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        Outline outline = Square(closed);
        outline[0]->m_Kind = static_cast<qint32>(LineKind::CubicCurve);
        // Set by hand, with no control points behind them: the polygon is built from the samples
        // as they stand. The curve gives its first two samples, and its last is left to the next
        // line, which starts there. That makes 2 + 1 + 1 + 1 = 5 points when closed, and 2 + 1 + 1
        // plus the final end when open.
        outline[0]->m_Samples = {{0, 0}, {5, -2}, {10, 0}};
        std::vector<double> xy;
        outline.lines.FillPolygon(xy);
        // The coordinates are stored flat, two values to a point.
        ASSERT_EQ(xy.size(), 2u * static_cast<std::size_t>(outline.lines.CountPolygonPoints()));
        // Closed: the last line ends where the first begins; open: the last end is added.
        EXPECT_EQ(xy, (std::vector<double>{0, 0, 5, -2, 10, 0, 10, 10, 0, 10}));
        EXPECT_EQ(outline.lines.CountPolygonPoints(), 5);
    }
}

TEST(LineListCopy, CopiesBindToTheTargetPoints)
{
    Outline source = Square();
    // Declared before the copy, so the points outlive the lines that refer to them.
    PointList target{true};
    for (const Point* p : source.points)
        target.push_back(new Point(*p));
    LineList copy{true};
    copy.CopyFrom(source.lines, &target);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy.pointLink, &target);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(copy[i], source[i]);
        // Lines are matched to the target by the place of their points in the list, so the target
        // needs its points in the same order as the source.
        EXPECT_EQ(copy[i]->m_StartPoint, target[i]);
        EXPECT_EQ(copy[i]->m_EndPoint, target[(i + 1) % 4]);
    }
    EXPECT_TRUE(copy.IsClosed());
}

TEST(LineListRecords, BlockRoundTripsAndEmptyBlocks)
{
    Outline source = Square();
    source[2]->m_Elastic = true;
    source[2]->m_Strength = 3e6f;
    PatternTest::File out(std::tmpfile());
    source.lines.Write(out.get());
    const std::vector<unsigned char> bytes = BytesOf(out.get());

    LineList read{true};
    read.push_back(new Line); // replaced by the block
    auto f = StreamOf(bytes);
    // The block refers to points of the list passed in, so the lines read share the points of the
    // source. The number after the stream decides the form: in this test 20 and 49 read text, 50
    // and 261 binary.
    ASSERT_TRUE(read.Read(f.get(), 261, source.points, 0));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_TRUE(read.IsClosed());
    EXPECT_EQ(read[3]->m_EndPoint, source.points[0]);
    EXPECT_FLOAT_EQ(read[2]->m_Strength, 3e6f);

    // Zero lines, in the text form and in the binary form.
    const std::string text = "LineCount: 0\n\n";
    auto t = StreamOf(std::vector<unsigned char>(text.begin(), text.end()));
    EXPECT_TRUE(read.Read(t.get(), 49, source.points, 0));
    EXPECT_TRUE(read.empty());
    // Four zero bytes are the whole block: a count of 0 with nothing after it.
    auto z = StreamOf({0, 0, 0, 0});
    EXPECT_TRUE(read.Read(z.get(), 50, source.points, 0));
    EXPECT_TRUE(read.empty());

    // A text block of two straight lines.
    const std::string two = "LineCount: 2\nLINE 0 1 0 LINE 1 2 0 \n";
    auto w = StreamOf(std::vector<unsigned char>(two.begin(), two.end()));
    ASSERT_TRUE(read.Read(w.get(), 20, source.points, 0));
    ASSERT_EQ(read.size(), 2u);
    // The first two numbers after LINE are the start and end point, so the second line, 1 2, ends
    // at point 2.
    EXPECT_EQ(read[1]->m_EndPoint, source.points[2]);

    // A count the stream cannot hold, and a block cut short: refused, the list left empty.
    auto huge = StreamOf({0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0});
    // Taken low byte first, the count is 2147483647, with only four bytes left behind it.
    EXPECT_FALSE(read.Read(huge.get(), 261, source.points, 0));
    // The list still held the two lines of the text block, so a refused block also drops earlier
    // content.
    EXPECT_TRUE(read.empty());
    auto cut = StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.end() - 3));
    EXPECT_FALSE(read.Read(cut.get(), 261, source.points, 0));
    // Lines that came before the cut are not kept either.
    EXPECT_TRUE(read.empty());
}

TEST(LineListBulk, MeshDataAndGrading)
{
    Outline outline = Square();
    outline[1]->m_MarkerParameters = {0.5f};
    outline[1]->m_MeshPointIndexes = {1, 2};
    outline.lines.ClearMeshData();
    EXPECT_TRUE(outline[1]->m_MarkerParameters.empty());
    EXPECT_EQ(outline[1]->m_MeshPointIndexes.size(), 2u); // the strip stays

    // A wrong number on purpose: GradeControlPoints also renumbers the line, even though this
    // square has no control points to grade.
    outline[0]->m_Index = 9;
    outline.lines.GradeControlPoints(0);
    EXPECT_EQ(outline[0]->m_Index, 0);
}
