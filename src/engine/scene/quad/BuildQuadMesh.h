#pragma once

#include <cstdint>

namespace Velira {

class Mesh2D;
class MeshQuad;

// Turns the constrained triangulation of a pattern piece into its quad-dominant mesh: the
// remesher pairs triangles into quads, and the mesh receives the remesher's vertices, a triangle
// list in which every quad is split into two triangles, and the quads themselves (a triangle
// face stored as a quad whose fourth index repeats the third).
//
// points: pointCount (x, y) pairs; triangles: triangleCount index triples; segments:
// segmentCount index pairs of the constraint segments given to the triangulation. The segment
// markers are accepted for the triangulation's output shape and not used. The mesh's quad mode
// is left as it is.
void BuildQuadMesh(Mesh2D& mesh, std::uint32_t pointCount, const double* points, std::uint32_t triangleCount,
                   const std::uint32_t* triangles, std::uint32_t segmentCount, const std::uint32_t* segments,
                   const std::int32_t* segmentMarkers);

// Writes the faces of a finished remesher into the mesh. Quad faces are split along the diagonal
// whose end corners have the larger angle sum (ties: corners 0 and 2); afterwards the remesher's quad faces are
// reordered so that the stored diagonal (corners 0 and 2) is the one the triangles use, or passes
// through a straight or reflex corner.
void WriteQuadMeshResult(MeshQuad& remesher, Mesh2D& mesh);

} // namespace Velira
