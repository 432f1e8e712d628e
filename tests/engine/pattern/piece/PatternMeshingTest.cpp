#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace Velira;
using PieceTest::AddInternalShape;
using PieceTest::AddSegmentsPerLine;
using PieceTest::MakeRectanglePiece;
using PieceTest::Position3DOf;

namespace PatternMeshingTestDetail {

// The equilateral triangle of side r: the largest triangle the meshing leaves.
float AreaBound(float r)
{
    return std::sin(1.0471976f) * 0.5f * r * r;
}

bool HasEdge(const Pattern& piece, quint32 a, quint32 b)
{
    for (std::size_t t = 0; t < piece.triangleCount; ++t) {
        const quint32* c = &piece.triangles[3 * t];
        for (int k = 0; k < 3; ++k) {
            const quint32 p = c[k], q = c[(k + 1) % 3];
            if ((p == a && q == b) || (p == b && q == a))
                return true;
        }
    }
    return false;
}

vec2 Centroid(const Pattern& piece, std::size_t t)
{
    return (piece.positions[piece.triangles[3 * t]] + piece.positions[piece.triangles[3 * t + 1]] +
            piece.positions[piece.triangles[3 * t + 2]]) /
           3.f;
}

// Sets every 3D position from the 2D one by a map, as a drape would.
template <typename Map>
void Drape(Pattern& piece, Map map)
{
    for (quint32 i = 0; i < piece.vertexCount; ++i) {
        const vec3 p = map(piece.positions[i]);
        piece.positions3D[3 * i] = p.x;
        piece.positions3D[3 * i + 1] = p.y;
        piece.positions3D[3 * i + 2] = p.z;
    }
}

} // namespace PatternMeshingTestDetail

using namespace PatternMeshingTestDetail;

TEST(PatternMeshing, SquareKeepsItsBoundaryPointsAndMeetsTheAreaBound)
{
    for (const float r : {25.f, 10.f}) {
        SCOPED_TRACE(r);
        auto piece = MakeRectanglePiece(100.f, 100.f, r);
        piece->GenerateMesh(false, false);

        const std::size_t inputPoints = piece->boundaryPoints.size();
        ASSERT_GT(piece->vertexCount, inputPoints);
        ASSERT_GT(piece->triangleCount, 0u);
        // The boundary points are the first vertices, in their list order.
        for (std::size_t i = 0; i < inputPoints; ++i) {
            EXPECT_EQ(piece->boundaryPoints[i]->index, static_cast<qint32>(i));
            EXPECT_EQ(piece->positions[i], piece->boundaryPoints[i]->position);
        }
        // Nothing was added on the outline, every triangle is counter-clockwise and none is larger
        // than the bound.
        for (std::size_t i = inputPoints; i < piece->vertexCount; ++i) {
            const vec2 p = piece->positions[i];
            EXPECT_GT(std::min({p.x, p.y, 100.f - p.x, 100.f - p.y}), 1e-3f) << "vertex " << i;
        }
        float largest = 0.f;
        for (std::size_t t = 0; t < piece->triangleCount; ++t) {
            EXPECT_GT(PieceTest::DoubleArea(*piece, t), 0.f);
            largest = std::max(largest, 0.5f * PieceTest::DoubleArea(*piece, t));
        }
        EXPECT_LE(largest, AreaBound(r) * 1.0001f);
        // The outline lines list their mesh vertices, corner to corner.
        const Line* bottom = piece->m_LineList[0];
        ASSERT_EQ(bottom->m_MeshPointIndexes.size(), static_cast<std::size_t>(100.f / r) + 1);
        EXPECT_EQ(piece->positions[bottom->m_MeshPointIndexes.front()], vec2(0, 0));
        EXPECT_EQ(piece->positions[bottom->m_MeshPointIndexes.back()], vec2(100, 0));
    }
}

TEST(PatternMeshing, InternalLineBecomesMeshEdgesAndHoleHasNoTriangle)
{
    auto piece = MakeRectanglePiece(200.f, 100.f, 10.f);
    Shape2D* line = AddInternalShape(*piece, {{20, 30}, {120, 70}}, false, false);
    AddSegmentsPerLine(*piece, *line, 10.f);
    Shape2D* hole = AddInternalShape(*piece, {{140, 20}, {180, 20}, {180, 60}, {140, 60}}, true, true);
    AddSegmentsPerLine(*piece, *hole, 10.f);
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);

    for (const Shape2D* shape : {line, hole}) {
        const std::vector<quint32>& strip = shape->m_LineList[0]->m_MeshPointIndexes;
        ASSERT_GE(strip.size(), 2u);
        for (std::size_t k = 0; k + 1 < strip.size(); ++k)
            EXPECT_TRUE(HasEdge(*piece, strip[k], strip[k + 1])) << "edge " << k;
    }
    EXPECT_EQ(piece->positions[line->m_LineList[0]->m_MeshPointIndexes.front()], vec2(20, 30));
    for (std::size_t t = 0; t < piece->triangleCount; ++t) {
        const vec2 c = Centroid(*piece, t);
        EXPECT_FALSE(c.x > 140.f && c.x < 180.f && c.y > 20.f && c.y < 60.f) << "triangle " << t;
    }
    // The markers tell the shapes apart: outline 1, internal line 2, the hole -3.
    std::vector<double> points;
    std::vector<std::int32_t> segments, markers;
    piece->FillTriangulationInput(points, segments, markers);
    EXPECT_EQ(std::set<std::int32_t>(markers.begin(), markers.end()), (std::set<std::int32_t>{1, 2, -3}));
}

TEST(PatternMeshing, SegmentNotMeshedGivesNoInputAndDropsItsOwnPoints)
{
    auto piece = MakeRectanglePiece(100.f, 100.f, 10.f);
    Shape2D* line = AddInternalShape(*piece, {{20, 50}, {80, 50}}, false, false);
    AddSegmentsPerLine(*piece, *line, 10.f);
    line->m_SegmentList[0]->isOutside = true;
    for (const UBPOnSegment* entry : line->m_SegmentList[0]->points)
        entry->point->isOutside = true;

    std::vector<double> points;
    std::vector<std::int32_t> segments, markers;
    piece->FillTriangulationInput(points, segments, markers);
    EXPECT_EQ(points.size() / 2, 40u); // the square's 40 boundary points only
    EXPECT_EQ(segments.size() / 2, 40u);
    EXPECT_EQ(std::set<std::int32_t>(markers.begin(), markers.end()), (std::set<std::int32_t>{1}));
    for (const UBPOnSegment* entry : line->m_SegmentList[0]->points)
        EXPECT_FALSE(entry->point->isMeshVertex);
    EXPECT_TRUE(line->m_SegmentList[0]->meshIndexes.empty());
}

TEST(PatternMeshing, FreshMeshIsLaidOutFlatInFrontOfTheAvatar)
{
    PieceTest::TestHost host;
    host.avatarCentre = vec3(10.f, 900.f, 50.f);
    PieceTest::TestClothLink cloth;
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    // Keeping the shape of a piece that has no mesh yet still lays it out.
    piece->GenerateMesh(true, false);
    ASSERT_GT(piece->vertexCount, 0u);
    EXPECT_FALSE(piece->ArrangementPending);
    ASSERT_EQ(piece->positions3D.size(), 3 * std::size_t{piece->vertexCount});
    for (std::size_t i = 0; i < piece->vertexCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Length(Position3DOf(*piece, i) - vec3(piece->positions[i].x + 10.f, piece->positions[i].y, 250.f)),
                  1e-3f);
    }
    // Not simulated: nothing is pushed to a solver.
    EXPECT_TRUE(cloth.positionPushes.empty());
}

TEST(PatternMeshing, RemeshWithKeepShapeCarriesTheDrapeOver)
{
    // A bent drape that barycentric interpolation reproduces exactly: a plane tilted in z.
    const auto drape = [](const vec2& p) { return vec3(p.x, p.y, 0.1f * p.x + 0.2f * p.y); };
    struct Case
    {
        const char* name;
        float newResolution;
        vec2 move; // the piece moved in 2D before the re-mesh
    };
    const Case cases[] = {
        {"resolution changed", 7.f, {0, 0}},
        {"moved in 2D", 20.f, {300, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = MakeRectanglePiece(120.f, 80.f, 20.f);
        piece->GenerateMesh(false, false);
        Drape(*piece, drape);

        piece->MeshResolution = c.newResolution;
        for (UBP* point : piece->boundaryPoints)
            point->position += c.move;
        piece->GenerateMesh(true, false);
        ASSERT_GT(piece->vertexCount, 0u);
        for (std::size_t i = 0; i < piece->vertexCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_LT(Length(Position3DOf(*piece, i) - drape(piece->positions[i] - c.move)), 1e-2f);
        }
    }
}

TEST(PatternMeshing, MeshOutsideThePreviousOneIsReachedByExtrapolation)
{
    // The previous mesh is a frame with a hole; the new piece lies in the hole, so none of its
    // vertices is on a previous triangle. The previous drape stands the piece upright, an isometry
    // that the extrapolation keeps exactly.
    const auto drape = [](const vec2& p) { return vec3(p.x + 5.f, 40.f, p.y); };
    auto frame = MakeRectanglePiece(100.f, 100.f, 10.f);
    Shape2D* hole = AddInternalShape(*frame, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}, true, true);
    AddSegmentsPerLine(*frame, *hole, 10.f);
    frame->GenerateMesh(false, false);
    Drape(*frame, drape);

    auto piece = std::make_unique<Pattern>(std::vector<vec2>{{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    piece->MeshResolution = 5.f;
    AddSegmentsPerLine(*piece, *piece, 5.f);
    piece->vertexCount = frame->vertexCount;
    piece->triangleCount = frame->triangleCount;
    piece->positions = frame->positions;
    piece->triangles = frame->triangles;
    piece->positions3D = frame->positions3D;
    piece->BuildTriangleSearchGrid();
    piece->GenerateMesh(true, false);

    ASSERT_GT(piece->vertexCount, 4u);
    for (std::size_t i = 0; i < piece->vertexCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Length(Position3DOf(*piece, i) - drape(piece->positions[i])), 1e-2f);
    }
}

TEST(PatternMeshing, PinsKeepTheirDrapedPositionOnlyWhenTheShapeIsKept)
{
    auto piece = MakeRectanglePiece(60.f, 60.f, 20.f);
    piece->GenerateMesh(false, false);
    Drape(*piece, [](const vec2& p) { return vec3(p.x, -p.y, 7.f); });
    auto* pin = new Pin(0.f, vec2(), 2, 1, piece->id);
    piece->Pins->push_back(pin);
    piece->OwnedPins->push_back(pin);

    piece->GenerateMesh(true, false);
    EXPECT_TRUE(pin->keepPosition);
    EXPECT_EQ(pin->savedPosition, vec3(piece->positions[2].x, -piece->positions[2].y, 7.f));
    piece->GenerateMesh(false, false);
    EXPECT_FALSE(pin->keepPosition);
}

TEST(PatternMeshing, OpenOutlineOrTooFewPointsLeaveThePieceAlone)
{
    Pattern open;
    open.BuildOutline({{0, 0}, {50, 0}, {50, 50}}, nullptr, false);
    AddSegmentsPerLine(open, open, 10.f);
    open.GenerateMesh(false, false);
    EXPECT_EQ(open.vertexCount, 0u);
    EXPECT_TRUE(open.ArrangementPending);

    Pattern bare({{0, 0}, {50, 0}, {50, 50}});
    bare.boundaryPoints.AddPoint({0, 0}, &bare);
    bare.boundaryPoints.AddPoint({50, 0}, &bare);
    bare.GenerateMesh(false, false);
    EXPECT_EQ(bare.vertexCount, 0u);
}

TEST(PatternMeshing, FailedTriangulationKeepsThePreviousMesh)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    auto piece = MakeRectanglePiece(40.f, 40.f, 10.f);
    piece->GenerateMesh(false, false);
    const std::vector<vec2> before = piece->positions;
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(boxes.shown.empty());

    piece->boundaryPoints[3]->position.x = std::numeric_limits<float>::quiet_NaN();
    piece->GenerateMesh(false, false);
    EXPECT_EQ(boxes.shown.size(), 1u); // the failed check
    EXPECT_EQ(piece->positions, before);
    EXPECT_EQ(piece->positions3D.size(), 3 * before.size());
}

TEST(PatternMeshing, SegmentSubdivisionsFollowTheResolution)
{
    struct Case
    {
        const char* name;
        std::vector<vec2> outline;
        std::vector<qint32> kinds;
        float resolution;
        std::vector<qint32> expected; // per segment of the outline
    };
    const Case cases[] = {
        {"lengths over the resolution, truncated",
         {{0, 0}, {96, 0}, {96, 32}, {0, 32}},
         {0, 0, 0, 0},
         20.f,
         {4, 1, 4, 1}},
        {"a short curve gets one",
         {{0, 0}, {10, 0}, {15, 3}, {20, 0}, {20, 100}, {0, 100}},
         {0, 0, 2, 0, 0, 0},
         50.f,
         {0, 1, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern piece(c.outline, c.kinds);
        piece.MeshResolution = c.resolution;
        for (Line* line : piece.m_LineList)
            piece.m_SegmentList.push_back(
                new Segment(line->m_OutlineStart, line->m_OutlineEnd, line, true, &piece, &piece));
        piece.ComputeSegmentSubdivisions();
        std::vector<qint32> counts;
        for (const Segment* segment : piece.m_SegmentList)
            counts.push_back(segment->pointCount);
        EXPECT_EQ(counts, c.expected);
    }

    // A closed outline of one short segment gets two points: enough for a triangle.
    Pattern single({{0, 0}, {10, 0}, {0, 10}});
    single.MeshResolution = 50.f;
    single.m_SegmentList.push_back(new Segment(0.f, 1.f, single.m_LineList[0], true, &single, &single));
    single.ComputeSegmentSubdivisions();
    EXPECT_EQ(single.m_SegmentList[0]->pointCount, 2);
}

TEST(PatternMeshing, SearchGridFindsTheTriangleUnderAPoint)
{
    auto piece = MakeRectanglePiece(100.f, 50.f, 10.f);
    piece->GenerateMesh(false, false);
    EXPECT_EQ(piece->triangleBoxes.size(), piece->triangleCount);
    EXPECT_EQ(piece->searchGrid.bucketCount, static_cast<std::uint32_t>(NearestPrime(2 * piece->triangleCount)));
    for (const vec2 p : {vec2(1, 1), vec2(50, 25), vec2(99, 49)}) {
        SCOPED_TRACE(p.x);
        int triangle = -1;
        vec3 weights;
        piece->LocatePoint(p, triangle, weights);
        ASSERT_GE(triangle, 0);
        const quint32* c = &piece->triangles[3 * static_cast<std::size_t>(triangle)];
        const vec2 back = weights.x * piece->positions[c[0]] + weights.y * piece->positions[c[1]] +
                          weights.z * piece->positions[c[2]];
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}
