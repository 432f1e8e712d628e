/*
 * Fills a triangle mesh from arrays or from an old project stream, derives its normals and
 * adjacency, and answers geometric queries on it. Both ways of filling end in AllocateNormals,
 * which sizes the normal arrays by the counts and runs ComputeNormals, so positions, corners and
 * counts must be in place first. Adjacency is a separate step, BuildAdjacency, and goes stale when
 * the corners change. The queries index the arrays directly and expect valid triangle and vertex
 * numbers.
 */
#include "engine/scene/mesh/Mesh.h"

#include "engine/core/math/GeometricQueries.h"

#include <algorithm>
#include <bit>
#include <cfloat>

namespace Velira {

namespace MeshDetail {

static_assert(std::endian::native == std::endian::little, "old mesh blocks are read as raw little-endian values");

// Bytes between the current position and the end of the file, or -1 when the stream cannot tell.
long RemainingBytes(std::FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    // The position is put back, so the caller's next read continues where it was.
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}

// Whether count items of at least itemBytes each can still be in the file.
bool Fits(std::FILE* file, std::uint64_t count, std::uint64_t itemBytes)
{
    const long remaining = RemainingBytes(file);
    // Counts come from 32-bit values and an item takes a few bytes, so the 64-bit product cannot
    // wrap. The readers ask before resizing, so a corrupt count fails here instead of in a huge
    // allocation.
    return remaining >= 0 && count * itemBytes <= static_cast<std::uint64_t>(remaining);
}

} // namespace MeshDetail

Mesh::~Mesh()
{
    FreeArrays();
}

// ---- set-up -----------------------------------------------------------------------------------------

void Mesh::FreeArrays()
{
    positions = {};
    vertexNormals = {};
    triangleIndices = {};
    faceNormals = {};
}

void Mesh::ResetToDefaults()
{
    FreeArrays();
    vertexCount = 0;
    triangleCount = 0;
    broadPhaseBuilt = false;
    staticFriction = kDefaultStaticFriction;
    kineticFriction = kDefaultKineticFriction;
    collisionEnabled = true;
    edgeTable.Clear();
    edgeTriangles = {};
    triangleEdges = {};
    vertexTriangles = {};
}

void Mesh::InitFromArrays(std::uint32_t vertexCount_, const vec3* positions_, std::uint32_t triangleCount_,
                          const std::uint32_t* corners)
{
    broadPhaseBuilt = false;
    collisionEnabled = true;
    staticFriction = kDefaultStaticFriction;
    kineticFriction = kDefaultKineticFriction;
    vertexCount = vertexCount_;
    triangleCount = triangleCount_;
    // The sources must not point into this mesh's own arrays, because vector::assign does not
    // allow a range taken from the vector itself.
    positions.assign(positions_, positions_ + vertexCount_);
    triangleIndices.assign(corners, corners + 3 * static_cast<size_t>(triangleCount_));
    AllocateNormals();
}

void Mesh::InitFromVectors(const std::vector<vec3>& positions_, const std::vector<std::uint32_t>& corners)
{
    // Seven corners give 7 / 3 = 2 triangles; the seventh is not copied.
    InitFromArrays(static_cast<std::uint32_t>(positions_.size()), positions_.data(),
                   static_cast<std::uint32_t>(corners.size() / 3), corners.data());
}

void Mesh::AllocateNormals()
{
    vertexNormals.assign(vertexCount, vec3());
    faceNormals.assign(triangleCount, vec3());
    ComputeNormals();
}

void Mesh::ComputeNormals()
{
    vec3* vn = vertexNormals.data();
    const vec3* p = positions.data();
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        vn[v] = vec3();

    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t a = triangleIndices[3 * t];
        const std::uint32_t b = triangleIndices[3 * t + 1];
        const std::uint32_t c = triangleIndices[3 * t + 2];
        // Repeated corners span no area: such a triangle gets a fixed unit normal and adds nothing
        // to its vertices.
        if (a == b || b == c || a == c) {
            faceNormals[t] = vec3(0.0f, 0.0f, 1.0f);
            continue;
        }
        // Unnormalised, so each triangle weighs with its area.
        vec3 n = TriangleCross(p[a], p[b], p[c]);
        // The cross product is twice the area long, so areas 2 and 0.5 add vectors of length 4 and
        // 1. The sums must be taken before Normalize3 changes n.
        vn[a] += n;
        vn[b] += n;
        vn[c] += n;
        Normalize3(n);
        faceNormals[t] = n;
    }

    // On the caller's thread, as the sums above: a parallel region here would cost the solver's
    // step more in starting and in its threads spinning afterwards than it takes off.
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        Normalize3(vn[v]);

    // Comes last so that an override finds the normals finished.
    OnNormalsChanged();
}

void Mesh::BuildAdjacency()
{
    edgeTable.Clear();
    // Three edges per triangle is the upper limit. The buckets must exist before the first Insert,
    // which stores nothing in a table without them.
    edgeTable.Resize(3 * triangleCount);
    std::int32_t next = 0;
    ElementInfo found;
    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t* c = &triangleIndices[3 * static_cast<size_t>(t)];
        const std::uint32_t sides[3][2] = {{c[0], c[1]}, {c[1], c[2]}, {c[0], c[2]}};
        for (const auto& side : sides) {
            if (side[0] != side[1] && !edgeTable.Find(side[0], side[1], found))
                edgeTable.Insert(side[0], side[1], next++);
        }
    }

    edgeTriangles.assign(edgeTable.GetCount(), {});
    triangleEdges.assign(triangleCount, {0, 0, 0});
    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t* c = &triangleIndices[3 * static_cast<size_t>(t)];
        for (int s = 0; s < 3; ++s) {
            // The third side is asked for as (c2, c0) although it was entered as (c0, c2); Find
            // ignores the order. For triangles (0, 1, 2) and (2, 1, 3) the side edges become {0,
            // 1, 2} and {1, 3, 4}, and edge 1 lists both triangles. A side with equal ends is not
            // in the table and keeps its initial 0.
            if (edgeTable.Find(c[s], c[(s + 1) % 3], found)) {
                edgeTriangles[static_cast<size_t>(found.value)].push_back(static_cast<std::int32_t>(t));
                triangleEdges[t][static_cast<size_t>(s)] = found.value;
            }
        }
    }

    vertexTriangles.assign(vertexCount, {});
    for (std::uint32_t t = 0; t < triangleCount; ++t)
        for (int k = 0; k < 3; ++k)
            vertexTriangles[triangleIndices[3 * static_cast<size_t>(t) + k]].push_back(static_cast<std::int32_t>(t));
}

// ---- queries ----------------------------------------------------------------------------------------

float Mesh::ClosestPointOnTriangle(int triangle, const vec3& x, float& s, float& u) const
{
    const std::uint32_t* c = &triangleIndices[3 * static_cast<size_t>(triangle)];
    const vec3& p0 = positions[c[0]];
    const vec3& p1 = positions[c[1]];
    const vec3& p2 = positions[c[2]];

    vec3 d1 = p1 - p0;
    const float len1 = Normalize3(d1);
    vec3 d2 = p2 - p0;
    const float len2 = Normalize3(d2);
    if (len1 < 1e-6f || len2 < 1e-6f)
        return FLT_MAX;
    const float cosine = Dot(d1, d2);
    const float denom = 1.0f - cosine * cosine;
    // denom is the squared sine of the angle at P0. Below 1e-4 that angle is within about 0.6
    // degrees of 0 or 180, and the divisions by denom would blow up.
    if (std::fabs(denom) < 1e-4f)
        return FLT_MAX;

    // Resolves x into lengths a and b along the unit sides: a + b cosine = h and a cosine + b = i,
    // hence a = (h - i cosine) / denom, and dividing by len1 turns it into the fraction s. With P0
    // at the origin, P1 = (2, 0, 0), P2 = (0, 4, 0) and x = (1, 1, 3), s is 0.5, u is 0.25 and the
    // distance is 3.
    const vec3 e = x - p0;
    const float h = Dot(d1, e);
    const float i = Dot(d2, e);
    const float sp = (h - i * cosine) / denom / len1;
    if (sp <= 0.0f) {
        // Side P0-P2.
        s = 0.0f;
        // i is the position along P0-P2 in length units; it is clamped to the two ends and divided
        // by len2 only for the result.
        if (i <= 0.0f) {
            u = 0.0f;
            return Length(e);
        }
        if (i < len2) {
            u = i / len2;
            return Length(e - d2 * i);
        }
        u = 1.0f;
        return Length(x - p2);
    }
    const float up = (i - h * cosine) / denom / len2;
    if (up <= 0.0f) {
        // Side P0-P1.
        u = 0.0f;
        if (h <= 0.0f) {
            s = 0.0f;
            return Length(e);
        }
        if (h < len1) {
            s = h / len1;
            return Length(e - d1 * h);
        }
        s = 1.0f;
        return Length(x - p1);
    }
    if (sp + up >= 1.0f) {
        // Side P1-P2.
        vec3 d3 = p2 - p1;
        const float len3 = Normalize3(d3);
        // r runs from P1, so s falls as u rises and they sum to 1: a quarter of the way gives s =
        // 0.75 and u = 0.25.
        const float r = Dot(d3, x - p1);
        if (r <= 0.0f) {
            s = 1.0f;
            u = 0.0f;
            return Length(x - p1);
        }
        if (r < len3) {
            u = r / len3;
            s = 1.0f - r / len3;
            return Length(x - p1 - d3 * r);
        }
        s = 0.0f;
        u = 1.0f;
        return Length(x - p2);
    }
    s = sp;
    u = up;
    // The foot of the perpendicular lies inside the triangle here, so the distance to the plane is
    // the distance to the triangle.
    vec3 n = Cross(p1 - p0, p2 - p0);
    Normalize3(n);
    return std::fabs(Dot(e, n));
}

void Mesh::PointOnSurface(vec3& out, int triangle, const float* weights, float offset) const
{
    out = GetPointOnTriangle(triangle, weights[0], weights[1], weights[2]) +
          faceNormals[static_cast<size_t>(triangle)] * offset;
}

void Mesh::RemoveFaceNormalComponent(vec3& v, int triangle, const float* weights) const
{
    const vec3& n = faceNormals[static_cast<size_t>(triangle)];
    // Holds only for a unit n: v = (1, -2, 0) and n = (0, 1, 0) leave (1, 0, 0).
    v -= n * Dot(v, n);
}

void Mesh::RemoveVertexNormalComponent(vec3& v, int vertex) const
{
    const vec3& n = vertexNormals[static_cast<size_t>(vertex)];
    v -= n * Dot(v, n);
}

int Mesh::RayPick(const vec3& origin, const vec3& direction, vec3& out) const
{
    // out.z doubles as the nearest distance so far. The strict comparison keeps the lower triangle
    // number on a tie.
    out.z = FLT_MAX;
    int best = -1;
    vec3 hit;
    for (std::uint32_t t = 0; t < triangleCount; ++t) {
        const std::uint32_t* c = &triangleIndices[3 * static_cast<size_t>(t)];
        if (IntersectRayTriangle(positions[c[0]], positions[c[1]], positions[c[2]], origin, direction, hit) &&
            hit.z < out.z) {
            out = hit;
            best = static_cast<int>(t);
        }
    }
    return best;
}

// ---- old project streams ----------------------------------------------------------------------------

bool Mesh::ReadLegacyBlock(std::FILE* file, int fileVersion)
{
    ResetToDefaults();
    const bool ok = file != nullptr && (fileVersion >= 50 ? ReadBinaryBlock(file) : ReadTextBlock(file));
    // A reader can fail with its arrays partly filled and the counts still 0, so everything is
    // reset again. The file position is not restored.
    if (!ok) {
        ResetToDefaults();
        return false;
    }
    AllocateNormals();
    return true;
}

bool Mesh::ReadBinaryBlock(std::FILE* file)
{
    std::uint32_t vertices = 0;
    if (std::fread(&vertices, sizeof vertices, 1, file) != 1 || !MeshDetail::Fits(file, vertices, sizeof(vec3)))
        return false;
    positions.resize(vertices);
    if (vertices > 0 && std::fread(positions.data(), sizeof(vec3), vertices, file) != vertices)
        return false;
    if (!std::all_of(positions.begin(), positions.end(), [](const vec3& p) { return IsFinite(p); }))
        return false;

    std::uint32_t triangles = 0;
    if (std::fread(&triangles, sizeof triangles, 1, file) != 1 ||
        !MeshDetail::Fits(file, triangles, 3 * sizeof(std::uint32_t)))
        return false;
    triangleIndices.resize(3 * static_cast<size_t>(triangles));
    if (triangles > 0 && std::fread(triangleIndices.data(), sizeof(std::uint32_t), triangleIndices.size(), file) !=
                             triangleIndices.size())
        return false;
    // ComputeNormals indexes positions with these corners unchecked, so a bad one has to be
    // refused before the block is accepted.
    for (std::uint32_t index : triangleIndices) {
        if (index >= vertices)
            return false;
    }
    vertexCount = vertices;
    triangleCount = triangles;
    return true;
}

bool Mesh::ReadTextBlock(std::FILE* file)
{
    // Every number takes at least one byte, which bounds the counts by what is left of the file.
    int vertices = 0;
    if (std::fscanf(file, "VertexCount: %d\n", &vertices) != 1 || vertices < 0 ||
        !MeshDetail::Fits(file, static_cast<std::uint64_t>(vertices), 3))
        return false;
    positions.resize(static_cast<size_t>(vertices));
    for (vec3& p : positions) {
        if (std::fscanf(file, "%f %f %f ", &p.x, &p.y, &p.z) != 3 || !IsFinite(p))
            return false;
    }
    std::fscanf(file, "\n");

    int triangles = 0;
    if (std::fscanf(file, "TriangleCount: %d\n", &triangles) != 1 || triangles < 0 ||
        !MeshDetail::Fits(file, static_cast<std::uint64_t>(triangles), 3))
        return false;
    triangleIndices.resize(3 * static_cast<size_t>(triangles));
    for (std::uint32_t& index : triangleIndices) {
        // Read as signed, so a negative number is caught before the cast would turn it into a
        // large index.
        int value = -1;
        if (std::fscanf(file, "%d ", &value) != 1 || value < 0 || value >= vertices)
            return false;
        index = static_cast<std::uint32_t>(value);
    }
    // Whitespace in the format consumes any run of blanks and line ends, leaving the stream at the
    // next item; there is no value to check.
    std::fscanf(file, "\n");
    vertexCount = static_cast<std::uint32_t>(vertices);
    triangleCount = static_cast<std::uint32_t>(triangles);
    return true;
}

} // namespace Velira
