// Tracing a piece over the surface of others: walks over the target triangles resolve, snap, cross
// seams and stop where the garment ends, and propagation lays the whole piece on the surface.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/TracePoint.h"
#include "engine/pattern/line/ParametricPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// Two targets lying flat at z = 0 (A over x 0..40, B over x 40..80, each 40 x 40 of 5 x 5
// vertices, A's right side sewn to B's left side, B laid out apart in 2D) and a moving 10 x 10
// piece of 3 x 3 vertices far away.
struct TraceScene
{
    TraceScene()
    {
        a = &garment.Add(GridPiece(5, 5, 40.f, 40.f));
        b = &garment.Add(GridPiece(5, 5, 40.f, 40.f, {100.f, 0.f},
                                   [](int c, int r) { return vec3(40.f + 10.f * c, 10.f * r, 0.f); }));
        garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true))).engaged = true;
        moving = &garment.Add(GridPiece(3, 3, 10.f, 10.f, {300.f, 300.f},
                                        [](int c, int r) { return vec3(300.f + 5.f * c, 300.f + 5.f * r, 50.f); }));
        cloth = &garment.Build({}, false);
        cloth->PrepareTraceAdjacency();
        points.resize(moving->GetVertexCount());
    }
    ~TraceScene() { cloth->ReleaseTraceAdjacency(); }

    // A walker on A's triangle 10 (cell (1, 1), corners 6, 7, 12), the frame being A's 2D layout.
    TracePoint Walker() const
    {
        TracePoint walker;
        walker.state = 1;
        walker.pattern = a;
        walker.triangle = 10;
        const qint32 corners[3] = {6, 7, 12};
        for (int k = 0; k < 3; ++k) {
            walker.vertexIds[k] = corners[k];
            walker.corners[k] = a->positions[static_cast<std::size_t>(corners[k])];
        }
        walker.position = vec2(17.f, 12.f);
        return walker;
    }
    void Trace(qint32 vertex, const vec2& goal)
    {
        points[static_cast<std::size_t>(vertex)].position = goal;
        cloth->TraceToPoint(moving, Walker(), points[static_cast<std::size_t>(vertex)]);
    }

    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    Pattern* moving = nullptr;
    ClothController* cloth = nullptr;
    std::vector<TracePoint> points;
};

void ExpectAtPoint(const vec3& actual, const vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

} // namespace

// A goal within 0.001 of a corner snaps onto it; one within 0.001 of an edge snaps onto the edge;
// one further away resolves in the triangle that holds it, after crossing the triangles between.
TEST(ClothTrace, WalksResolveAndSnapInTheTriangleThatHoldsTheGoal)
{
    TraceScene s;
    s.Trace(0, vec2(20.0005f, 10.f));
    const TracePoint& onCorner = s.points[0];
    EXPECT_EQ(onCorner.state, 1);
    EXPECT_EQ(onCorner.pattern, s.a);
    ASSERT_GE(onCorner.corner, 0);
    EXPECT_EQ(onCorner.vertexIds[onCorner.corner], 7) << "A's vertex at (20, 10)";
    EXPECT_FLOAT_EQ(onCorner.position.x, 20.f);

    s.Trace(1, vec2(15.f, 10.0004f));
    EXPECT_EQ(s.points[1].state, 1);
    EXPECT_GE(s.points[1].edge, 0);
    EXPECT_FLOAT_EQ(s.points[1].position.y, 10.f);

    s.Trace(2, vec2(33.f, 27.f));
    const TracePoint& far = s.points[2];
    ASSERT_EQ(far.state, 1);
    EXPECT_EQ(far.pattern, s.a);
    // The point in its triangle's corners, in the frame, is the goal.
    const vec2 back = far.corners[0] + (far.corners[1] - far.corners[0]) * far.weights[0] +
                      (far.corners[2] - far.corners[0]) * far.weights[1];
    EXPECT_NEAR(back.x, 33.f, 1e-3f);
    EXPECT_NEAR(back.y, 27.f, 1e-3f);
}

// A walk that reaches A's sewn edge continues in B; one that leaves the garment stops on the last
// triangle (state 2) with weights extrapolated in its plane.
TEST(ClothTrace, WalksCrossClosedSeamsAndStopWhereTheGarmentEnds)
{
    TraceScene s;
    s.Trace(0, vec2(47.f, 15.f));
    EXPECT_EQ(s.points[0].state, 1);
    EXPECT_EQ(s.points[0].pattern, s.b);

    s.Trace(1, vec2(95.f, 15.f));
    const TracePoint& out = s.points[1];
    EXPECT_EQ(out.state, 2);
    EXPECT_EQ(out.pattern, s.b);
    // The goal lies beyond that triangle, in its plane: the weights give it back.
    const vec2 back = out.corners[0] + (out.corners[1] - out.corners[0]) * out.weights[0] +
                      (out.corners[2] - out.corners[0]) * out.weights[1];
    EXPECT_NEAR(back.x, 95.f, 1e-2f);
    EXPECT_NEAR(back.y, 15.f, 1e-2f);
    EXPECT_LT(std::min({1.f - out.weights[0] - out.weights[1], out.weights[0], out.weights[1]}), 0.f);
}

// Seeded with the traced corners of its first triangle, propagation lays the moving piece flat on the targets edge by
// edge, across the seam; vertices past the garment's edge (x above 80) stop there and keep its plane.
TEST(ClothTrace, PropagationLaysThePieceOnTheSurface)
{
    for (const float x0 : {15.f, 35.f, 70.f, 75.f}) {
        SCOPED_TRACE(x0);
        TraceScene s;
        // The moving piece's vertex (c, r) should land at (x0 + 5c, 15 + 5r, 0).
        s.Trace(0, vec2(x0, 15.f));
        s.Trace(1, vec2(x0 + 5.f, 15.f));
        s.Trace(4, vec2(x0 + 5.f, 20.f));
        for (const qint32 seed : {0, 1, 4})
            ASSERT_EQ(s.points[static_cast<std::size_t>(seed)].state, 1) << seed;
        std::vector<quint8> visited(s.moving->GetTriangleCount(), 0);
        visited[0] = 1;
        std::deque<qint32> queue{0};
        s.cloth->PropagateTrace(*s.moving, s.points, visited, queue, true, 0.f);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const qint32 v = r * 3 + c;
                EXPECT_NE(s.points[static_cast<std::size_t>(v)].state, 0) << v;
                ExpectAtPoint(PositionOf(*s.moving, v), {x0 + 5.f * c, 15.f + 5.f * r, 0.f}, "laid on the surface");
                if (x0 + 5.f * c > 80.f) {
                    EXPECT_EQ(s.points[static_cast<std::size_t>(v)].state, 2) << v;
                }
            }
        }
    }
}

// Gluing lays the moving piece flat on the target at the picked point, lifted by half the two
// simulation thicknesses, at its rest lengths; a piece that faced the other way is laid mirrored,
// so that it goes on facing the way it did. The moving point is the corner whose weight is 1, and
// corner 2 when none is.
TEST(ClothTrace, GluingLaysThePieceFlatOnTheTargetAtThePickedPoint)
{
    struct Case
    {
        bool facingAway;
        vec3 movingWeights;
        int corner;
    };
    for (const Case c : {Case{false, vec3(1.f, 0.f, 0.f), 0}, Case{true, vec3(0.f, 1.f, 0.f), 1},
                         Case{false, vec3(0.2f, 0.3f, 0.5f), 2}}) {
        SCOPED_TRACE(c.corner);
        Garment garment;
        Pattern& target = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        // A 10 x 10 piece 50 above, its x running backwards when it faces away.
        const float flip = c.facingAway ? -1.f : 1.f;
        Pattern& moving = garment.Add(GridPiece(3, 3, 10.f, 10.f, {300.f, 300.f}, [flip](int col, int row) {
            return vec3(100.f + flip * 5.f * col, 5.f * row, 50.f);
        }));
        ClothController& cloth = garment.Build({}, false);
        const vec3 targetNormal = target.GetTriangleNormal(10);
        const float facingBefore = Dot(moving.GetTriangleNormal(0), targetNormal);
        ParametricPoint onTarget;
        onTarget.SetOnTriangle(&target, 10, vec3(0.2f, 0.3f, 0.5f));
        ParametricPoint onMoving;
        onMoving.SetOnTriangle(&moving, 0, c.movingWeights);
        const vec3 targetPoint = target.GetMeshPoint3D(10, onTarget.weights);

        cloth.GluePattern(onTarget, onMoving);

        const qint32 corner = static_cast<qint32>(moving.GetTriangleIndices()[static_cast<std::size_t>(c.corner)]);
        ExpectAtPoint(PositionOf(moving, corner), targetPoint + targetNormal * 3.f, "the picked corner");
        for (qint32 v = 0; v < 9; ++v)
            EXPECT_NEAR(Dot(PositionOf(moving, v) - targetPoint, targetNormal), 3.f, 1e-3f) << v;
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 3}, std::pair{4, 5}, std::pair{4, 7}})
            EXPECT_NEAR(Length(PositionOf(moving, a) - PositionOf(moving, b)), 5.f, 1e-3f) << a << " " << b;
        EXPECT_GT(Dot(moving.GetTriangleNormal(0), targetNormal) * facingBefore, 0.f) << "it faces as before";
    }
}

// Superimposing lays a selected piece along the surface of the unselected piece it is sewn to,
// starting from the seam. B is sewn along its left side to A's left side and leans over A; laid over
// A it covers A 3 mm above it (half the two default thicknesses), under A 3 mm below, beside A it is
// mirrored off A's free edge, flat in A's plane. A selected piece sewn only to selected pieces stays.
TEST(ClothTrace, SuperimposingLaysTheSelectedPieceAlongItsPartner)
{
    struct Case
    {
        const char* name;
        int mode;
        float xSign;
        float z;
    };
    for (const Case c : {Case{"over", 0, 1.f, 3.f}, Case{"under", 1, 1.f, -3.f}, Case{"side", 2, -1.f, 0.f}}) {
        SCOPED_TRACE(c.name);
        Garment garment;
        Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        // Hinged on A's left edge, tilted 30 degrees from upright towards A.
        Pattern& b = garment.Add(GridPiece(5, 5, 40.f, 40.f, {100.f, 0.f}, [](int col, int row) {
            return vec3(5.f * col, 10.f * row, 8.660254f * col);
        }));
        garment.Sew(Seam(a, SidePoints(a, 3, false), b, SidePoints(b, 3, false))).engaged = true;
        ClothController& cloth = garment.Build({}, false);
        b.Select();
        ASSERT_TRUE(b.IsSelected());
        ASSERT_FALSE(a.IsSelected());

        cloth.MergeSeamVertices(false);
        cloth.SuperimposeSelectedPatterns(c.mode);

        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                const qint32 v = row * 5 + col;
                ExpectAtPoint(PositionOf(b, v), {c.xSign * 10.f * col, 10.f * row, c.z}, "laid along A");
            }
        }
        for (qint32 v = 0; v < 25; ++v)
            ExpectAtPoint(PositionOf(a, v), {10.f * (v % 5), 10.f * (v / 5), 0.f}, "A stays");

        // With A selected too, B has no unselected partner and stays where it is now.
        a.Select();
        const std::vector<float> before = b.positions3D;
        cloth.SuperimposeSelectedPatterns(c.mode);
        EXPECT_EQ(b.positions3D, before);
    }
}
