/*
 * Creates a piece from a region cut out of another pattern, and decides whether a shape belongs on
 * a piece. The constructor builds the outline first, then takes over the source's settings, mesh
 * and drape.
 */
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SegmentList.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>

namespace Velira {

Pattern::Pattern(Pattern& source, SegmentList& region, const std::vector<bool>& senses)
{
    Init();
    BuildFromSegments(source, region, senses, nullptr);
    SetDynamicsProperties(source.GetDynamicsProperties());
    VisualThickness = source.VisualThickness;
    MeshResolution = source.MeshResolution;
    quadMode = source.quadMode;
    textureOrigin = source.textureOrigin;
    grainAngle = NormalizeAngle(source.grainAngle);
    // The piece starts with the cut pattern's mesh and drape, so that its first meshing carries the
    // draped shape over instead of laying the piece out flat again.
    CopyFabricPartFrom(source, false, vec2(), vec2(), true, false, SimulationThickness);
    OwnedInternalShapes.owning = true;
    OwnedDummyShapes.owning = true;
    OwnedPrintTextures.owning = true;
    // Comes last, since it needs the triangles that the copy above brought in.
    BuildTriangleSearchGrid();
}

bool Pattern::TouchesShape(const Shape2D& shape) const
{
    if (m_LineList.empty() || shape.m_LineList.empty())
        return false;
    // A hole must lie inside the piece and apart from its other holes. It is not compared with
    // itself, so a hole already on the piece can still pass.
    if (shape.m_IsHole) {
        if (!ContainsShape(shape, shape.GetGlobalMatrix()))
            return false;
        return std::all_of(InternalShapes.begin(), InternalShapes.end(), [&shape](const Shape2D* hole) {
            return hole == nullptr || !hole->m_IsHole || hole == &shape ||
                   (hole->IsShapeOutside(shape) && shape.IsShapeOutside(*hole));
        });
    }
    // Other shapes need only partial contact: crossing outlines, or one point inside the piece or
    // on its outline.
    if (OutlinesIntersect(shape))
        return true;
    // Takes points from the shape's coordinates to the piece's, so that the two may be placed
    // differently.
    const Matrix3 toHere = GetInverseGlobalMatrix() * shape.GetGlobalMatrix();
    const auto onPiece = [&](const vec2& local) {
        const vec2 p = toHere.TransformPoint(local);
        return IsPointInside(p) || IsPointOnOutlineChord(p);
    };
    for (const Point* point : shape.m_PointList) {
        if (point != nullptr && onPiece(point->position))
            return true;
    }
    // A curve can bulge into the piece while its end points lie outside, so its samples are tested
    // too.
    for (const Line* line : shape.m_LineList) {
        if (line != nullptr && line->IsCurved() && std::any_of(line->m_Samples.begin(), line->m_Samples.end(), onPiece))
            return true;
    }
    return false;
}

} // namespace Velira
