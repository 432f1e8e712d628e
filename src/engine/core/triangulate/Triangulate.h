#pragma once

#include <cstdint>
#include <vector>

namespace Velira {

// Constrained triangulation of a planar straight-line graph: points joined by segments, with hole
// seeds. Numbering starts at zero throughout. The region that is triangulated is the one enclosed
// by the segments: triangles reachable from outside the convex hull without crossing a segment are
// removed, and so is every region (bounded by segments) that contains a hole seed. Points that are
// not enclosed by any segment therefore end up in no triangle.
//
// Plain arrays in and out, so that callers never see the geometry library behind it (it is slow to
// compile and stays in one source file).

struct TriangulateInput
{
    std::vector<double> points;               // x, y per point
    std::vector<std::int32_t> pointMarkers;   // one per point, or empty (all 0)
    std::vector<std::int32_t> segments;       // two point numbers per segment
    std::vector<std::int32_t> segmentMarkers; // one per segment, or empty (all 0)
    std::vector<double> holes;                // x, y per hole seed
};

// No new point is ever put on a segment: every input segment (split only where segments cross)
// is a chain of triangle sides. Refinement adds points inside the region only, so near segments
// the bounds below hold only as far as the segments allow.
struct TriangulateOptions
{
    // Quality refinement: no angle below minimumAngle (degrees) where the segments allow it. Bounds
    // above about 30 degrees may keep refining until the insertion limit ends it.
    bool quality = false;
    double minimumAngle = 20.0;
    // Largest triangle area; 0 or less sets no bound.
    double maximumArea = 0.0;
};

struct TriangulateOutput
{
    // The input points come first, unchanged and in input order; points added by refinement or at
    // crossings of segments follow. An input point that repeats an earlier one is kept in the list
    // but no triangle uses it: triangles use the earlier point.
    std::vector<double> points;
    // The input marker of an input point; a point added where segments cross takes the marker of
    // the first of them, any other added point 0.
    std::vector<std::int32_t> pointMarkers;
    std::vector<std::int32_t> triangles; // three point numbers per triangle, counter-clockwise
    // The input segments as they are in the result, in input order: each input segment becomes the
    // chain of sides it was split into, every piece with the segment's marker. Segments whose two
    // ends are the same point are left out.
    std::vector<std::int32_t> segments;
    std::vector<std::int32_t> segmentMarkers;
};

// Fills out and returns true, or returns false (out emptied) when the input is malformed: an odd
// coordinate count, a marker list of the wrong length, a segment end that is no point, a coordinate
// that is not finite, a failure of the triangulation itself, or a refinement that would go on past a
// generous insertion limit (bounds that cannot be met). Fewer than three distinct points,
// or points on one line, give no triangles and true.
bool Triangulate(const TriangulateInput& in, const TriangulateOptions& options, TriangulateOutput& out);

} // namespace Velira
