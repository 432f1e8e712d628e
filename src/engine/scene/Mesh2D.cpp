/*
 * Stores the flat triangle mesh of a pattern, moves it to and from a binary record, and finds the
 * triangle under a point. ReadTriangles has to run before ReadVertices, because the vertex count
 * it takes over sets the array lengths of the second half. Quads are the source data from which
 * RebuildQuadEdges derives the edge and triangular-face lists. Point lookup relies on
 * triangleBoxes and searchGrid, which must describe the current triangles.
 */
#include "engine/scene/Mesh2D.h"

#include "engine/core/Assert.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/util/StreamBytes.h"
#include "engine/scene/Transformer.h"

#include <QtCore/QtEndian>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velira {

// Values go through fread and fwrite as they lie in memory, with no byte swapping, so a big-endian
// build would produce records that other machines misread.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the mesh record is written as raw little-endian values");

namespace detail_mesh2d {

// The record's arrays are read in slices so that a damaged count never makes us allocate more
// than the stream can deliver.
constexpr std::size_t kReadSlice = 1 << 16;

bool ReadU32(FILE* stream, quint32& value)
{
    return std::fread(&value, sizeof(value), 1, stream) == 1;
}

// Fills out slice by slice and returns false on a short read. The contents of out are then
// partial, which is why callers read into local lists first.
template <typename T>
bool ReadArray(FILE* stream, quint64 count, std::vector<T>& out)
{
    out.clear();
    // Dividing the remaining bytes avoids the overflow that count * sizeof(T) could cause: with
    // 100 bytes left, at most 25 quint32 values pass. A negative result skips this test, and the
    // slices below then limit the allocation.
    const qint64 remaining = RemainingBytes(stream);
    if (remaining >= 0 && count > static_cast<quint64>(remaining) / sizeof(T))
        return false;
    while (out.size() < count) {
        // A count of 150000 is read as 65536, 65536 and 18928 values.
        const std::size_t slice = static_cast<std::size_t>(std::min<quint64>(kReadSlice, count - out.size()));
        const std::size_t start = out.size();
        out.resize(start + slice);
        if (std::fread(out.data() + start, sizeof(T), slice, stream) != slice)
            return false;
    }
    return true;
}

// An empty list passes, so a record without triangles or quads is valid even with a vertex count
// of 0.
bool IndicesBelow(const std::vector<quint32>& indices, quint32 vertexCount)
{
    return std::all_of(indices.begin(), indices.end(), [vertexCount](quint32 i) { return i < vertexCount; });
}

// Writes count values of the array; values the array lacks are written as zeros so that the record
// keeps its declared shape.
template <typename T>
void WriteArray(FILE* stream, const std::vector<T>& values, std::size_t count)
{
    // Values beyond count are left out, since a reader takes the array length from the counts
    // written earlier.
    const std::size_t present = std::min(values.size(), count);
    if (present > 0)
        std::fwrite(values.data(), sizeof(T), present, stream);
    const T zero{};
    for (std::size_t i = present; i < count; ++i)
        std::fwrite(&zero, sizeof(T), 1, stream);
}

void WriteU32(FILE* stream, quint32 value)
{
    std::fwrite(&value, sizeof(value), 1, stream);
}

} // namespace detail_mesh2d

Mesh2D::Mesh2D()
{
    Reset();
}

Mesh2D::~Mesh2D()
{
    Free();
    searchGrid.Free();
}

void Mesh2D::UpdateTextureCoordinates(int&) {}

// Returns false when the triangle number or one of its corners lies outside the arrays. The counts
// alone are not enough here, because Free releases the arrays and keeps triangleCount.
bool Mesh2D::Barycentric(quint32 triangle, const vec2& point, vec3& weights) const
{
    if (3 * static_cast<std::size_t>(triangle) + 2 >= triangles.size())
        return false;
    const quint32* t = &triangles[3 * static_cast<std::size_t>(triangle)];
    if (t[0] >= positions.size() || t[1] >= positions.size() || t[2] >= positions.size())
        return false;
    return GetBarycentric2D(positions[t[0]], positions[t[1]], positions[t[2]], point, weights);
}

void Mesh2D::LocatePoint(const vec2& point, int& triangle, vec3& weights) const
{
    // Slightly negative weights still count as inside, so rounding does not lose a point on an
    // edge: (0.5, 0.505, -0.005) is accepted.
    auto inside = [](const vec3& w) { return w.x > -0.01f && w.y > -0.01f && w.z > -0.01f; };
    vec3 candidate;
    // A hint that still fits is kept without touching the grid, so a point within the tolerance of
    // a shared edge does not jump to the neighbouring triangle.
    if (triangle >= 0 && static_cast<quint32>(triangle) < triangleCount) {
        if (Barycentric(static_cast<quint32>(triangle), point, candidate) && inside(candidate)) {
            weights = candidate;
            return;
        }
    }
    if (searchGrid.bucketCount == 0 || triangleBoxes.empty()) {
        triangle = -1;
        return;
    }
    // Bucket entries are indices into triangleBoxes, not triangle numbers; the box record holds
    // the triangle number. Only the first counts[bucket] entries are looked at, and the box test
    // rejects most misses before weights are computed.
    const quint32 bucket = searchGrid.BucketOfPoint2D(point);
    const std::vector<quint32>& entries = searchGrid.buckets[bucket];
    const quint32 count = searchGrid.counts[bucket];
    for (quint32 e = 0; e < count; ++e) {
        if (entries[e] >= triangleBoxes.size())
            continue;
        const TriangleBox& box = triangleBoxes[entries[e]];
        if (point.x < box.boxMin.x || point.y < box.boxMin.y || point.x > box.boxMax.x || point.y > box.boxMax.y)
            continue;
        if (Barycentric(box.triangle, point, candidate) && inside(candidate)) {
            triangle = static_cast<int>(box.triangle);
            weights = candidate;
            return;
        }
    }
    triangle = -1;
}

void Mesh2D::Reset()
{
    triangleCount = 0;
    vertexCount = 0;
    triangles.clear();
    positions.clear();
    textureCoordinates.clear();
    extraCoordinates[0].clear();
    extraCoordinates[1].clear();
    // The previous mode of this mesh is dropped. A later ReadTriangles can override the value with
    // what the record holds.
    quadMode = programMeshType == 1;
    quadCount = 0;
    triangleFaceCount = 0;
    quads.clear();
    quadEdges.clear();
    triangleFaces.clear();
    flags = 0;
    triangleBoxes.clear();
    searchGrid.Free();
}

void Mesh2D::Free()
{
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    for (std::vector<quint32>* array : {&triangles, &quads, &quadEdges, &triangleFaces})
        std::vector<quint32>().swap(*array);
    for (std::vector<vec2>* array : {&positions, &textureCoordinates, &extraCoordinates[0], &extraCoordinates[1]})
        std::vector<vec2>().swap(*array);
}

void Mesh2D::CopyFrom(const Mesh2D& source, const vec2& offset, const vec2& mirrorCentre, bool mirror)
{
    triangleCount = source.triangleCount;
    if (triangleCount != 0 && !source.triangles.empty()) {
        triangles = source.triangles;
        triangles.resize(3 * static_cast<std::size_t>(triangleCount), 0);
        // A mirror reverses the winding; swapping two corners restores it.
        if (mirror) {
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
                std::swap(triangles[t + 1], triangles[t + 2]);
        }
    }
    vertexCount = source.vertexCount;
    if (vertexCount == 0 || source.positions.empty())
        return;
    positions.resize(vertexCount);
    for (quint32 i = 0; i < vertexCount; ++i) {
        const vec2 p = i < source.positions.size() ? source.positions[i] : vec2();
        // Only x is mirrored, so mirrorCentre.y has no effect. With mirrorCentre.x = 10 and
        // offset.x = 5, a point at x = 7 reflects to 13 and ends at 18.
        if (mirror)
            positions[i] = {offset.x + mirrorCentre.x - (p.x - mirrorCentre.x), offset.y + p.y};
        else
            positions[i] = p + offset;
    }
}

// The order of these calls is the file format and must match ReadTriangles followed by
// ReadVertices. Two triangles and one quad take 4 + 4 + 24 + 4 + 16 = 52 bytes before the
// coordinates begin.
void Mesh2D::Write(FILE* stream) const
{
    using namespace detail_mesh2d;
    WriteU32(stream, vertexCount);
    WriteU32(stream, triangleCount);
    WriteArray(stream, triangles, 3 * static_cast<std::size_t>(triangleCount));
    WriteU32(stream, quadCount);
    WriteArray(stream, quads, 4 * static_cast<std::size_t>(quadCount));
    // An empty texture list is written as vertexCount zero entries, so the mesh reads back with
    // zero coordinates instead of an empty list.
    WriteArray(stream, textureCoordinates, vertexCount);
    WriteArray(stream, positions, vertexCount);
}

// Everything is read into locals and checked before the first member changes. The stream position
// has moved even when the result is false.
bool Mesh2D::ReadTriangles(FILE* stream, unsigned int fileVersion)
{
    using namespace detail_mesh2d;
    quint32 newVertexCount = 0;
    // The meaning depends on the version: a value of 12 gives 4 triangles up to version 57 and 12
    // triangles after it.
    quint32 second = 0;
    if (!ReadU32(stream, newVertexCount) || !ReadU32(stream, second))
        return false;
    // Old records counted indices, not triangles.
    const quint32 newTriangleCount = fileVersion <= 57 ? second / 3 : second;
    std::vector<quint32> newTriangles;
    // The product is formed in 64 bits. In 32 bits a damaged count of 1431655766 would wrap to 2
    // indices and pass the size check.
    if (!ReadArray(stream, 3 * static_cast<quint64>(newTriangleCount), newTriangles) ||
        !IndicesBelow(newTriangles, newVertexCount))
        return false;

    quint32 newQuadCount = 0;
    std::vector<quint32> newQuads;
    // Older records go straight from the triangles to the coordinates, so trying to read a quad
    // count would consume coordinate data.
    const bool hasQuadData = fileVersion >= 239;
    if (hasQuadData) {
        if (!ReadU32(stream, newQuadCount) || !ReadArray(stream, 4 * static_cast<quint64>(newQuadCount), newQuads) ||
            !IndicesBelow(newQuads, newVertexCount))
            return false;
    }

    vertexCount = newVertexCount;
    triangleCount = newTriangleCount;
    triangles = std::move(newTriangles);
    // Without quad data, quadMode and the quad lists keep the values they had before the call.
    if (!hasQuadData)
        return true;
    // The record decides the mode: one without quads turns it off even when programMeshType is 1.
    quadMode = newQuadCount != 0;
    quadCount = newQuadCount;
    quads = std::move(newQuads);
    // RebuildQuadEdges returns at once for zero quads, so the derived lists have to be emptied
    // here.
    if (quadCount != 0) {
        RebuildQuadEdges();
    } else {
        quadEdges.clear();
        triangleFaces.clear();
        triangleFaceCount = 0;
    }
    return true;
}

// Both array lengths come from vertexCount, so this must follow a successful ReadTriangles on the
// same stream.
bool Mesh2D::ReadVertices(FILE* stream, unsigned int fileVersion)
{
    using namespace detail_mesh2d;
    std::vector<vec2> newTextureCoordinates;
    std::vector<vec2> newPositions;
    if (!ReadArray(stream, vertexCount, newTextureCoordinates))
        return false;
    // Records before version 227 hold 32 more bytes between the two arrays. They must be consumed,
    // or the positions would be read from the wrong place.
    if (fileVersion < 227) {
        unsigned char discarded[32];
        if (std::fread(discarded, 1, sizeof(discarded), stream) != sizeof(discarded))
            return false;
    }
    if (!ReadArray(stream, vertexCount, newPositions))
        return false;
    // Positions beyond any length the program uses are damage as well as those that are no numbers.
    auto finite = [](const vec2& p) { return IsFinite(p); };
    auto usable = [](const vec2& p) { return IsWithinBound(p); };
    if (!std::all_of(newTextureCoordinates.begin(), newTextureCoordinates.end(), finite) ||
        !std::all_of(newPositions.begin(), newPositions.end(), usable))
        return false;
    textureCoordinates = std::move(newTextureCoordinates);
    positions = std::move(newPositions);
    return true;
}

// Numbers the groups of matching vertices in order of first appearance, using a temporary grid to
// limit the comparisons, and then rewrites the arrays through that map. Nothing happens when the
// mesh is empty or has fewer positions than vertexCount.
void Mesh2D::WeldCoincidentVertices()
{
    if (vertexCount == 0 || positions.size() < vertexCount)
        return;
    // With texture coordinates present, vertices at one place but with different coordinates stay
    // separate, which preserves texture seams.
    const bool withTexture = textureCoordinates.size() >= vertexCount;

    Voxel grid;
    grid.Initialize(static_cast<qint32>(2 * triangleCount), 10);
    grid.cellSize = 0.01f;
    grid.BuildFromPoints2D(vertexCount, positions.data());

    // Maps old vertex numbers to new ones, with -1 for not yet assigned. For positions A, B, A, C
    // it becomes 0, 1, 0, 2 and next ends at 3.
    std::vector<qint32> map(vertexCount, -1);
    qint32 next = 0;
    for (quint32 i = 0; i < vertexCount; ++i) {
        if (map[i] != -1)
            continue;
        map[i] = next;
        const quint32 bucket = grid.BucketOfPoint2D(positions[i]);
        for (quint32 e = 0; e < grid.counts[bucket]; ++e) {
            const quint32 h = grid.buckets[bucket][e];
            if (h < i || h >= vertexCount)
                continue;
            if (Length(positions[h] - positions[i]) >= 1e-5f)
                continue;
            if (withTexture && Length(textureCoordinates[h] - textureCoordinates[i]) >= 1e-5f)
                continue;
            map[h] = next;
        }
        ++next;
    }

    const auto welded = static_cast<std::size_t>(next);
    std::vector<vec2> newPositions(welded);
    std::vector<vec2> newTextureCoordinates(withTexture ? welded : 0);
    // Each member of a group writes the same slot, so the one with the highest old index supplies
    // the final values. Members have not been touched yet, so the early return leaves the mesh as
    // it was.
    for (quint32 i = 0; i < vertexCount; ++i) {
        if (!vlAssert(map[i] >= 0, __FILE__, __LINE__))
            return;
        newPositions[map[i]] = positions[i];
        if (withTexture)
            newTextureCoordinates[map[i]] = textureCoordinates[i];
    }
    // With the map 0, 1, 0, 2 the triangle (1, 2, 3) becomes (1, 0, 2). No triangle is removed, so
    // triangleCount stays valid.
    for (quint32& index : triangles) {
        if (index < vertexCount)
            index = static_cast<quint32>(map[index]);
    }
    // Placements must follow their vertices to the new numbers; slots without a stored placement
    // stay zeroed.
    if (!vertexPlacements.empty()) {
        std::vector<VertexPlacement> newPlacements(welded);
        const std::size_t kept = std::min<std::size_t>(vertexPlacements.size(), vertexCount);
        for (std::size_t i = 0; i < kept; ++i)
            newPlacements[map[i]] = vertexPlacements[i];
        vertexPlacements = std::move(newPlacements);
    }
    // The count changes only now because the loops above use it as the bound for old indices.
    vertexCount = static_cast<quint32>(welded);
    positions = std::move(newPositions);
    if (withTexture)
        textureCoordinates = std::move(newTextureCoordinates);
}

float Mesh2D::ComputeTriangleBoxes(const std::vector<vec2>& positionList)
{
    float sum = 0.0f;
    for (TriangleBox& box : triangleBoxes) {
        if (box.vertices[0] >= positionList.size() || box.vertices[1] >= positionList.size() ||
            box.vertices[2] >= positionList.size())
            continue;
        const vec2& a = positionList[box.vertices[0]];
        const vec2& b = positionList[box.vertices[1]];
        const vec2& c = positionList[box.vertices[2]];
        box.boxMin = {std::min({a.x, b.x, c.x}) - 0.1f, std::min({a.y, b.y, c.y}) - 0.1f};
        box.boxMax = {std::max({a.x, b.x, c.x}) + 0.1f, std::max({a.y, b.y, c.y}) + 0.1f};
        sum += (box.boxMax.x - box.boxMin.x) + (box.boxMax.y - box.boxMin.y);
    }
    if (triangleCount == 0)
        return 0.0f;
    return sum / (2.0f * static_cast<float>(triangleCount));
}

// Suits a mesh shifted as a whole, where boxes and origin move together. The bucket entries are
// not redistributed, so a changed shape needs a rebuilt grid.
void Mesh2D::UpdateTriangleBoxes(const std::vector<vec2>& positionList)
{
    if (searchGrid.bucketCount == 0 || triangleBoxes.empty())
        return;
    ComputeTriangleBoxes(positionList);
    vec2 least(FLT_MAX, FLT_MAX);
    for (const TriangleBox& box : triangleBoxes) {
        least.x = std::min(least.x, box.boxMin.x);
        least.y = std::min(least.y, box.boxMin.y);
    }
    searchGrid.origin.x = least.x;
    searchGrid.origin.y = least.y;
}

// The first pass writes the edges and counts the triangular faces; the second collects their
// corners into a list reserved to the exact size.
void Mesh2D::RebuildQuadEdges()
{
    if (quadCount == 0)
        return;
    quadEdges.assign(8 * static_cast<std::size_t>(quadCount), 0);
    triangleFaces.clear();
    triangleFaceCount = 0;
    // Guards against a quads list shorter than quadCount; edges of the missing quads stay zero.
    const std::size_t available = std::min<std::size_t>(quadCount, quads.size() / 4);
    for (std::size_t q = 0; q < available; ++q) {
        const quint32* quad = &quads[4 * q];
        const quint32 a = quad[0], b = quad[1], c = quad[2], d = quad[3];
        quint32* edge = &quadEdges[8 * q];
        // The face {4, 5, 6, 6} gives edges 4-5, 5-6, 6-4 and 6-4 again, while {4, 5, 6, 7} gives
        // 4-5, 5-6, 6-7, 7-4. Repeating the last edge keeps eight entries per face, so face q
        // always starts at 8 * q.
        if (d == c) {
            ++triangleFaceCount;
            const quint32 values[8] = {a, b, b, c, c, a, c, a};
            std::copy(values, values + 8, edge);
        } else {
            const quint32 values[8] = {a, b, b, c, c, d, d, a};
            std::copy(values, values + 8, edge);
        }
    }
    triangleFaces.reserve(3 * static_cast<std::size_t>(triangleFaceCount));
    for (std::size_t q = 0; q < available; ++q) {
        const quint32* quad = &quads[4 * q];
        if (quad[3] == quad[2])
            triangleFaces.insert(triangleFaces.end(), {quad[0], quad[1], quad[2]});
    }
    vlAssert(triangleFaces.size() == 3 * static_cast<std::size_t>(triangleFaceCount), __FILE__, __LINE__);
}

// The order must match GetMeshType, whose result is an index into this list.
QStringList Mesh2D::GetMeshTypeChoices()
{
    return {tr("Triangle"), tr("Quad")};
}

int Mesh2D::GetMeshType() const
{
    // The mode, not the faces of the mesh made last: a new mode is meshed only when the garment is
    // brought up to date after the edit, so the faces still showed the old kind when the edit's undo
    // record read the value its redo gives back (redo then gave back the old kind). Once meshed, the
    // mode is the mesh's own, and a mesh read from a file takes the mode of the quads it holds.
    return quadMode ? 1 : 0;
}

} // namespace Velira
