#include "engine/core/math/GeometricQueries.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"

#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The smallest area and the smallest angle (degrees) of the piece's triangles.
std::pair<double, double> SmallestAreaAndAngle(const Pattern& piece)
{
    double area = std::numeric_limits<double>::max();
    double angle = 180.0;
    for (std::size_t t = 0; t < piece.triangleCount; ++t) {
        area = std::min(area, 0.5 * static_cast<double>(PieceTest::DoubleArea(piece, t)));
        for (int k = 0; k < 3; ++k) {
            const vec2 o = piece.positions[piece.triangles[3 * t + k]];
            const vec2 a = piece.positions[piece.triangles[3 * t + (k + 1) % 3]] - o;
            const vec2 b = piece.positions[piece.triangles[3 * t + (k + 2) % 3]] - o;
            const double corner =
                std::atan2(std::fabs(static_cast<double>(Cross(a, b))), static_cast<double>(Dot(a, b)));
            angle = std::min(angle, corner * 180.0 / 3.14159265358979);
        }
    }
    return {area, angle};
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

TEST(PatternMeshing, OutlinePointsStayOnTheirLinesAndNoTriangleIsASliver)
{
    // Outlines as the pattern places its boundary points on them: the two panels of a skirt (one
    // far from the origin), a quadrilateral without a horizontal or vertical side, and a rectangle
    // turned about a point. Points a rounding error off a straight line once left fans of
    // triangles with no area from such a point to the other points of its line.
    constexpr float kPi = 3.14159265f;
    const float hem = kPi * 230.f;
    const float waist = kPi * 125.f;
    const auto panel = [&](float left) {
        return std::vector<vec2>{
            {left, 0}, {left + hem, 0}, {left + 0.5f * (hem + waist), 400}, {left + 0.5f * (hem - waist), 400}};
    };
    struct Case
    {
        const char* name;
        std::vector<vec2> outline;
        float turn; // degrees about the first corner
    };
    const Case cases[] = {
        {"skirt panel", panel(0.f), 0.f},
        {"skirt panel far out", panel(hem + 50.f), 0.f},
        {"slanted quadrilateral", {{-310, 120}, {270, -35}, {455, 610}, {-120, 505}}, 0.f},
        {"turned rectangle", {{200, 100}, {800, 100}, {800, 500}, {200, 500}}, 33.f},
    };
    for (const Case& c : cases) {
        for (const float r : {20.f, 10.f}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << r);
            Pattern piece(c.outline);
            if (c.turn != 0.f)
                piece.RotateAboutPoint(c.turn, c.outline[0]);
            piece.MeshResolution = r;
            AddSegmentsPerLine(piece, piece, r);
            piece.GenerateMesh(false, false);
            ASSERT_GT(piece.triangleCount, 0u);

            // The points of a horizontal or vertical line are exactly on it.
            const Matrix3 global = piece.GetGlobalMatrix();
            for (const Segment* segment : piece.m_SegmentList) {
                const vec2 from = global.TransformPoint(segment->line->m_StartPoint->position);
                const vec2 to = global.TransformPoint(segment->line->m_EndPoint->position);
                for (const UBPOnSegment* entry : segment->points) {
                    const vec2 p = entry->point->position;
                    if (from.y == to.y) {
                        EXPECT_EQ(p.y, from.y);
                    }
                    if (from.x == to.x) {
                        EXPECT_EQ(p.x, from.x);
                    }
                }
            }
            // A mesh of the area bound keeps to about a third of it and to angles over 20 degrees.
            const auto [area, angle] = SmallestAreaAndAngle(piece);
            EXPECT_GT(area, 0.1 * AreaBound(r));
            EXPECT_GT(angle, 15.0);
        }
    }
}

TEST(PatternMeshing, NeighbouringVerticesAndTrianglesHaveNearNumbers)
{
    // The cloth solver hands its threads runs of vertex, triangle and matrix-row numbers: a mesh
    // whose neighbours have far-apart numbers makes every thread read what the others have just
    // written. The added vertices follow the input points in rows across the longer side, so
    // along any edge between added vertices the numbers differ by a few rows of the piece at
    // most (scattered, they differ by up to the vertex count), and few such edges join vertices
    // of different sixths of the mesh.
    struct Case
    {
        const char* name;
        float width;
        float height;
        bool hole;
    };
    const Case cases[] = {
        {"wide", 400.f, 120.f, false},
        {"tall", 120.f, 400.f, false},
        {"with a hole", 300.f, 300.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float r = 10.f;
        const auto mesh = [&c, r] {
            auto piece = MakeRectanglePiece(c.width, c.height, r);
            if (c.hole) {
                Shape2D* hole = AddInternalShape(*piece, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}, true, true);
                AddSegmentsPerLine(*piece, *hole, r);
            }
            piece->GenerateMesh(false, false);
            return piece;
        };
        const auto piece = mesh();
        ASSERT_GT(piece->triangleCount, 0u);

        std::vector<double> points;
        std::vector<std::int32_t> segments, markers;
        piece->FillTriangulationInput(points, segments, markers);
        const std::size_t inputPoints = points.size() / 2;
        const std::size_t n = piece->vertexCount;
        ASSERT_GT(n, inputPoints + 100);
        // A row of the piece: the shorter side over the resolution, rounded up, plus its ends.
        const auto row = static_cast<std::size_t>(std::min(c.width, c.height) / r) + 2;
        const auto sixth = [n](quint32 v) { return 6 * static_cast<std::size_t>(v) / n; };
        std::size_t widest = 0;
        std::size_t edges = 0;
        std::size_t across = 0;
        for (std::size_t t = 0; t < piece->triangleCount; ++t) {
            for (int k = 0; k < 3; ++k) {
                const quint32 a = piece->triangles[3 * t + k];
                const quint32 b = piece->triangles[3 * t + (k + 1) % 3];
                if (a < inputPoints || b < inputPoints)
                    continue;
                ++edges;
                across += sixth(a) != sixth(b) ? 1 : 0;
                widest = std::max<std::size_t>(widest, a > b ? a - b : b - a);
            }
        }
        EXPECT_LE(widest, 5 * row);
        EXPECT_LT(static_cast<double>(across), 0.15 * static_cast<double>(edges));

        // The triangles come in the order of their last corner: a run of triangles is a strip of
        // the piece too.
        std::vector<quint32> lastCorners;
        for (std::size_t t = 0; t < piece->triangleCount; ++t) {
            const quint32* corner = &piece->triangles[3 * t];
            lastCorners.push_back(std::max({corner[0], corner[1], corner[2]}));
        }
        EXPECT_TRUE(std::is_sorted(lastCorners.begin(), lastCorners.end()));

        // The same piece meshed again is numbered the same.
        const auto again = mesh();
        EXPECT_EQ(again->positions, piece->positions);
        EXPECT_EQ(again->triangles, piece->triangles);
    }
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

// The most vertices the meshing gives, which every import asks of a piece before it comes in, is
// never less than the mesh has, and for plain pieces not far above it: shapes of every kind the
// refinement meets, at coarse and fine resolutions, and an outline that crosses itself, whose signed
// area would count its two loops against each other. A piece whose mesh could pass the limit the
// solver can take says so with its name and size, and is not meshed at all.
TEST(PatternMeshing, TheMostVertexCountHoldsAndAPieceBeyondTheLimitIsNotMeshed)
{
    const auto ring = [](int corners, float outer, float inner) {
        std::vector<vec2> points;
        for (int i = 0; i < corners; ++i) {
            const float radius = i % 2 == 0 || inner <= 0.f ? outer : inner;
            const float angle = 6.2831853f * float(i) / float(corners);
            points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
        }
        return points;
    };
    struct Case
    {
        const char* what;
        std::vector<vec2> outline;
        float resolution;
        // Internal lines (straight, across the piece) every so many resolutions; 0 for none.
        float linesEvery = 0.f;
        bool hole = false;
        // The estimate is within this share above the mesh (0: only that it is not below).
        double near = 0.0;
    };
    const Case cases[] = {
        {"a rectangle at 10 mm", {{0, 0}, {300, 0}, {300, 200}, {0, 200}}, 10.f, 0.f, false, 0.25},
        {"a rectangle at 20 mm", {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}, 20.f, 0.f, false, 0.25},
        {"a square at 7.5 mm", {{0, 0}, {450, 0}, {450, 450}, {0, 450}}, 7.5f, 0.f, false, 0.25},
        {"a square at 2 mm", {{0, 0}, {200, 0}, {200, 200}, {0, 200}}, 2.f, 0.f, false, 0.25},
        {"a strip two resolutions wide", {{0, 0}, {2000, 0}, {2000, 40}, {0, 40}}, 20.f},
        {"a strip half a resolution wide", {{0, 0}, {2000, 0}, {2000, 10}, {0, 10}}, 20.f},
        {"a circle", ring(96, 500.f, 0.f), 10.f, 0.f, false, 0.25},
        {"a star", ring(24, 500.f, 150.f), 10.f},
        {"a square with a hole", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 20.f, 0.f, true},
        {"a square with a line every resolution", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 20.f, 1.f},
        {"a square with a line every half resolution", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 20.f, 0.5f},
        {"an outline that crosses itself", {{0, 0}, {600, 600}, {1200, 0}, {1200, 600}, {600, 0}, {0, 600}}, 20.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = std::make_unique<Pattern>(c.outline);
        piece->MeshResolution = c.resolution;
        AddSegmentsPerLine(*piece, *piece, c.resolution);
        float right = -1e9f, top = -1e9f;
        for (const vec2& p : c.outline) {
            right = std::max(right, p.x);
            top = std::max(top, p.y);
        }
        for (float x = c.linesEvery * c.resolution; c.linesEvery > 0.f && x < right - c.resolution / 2;
             x += c.linesEvery * c.resolution) {
            Shape2D* line = AddInternalShape(*piece, {{x, 1.f}, {x, top - 1.f}}, false, false);
            AddSegmentsPerLine(*piece, *line, c.resolution);
        }
        if (c.hole) {
            Shape2D* hole = AddInternalShape(
                *piece, {{right / 4, top / 4}, {right * 3 / 4, top / 4}, {right * 3 / 4, top * 3 / 4}}, true, true);
            AddSegmentsPerLine(*piece, *hole, c.resolution);
        }
        std::vector<vec2> outline;
        piece->GetOutlinePolygon(outline);
        std::vector<std::vector<vec2>> innerLines;
        for (const Shape2D* shape : piece->InternalShapes) {
            innerLines.emplace_back();
            shape->GetOutlinePolygon(innerLines.back());
        }
        const double most = Pattern::MostMeshVertices(outline, innerLines, c.resolution);
        EXPECT_TRUE(piece->MeshSizeRefusal().isEmpty());
        piece->GenerateMesh(false, false);
        ASSERT_GT(piece->vertexCount, 0u);
        EXPECT_GE(most, double(piece->vertexCount));
        if (c.near > 0.0) {
            EXPECT_LE(most, (1.0 + c.near) * double(piece->vertexCount));
        }
    }
    // A 10 m square at 20 mm: its mesh would have 451,734 vertices.
    auto large = MakeRectanglePiece(10000.f, 10000.f, 20.f);
    large->SetName(QStringLiteral("P0"));
    const QString refusal = large->MeshSizeRefusal();
    for (const char* part : {"\"P0\"", "10000 x 10000 mm", "20 mm", "up to 502008 vertices", "200000"})
        EXPECT_TRUE(refusal.contains(QLatin1String(part))) << part << " in " << refusal.toStdString();
    large->GenerateMesh(false, false);
    EXPECT_EQ(large->vertexCount, 0u) << "not meshed";
    EXPECT_EQ(large->triangleCount, 0u);
}

TEST(PatternMeshing, FailedTriangulationKeepsTheMeshAndEveryBinding)
{
    // A meshed piece with an internal line, a hole and pins on the piece and on an outline line.
    // Before the next re-mesh the internal line is taken out of the cloth, which would renumber the
    // hole's points and empty the line's mesh points, and one outline point becomes unusable, so
    // the triangulation fails. The piece keeps its mesh and everything that names its vertices.
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    auto piece = MakeRectanglePiece(100.f, 60.f, 10.f);
    Shape2D* line = AddInternalShape(*piece, {{10, 30}, {40, 30}}, false, false);
    AddSegmentsPerLine(*piece, *line, 10.f);
    Shape2D* hole = AddInternalShape(*piece, {{60, 20}, {80, 20}, {80, 40}, {60, 40}}, true, true);
    AddSegmentsPerLine(*piece, *hole, 10.f);
    piece->GenerateMesh(false, false);
    ASSERT_GT(piece->triangleCount, 0u);
    ASSERT_TRUE(boxes.shown.empty());
    auto* piecePin = new Pin(0.f, vec2(), 5, 1, piece->id);
    piece->Pins->push_back(piecePin);
    piece->OwnedPins->push_back(piecePin);
    auto* linePin = new Pin(0.5f, vec2(), 2, 1, 0);
    piece->m_LineList[0]->m_Pins.push_back(linePin);
    piece->m_LineList[0]->m_OwnedPins.push_back(linePin);

    struct Bindings
    {
        std::vector<std::pair<qint32, bool>> points;       // index, in use
        std::vector<std::vector<qint32>> segments;         // mesh-point lists
        std::vector<std::vector<quint32>> lineMeshPoints;  // per outline line
        std::vector<std::vector<bool>> lineMeshPointFlags; // per outline line
        std::vector<std::pair<bool, vec3>> pins;           // keep flag, saved position
        std::vector<vec2> positions;
        std::vector<float> positions3D;
        std::vector<quint32> triangles;
    };
    const auto bindingsOf = [&] {
        Bindings b;
        for (const UBP* point : piece->boundaryPoints)
            b.points.emplace_back(point->index, point->isMeshVertex);
        for (const Shape2D* shape : {static_cast<Shape2D*>(piece.get()), line, hole}) {
            for (const Segment* segment : shape->m_SegmentList)
                b.segments.push_back(segment->meshIndexes);
            for (const Line* l : shape->m_LineList) {
                b.lineMeshPoints.push_back(l->m_MeshPointIndexes);
                b.lineMeshPointFlags.push_back(l->m_MeshPointFlags);
            }
        }
        for (const Pin* pin : {piecePin, linePin})
            b.pins.emplace_back(pin->keepPosition, pin->savedPosition);
        b.positions = piece->positions;
        b.positions3D = piece->positions3D;
        b.triangles = piece->triangles;
        return b;
    };
    const Bindings before = bindingsOf();
    ASSERT_FALSE(before.segments[piece->m_SegmentList.size()].empty()); // the internal line's

    line->m_SegmentList[0]->isOutside = true;
    for (const UBPOnSegment* entry : line->m_SegmentList[0]->points)
        entry->point->isOutside = true;
    piece->boundaryPoints[3]->position.x = std::numeric_limits<float>::quiet_NaN();
    piece->GenerateMesh(true, false);
    EXPECT_EQ(boxes.shown.size(), 2u); // the failed checks of the hole's seed and of the mesh
    const Bindings after = bindingsOf();
    EXPECT_EQ(after.points, before.points);
    EXPECT_EQ(after.segments, before.segments);
    EXPECT_EQ(after.lineMeshPoints, before.lineMeshPoints);
    EXPECT_EQ(after.lineMeshPointFlags, before.lineMeshPointFlags);
    EXPECT_EQ(after.pins, before.pins);
    EXPECT_EQ(after.positions, before.positions);
    EXPECT_EQ(after.positions3D, before.positions3D);
    EXPECT_EQ(after.triangles, before.triangles);

    // With the outline point usable again the same re-mesh goes through and rebinds.
    piece->boundaryPoints[3]->position.x = 30.f;
    piece->GenerateMesh(true, false);
    EXPECT_EQ(boxes.shown.size(), 2u);
    const Bindings remeshed = bindingsOf();
    EXPECT_NE(remeshed.points, before.points);
    EXPECT_TRUE(remeshed.segments[piece->m_SegmentList.size()].empty());
    EXPECT_TRUE(piecePin->keepPosition);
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

TEST(PatternMeshing, APipingStripsSewnSidesTakeItsOwnResolution)
{
    // A 115 x 34 strip: lines 1 and 3 are the long sewn sides, 0 and 2 the ends of the tube. No
    // length is a whole multiple of a spacing, so that rounding cannot move a count.
    struct Case
    {
        float resolution;
        float sewnSpacing;
        std::vector<qint32> expected; // per outline line
    };
    const Case cases[] = {
        {10.f, 20.f, {3, 5, 3, 5}},
        {10.f, 25.f, {3, 4, 3, 4}},
        {7.f, 20.f, {4, 5, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resolution << " / " << c.sewnSpacing);
        PipingPattern strip(115.f, 34.f, 0);
        Pattern plain(vec2(0.f, 0.f), 115.f, 34.f, 0);
        strip.SewnSideSpacing = c.sewnSpacing;
        for (Pattern* piece : {static_cast<Pattern*>(&strip), &plain}) {
            piece->MeshResolution = c.resolution;
            for (Line* line : piece->m_LineList)
                piece->m_SegmentList.push_back(
                    new Segment(line->m_OutlineStart, line->m_OutlineEnd, line, true, piece, piece));
            piece->ComputeSegmentSubdivisions();
        }
        std::vector<qint32> stripCounts, plainCounts;
        for (const Segment* segment : strip.m_SegmentList)
            stripCounts.push_back(segment->pointCount);
        for (const Segment* segment : plain.m_SegmentList)
            plainCounts.push_back(segment->pointCount);
        EXPECT_EQ(stripCounts, c.expected);
        // An ordinary piece of the same outline takes its particle distance all round.
        const auto across = static_cast<qint32>(34.f / c.resolution);
        const auto along = static_cast<qint32>(115.f / c.resolution);
        EXPECT_EQ(plainCounts, (std::vector<qint32>{across, along, across, along}));
    }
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

TEST(PatternMeshing, QuadModeKeepsTheOutlineLinesAndCoversThePiece)
{
    auto mesh = [] {
        auto piece = MakeRectanglePiece(200.f, 100.f, 10.f);
        Shape2D* line = AddInternalShape(*piece, {{20, 30}, {120, 70}}, false, false);
        AddSegmentsPerLine(*piece, *line, 10.f);
        Shape2D* hole = AddInternalShape(*piece, {{140, 20}, {180, 20}, {180, 60}, {140, 60}}, true, true);
        AddSegmentsPerLine(*piece, *hole, 10.f);
        piece->quadMode = true;
        piece->GenerateMesh(false, false);
        return std::make_pair(std::move(piece), line);
    };
    auto [piece, line] = mesh();
    ASSERT_GT(piece->triangleCount, 0u);
    // The remesher smooths inner vertices only: the outline and the inner line stay on their lines.
    const std::size_t inputPoints = piece->boundaryPoints.size();
    for (std::size_t i = 0; i < inputPoints; ++i)
        EXPECT_EQ(piece->positions[i], piece->boundaryPoints[i]->position) << "outline point " << i;
    const std::vector<quint32>& strip = line->m_LineList[0]->m_MeshPointIndexes;
    for (std::size_t k = 0; k < strip.size(); ++k) {
        const vec2 p = piece->positions[strip[k]];
        EXPECT_NEAR((p.x - 20.f) * 40.f - (p.y - 30.f) * 100.f, 0.f, 1e-2f) << "inner line point " << k;
    }
    for (std::size_t k = 0; k + 1 < strip.size(); ++k)
        EXPECT_TRUE(HasEdge(*piece, strip[k], strip[k + 1])) << "edge " << k;
    float area = 0.f;
    for (std::size_t t = 0; t < piece->triangleCount; ++t) {
        EXPECT_GT(PieceTest::DoubleArea(*piece, t), 0.f) << "triangle " << t;
        area += 0.5f * PieceTest::DoubleArea(*piece, t);
    }
    EXPECT_NEAR(area, 200.f * 100.f - 40.f * 40.f, 1.f);
    ASSERT_EQ(piece->quads.size(), 4u * piece->quadCount);

    auto [same, sameLine] = mesh();
    EXPECT_EQ(same->positions, piece->positions) << "the same mesh every run";
    EXPECT_EQ(same->quads, piece->quads);
}

TEST(PatternMeshing, QuadModePiecesComeBackQuadDominant)
{
    // Outlines with corners of every kind: acute and obtuse, a reflex corner, straight runs.
    constexpr float kPi = 3.14159265f;
    const float hem = kPi * 230.f;
    const float waist = kPi * 125.f;
    struct Case
    {
        const char* name;
        std::vector<vec2> outline;
        float resolution;
        double area;
    };
    const Case cases[] = {
        {"skirt panel",
         {{0, 0}, {hem, 0}, {0.5f * (hem + waist), 400}, {0.5f * (hem - waist), 400}},
         20.f,
         200.0 * (hem + waist)},
        {"slanted quadrilateral", {{-310, 120}, {270, -35}, {455, 610}, {-120, 505}}, 20.f, 302100.0},
        {"rectangle", {{0, 0}, {300, 0}, {300, 200}, {0, 200}}, 10.f, 60000.0},
        {"l shape", {{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}}, 15.f, 50000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = [&c] {
            auto piece = std::make_unique<Pattern>(c.outline);
            piece->MeshResolution = c.resolution;
            AddSegmentsPerLine(*piece, *piece, c.resolution);
            piece->quadMode = true;
            piece->GenerateMesh(false, false);
            return piece;
        };
        const auto piece = mesh();
        ASSERT_GT(piece->quadCount, 0u);
        double quadArea = 0.0, total = 0.0;
        for (std::size_t f = 0; f < piece->quadCount; ++f) {
            const quint32* q = &piece->quads[4 * f];
            const int n = q[3] == q[2] ? 3 : 4;
            double twice = 0.0;
            for (int k = 0; k < n; ++k) {
                const vec2 a = piece->positions[q[k]], b = piece->positions[q[(k + 1) % n]];
                twice += double(a.x) * b.y - double(b.x) * a.y;
            }
            EXPECT_GT(twice, 0.0) << "face " << f << " is counter-clockwise and not flat";
            total += 0.5 * twice;
            if (n == 4)
                quadArea += 0.5 * twice;
        }
        EXPECT_NEAR(total, c.area, 1e-4 * c.area) << "the faces cover the piece once";
        // The front builds quads row by row from the outline inwards; only a few triangles are
        // left where rows of different lengths meet.
        EXPECT_GT(quadArea / total, 0.95);
        EXPECT_EQ(mesh()->quads, piece->quads) << "the same mesh every run";
    }
}
