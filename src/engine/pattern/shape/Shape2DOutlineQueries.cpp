/*
 * Answers questions about a shape's outline and copies state between shapes of equal structure.
 * The copies pair points, lines and control points by index, so they check the counts first. The
 * length queries pair a line with the twin's line of the same index and count each picked line
 * once. FindPointInside turns the outline into triangulation input and leaves the choice of the
 * point to FindPointInsideTriangulation.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FindPointInsideTriangulation.h"
#include "engine/pattern/shape/Shape2D.h"

#include <cmath>

namespace Velira {

vec2& FindPointInsideTriangulation(vec2& point, TriangulateInput& input, TriangulateOutput& output)
{
    input.holes.clear();
    // Without hole seeds only what lies outside the segments is removed: every triangle left lies
    // inside the region, and no point is added on a segment.
    Triangulate(input, TriangulateOptions(), output);
    // The output is flat: three vertex indices per triangle and two coordinates per vertex.
    const std::size_t triangles = output.triangles.size() / 3;
    if (vlAssert(triangles >= 1, __FILE__, __LINE__)) {
        for (std::size_t t = 0; t < triangles; ++t) {
            vec2 corner[3];
            for (std::size_t k = 0; k < 3; ++k) {
                const auto p = static_cast<std::size_t>(output.triangles[3 * t + k]);
                corner[k] =
                    vec2(static_cast<float>(output.points[2 * p]), static_cast<float>(output.points[2 * p + 1]));
            }
            // Triangles without area are passed over, as their centroid could lie on the boundary.
            // The last triangle with area decides: corners (0, 0), (3, 0) and (0, 3) give a cross
            // product of 9 and the point (1, 1). If there is none, point keeps the value it came
            // with.
            if (std::fabs(Cross(corner[1] - corner[0], corner[2] - corner[0])) > 0.f)
                point = (corner[0] + corner[1] + corner[2]) * 0.33333334f;
        }
    }
    // Both arguments come back empty; a caller cannot read the triangles afterwards.
    input = TriangulateInput();
    output = TriangulateOutput();
    return point;
}

void Shape2D::CopyPositionsFrom(const Shape2D& other)
{
    // A copy of another structure would be read past its end.
    if (!vlAssert(other.m_PointList.size() == m_PointList.size(), __FILE__, __LINE__) ||
        !vlAssert(other.m_LineList.size() == m_LineList.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < other.m_PointList.size(); ++i)
        m_PointList[i]->SetPosition(other.m_PointList[i]->position, false);
    for (std::size_t i = 0; i < other.m_LineList.size(); ++i) {
        const Line& source = *other.m_LineList[i];
        // Control points of a line that is straight in the source are not copied; the line here
        // keeps its own.
        if (!source.IsCurved())
            continue;
        Line& line = *m_LineList[i];
        if (!vlAssert(source.m_ControlPoints.size() == line.m_ControlPoints.size(), __FILE__, __LINE__))
            continue;
        for (std::size_t j = 0; j < source.m_ControlPoints.size(); ++j)
            line.m_ControlPoints[j]->SetPosition(source.m_ControlPoints[j]->position, false);
    }
    // Samples, outline positions and bounds, and the twin paired and refreshed again.
    RefreshGeometry(true);
}

// Only adds to the selection: what is selected here and not in the other shape stays selected. A
// line whose control point count differs is still selected itself, but its control points are
// skipped.
void Shape2D::CopySelectionFrom(const Shape2D& other)
{
    if (!vlAssert(other.m_PointList.size() == m_PointList.size(), __FILE__, __LINE__) ||
        !vlAssert(other.m_LineList.size() == m_LineList.size(), __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < m_PointList.size(); ++i) {
        if (other.m_PointList[i]->IsSelected())
            m_PointList[i]->Select();
    }
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        const Line& source = *other.m_LineList[i];
        Line& line = *m_LineList[i];
        if (source.IsSelected())
            line.Select();
        if (!vlAssert(source.m_ControlPoints.size() == line.m_ControlPoints.size(), __FILE__, __LINE__))
            continue;
        for (std::size_t j = 0; j < source.m_ControlPoints.size(); ++j) {
            if (source.m_ControlPoints[j]->IsSelected())
                line.m_ControlPoints[j]->Select();
        }
    }
}

// Tests that each segment has a positive extent and that the starts strictly increase. Overlap is
// not tested: 0 to 0.5 followed by 0.3 to 0.8 passes. An empty list counts as ordered.
bool Shape2D::AreSegmentsOrdered() const
{
    for (std::size_t i = 0; i < m_SegmentList.size(); ++i) {
        const Segment& segment = *m_SegmentList[i];
        if (!(segment.start < segment.end))
            return false;
        if (i > 0 && !(segment.start > m_SegmentList[i - 1]->start))
            return false;
    }
    return true;
}

// Adds up the vertices of the lines and takes off those shared by neighbours. Lines with the
// indexes 0 1 2, 2 3 4 and 4 5 0 hold nine entries; two joints and the closing vertex come off,
// which leaves 6. Lines without mesh points are skipped, so the neighbours on either side of them
// are compared with each other.
int Shape2D::CountOutlineMeshPoints() const
{
    int count = 0;
    const Line* first = nullptr;
    const Line* previous = nullptr;
    for (const Line* line : m_LineList) {
        if (line->m_MeshPointIndexes.empty())
            continue;
        count += static_cast<int>(line->m_MeshPointIndexes.size());
        if (previous != nullptr && line->m_MeshPointIndexes.front() == previous->m_MeshPointIndexes.back())
            --count;
        if (first == nullptr)
            first = line;
        previous = line;
    }
    // A closed outline ends on its first vertex.
    if (previous != nullptr && previous->m_MeshPointIndexes.back() == first->m_MeshPointIndexes.front())
        --count;
    return count;
}

void Shape2D::UpdateLineParameters(bool recursive)
{
    m_LineList.UpdateParameters(GetGlobalMatrix());
    // Only a pattern outline passes the update on; a shape of another type updates its own lines
    // and stops.
    if (!recursive || type != ElementType::PatternOutline)
        return;
    for (Transformer* child : children) {
        if (auto* shape = dynamic_cast<Shape2D*>(child))
            shape->UpdateLineParameters(true);
    }
}

namespace {
// A line counts as picked with its own flag or with one of its curve's points, as the 2D window marks
// it and labels its length.
bool IsLinePicked(const Line& line)
{
    return line.IsSelected() || line.HasSelectedControlPoint();
}
} // namespace

// With a line of length 10 picked here and its counterpart not, the result is 20. With both picked
// it is 10, and asking the twin gives the other 10, so that a sum over both shapes does not count
// a line twice.
float Shape2D::GetSelectedLinesLength(bool withTwin) const
{
    const Matrix3 global = GetGlobalMatrix();
    const auto* twin = withTwin ? dynamic_cast<const Shape2D*>(m_Twin) : nullptr;
    float length = 0.f;
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        const Line& line = *m_LineList[i];
        if (!IsLinePicked(line))
            continue;
        length += line.GetLength(global);
        // The other half's line counts as well unless it is picked (then it counts on its own).
        if (twin != nullptr && i < twin->m_LineList.size() && !IsLinePicked(*twin->m_LineList[i]))
            length += twin->m_LineList[i]->GetLength(global);
    }
    return length;
}

float Shape2D::GetSelectedLinesMeshLength(bool withTwin) const
{
    const Pattern* piece = GetPattern();
    if (piece == nullptr)
        return 0.f;
    const auto* twin = withTwin ? dynamic_cast<const Shape2D*>(m_Twin) : nullptr;
    const Pattern* twinPiece = twin != nullptr ? twin->GetPattern() : nullptr;
    float length = 0.f;
    for (std::size_t i = 0; i < m_LineList.size(); ++i) {
        const Line& line = *m_LineList[i];
        if (!IsLinePicked(line))
            continue;
        // Mesh indexes refer to the vertices of one piece, so each half is measured with the
        // positions of its own piece. A shape without a piece has no such positions and gives 0.
        length += line.GetMeshLength3D(piece->positions3D);
        if (twinPiece != nullptr && i < twin->m_LineList.size() && !IsLinePicked(*twin->m_LineList[i]))
            length += twin->m_LineList[i]->GetMeshLength3D(twinPiece->positions3D);
    }
    return length;
}

// Counts first and fills second, because the filling writes through raw pointers into buffers that
// must already have their full size. Four vertices and four segments need 8 coordinates and 8
// indexes. Both passes get the same last argument so that they cover the same outline; if their
// counts differ, point is left unchanged.
void Shape2D::FindPointInside(vec2& point) const
{
    int vertices = 0;
    int segments = 0;
    CountOutlineVerticesAndSegments(vertices, segments, true);
    TriangulateInput input;
    input.points.assign(2 * static_cast<std::size_t>(vertices), 0.0);
    input.segments.assign(2 * static_cast<std::size_t>(segments), 0);
    // Every segment is a boundary.
    input.segmentMarkers.assign(static_cast<std::size_t>(segments), -1);
    int writtenVertices = 0;
    int writtenSegments = 0;
    int shapeCounter = 0;
    std::vector<OutlineVertexOrigin> origins;
    FillOutlineVerticesAndSegments(writtenVertices, writtenSegments, input.points.data(), input.segments.data(),
                                   origins, shapeCounter, true);
    if (!vlAssert(writtenVertices == vertices && writtenSegments == segments, __FILE__, __LINE__))
        return;
    TriangulateOutput output;
    FindPointInsideTriangulation(point, input, output);
}

} // namespace Velira
