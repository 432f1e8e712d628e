#include "engine/seam/ThickRegion.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

namespace detail_thick_region_outline_shapes {

// Points of the first side nearer than this to the last one kept are left out of the outer edge.
constexpr float kOuterEdgeSpacing = 1.f;
// The same for both sides of the closed outline.
constexpr float kOutlineSpacing = 0.7f;

// A straight-line shape through the points (global), owned by the pattern, or none.
std::unique_ptr<Shape2D> MakeShape(const std::vector<vec2>& coordinates, Pattern* pattern, bool closed)
{
    Shape2D drawn;
    drawn.BuildOutline(coordinates, std::vector<qint32>(coordinates.size(), 0), pattern, closed, false, true);
    return drawn.BuildCurvedCopy();
}

} // namespace detail_thick_region_outline_shapes

void ThickRegion::BuildBandOutlineShapes(const ThickRegion& region, std::vector<std::unique_ptr<Shape2D>>& closedShapes,
                                         std::vector<std::unique_ptr<Shape2D>>& openShapes)
{
    using namespace detail_thick_region_outline_shapes;
    std::vector<const BandPiece*> pieces;
    for (const BandPiece& piece : region.pieces) {
        if (piece.corners.size() == 4)
            pieces.push_back(&piece);
    }
    if (pieces.empty())
        return;
    const BandPiece& first = *pieces.front();
    const BandPiece& last = *pieces.back();

    // The outer edge: across the start, along the first side, back across the end.
    std::vector<vec2> outerEdge{first.corners[1], first.corners[0]};
    vec2 lastKept = first.corners[0];
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const vec2& corner = pieces[k]->corners[0];
        if (Length(corner - lastKept) > kOuterEdgeSpacing) {
            outerEdge.push_back(corner);
            lastKept = corner;
        }
    }
    outerEdge.push_back(last.corners[3]);
    outerEdge.push_back(last.corners[2]);

    // The closed outline: along the second side, across the end, back along the first side.
    std::vector<vec2> outline{first.corners[1]};
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        if (Length(pieces[k]->corners[1] - outline.back()) > kOutlineSpacing)
            outline.push_back(pieces[k]->corners[1]);
    }
    outline.push_back(last.corners[2]);
    outline.push_back(last.corners[3]);
    for (std::size_t k = pieces.size() - 1; k-- > 0;) {
        if (Length(pieces[k]->corners[3] - outline.back()) > kOutlineSpacing)
            outline.push_back(pieces[k]->corners[3]);
    }
    outline.push_back(first.corners[0]);

    const Shape2D* shape = region.GetShape();
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return;
    Pattern* pattern = shape->GetPattern();
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return;
    // The pieces are kept in the shape's frame.
    const Matrix3 global = shape->GetGlobalMatrix();
    for (vec2& point : outerEdge)
        point = global.TransformPoint(point);
    for (vec2& point : outline)
        point = global.TransformPoint(point);
    if (std::unique_ptr<Shape2D> closed = MakeShape(outline, pattern, true))
        closedShapes.push_back(std::move(closed));
    if (std::unique_ptr<Shape2D> open = MakeShape(outerEdge, pattern, false))
        openShapes.push_back(std::move(open));
}

} // namespace Velira
