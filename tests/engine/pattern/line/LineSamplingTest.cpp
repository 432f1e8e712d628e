#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/SplineThroughPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Velira;

namespace LineSamplingTestDetail {

// A curve of the kind through the given control points, sampled and parameterised.
struct Curve
{
    Curve(const vec2& from, const std::vector<vec2>& controls, const vec2& to, LineKind kind)
        : start(from, false), end(to, false),
          line(&start, &end, controls, static_cast<qint32>(kind), ElementGID(), ElementGID())
    {
        line.UpdateSampleParameters(Matrix3::Identity());
    }
    Point start;
    Point end;
    Line line;
};

bool AllFinite(const std::vector<vec2>& points)
{
    for (const vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

} // namespace LineSamplingTestDetail

using LineSamplingTestDetail::AllFinite;
using LineSamplingTestDetail::Curve;

TEST(LineSampling, QuadraticSampleCountFollowsCurvature)
{
    struct Case
    {
        vec2 control;
        vec2 end;
        std::size_t samples;
    };
    const Case cases[] = {
        {{0.3f, 0.2f}, {0.5f, 0.f}, 2},     // ends less than 1 mm apart
        {{100.f, 0.001f}, {200.f, 0.f}, 4}, // nearly straight: one sample per 50 mm
        {{500.f, 0.01f}, {1000.f, 0.f}, 20},
        {{50.f, 100.f}, {100.f, 0.f}, 30}, // strongly bent: the most a piece gets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        Curve curve({0, 0}, {c.control}, c.end, LineKind::QuadraticCurve);
        ASSERT_EQ(curve.line.m_Samples.size(), c.samples);
        EXPECT_EQ(curve.line.m_Samples.front(), vec2(0, 0));
        EXPECT_EQ(curve.line.m_Samples.back(), c.end);
        EXPECT_EQ(curve.line.m_SampleParameters.front(), 0.f);
        EXPECT_EQ(curve.line.m_SampleParameters.back(), 1.f);
    }
}

TEST(LineSampling, CurvesWithoutEnoughPointsMeasureAsTheirChord)
{
    Point a({0, 0}, false), b({30, 40}, false);
    Line bezier(&a, &b);
    bezier.m_Kind = static_cast<qint32>(LineKind::CubicBezier);
    bezier.RebuildPoints();
    EXPECT_TRUE(bezier.m_Samples.empty());
    EXPECT_FLOAT_EQ(bezier.GetLength(Matrix3::Identity()), 50.f);
    EXPECT_EQ(bezier.GetPointAt(0.5f), vec2(15, 20));

    // A curve through points whose only control point is the end point.
    Curve through({0, 0}, {{30, 40}}, {30, 40}, LineKind::CubicCurve);
    EXPECT_TRUE(through.line.m_Samples.empty());
    EXPECT_FLOAT_EQ(through.line.GetLength(Matrix3::Identity()), 50.f);
}

// A Bezier curve that ends at its very start, the loop of an outline made of one line, is sampled
// along its bend: judged by its chord it got its two ends alone, and had no length and lay on its
// corner.
TEST(LineSampling, ABezierLoopEndingAtItsStartIsSampledAlongItsBend)
{
    Curve loop({0, 0}, {{600, 600}, {-600, 600}}, {0, 0}, LineKind::CubicBezier);
    ASSERT_GT(loop.line.m_Samples.size(), 8u);
    EXPECT_NEAR(loop.line.GetPointAt(0.5f).y, 450.f, 5.f) << "the far end of the loop";
    EXPECT_GT(loop.line.GetLength(Matrix3::Identity()), 900.f);
    // A piece that never leaves its start keeps its two samples.
    Curve dot({5, 5}, {{5, 5}, {5, 5}}, {5, 5}, LineKind::CubicBezier);
    EXPECT_EQ(dot.line.m_Samples.size(), 2u);
}

TEST(LineSampling, ArcThroughThreePoints)
{
    // Clockwise half circle of radius 1 about (1, 0): one rotated sample (the start) and the end.
    Curve small({0, 0}, {{1, 1}}, {2, 0}, LineKind::Arc);
    ASSERT_EQ(small.line.m_Samples.size(), 2u);
    EXPECT_NEAR(small.line.m_Samples[0].x, 0.f, 1e-5f);
    EXPECT_NEAR(small.line.m_Samples[0].y, 0.f, 1e-5f);
    EXPECT_EQ(small.line.m_Samples[1], vec2(2, 0));

    // A half circle of radius 300: one sample per 2 mm of arc, every one on the circle. Arcs this
    // large are sampled like any other.
    Curve large({-300, 0}, {{0, 300}}, {300, 0}, LineKind::Arc);
    ASSERT_EQ(large.line.m_Samples.size(), 471u + 1u);
    for (const vec2& p : large.line.m_Samples)
        EXPECT_NEAR(Length(p), 300.f, 0.05f);
    EXPECT_NEAR(large.line.GetLength(Matrix3::Identity()), 300.f * 3.1415927f, 1.f);
}

TEST(LineSampling, ArcThroughCollinearPointsFallsBackToItsChord)
{
    // No circle passes through three points on a line (nor through coincident ones).
    struct Case
    {
        vec2 start, middle, end;
    };
    const Case cases[] = {
        {{0, 0}, {50, 0}, {100, 0}},
        {{0, 0}, {500, 0.001f}, {1000, 0}},
        {{0, 0}, {0, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle.x);
        Curve arc(c.start, {c.middle}, c.end, LineKind::Arc);
        EXPECT_TRUE(arc.line.m_Samples.empty());
        const float length = arc.line.GetLength(Matrix3::Identity());
        EXPECT_TRUE(std::isfinite(length));
        EXPECT_FLOAT_EQ(length, Length(c.end - c.start));
        const vec2 middle = arc.line.GetPointAt(0.5f);
        EXPECT_TRUE(std::isfinite(middle.x) && std::isfinite(middle.y));
    }
}

TEST(LineSampling, ArcsOfHugeCoordinatesStayBounded)
{
    // Coordinates a damaged file can hold. A half circle of radius 1e10 asks for 1.6e10 samples,
    // more than an int holds: it gets a bounded number, all on the circle, ending at its end.
    Curve huge({-1e10f, 0}, {{0, 1e10f}}, {1e10f, 0}, LineKind::Arc);
    const std::vector<vec2>& samples = huge.line.m_Samples;
    ASSERT_GE(samples.size(), 2u);
    EXPECT_LE(samples.size(), 10001u);
    EXPECT_TRUE(AllFinite(samples));
    for (const vec2& p : samples)
        EXPECT_NEAR(Length(p) / 1e10f, 1.f, 1e-4f);
    EXPECT_EQ(samples.back(), vec2(1e10f, 0));
    EXPECT_NEAR(huge.line.GetLength(Matrix3::Identity()) / (1e10f * 3.1415927f), 1.f, 1e-3f);

    // A small corner far out, where the squared coordinates overflow: no circle can be found, so
    // the arc is its chord.
    const float far = 2e19f;
    const float d = 1e14f;
    Curve beyond({far, far}, {{far + d, far + d}}, {far + 2 * d, far}, LineKind::Arc);
    EXPECT_TRUE(beyond.line.m_Samples.empty());
    EXPECT_FLOAT_EQ(beyond.line.GetLength(Matrix3::Identity()), Length(beyond.end.position - beyond.start.position));
}

TEST(LineSampling, ControlPointsThatAreNoNumbersGiveNoRunawayCounts)
{
    // Damaged files can carry such control points: a curve piece takes the fewest samples, an arc
    // none (its chord), instead of a count converted from a value no int holds.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 3e38f;
    EXPECT_EQ(Line::ComputeSampleCount({0, 0}, {0, 0}, {0, 0}, {nan, 0}), 2);
    EXPECT_EQ(Line::ComputeSampleCount({0, 0}, {huge, 0}, {-huge, 0}, {30, 0}), 30);
    struct Case
    {
        vec2 middle, end;
    };
    for (const Case& c : {Case{{nan, 5}, {100, 0}}, Case{{3e18f, 3e18f}, {6e18f, 0}}}) {
        SCOPED_TRACE(c.middle.x);
        Curve arc({0, 0}, {c.middle}, c.end, LineKind::Arc);
        EXPECT_TRUE(arc.line.m_Samples.empty());
    }
}

TEST(LineSampling, CoincidentSamplesGiveFinitePositions)
{
    // All three points on one spot: every step has no length.
    Curve collapsed({5, 5}, {{5, 5}}, {5, 5}, LineKind::QuadraticCurve);
    ASSERT_GE(collapsed.line.m_Samples.size(), 2u);
    for (float t : {0.f, 0.3f, 1.f}) {
        SCOPED_TRACE(t);
        const vec2 p = collapsed.line.GetPointAt(t);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_EQ(p, vec2(5, 5));
    }
    for (float parameter : collapsed.line.m_SampleParameters)
        EXPECT_TRUE(std::isfinite(parameter));

    // A zero-length step inside a line: positions on either side of it stay on the polyline.
    Point a({0, 0}, false), b({20, 0}, false);
    Line line(&a, &b);
    line.m_Kind = static_cast<qint32>(LineKind::CubicCurve);
    // The first and the last step have no length.
    line.m_Samples = {{0, 0}, {0, 0}, {10, 0}, {20, 0}, {20, 0}};
    line.UpdateSampleParameters(Matrix3::Identity());
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        SCOPED_TRACE(t);
        const vec2 p = line.GetPointAt(t);
        EXPECT_NEAR(p.x, 20.f * t, 1e-4f);
        EXPECT_EQ(p.y, 0.f);
    }
}

TEST(LineSampling, PointAtParameterInterpolatesItsSampleSegment)
{
    Point a({0, 0}, false), b({0, 30}, false);
    Line line(&a, &b);
    line.m_Kind = static_cast<qint32>(LineKind::CubicCurve);
    line.m_Samples = {{0, 0}, {10, 0}, {10, 30}};
    line.m_SampleParameters = {0.f, 0.25f, 1.f};
    EXPECT_EQ(line.FindSampleSegment(0.5f), 1);
    const vec2 p = line.GetPointAt(0.5f);
    EXPECT_NEAR(p.x, 10.f, 1e-5f);
    EXPECT_NEAR(p.y, 10.f, 1e-5f);
    EXPECT_EQ(line.FindSampleSegment(1.f), 2);
    EXPECT_EQ(line.FindSampleSegment(-1.f), 0);
}

TEST(LineSampling, OutlineParametersAreExactAtTheEnds)
{
    Point a({0, 0}, false), b({10, 0}, false);
    Line line(&a, &b);
    line.m_OutlineStart = 0.1f;
    line.m_OutlineEnd = 0.7f;
    EXPECT_EQ(line.ToOutlineParameter(0.f), 0.1f);
    EXPECT_EQ(line.ToOutlineParameter(1.f), 0.7f);
    EXPECT_FLOAT_EQ(line.ToOutlineParameter(0.5f), 0.4f);
    EXPECT_FLOAT_EQ(line.FromOutlineParameter(0.4f), 0.5f);
}

TEST(LineSampling, CurveThroughPointsPassesThroughThem)
{
    // Collinear, evenly spaced points: the curve is the straight segment.
    std::vector<vec2> samples;
    SampleSplineThroughPoints({{0, 0}, {50, 0}, {100, 0}}, samples);
    ASSERT_GE(samples.size(), 3u);
    for (const vec2& p : samples) {
        EXPECT_NEAR(p.y, 0.f, 1e-4f);
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 100.f + 1e-4f);
    }

    Curve curve({0, 0}, {{40, 30}, {80, -10}}, {120, 0}, LineKind::CubicCurve);
    const std::vector<vec2>& s = curve.line.m_Samples;
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), vec2(0, 0));
    EXPECT_NEAR(s.back().x, 120.f, 1e-3f);
    EXPECT_NEAR(s.back().y, 0.f, 1e-3f);
    // Each through-point is a sample.
    for (const vec2& through : {vec2(40, 30), vec2(80, -10)}) {
        const bool found = std::any_of(s.begin(), s.end(), [&](const vec2& p) { return Length(p - through) < 1e-3f; });
        EXPECT_TRUE(found);
    }

    // Repeated through-points count once and leave everything finite.
    SampleSplineThroughPoints({{0, 0}, {50, 20}, {50, 20}, {100, 0}}, samples);
    EXPECT_TRUE(AllFinite(samples));
    EXPECT_FALSE(samples.empty());
}

TEST(LineList, OutlinePositionsEndAtOne)
{
    PointList points(true);
    for (const vec2& p : {vec2(0, 0), vec2(30, 0), vec2(30, 10)})
        points.push_back(new Point(p, false));
    LineList lines(true);
    lines.push_back(new Line(points[0], points[1]));
    lines.push_back(new Line(points[1], points[2]));
    lines.push_back(new Line(points[2], points[0]));
    EXPECT_TRUE(lines.IsClosed());
    lines.UpdateParameters(Matrix3::Identity());
    const float total = 30.f + 10.f + std::sqrt(1000.f);
    EXPECT_FLOAT_EQ(lines.outlineLength, total);
    EXPECT_EQ(lines[0]->m_OutlineStart, 0.f);
    EXPECT_FLOAT_EQ(lines[0]->m_OutlineEnd, 30.f / total);
    EXPECT_EQ(lines[2]->m_OutlineEnd, 1.f);
    float local = -1.f;
    EXPECT_EQ(lines.FindLineAt(35.f / total, local), lines[1]);
    EXPECT_NEAR(local, 0.5f, 1e-5f);
}

TEST(LineSampling, CurvesWithoutTheirControlPointMeasureAsTheirChord)
{
    // A quadratic curve or an arc whose control point went missing has nothing to bend through.
    for (LineKind kind : {LineKind::QuadraticCurve, LineKind::Arc}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Point a({0, 0}, false), b({0, 10}, false);
        Line line(&a, &b);
        line.m_Kind = static_cast<qint32>(kind);
        line.m_Samples = {{0, 0}, {5, 5}, {0, 10}};
        line.RebuildPoints();
        EXPECT_TRUE(line.m_Samples.empty());
        EXPECT_FLOAT_EQ(line.GetLength(Matrix3::Identity()), 10.f);
    }
}
