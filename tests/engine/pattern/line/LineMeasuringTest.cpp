#include "engine/pattern/line/Line.h"
#include "support/RecordingMessageBoxService.h"

#include "../LineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velira;

using PatternTest::Polyline;

TEST(LineNearestPoint, ClampedToTheLineAndInterpolatedOnCurves)
{
    Point a({0, 0}, false);
    Point b({10, 0}, false);
    Line straight(&a, &b);
    vec2 nearest;
    float t = -1.f;
    straight.FindNearestPoint({15, 3}, nearest, t);
    EXPECT_EQ(nearest, vec2(10, 0));
    EXPECT_FLOAT_EQ(t, 1.f);

    // Samples at parameters 0, 0.25 and 1: a point over the middle of the second segment.
    Polyline curve({{0, 0}, {10, 0}, {40, 0}});
    curve.line.FindNearestPoint({25, 7}, nearest, t);
    EXPECT_EQ(nearest, vec2(25, 0));
    EXPECT_FLOAT_EQ(t, 0.625f);

    // One sample answers nothing.
    Polyline single({{3, 3}, {3, 3}});
    single.line.m_Samples.resize(1);
    nearest = vec2(-1, -1);
    t = -1.f;
    single.line.FindNearestPoint({0, 0}, nearest, t);
    EXPECT_EQ(nearest, vec2(-1, -1));
    EXPECT_FLOAT_EQ(t, -1.f);
}

TEST(LineNearestPoint, InsertIndexKeepsControlPointsInOrder)
{
    Point a({0, 0}, false);
    Point b({100, 0}, false);
    // Control points on the curve at 30 and 60 mm: parameters of about 0.3 and 0.6.
    Line line(&a, &b, {{30, 0.0001f}, {60, -0.0001f}}, static_cast<qint32>(LineKind::CubicCurve), ElementGID(),
              ElementGID());
    line.UpdateSampleParameters(Matrix3::Identity());
    const struct
    {
        float x;
        int index;
    } cases[] = {{10.f, 0}, {50.f, 1}, {80.f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        int index = -1;
        line.FindControlPointInsertIndex({c.x, 5}, index);
        EXPECT_EQ(index, c.index);
    }
}

TEST(LineIntersection, SharedEndsAreNoCrossing)
{
    PointList pts{true};
    for (const vec2& p : {vec2(0, 0), vec2(10, 0), vec2(20, 0), vec2(5, -5), vec2(5, 5)})
        pts.push_back(new Point(p, false));
    const Matrix3 id = Matrix3::Identity();
    // Two straight lines that share a point never intersect, even when they overlap.
    Line along(pts[0], pts[2]);
    Line overlapping(pts[0], pts[1]);
    EXPECT_FALSE(along.Intersects(id, overlapping, id));
    // Without a shared point the overlap counts, and so does a crossing.
    Line crossing(pts[3], pts[4]);
    EXPECT_TRUE(along.Intersects(id, crossing, id));
    Point far({30, 30}, false);
    Line apart(pts[4], &far);
    EXPECT_FALSE(along.Intersects(id, apart, id));
    // The transform of each line applies: moved away, the crossing line misses.
    Matrix3 shift;
    shift[7] = 100.f;
    EXPECT_FALSE(along.Intersects(id, crossing, shift));
    // A touch within 1e-5 counts.
    Point touching({5, 0.000005f}, false);
    Line touchingLine(&touching, pts[4]);
    EXPECT_TRUE(along.Intersects(id, touchingLine, id));

    // Two curves from the same start point: the touch there does not count, a later crossing does.
    Line up(pts[0], pts[2], {{10, 10}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(), ElementGID());
    Point downEnd({20, -5}, false);
    Line down(pts[0], &downEnd, {{10, -10}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(), ElementGID());
    EXPECT_FALSE(up.Intersects(id, down, id));
    Point crossEnd({20, 10}, false);
    Line crossingCurve(pts[0], &crossEnd, {{10, -8}}, static_cast<qint32>(LineKind::QuadraticCurve), ElementGID(),
                       ElementGID());
    EXPECT_TRUE(up.Intersects(id, crossingCurve, id));
    // A straight line from the curves' start point is skipped only at its shared end.
    EXPECT_FALSE(up.Intersects(id, overlapping, id));
    EXPECT_TRUE(up.Intersects(id, crossing, id));
    EXPECT_TRUE(crossing.Intersects(id, up, id));
}

TEST(LineRayCrossings, CountsAndTheDegenerateFlag)
{
    Point a({0, 0}, false);
    Point b({10, 10}, false);
    Line straight(&a, &b);
    bool degenerate = false;
    EXPECT_EQ(straight.CountRayCrossingsX({20, 5}, degenerate), 1);
    EXPECT_EQ(straight.CountRayCrossingsX({2, 5}, degenerate), 0);
    EXPECT_EQ(straight.CountRayCrossingsY({5, 20}, degenerate), 1);
    EXPECT_FALSE(degenerate);

    // A curve that goes up and down again: a ray below its top crosses twice.
    Polyline hump({{0, 0}, {5, 10}, {10, 0}});
    EXPECT_EQ(hump.line.CountRayCrossingsX({20, 5}, degenerate), 2);
    EXPECT_FALSE(degenerate);
    // A ray at the height of a sample is degenerate.
    hump.line.CountRayCrossingsX({20, 10}, degenerate);
    EXPECT_TRUE(degenerate);

    Polyline single({{3, 3}, {3, 3}});
    single.line.m_Samples.resize(1);
    EXPECT_EQ(single.line.CountRayCrossingsX({20, 3}, degenerate), 0);
}

TEST(LineMeshStrip, LengthsParametersAndLookups)
{
    Point a({0, 0}, false);
    Point b({30, 0}, false);
    Line line(&a, &b);
    line.m_MeshPointIndexes = {4, 1, 7, 2};
    line.m_MeshPointFlags = {true, false, true, true};
    // Vertices 0 to 7 along x on the 2D mesh; the cloth lifts vertex 7.
    std::vector<vec2> mesh2D(8);
    std::vector<float> cloth(24, 0.f);
    const float xs[] = {0, 10, 30, 0, 0, 0, 0, 20};
    for (int v = 0; v < 8; ++v) {
        mesh2D[static_cast<std::size_t>(v)] = vec2(xs[v], 0);
        cloth[static_cast<std::size_t>(3 * v)] = xs[v];
    }
    cloth[3 * 7 + 1] = 10.f;

    // The clear flag of the second mesh point (vertex 1) says that the run of the line begins again
    // there, after a stretch of outline off the mesh: the step 4-1 across it is not measured, the
    // steps 1-7 and 7-2 (sqrt 200 each, vertex 7 lifted) are.
    EXPECT_NEAR(line.GetMeshLength3D(cloth), 2.f * std::sqrt(200.f), 1e-4f);
    // A line whose outline leaves the mesh in its middle, as the mesh assignment flags it: 0-10 on
    // the mesh, 10-30 off it, 30-40 on it again, lying flat: 20 mm of line, not 30.
    {
        Line gapped(&a, &b);
        gapped.m_MeshPointIndexes = {0, 1, 2, 6};
        gapped.m_MeshPointFlags = {true, true, false, true};
        std::vector<float> flat(24, 0.f);
        const float at[] = {0, 10, 30, 0, 0, 0, 40, 0};
        for (int v = 0; v < 8; ++v)
            flat[static_cast<std::size_t>(3 * v)] = at[v];
        EXPECT_NEAR(gapped.GetMeshLength3D(flat), 20.f, 1e-4f);
    }
    line.m_MeshPointFlags.assign(4, false);
    EXPECT_FLOAT_EQ(line.GetMeshLength3D(cloth), 0.f);
    EXPECT_FLOAT_EQ(line.GetMeshLength3D({}), 0.f);
    line.m_MeshPointFlags.assign(4, true);

    EXPECT_EQ(line.FindMeshPoint(7), 2);
    EXPECT_EQ(line.FindMeshPoint(5), -1);

    line.UpdateMeshPointParameters(cloth, mesh2D, Matrix3::Identity());
    ASSERT_EQ(line.m_MeshPointParameters.size(), 4u);
    EXPECT_FLOAT_EQ(line.m_MeshPointParameters[0], 0.f);
    EXPECT_FLOAT_EQ(line.m_MeshPointParameters[2], 20.f / 30.f);
    EXPECT_FLOAT_EQ(line.m_MeshPointParameters[3], 1.f);
    ASSERT_EQ(line.m_MeshPointArcFractions.size(), 4u);
    EXPECT_FLOAT_EQ(line.m_MeshPointArcFractions.front(), 0.f);
    EXPECT_FLOAT_EQ(line.m_MeshPointArcFractions.back(), 1.f);
    EXPECT_EQ(line.FindMeshPointNearParameter(0.7f), 2);

    vec2 nearest;
    float t = 0.f;
    EXPECT_EQ(line.FindNearestMeshPoint({15, 4}, mesh2D, nearest, t), 3);
    EXPECT_EQ(nearest, vec2(15, 0));
    EXPECT_NEAR(t, 0.5f, 1e-6f);
}

TEST(LineMeshStrip, StripOutsideTheMeshCountsAsMissing)
{
    // The strip's vertices come from a file: one beyond the mesh must not be read.
    Point a({0, 0}, false);
    Point b({30, 0}, false);
    Line line(&a, &b);
    line.m_MeshPointIndexes = {0, 1, 99};
    line.m_MeshPointFlags = {true, true, true};
    const std::vector<vec2> mesh2D{{0, 0}, {10, 0}};
    const std::vector<float> cloth{0, 0, 0, 10, 0, 0};
    EXPECT_FLOAT_EQ(line.GetMeshLength3D(cloth), 0.f);
    line.UpdateMeshPointParameters(cloth, mesh2D, Matrix3::Identity());
    EXPECT_TRUE(line.m_MeshPointParameters.empty());
    EXPECT_TRUE(line.m_MeshPointArcFractions.empty());
    vec2 nearest;
    float t = 0.f;
    EXPECT_EQ(line.FindNearestMeshPoint({5, 5}, mesh2D, nearest, t), 0);

    // Mesh points without parameters: the nearest one cannot be named.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    line.FindMeshPointNearParameter(0.5f);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(LineCorners, CornerParametersByTheAngle)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> samples; // a corner at parameter 0.5
        std::size_t values;
    };
    const float h = 5.f * std::sqrt(3.f);
    const Case cases[] = {
        {"right angle", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}, 3},
        {"sixty degrees", {{0, 0}, {5, 0}, {10, 0}, {7.5f, -h / 2.f}, {5, -h}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polyline corner(c.samples);
        std::vector<float> parameters;
        ASSERT_TRUE(corner.line.ComputeCornerParameters(0.f, 0.5f, 1.f, parameters));
        ASSERT_EQ(parameters.size(), c.values);
        EXPECT_FLOAT_EQ(parameters.back(), 0.5f); // the corner itself comes last
        int sharpest = -1;
        corner.line.FindSharpestSample(0.f, 1.f, sharpest);
        EXPECT_EQ(sharpest, 2);
    }
    // Straight through the middle: no corner.
    Polyline straight({{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}});
    std::vector<float> parameters;
    EXPECT_FALSE(straight.line.ComputeCornerParameters(0.f, 0.5f, 1.f, parameters));
    EXPECT_TRUE(parameters.empty());
}

TEST(LineCorners, FarthestSampleFromTheChord)
{
    Polyline bump({{0, 0}, {5, 1}, {10, 4}, {15, 1}, {20, 0}});
    int index = -1;
    bump.line.FindFarthestSample(0.f, 1.f, index);
    EXPECT_EQ(index, 2);
    // Only samples strictly inside the range count; none lies off a straight chord.
    bump.line.FindFarthestSample(0.9f, 1.f, index);
    EXPECT_EQ(index, -1);
    Polyline flat({{0, 0}, {5, 0}, {10, 0}});
    flat.line.FindFarthestSample(0.f, 1.f, index);
    EXPECT_EQ(index, -1);
}
