#pragma once

#include "engine/avatar/MeasurePoint.h"
#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

class Mesh;

// Cutting a mesh with a plane and following the cut over the surface: how tapes and
// circumferences find their surface path, and which of its points a taut tape touches.
//
// A segment list is a flat list of points taken in pairs (points 2k and 2k + 1 end segment k). The
// plane has the unit normal n and passes through p0; all positions are in the mesh's coordinates.

// Empties segments, then appends the cut of every triangle in triangle order: at most one segment
// per triangle, each end carrying the triangle, its vertex indices, barycentric weights and the
// triangle's normal (the normalised sum of its vertex normals). A triangle in the plane gives no
// segment; a triangle touching the plane with one vertex only gives a zero-length segment there.
// When start is given, its triangle yields the two segments P-S and S-Q instead of P-Q (S carries
// start's position and triangle fields); otherwise end's triangle is split at end the same way.
void SliceMeshByPlane(const Mesh& mesh, const vec3& n, const vec3& p0, const MeasurePoint* start,
                      const MeasurePoint* end, std::vector<MeasurePoint>& segments);

// Links the loose segments into one path beginning at the segment end nearest to start (which must
// lie closer than 0.5), continuing while the next end lies within 0.5 of the path's last point.
// Every segment used is removed from segments, so a second call continues with the rest. path is
// emptied first and stays empty when no end is near start.
void ChainSlicedSegments(std::vector<MeasurePoint>& segments, std::vector<MeasurePoint>& path, const vec3& start);

// The points of an open path between two clicked points that a taut tape touches, as indices in
// path order appended to selection; the first and last point are always among them. n is the
// normal of the cutting plane the path lies in.
void SelectTautPath(const std::vector<MeasurePoint>& path, const vec3& n, std::vector<int>& selection);

// The convex hull of a closed loop in its cutting plane (normal n), appended to selection as
// indices starting and ending with the pivot (the point lowest in the plane's frame).
void SelectConvexLoop(const std::vector<MeasurePoint>& path, const vec3& n, std::vector<int>& selection);

// A closed path: its first and last points lie less than 1e-5 apart.
bool IsClosedPath(const std::vector<MeasurePoint>& path);

} // namespace Velira
