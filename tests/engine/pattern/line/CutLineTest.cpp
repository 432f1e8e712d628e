// Cut lines on the body: points shared between lines until the last holder lets go, paths traced
// over the body between control points, the nearest point, repeated control points and retracing
// after a control point moved.
#include "engine/pattern/line/CutLine.h"
#include "engine/scene/mesh/Mesh.h"

#include "support/MainSkin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace Velira;
using VeliraTest::ScopedMainSkin;

namespace cut_line_test {

// Counts the points deleted.
int deleted = 0;

class CountedPoint : public CutLinePoint
{
public:
    ~CountedPoint() override { ++deleted; }
};

CutLinePoint* At(std::uint32_t triangle, float w0, float w1, float w2)
{
    auto* point = new CountedPoint;
    point->Set(triangle, w0, w1, w2);
    return point;
}

// Four unit squares in a row in the plane z = 0, each split into the triangles 2i (below its
// diagonal) and 2i + 1 (above).
Mesh Strip()
{
    std::vector<vec3> positions;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 4; ++i)
            positions.push_back(vec3(static_cast<float>(i), static_cast<float>(j), 0.f));
    std::vector<std::uint32_t> corners;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t a = i, b = i + 1, c = i + 6, d = i + 5;
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    Mesh mesh;
    mesh.InitFromVectors(positions, corners);
    mesh.BuildAdjacency();
    return mesh;
}

// (0.4, 0.1) in the first square and (3.3, 0.8) in the last.
CutLinePoint* Left()
{
    return At(0, 0.6f, 0.3f, 0.1f);
}
CutLinePoint* Right()
{
    return At(7, 0.2f, 0.3f, 0.5f);
}

// Distance of p from the straight segment a-b in the plane.
float OffSegment(const vec3& p, const vec3& a, const vec3& b)
{
    const vec3 d = b - a;
    const float t = std::clamp(Dot(p - a, d) / Dot(d, d), 0.f, 1.f);
    return Length(p - (a + d * t));
}

int ControlCount(const CutLine& line)
{
    int n = 0;
    for (const CutLinePoint* point : line.points)
        n += point->isControlPoint ? 1 : 0;
    return n;
}

TEST(CutLine, PointsAreSharedUntilTheLastLineLetsGo)
{
    const Mesh body = Strip();
    const ScopedMainSkin skin(&body);
    deleted = 0;
    CutLinePoint* shared = Left();
    EXPECT_EQ(shared->pointNumber, -1);
    {
        CutLine first;
        ASSERT_TRUE(first.AddPoint(shared));
        EXPECT_TRUE(shared->isControlPoint);
        EXPECT_EQ(first.points.size(), 1u) << "the first point has no path before it";
        {
            CutLine second;
            ASSERT_TRUE(second.AddPoint(shared));
            ASSERT_TRUE(second.AddPoint(At(0, 0.2f, 0.6f, 0.2f)));
            EXPECT_EQ(second.points.size(), 2u) << "on the same triangle the path has only its ends";
            EXPECT_EQ(shared->refCount, 2);
        }
        EXPECT_EQ(deleted, 1) << "only the second line's own point";
        EXPECT_EQ(shared->refCount, 1);
    }
    EXPECT_EQ(deleted, 2);

    // The drawing tool's hand-over: a stored line copies the tool's points, the tool lets go.
    deleted = 0;
    CutLine stored;
    {
        CutLine drawing;
        ASSERT_TRUE(drawing.AddPoint(Left()));
        ASSERT_TRUE(drawing.AddPoint(Right()));
        ASSERT_GT(drawing.points.size(), 2u);
        stored.CopyPointsFrom(drawing);
        drawing.RemoveLastPoint();
        EXPECT_EQ(deleted, 0);
        drawing.ReleasePoints();
        EXPECT_TRUE(drawing.points.empty());
    }
    EXPECT_EQ(deleted, 0);
    for (const CutLinePoint* point : stored.points)
        EXPECT_EQ(point->refCount, 1);
    const std::size_t count = stored.points.size();
    stored.RemoveLastPoint();
    EXPECT_EQ(stored.points.size(), count - 1);
    EXPECT_EQ(deleted, 1);
}

TEST(CutLine, APathOverTheBodyRunsBetweenTheControlPoints)
{
    const Mesh body = Strip();
    const ScopedMainSkin skin(&body);
    CutLine line;
    CutLinePoint* left = Left();
    CutLinePoint* right = Right();
    ASSERT_TRUE(line.AddPoint(left));
    ASSERT_TRUE(line.AddPoint(right));
    ASSERT_GT(line.points.size(), 2u);
    EXPECT_EQ(line.points.front(), left);
    EXPECT_EQ(line.points.back(), right);
    const vec3 a = left->GetPosition(body), b = right->GetPosition(body);
    for (std::size_t k = 1; k + 1 < line.points.size(); ++k) {
        SCOPED_TRACE(k);
        const CutLinePoint& traced = *line.points[k];
        EXPECT_FALSE(traced.isControlPoint);
        EXPECT_EQ(traced.refCount, 1);
        EXPECT_LT(OffSegment(traced.GetPosition(body), a, b), 1e-4f) << "a flat body gives the straight way";
        // Each step lies further along the way than the one before.
        EXPECT_GT(traced.GetPosition(body).x, line.points[k - 1]->GetPosition(body).x);
    }
    EXPECT_TRUE(line.ContainsPoint(right));
    CutLinePoint outsider;
    EXPECT_FALSE(line.ContainsPoint(&outsider));

    // The nearest point; with the control-only flag a nearer traced point is passed over.
    const vec3 nearMiddle = line.points[line.points.size() / 2]->GetPosition(body);
    const int nearest = line.FindNearestPoint(nearMiddle, false);
    ASSERT_GE(nearest, 1);
    EXPECT_FALSE(line.points[static_cast<std::size_t>(nearest)]->isControlPoint);
    const int control = line.FindNearestPoint(nearMiddle, true);
    EXPECT_TRUE(control == 0 || control == static_cast<int>(line.points.size()) - 1);
    EXPECT_EQ(line.FindNearestPoint(b + vec3(0.1f, 0.f, 0.f), true), static_cast<int>(line.points.size()) - 1);
    CutLine empty;
    EXPECT_EQ(empty.FindNearestPoint(a, false), -1);
}

TEST(CutLine, WithoutABodyNothingIsTracedOrFound)
{
    const Mesh body = Strip();
    CutLine line;
    {
        const ScopedMainSkin skin(&body);
        ASSERT_TRUE(line.AddPoint(Left()));
    }
    const ScopedMainSkin none(nullptr);
    deleted = 0;
    CutLinePoint* right = Right();
    EXPECT_FALSE(line.AddPoint(right));
    EXPECT_EQ(line.points.size(), 1u);
    EXPECT_EQ(right->refCount, 0);
    delete right;
    EXPECT_EQ(line.FindNearestPoint(vec3(), false), -1);
    EXPECT_FALSE(line.Retrace());
    EXPECT_EQ(line.points.size(), 1u);
}

// The straight way to a point round the corner of an L-shaped body leaves the body at its edge:
// the trace ends there, short of the point, and the point is refused.
TEST(CutLine, APointThatTheBodysEdgeCutsOffIsRefused)
{
    // Unit squares (0, 0), (1, 0), (2, 0), (2, 1) and (2, 2) of a 4 x 4 grid of vertices.
    std::vector<vec3> positions;
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 3; ++i)
            positions.push_back(vec3(static_cast<float>(i), static_cast<float>(j), 0.f));
    std::vector<std::uint32_t> corners;
    for (const auto& [i, j] : {std::pair{0u, 0u}, {1u, 0u}, {2u, 0u}, {2u, 1u}, {2u, 2u}}) {
        const std::uint32_t a = 4 * j + i, b = a + 1, c = a + 5, d = a + 4;
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    Mesh body;
    body.InitFromVectors(positions, corners);
    body.BuildAdjacency();
    const ScopedMainSkin skin(&body);
    CutLine line;
    ASSERT_TRUE(line.AddPoint(At(1, 0.5f, 0.3f, 0.2f)));    // (0.3, 0.5) in the first square
    CutLinePoint* roundTheCorner = At(9, 0.2f, 0.3f, 0.5f); // (2.3, 2.8) in the top square
    EXPECT_FALSE(line.AddPoint(roundTheCorner));
    EXPECT_EQ(line.points.size(), 1u) << "the line is left as it was";
    EXPECT_EQ(roundTheCorner->refCount, 0);
    delete roundTheCorner;
}

TEST(CutLine, RepeatedControlPointsAndRetracingAfterAMove)
{
    const Mesh body = Strip();
    const ScopedMainSkin skin(&body);
    CutLine line;
    CutLinePoint* left = Left();
    CutLinePoint* middle = At(3, 0.4f, 0.3f, 0.3f); // upper triangle of the second square
    CutLinePoint* right = Right();
    ASSERT_TRUE(line.AddPoint(left));
    ASSERT_TRUE(line.AddPoint(middle));
    ASSERT_TRUE(line.AddPoint(right));
    EXPECT_TRUE(line.HasNoRepeatedControlPoints());

    // The editing tool moves the middle point into the third square and retraces.
    middle->Set(4, 0.6f, 0.2f, 0.2f);
    ASSERT_TRUE(line.Retrace());
    std::vector<CutLinePoint*> controls;
    for (CutLinePoint* point : line.points) {
        if (point->isControlPoint)
            controls.push_back(point);
    }
    EXPECT_EQ(controls, (std::vector<CutLinePoint*>{left, middle, right}));
    EXPECT_EQ(line.points.front(), left);
    EXPECT_EQ(line.points.back(), right);
    // Every traced point now lies on one of the two new legs (none on the old ones through (1.3,
    // 0.6)), and each point is held once.
    const vec3 a = left->GetPosition(body), m = middle->GetPosition(body), b = right->GetPosition(body);
    for (const CutLinePoint* point : line.points) {
        EXPECT_EQ(point->refCount, 1);
        if (point->isControlPoint)
            continue;
        const vec3 p = point->GetPosition(body);
        EXPECT_LT(std::min(OffSegment(p, a, m), OffSegment(p, m, b)), 1e-4f);
    }
    EXPECT_EQ(ControlCount(line), 3);

    // Moved onto its neighbour, the point repeats it.
    middle->Set(right->triangle, right->weights[0], right->weights[1], right->weights[2]);
    EXPECT_FALSE(line.HasNoRepeatedControlPoints());
}

} // namespace cut_line_test
