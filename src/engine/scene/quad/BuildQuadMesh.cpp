/*
 * Turns a triangulation into a quad-dominant mesh by loading it into a MeshQuad, running the
 * remesher's steps in a fixed order and copying the outcome into a Mesh2D. BuildQuadMesh fills in
 * the vertices, the faces and the links from vertices to faces, then builds the edges and the
 * front, smooths, and advances the front. WriteQuadMeshResult splits the faces into triangles,
 * reordering corners in the remesher as it goes, and copies the quads only once that order is
 * final.
 */
#include "engine/scene/quad/BuildQuadMesh.h"

#include "engine/quad/MeshQuad.h"
#include "engine/scene/Mesh2D.h"

#include <utility>
#include <vector>

namespace Velira {

void BuildQuadMesh(Mesh2D& mesh, std::uint32_t pointCount, const double* points, std::uint32_t triangleCount,
                   const std::uint32_t* triangles, std::uint32_t segmentCount, const std::uint32_t* segments,
                   const std::int32_t* /*segmentMarkers*/)
{
    MeshQuad remesher;
    for (std::uint32_t i = 0; i < pointCount; ++i) {
        QuadVertex vertex;
        vertex.pos[0] = static_cast<float>(points[2 * i]);
        vertex.pos[1] = static_cast<float>(points[2 * i + 1]);
        remesher.AddVertex(vertex);
    }
    for (std::uint32_t i = 0; i < triangleCount; ++i) {
        QuadFace face;
        for (int k = 0; k < 3; ++k)
            face.v[k] = triangles[3 * i + k];
        remesher.AddFace(face);
        // The loop counter serves as the face's number, so the faces have to enter an empty
        // remesher in input order.
        for (int k = 0; k < 3; ++k)
            remesher.GetVertex(triangles[3 * i + k]).AddFace(i);
    }
    remesher.BuildEdges(segmentCount, segments);
    remesher.InitFront();
    remesher.PrepareFront();
    for (std::uint32_t v = 0; v < remesher.vertices.size(); ++v)
        remesher.SmoothVertex(v, true);
    remesher.AdvanceWholeFront();
    remesher.Finish();
    WriteQuadMeshResult(remesher, mesh);
}

void WriteQuadMeshResult(MeshQuad& remesher, Mesh2D& mesh)
{
    const auto faceCount = static_cast<std::uint32_t>(remesher.faces.size());
    std::uint32_t triangleFaces = 0;
    for (const QuadFace& face : remesher.faces) {
        if (face.IsTriangle())
            ++triangleFaces;
    }
    const auto vertexCount = static_cast<std::uint32_t>(remesher.vertices.size());
    const std::uint32_t expectedTriangles = 2 * faceCount - triangleFaces;

    std::vector<vec2> positions(vertexCount);
    for (std::uint32_t i = 0; i < vertexCount; ++i)
        positions[i] = vec2(remesher.vertices[i].pos[0], remesher.vertices[i].pos[1]);

    std::vector<std::uint32_t> triangles;
    // Five faces of which one is a triangle give 2 * 5 - 1 = 9 triangles, so 27 indices are
    // reserved. This is only a capacity; the list's length comes from what is appended.
    triangles.reserve(3 * static_cast<std::size_t>(expectedTriangles));
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        const QuadFace& face = remesher.faces[f];
        const std::uint32_t* c = face.v;
        if (face.IsTriangle()) {
            triangles.insert(triangles.end(), {c[0], c[1], c[2]});
        } else if (face.IsQuad()) {
            const float a = remesher.CornerAngle(f, 0) + remesher.CornerAngle(f, 2);
            const float b = remesher.CornerAngle(f, 1) + remesher.CornerAngle(f, 3);
            if (b > a) {
                // c points at the face's own corners, so the triangles are appended before
                // RotateFace reorders them. Corners 10, 11, 12, 13 give 11, 12, 13 and 13, 10, 11,
                // which share the diagonal from 11 to 13.
                triangles.insert(triangles.end(), {c[1], c[2], c[3], c[3], c[0], c[1]});
                // Keep the used diagonal between stored corners 0 and 2.
                remesher.RotateFace(f, 1);
            } else {
                triangles.insert(triangles.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
            }
        }
    }

    // This pass changes only the stored corner order; the triangle list is already written and
    // keeps its diagonals.
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        if (!remesher.faces[f].IsQuad())
            continue;
        int best = 0;
        float bestAngle = remesher.CornerAngle(f, 0);
        for (int k = 1; k < 4; ++k) {
            const float angle = remesher.CornerAngle(f, k);
            if (angle > bestAngle) {
                bestAngle = angle;
                best = k;
            }
        }
        // A straight or reflex corner goes to position 0 or 2, onto the stored diagonal.
        if (bestAngle >= 3.1415925f)
            remesher.RotateFace(f, static_cast<std::uint32_t>((best + 2) % 4));
    }

    // Filled after both passes that rotate faces, so the final corner order is what gets stored. A
    // triangle 5, 7, 9 becomes 5, 7, 9, 9.
    std::vector<std::uint32_t> quads(4 * static_cast<std::size_t>(faceCount));
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        const QuadFace& face = remesher.faces[f];
        for (int k = 0; k < 4; ++k)
            quads[4 * f + k] = face.v[k];
        if (face.IsTriangle())
            quads[4 * f + 3] = face.v[2];
    }

    // After the remesher's clean-up every face is a triangle or a quad, so the list holds
    // 2F - T triangles; the count is taken from the list itself all the same.
    mesh.vertexCount = vertexCount;
    mesh.positions = std::move(positions);
    mesh.triangleCount = static_cast<std::uint32_t>(triangles.size() / 3);
    mesh.triangles = std::move(triangles);
    mesh.quadCount = faceCount;
    mesh.quads = std::move(quads);
    mesh.RebuildQuadEdges();
}

} // namespace Velira
