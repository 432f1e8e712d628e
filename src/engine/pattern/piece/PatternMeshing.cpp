#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/triangulate/Triangulate.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/quad/BuildQuadMesh.h"
#include "engine/solver/SolverThreads.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

namespace Velira {

namespace detail_pattern_meshing {

// The least new vertices a thread of the drape transfer takes: waking a thread for fewer costs
// more than it saves.
constexpr std::int64_t kTransferVerticesPerThread = 256;

struct Box2
{
    vec2 least{FLT_MAX, FLT_MAX};
    vec2 most{-FLT_MAX, -FLT_MAX};

    void Grow(const vec2& p)
    {
        least = vec2(std::min(least.x, p.x), std::min(least.y, p.y));
        most = vec2(std::max(most.x, p.x), std::max(most.y, p.y));
    }
    // Borders included, on both axes.
    bool Contains(const Box2& other) const
    {
        return least.x <= other.least.x && least.y <= other.least.y && other.most.x <= most.x && other.most.y <= most.y;
    }
};

Box2 BoundsOf(const std::vector<vec2>& points, std::size_t count)
{
    Box2 box;
    for (std::size_t i = 0; i < count && i < points.size(); ++i)
        box.Grow(points[i]);
    return box;
}

// The shift that maps the new mesh onto the previous one when the piece was moved in 2D: none when
// one box holds the other, else per axis the smaller of the moves that align the maxima or minima.
vec2 TransferOffset(const Box2& fresh, const Box2& previous)
{
    if (fresh.Contains(previous) || previous.Contains(fresh))
        return {};
    const auto axis = [](float freshLeast, float freshMost, float previousLeast, float previousMost) {
        const float byMaximum = previousMost - freshMost;
        const float byMinimum = previousLeast - freshLeast;
        return std::fabs(byMinimum) < std::fabs(byMaximum) ? byMinimum : byMaximum;
    };
    return {axis(fresh.least.x, fresh.most.x, previous.least.x, previous.most.x),
            axis(fresh.least.y, fresh.most.y, previous.least.y, previous.most.y)};
}

vec3 At3D(const std::vector<float>& positions, quint32 vertex)
{
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    return at + 2 < positions.size() ? vec3(positions[at], positions[at + 1], positions[at + 2]) : vec3();
}

void Set3D(std::vector<float>& positions, quint32 vertex, const vec3& p)
{
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    if (at + 2 >= positions.size())
        return;
    positions[at] = p.x;
    positions[at + 1] = p.y;
    positions[at + 2] = p.z;
}

bool CornersBelow(const TriangleBox& box, std::size_t count)
{
    return box.vertices[0] < count && box.vertices[1] < count && box.vertices[2] < count;
}

// The largest triangle area of the meshing: an equilateral triangle with the mesh resolution as
// side, in single precision and then as the six decimals the area bound is written with.
double MaximumTriangleArea(float resolution)
{
    const float area = std::sin(1.0471976f) * 0.5f * resolution * resolution;
    return QString::number(static_cast<double>(area), 'f', 6).toDouble();
}

// The numbers the vertices of a new mesh take. The triangulation's input points (the outline's
// and the internal lines' points, to which segments, lines and seams are bound by number) keep
// theirs; the points the refinement added, which come out in the order they were inserted and so
// scattered over the piece, follow in rows across the piece's longer side, each row one mesh
// resolution wide and walked along the shorter side. Vertices near each other on the piece then
// have near numbers. The solver shares its vertices, triangles and matrix rows out to its threads
// in runs of numbers: a run is then one strip of the piece, and a thread reads few values that
// another has just written. The order depends on the positions alone, never on the thread count.
std::vector<quint32> LocalVertexOrder(const std::vector<vec2>& points, std::size_t keptCount, float rowWidth)
{
    const std::size_t count = points.size();
    std::vector<quint32> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<quint32>(i);
    if (count <= keptCount + 1)
        return order;
    Box2 box;
    for (std::size_t i = keptCount; i < count; ++i)
        box.Grow(points[i]);
    const bool longerAlongX = box.most.x - box.least.x >= box.most.y - box.least.y;
    const double width = std::isfinite(rowWidth) && rowWidth > 0.f ? static_cast<double>(rowWidth) : 1.0;
    struct Place
    {
        std::int64_t row;
        float across;
        quint32 vertex;
    };
    std::vector<Place> places;
    places.reserve(count - keptCount);
    for (std::size_t i = keptCount; i < count; ++i) {
        const vec2 p = points[i];
        const double along =
            longerAlongX ? static_cast<double>(p.x - box.least.x) : static_cast<double>(p.y - box.least.y);
        places.push_back(
            {static_cast<std::int64_t>(std::floor(along / width)), longerAlongX ? p.y : p.x, static_cast<quint32>(i)});
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.row != b.row)
            return a.row < b.row;
        if (a.across != b.across)
            return a.across < b.across;
        return a.vertex < b.vertex;
    });
    for (std::size_t k = 0; k < places.size(); ++k)
        order[places[k].vertex] = static_cast<quint32>(keptCount + k);
    return order;
}

// Renumbers the mesh's vertices by order (old number to new) and puts the triangles in the order of
// their last corner, so that the triangles, and the springs along their sides, are as local as the
// vertices. Each triangle keeps its corners' turn.
void ApplyVertexOrder(const std::vector<quint32>& order, std::vector<vec2>& positions, std::vector<quint32>& triangles)
{
    std::vector<vec2> moved(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        moved[order[i]] = positions[i];
    positions = std::move(moved);
    for (quint32& corner : triangles)
        corner = order[corner];

    struct Rank
    {
        quint32 last;
        quint32 first;
        std::size_t triangle;
    };
    const std::size_t triangleTotal = triangles.size() / 3;
    std::vector<Rank> ranks(triangleTotal);
    for (std::size_t t = 0; t < triangleTotal; ++t) {
        const quint32* c = &triangles[3 * t];
        ranks[t] = {std::max({c[0], c[1], c[2]}), std::min({c[0], c[1], c[2]}), t};
    }
    std::sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
        if (a.last != b.last)
            return a.last < b.last;
        if (a.first != b.first)
            return a.first < b.first;
        return a.triangle < b.triangle;
    });
    std::vector<quint32> sorted;
    sorted.reserve(triangles.size());
    for (const Rank& rank : ranks) {
        const auto at = triangles.begin() + 3 * static_cast<std::ptrdiff_t>(rank.triangle);
        sorted.insert(sorted.end(), at, at + 3);
    }
    triangles = std::move(sorted);
}

// What building the triangulation input writes into a piece: the numbers and in-use flags of its
// boundary points and the mesh-point lists of its segments. A failed triangulation puts them back,
// so that they go on naming the vertices of the mesh the piece keeps.
class MeshInputBindings
{
public:
    explicit MeshInputBindings(Pattern& piece)
    {
        for (UBP* point : piece.boundaryPoints)
            points.push_back({point, point->index, point->isMeshVertex});
        const auto keep = [this](Shape2D& shape) {
            for (Segment* segment : shape.m_SegmentList)
                segments.emplace_back(segment, segment->meshIndexes);
        };
        keep(piece);
        for (Shape2D* shape : piece.InternalShapes)
            keep(*shape);
    }

    void Restore() const
    {
        for (const PointState& state : points) {
            state.point->index = state.index;
            state.point->isMeshVertex = state.isMeshVertex;
        }
        for (const auto& [segment, indexes] : segments)
            segment->meshIndexes = indexes;
    }

private:
    struct PointState
    {
        UBP* point;
        qint32 index;
        bool isMeshVertex;
    };
    std::vector<PointState> points;
    std::vector<std::pair<Segment*, std::vector<qint32>>> segments;
};

// The refusal of a piece too large to mesh: its name, its size across and along, the vertices its
// mesh could have, and the limit. A piece of that size is mostly a file in another unit.
QString MeshSizeText(const QString& name, const Box2& box, double vertices, float resolution)
{
    const auto number = [](double value) { return QString::number(value, 'f', 0); };
    const QString size = number(double(box.most.x) - double(box.least.x)) + QStringLiteral(" x ") +
                         number(double(box.most.y) - double(box.least.y));
    const QString most = QString::number(Pattern::kMostMeshVertices);
    if (resolution > 0.f)
        return QCoreApplication::translate("Pattern", "The piece \"%1\" measures %2 mm: meshed at a particle distance "
                                                      "of %3 mm its cloth could have up to %4 vertices, more than "
                                                      "the %5 one piece can have. Is the file in another unit than "
                                                      "millimetres?")
            .arg(name, size, QString::number(double(resolution), 'g', 6), number(vertices), most);
    return QCoreApplication::translate("Pattern",
                                       "The piece \"%1\" measures %2 mm and its cloth has %3 vertices, more than the "
                                       "%4 one piece can have.")
        .arg(name, size, number(vertices), most);
}

// The area of the convex hull of the points (monotone chain); not a number when a point is none.
double HullArea(std::vector<vec2> points)
{
    for (const vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return std::numeric_limits<double>::quiet_NaN();
    }
    if (points.size() < 3)
        return 0.0;
    std::sort(points.begin(), points.end(),
              [](const vec2& a, const vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const vec2& o, const vec2& a, const vec2& b) {
        return (double(a.x) - double(o.x)) * (double(b.y) - double(o.y)) -
               (double(a.y) - double(o.y)) * (double(b.x) - double(o.x));
    };
    std::vector<vec2> hull;
    hull.reserve(2 * points.size());
    // The lower chain from left to right, then the upper one back.
    for (const vec2& p : points) {
        while (hull.size() >= 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0.0)
            hull.pop_back();
        hull.push_back(p);
    }
    const std::size_t lower = hull.size() + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (hull.size() >= lower && turn(hull[hull.size() - 2], hull.back(), points[i]) <= 0.0)
            hull.pop_back();
        hull.push_back(points[i]);
    }
    double area = 0.0;
    for (std::size_t i = 0; i + 1 < hull.size(); ++i)
        area += double(hull[i].x) * double(hull[i + 1].y) - double(hull[i + 1].x) * double(hull[i].y);
    return std::fabs(area) / 2.0;
}

// The points a line through the points (closed back to the first) is cut into at the resolution
// at most: its own points and one per resolution along each of its stretches.
double CutPoints(const std::vector<vec2>& line, double resolution)
{
    double points = 0.0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const vec2& a = line[i];
        const vec2& b = line[(i + 1) % line.size()];
        points += 1.0 + std::floor(std::hypot(double(b.x) - double(a.x), double(b.y) - double(a.y)) / resolution);
    }
    return points;
}

// A cloth's vertices within the bound; not a number (an outline beyond every bound) is refused.
bool WithinBound(double vertices)
{
    return vertices <= double(Pattern::kMostMeshVertices);
}

} // namespace detail_pattern_meshing

double Pattern::MostMeshVertices(const std::vector<vec2>& outline, const std::vector<std::vector<vec2>>& innerLines,
                                 float resolution)
{
    using namespace detail_pattern_meshing;
    if (!(resolution > 0.f) || !std::isfinite(resolution))
        return 0.0;
    const double r = double(resolution);
    // Measured up to 1.79 vertices a square of the resolution's side: a tenth more covers the curves
    // that bulge beyond their points.
    constexpr double kVerticesPerSquare = 2.0;
    double vertices = kVerticesPerSquare * HullArea(outline) / (r * r) + CutPoints(outline, r);
    for (const std::vector<vec2>& line : innerLines)
        vertices += CutPoints(line, r);
    return vertices;
}

QString Pattern::OutlineMeshSizeRefusal(const QString& name, const std::vector<vec2>& outline, float resolution,
                                        const std::vector<std::vector<vec2>>& innerLines)
{
    using namespace detail_pattern_meshing;
    if (outline.size() < 3)
        return QString();
    const double most = MostMeshVertices(outline, innerLines, resolution);
    if (WithinBound(most))
        return QString();
    return MeshSizeText(name, BoundsOf(outline, outline.size()), most, resolution);
}

QString Pattern::FileMeshSizeRefusal(int pieces, double vertices, float resolution)
{
    using namespace detail_pattern_meshing;
    if (WithinBound(vertices))
        return QString();
    return QCoreApplication::translate("Pattern",
                                       "Together the %1 pieces of the file could have up to %2 vertices in their cloth "
                                       "at a particle distance of %3 mm, more than the %4 the pieces of one file can "
                                       "have. Is the file in another unit than millimetres?")
        .arg(QString::number(pieces), QString::number(vertices, 'f', 0), QString::number(double(resolution), 'g', 6),
             QString::number(kMostMeshVertices));
}

QString Pattern::MeshSizeRefusal() const
{
    std::vector<vec2> outline;
    GetOutlinePolygon(outline);
    std::vector<std::vector<vec2>> innerLines;
    for (const Shape2D* shape : InternalShapes) {
        innerLines.emplace_back();
        shape->GetOutlinePolygon(innerLines.back());
    }
    return OutlineMeshSizeRefusal(GetName(), outline, MeshResolution, innerLines);
}

QString CurvedPattern::MeshSizeRefusal() const
{
    using namespace detail_pattern_meshing;
    if (vertexCount <= quint32(kMostMeshVertices))
        return QString();
    return MeshSizeText(GetName(), BoundsOf(positions, vertexCount), double(vertexCount), 0.f);
}

void Pattern::ComputeSegmentSubdivisions()
{
    m_LineList.RenumberLines();
    // A piping strip's sewn sides take the strip's own resolution.
    const auto* piping = dynamic_cast<const PipingPattern*>(this);
    const auto countOf = [this, piping](const Segment& segment) {
        const float divisor =
            piping != nullptr && piping->IsSewnSide(segment.line) ? piping->SewnSideSpacing : MeshResolution;
        qint32 count = static_cast<qint32>(segment.GetLength() / divisor);
        if (segment.line != nullptr && segment.line->IsCurved())
            count = std::max(count, 1);
        return count;
    };
    qint32 total = 0;
    for (Segment* segment : m_SegmentList) {
        segment->pointCount = countOf(*segment);
        total += segment->pointCount;
    }
    if (m_SegmentList.size() == 1 && total < 2)
        m_SegmentList.front()->pointCount = 2;

    for (Shape2D* shape : InternalShapes) {
        for (Segment* segment : shape->m_SegmentList)
            segment->pointCount = countOf(*segment);
        // A closed internal curve of one segment needs points enough for a triangle.
        if (shape->m_LineList.size() == 1 && shape->m_LineList.front()->IsCurved() &&
            shape->m_SegmentList.size() == 1 && shape->m_SegmentList.front()->pointCount < 2)
            shape->m_SegmentList.front()->pointCount = 2;
    }
}

void Pattern::FillTriangulationInput(std::vector<double>& points, std::vector<std::int32_t>& segments,
                                     std::vector<std::int32_t>& markers)
{
    for (UBP* point : boundaryPoints)
        point->isMeshVertex = false;
    const auto markUsed = [](const Shape2D& shape) {
        for (const Segment* segment : shape.m_SegmentList) {
            if (segment->isOutside)
                continue;
            for (const UBPOnSegment* entry : segment->points)
                entry->GetRoot()->isMeshVertex = true;
        }
    };
    markUsed(*this);
    for (const Shape2D* shape : InternalShapes)
        markUsed(*shape);

    qint32 next = 0;
    for (UBP* point : boundaryPoints) {
        if (point->GetRoot() != point || !point->isMeshVertex || (!point->isBoundary && point->isOutside))
            continue;
        point->index = next++;
        points.push_back(point->position.x);
        points.push_back(point->position.y);
    }

    int counted = 0;
    CountMeshSegments(counted);
    for (const Shape2D* shape : InternalShapes)
        shape->CountMeshSegments(counted);
    segments.assign(2 * static_cast<std::size_t>(counted), 0);
    markers.assign(static_cast<std::size_t>(counted), 0);
    int written = 0;
    int marker = 1;
    EmitMeshSegments(written, points.data(), segments.data(), markers.data(), marker, true);
    for (Shape2D* shape : InternalShapes)
        shape->EmitMeshSegments(written, points.data(), segments.data(), markers.data(), marker, true);
    vlAssert(written == counted, __FILE__, __LINE__);
}

void Pattern::GenerateMesh(bool keepShape, bool resetArrangement)
{
    using namespace detail_pattern_meshing;
    if (!m_LineList.IsClosed() || boundaryPoints.size() < 3)
        return;
    // A piece whose mesh the solver could not take keeps the mesh it has; the imports refuse such
    // pieces with MeshSizeRefusal before they come in.
    if (!MeshSizeRefusal().isEmpty())
        return;
    const Matrix3 global = GetGlobalMatrix();

    const MeshInputBindings bindings(*this);
    TriangulateInput input;
    std::vector<std::int32_t> markers;
    FillTriangulationInput(input.points, input.segments, markers);
    for (Shape2D* shape : InternalShapes) {
        if (!shape->m_IsHole)
            continue;
        vec2 inside;
        shape->FindPointInsideHole(inside);
        input.holes.push_back(inside.x);
        input.holes.push_back(inside.y);
    }

    TriangulateOptions options;
    options.maximumArea = MaximumTriangleArea(MeshResolution);
    TriangulateOutput output;
    // A triangulation that fails (input it cannot take, bounds it cannot meet) keeps the mesh the
    // piece has rather than leaving it without one, and everything bound to that mesh as it was:
    // the input's numbering is put back, and the line mesh points, the pins' kept positions and
    // the previous mesh's search boxes are touched only once the triangulation has succeeded.
    // A piping strip lays out its own grid (no general triangulation).
    auto* piping = dynamic_cast<PipingPattern*>(this);
    if (piping != nullptr ? !piping->BuildPipingGeometry(input, output)
                          : !vlAssert(Triangulate(input, options, output), __FILE__, __LINE__)) {
        bindings.Restore();
        return;
    }
    RebuildLineMeshPoints(true);

    // The drape is carried over only from a mesh that exists.
    const bool transfer = keepShape && GetVertexCount() >= 1;
    const auto keepPin = [&](Pin* pin) {
        pin->keepPosition = transfer;
        if (transfer)
            pin->savedPosition = Position3D(pin->vertexIndex);
    };
    for (Pin* pin : *Pins)
        keepPin(pin);
    for (Line* line : m_LineList) {
        for (Pin* pin : line->m_Pins)
            keepPin(pin);
    }

    std::vector<float> previous3D;
    std::vector<vec2> previous2D;
    if (transfer) {
        previous3D = positions3D;
        previous2D = positions;
        UpdateTriangleBoxes(previous2D);
    }

    quadCount = 0;
    quads.clear();
    quadEdges.clear();
    triangleFaces.clear();
    triangleFaceCount = 0;
    const auto outputPoints = static_cast<quint32>(output.points.size() / 2);
    const auto outputTriangles = static_cast<quint32>(output.triangles.size() / 3);
    if (quadMode && piping != nullptr) {
        piping->StoreQuadMesh(output);
    } else if (quadMode) {
        const std::vector<std::uint32_t> corners(output.triangles.begin(), output.triangles.end());
        const std::vector<std::uint32_t> segmentEnds(input.segments.begin(), input.segments.end());
        BuildQuadMesh(*this, outputPoints, output.points.data(), outputTriangles, corners.data(),
                      static_cast<std::uint32_t>(segmentEnds.size() / 2), segmentEnds.data(), markers.data());
    } else {
        vertexCount = outputPoints;
        triangleCount = outputTriangles;
        positions.resize(vertexCount);
        for (quint32 i = 0; i < vertexCount; ++i)
            positions[i] = vec2(static_cast<float>(output.points[2 * i]), static_cast<float>(output.points[2 * i + 1]));
        triangles.assign(output.triangles.begin(), output.triangles.end());
        // A piping strip's grid is in rows already.
        if (piping == nullptr) {
            const std::size_t inputPoints = std::min<std::size_t>(input.points.size() / 2, vertexCount);
            ApplyVertexOrder(LocalVertexOrder(positions, inputPoints, MeshResolution), positions, triangles);
        }
    }

    if (ArrangementPending || resetArrangement) {
        if (arrangement.volumeName.isEmpty() || resetArrangement)
            ClearArrangement();
        ArrangementPending = false;
    }

    positions3D.assign(3 * static_cast<std::size_t>(vertexCount), 0.f);
    if (transfer)
        TransferDrapeToNewMesh(previous3D, previous2D);
    else
        ApplyStoredArrangement(false);

    BuildTriangleSearchGrid();
    RebindAfterRemesh(global);
    // The buffers take the new mesh's sizes.
    Renderable->ReleaseVertexBuffers();
    Renderable->CreateVertexBuffers();
}

void Pattern::BuildTriangleSearchGrid()
{
    if (vertexCount == 0)
        return;
    triangleBoxes.clear();
    searchGrid.Free();
    // A mesh without triangles has no cell size: it gets no grid at all.
    if (triangleCount == 0 || triangles.size() < 3 * static_cast<std::size_t>(triangleCount))
        return;
    searchGrid.Initialize(static_cast<std::int32_t>(2 * triangleCount), 10);
    triangleBoxes.resize(triangleCount);
    for (quint32 j = 0; j < triangleCount; ++j) {
        TriangleBox& box = triangleBoxes[j];
        box.triangle = j;
        for (int k = 0; k < 3; ++k)
            box.vertices[k] = triangles[3 * static_cast<std::size_t>(j) + static_cast<std::size_t>(k)];
    }
    searchGrid.cellSize = ComputeTriangleBoxes(positions);
    searchGrid.BuildFromBoxes2D(triangleBoxes);
}

vec3 Pattern::InterpolateFromPreviousTriangle(const TriangleBox& box, const vec2& point,
                                              const std::vector<vec2>& previous2D, const std::vector<float>& previous3D)
{
    using detail_pattern_meshing::At3D;
    if (!detail_pattern_meshing::CornersBelow(box, previous2D.size()))
        return {};
    vec3 w;
    GetBarycentric2D(previous2D[box.vertices[0]], previous2D[box.vertices[1]], previous2D[box.vertices[2]], point, w);
    return w.x * At3D(previous3D, box.vertices[0]) + w.y * At3D(previous3D, box.vertices[1]) +
           w.z * At3D(previous3D, box.vertices[2]);
}

void Pattern::TransferDrapeToNewMesh(const std::vector<float>& previous3D, const std::vector<vec2>& previous2D)
{
    using namespace detail_pattern_meshing;
    const auto n = static_cast<std::int64_t>(vertexCount);
    const std::size_t triangleTotal = std::min<std::size_t>(triangleCount, triangles.size() / 3);
    const vec2 offset = TransferOffset(BoundsOf(positions, vertexCount), BoundsOf(previous2D, previous2D.size()));
    std::vector<quint8> located(static_cast<std::size_t>(n), 0);

    // Each new vertex in the previous triangle under it, found through the previous grid. Every
    // thread writes only its own vertices, so the result does not depend on the thread count.
    const bool hasGrid = searchGrid.bucketCount > 0 && !triangleBoxes.empty();
    ParallelShares(n, kTransferVerticesPerThread, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t i = first; i < last; ++i) {
            if (!hasGrid)
                continue;
            const vec2 p = positions[static_cast<std::size_t>(i)] + offset;
            const quint32 bucket = searchGrid.BucketOfPoint2D(p);
            for (quint32 e = 0; e < searchGrid.counts[bucket]; ++e) {
                const quint32 entry = searchGrid.buckets[bucket][e];
                if (entry >= triangleBoxes.size())
                    continue;
                const TriangleBox& box = triangleBoxes[entry];
                if (p.x < box.boxMin.x || p.y < box.boxMin.y || p.x > box.boxMax.x || p.y > box.boxMax.y ||
                    !CornersBelow(box, previous2D.size()))
                    continue;
                vec3 w;
                if (!GetBarycentric2D(previous2D[box.vertices[0]], previous2D[box.vertices[1]],
                                      previous2D[box.vertices[2]], p, w) ||
                    w.x <= -0.01f || w.y <= -0.01f || w.z <= -0.01f)
                    continue;
                Set3D(positions3D, static_cast<quint32>(i),
                      w.x * At3D(previous3D, box.vertices[0]) + w.y * At3D(previous3D, box.vertices[1]) +
                          w.z * At3D(previous3D, box.vertices[2]));
                located[static_cast<std::size_t>(i)] = 1;
                break;
            }
        }
    });

    std::vector<std::vector<quint32>> around(static_cast<std::size_t>(n));
    for (std::size_t t = 0; t < triangleTotal; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = triangles[3 * t + k];
            if (v < around.size())
                around[v].push_back(static_cast<quint32>(t));
        }
    }
    const auto corner = [this](std::size_t t, std::size_t k) { return triangles[3 * t + k]; };
    const auto isLocated = [&](quint32 v) { return v < located.size() && located[v] != 0; };
    const auto isComplete = [&](std::size_t t) {
        return isLocated(corner(t, 0)) && isLocated(corner(t, 1)) && isLocated(corner(t, 2));
    };

    // Nothing of the new mesh lies on the previous one: its first triangle is placed by the first
    // previous triangle that can carry it, extrapolating beyond its edges.
    bool anyComplete = false;
    for (std::size_t t = 0; t < triangleTotal && !anyComplete; ++t)
        anyComplete = isComplete(t);
    if (!anyComplete && triangleTotal > 0) {
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = corner(0, k);
            if (v >= located.size())
                continue;
            const vec2 p = positions[v] + offset;
            for (const TriangleBox& box : triangleBoxes) {
                vec3 w;
                if (!CornersBelow(box, previous2D.size()) ||
                    !GetBarycentric2D(previous2D[box.vertices[0]], previous2D[box.vertices[1]],
                                      previous2D[box.vertices[2]], p, w))
                    continue;
                Set3D(positions3D, v, InterpolateFromPreviousTriangle(box, p, previous2D, previous3D));
                break;
            }
            located[v] = 1;
        }
    }

    std::vector<quint8> complete(triangleTotal, 0);
    for (std::size_t t = 0; t < triangleTotal; ++t)
        complete[t] = isComplete(t) ? 1 : 0;

    // Spread outwards from the located part, one ring of triangles at a time.
    std::vector<quint8> marked(triangleTotal, 0);
    std::vector<std::vector<quint32>> references(triangleTotal);
    std::deque<quint32> queue;
    for (std::size_t t = 0; t < triangleTotal; ++t) {
        if (complete[t])
            continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = corner(t, k);
            if (v >= around.size())
                continue;
            std::vector<quint32> completeAround;
            for (quint32 u : around[v]) {
                if (complete[u])
                    completeAround.push_back(u);
            }
            if (!completeAround.empty()) {
                references[t] = std::move(completeAround);
                marked[t] = 1;
                queue.push_back(static_cast<quint32>(t));
                break;
            }
        }
    }
    while (!queue.empty()) {
        const quint32 e = queue.front();
        queue.pop_front();
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = corner(e, k);
            if (v < located.size() && !located[v]) {
                ExtrapolateVertex(v, references[e]);
                located[v] = 1;
            }
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const quint32 v = corner(e, k);
            if (v >= around.size())
                continue;
            for (quint32 u : around[v]) {
                if (marked[u])
                    continue;
                marked[u] = 1;
                references[u] = references[e];
                queue.push_back(u);
            }
        }
    }

    // What no located triangle reaches (a separate part of the mesh) is laid out flat under the
    // placement, as a new mesh would be.
    UpdateBounds();
    const vec2 centre = m_BoundingRectangle.GetCentre();
    for (quint32 v = 0; v < located.size(); ++v) {
        if (!located[v])
            Set3D(positions3D, v,
                  PlacementMatrix.TransformPoint({positions[v].x - centre.x, positions[v].y - centre.y, 0.f}));
    }
}

void Pattern::ExtrapolateVertex(quint32 vertex, const std::vector<quint32>& referenceTriangles)
{
    using detail_pattern_meshing::At3D;
    if (!vlAssert(!referenceTriangles.empty(), __FILE__, __LINE__) || vertex >= positions.size())
        return;
    const vec2 q = positions[vertex];
    vec3 sum;
    int estimates = 0;
    for (quint32 t : referenceTriangles) {
        const std::size_t at = 3 * static_cast<std::size_t>(t);
        if (at + 2 >= triangles.size())
            continue;
        const quint32 a = triangles[at];
        const quint32 b = triangles[at + 1];
        const quint32 c = triangles[at + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size())
            continue;
        vec3 w;
        if (!GetBarycentric2D(positions[a], positions[b], positions[c], q, w))
            continue;
        sum += MapPointTo3DByDistances(At3D(positions3D, a), At3D(positions3D, b), At3D(positions3D, c), q,
                                       positions[a], positions[b], positions[c], w);
        ++estimates;
    }
    if (estimates > 0) {
        detail_pattern_meshing::Set3D(positions3D, vertex, sum / static_cast<float>(estimates));
        return;
    }
    const std::size_t first = 3 * static_cast<std::size_t>(referenceTriangles.front());
    if (first < triangles.size())
        detail_pattern_meshing::Set3D(positions3D, vertex, At3D(positions3D, triangles[first]));
}

} // namespace Velira
