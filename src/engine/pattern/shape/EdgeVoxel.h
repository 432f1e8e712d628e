#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/mesh/Voxel.h"

#include <vector>

namespace Velira {

class LineEdge;
class SegmentEdge;

// The hash grid over 2D edges, each entered by its axis-aligned box, so that the edges near a point
// of the pattern plane are found quickly: the seam matching over outline segments and over lines,
// band regions of thick lines, and a line over its own sample polyline.
//
// The user sets the kind (Voxel::Edges) and the cell size, initialises the buckets, builds, and then
// looks up the bucket of a query point's cell itself (Voxel::BucketOfPoint2D); every index found
// must still be tested against the real edge, since buckets are shared by many cells. The grid
// stores edge indices in input order only; the user keeps the edges. A build puts the origin at the
// least box corner over all edges (the largest float when there are none) and resets every bucket
// count; buckets keep the room they grew to. A grid without buckets builds nothing.
class EdgeVoxel : public Voxel
{
public:
    ~EdgeVoxel() override { Free(); }

    // Boxes from the edges' minX, minY, maxX and maxY.
    void BuildFromSegmentEdges(const std::vector<SegmentEdge>& edges);
    void BuildFromLineEdges(const std::vector<LineEdge>& edges);
    // Edge k spans mins[k] .. maxs[k]; only the size of edges is used.
    template <class EdgeList>
    void BuildFromCornerLists(const EdgeList& edges, const std::vector<vec2>& mins, const std::vector<vec2>& maxs)
    {
        BuildFromCorners(edges.size(), mins, maxs);
    }
    // Edge k between sample points k and k + 1 spans mins[k] .. maxs[k].
    void BuildFromSampleSegments(const std::vector<vec2>& points, const std::vector<vec2>& mins,
                                 const std::vector<vec2>& maxs);

    // Set once the grid was built for the current samples of its line.
    bool built = false;

private:
    void BuildFromCorners(std::size_t count, const std::vector<vec2>& mins, const std::vector<vec2>& maxs);
    template <class Box>
    void BuildFromBoxes(const std::vector<Box>& edges);
};

} // namespace Velira
