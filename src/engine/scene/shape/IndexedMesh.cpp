/*
 * Holds a mesh's index lists over vertex data that belongs to its Shape, and builds, re-points,
 * triangulates, exports and ray-tests them. The position list is the master: a normal, color or
 * texture-coordinate entry is either an own array or the very same pointer, and code that frees or
 * converts lists has to tell the two apart. Data pointers are fetched from the owner by source
 * number, so owner must be set before a list is attached, and indexCount before one is allocated.
 * WriteObjFaces and PickTriangle only read the lists.
 */
#include "engine/scene/shape/IndexedMesh.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/ObjMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace Velira {

namespace IndexedMeshDetail {

// Program-wide running number of the default mesh names.
int& NameCounter()
{
    static int counter = 0;
    return counter;
}

// Gives a new[] array that the caller owns. Null contents yield n zeros, for setters whose caller
// fills the list afterwards.
unsigned int* CopyList(const unsigned int* contents, unsigned int n)
{
    auto* list = new unsigned int[n];
    if (contents != nullptr)
        std::memcpy(list, contents, sizeof(unsigned int) * n);
    else
        std::fill(list, list + n, 0u);
    return list;
}

// The result is as long as order, not as list: list 7, 8, 9, 6 with order 0, 1, 2, 0, 2, 3 gives
// 7, 8, 9, 7, 9, 6. Each entry of order must be a valid position in list, and the caller owns the
// new array.
unsigned int* Remap(const unsigned int* list, const std::vector<unsigned int>& order)
{
    auto* result = new unsigned int[order.size()];
    for (size_t i = 0; i < order.size(); ++i)
        result[i] = list[order[i]];
    return result;
}

} // namespace IndexedMeshDetail

// The mesh starts with indexCount 0, and SetPositionIndexes allocates nothing and returns null as
// long as the count is 0.
IndexedMesh::IndexedMesh(Shape* shape, unsigned int meshKind)
{
    Initialize();
    vlAssert(shape != nullptr, __FILE__, __LINE__);
    owner = shape;
    kind = meshKind;
}

IndexedMesh::IndexedMesh(Shape* shape, unsigned int /*kind*/, unsigned int n, const unsigned int* indices,
                         bool withTexCoords, int quadIndexCount, const unsigned int* quads, bool isQuadMesh)
{
    Initialize();
    owner = shape;
    InitFromIndexList(shape, n, indices, withTexCoords);
    // quadIndexCount counts indices, not quads: 12 indices make 3 quads.
    quadCount = quadIndexCount / 4;
    if (quads != nullptr && quadIndexCount > 0)
        quadIndices = IndexedMeshDetail::CopyList(quads, static_cast<unsigned int>(quadIndexCount));
    quadMesh = isQuadMesh;
}

IndexedMesh::IndexedMesh(Shape* shape, unsigned int /*kind*/, unsigned int n, const unsigned int* indices,
                         bool withTexCoords)
{
    Initialize();
    owner = shape;
    InitFromIndexList(shape, n, indices, withTexCoords);
}

IndexedMesh::IndexedMesh(Shape* shape, const StlMesh& stlMesh)
{
    Initialize();
    owner = shape;
    kind = PrimitiveKind::Polygon;
    // The count is set before SetPositionIndexes because it gives the size of the copy made there.
    // Without indices the lists stay null.
    indexCount = static_cast<unsigned int>(stlMesh.positionIndices.size());
    primitiveSizes.assign(stlMesh.faceSizes.begin(), stlMesh.faceSizes.end());
    if (indexCount > 0) {
        const std::vector<unsigned int> positions(stlMesh.positionIndices.begin(), stlMesh.positionIndices.end());
        SetPositionIndexes(0, positions.data());
        ShareNormalIndexes(1);
    }
}

IndexedMesh::IndexedMesh(Shape* shape, const ObjMesh& objGroup)
{
    Initialize();
    owner = shape;
    kind = PrimitiveKind::Polygon;
    materialName = objGroup.materialName;
    indexCount = static_cast<unsigned int>(objGroup.positionIndices.size());
    primitiveSizes.assign(objGroup.faceSizes.begin(), objGroup.faceSizes.end());
    if (indexCount > 0) {
        const std::vector<unsigned int> positions(objGroup.positionIndices.begin(), objGroup.positionIndices.end());
        SetPositionIndexes(0, positions.data());
        ShareNormalIndexes(1);
        if (!objGroup.texCoordIndices.empty()) {
            // A group whose texture-coordinate list is shorter than its position list would be read
            // past its end: the missing entries stay 0.
            unsigned int* list = AddTexCoordIndexes(2, 0);
            const size_t n = std::min<size_t>(indexCount, objGroup.texCoordIndices.size());
            std::copy_n(objGroup.texCoordIndices.begin(), n, list);
        }
    }
}

IndexedMesh::~IndexedMesh()
{
    Clear();
}

// Each constructor runs this first, since the list setters free or compare the old pointers and
// need them null rather than undefined. It also resets owner, which is why the constructors assign
// owner afterwards.
void IndexedMesh::Initialize()
{
    kind = PrimitiveKind::Triangles;
    normalsShared = colorsShared = texCoordsShared = false;
    indexCount = 0;
    quadCount = 0;
    positionIndices = normalIndices = colorIndices = quadIndices = nullptr;
    positionData = normalData = colorData = nullptr;
    quadMesh = false;
    positionSource = normalSource = colorSource = -1;
    texCoordSources.clear();
    texCoordData.clear();
    texCoordSetValues.clear();
    texCoordIndices.clear();
    // Own lists are freed by FreeTexCoordLists; entries may also be the position list itself.
    texCoordIndices.owning = false;
    owner = nullptr;
    bound = false;
    shapeBuffersPending = true;
    // Each initialization uses up one number: with the counter at 7 the mesh is named IndexedMesh7
    // and the next one IndexedMesh8.
    SetName(QByteArray("IndexedMesh") + QByteArray::number(IndexedMeshDetail::NameCounter()++));
}

void IndexedMesh::InitFromIndexList(Shape* shape, unsigned int n, const unsigned int* indices, bool withTexCoords)
{
    owner = shape;
    kind = PrimitiveKind::Triangles;
    indexCount = n;
    if (n > 0) {
        SetPositionIndexes(0, indices);
        // Sharing copies the positionIndices pointer, so the position list has to exist by now;
        // the other way round the shared entries would be null.
        ShareNormalIndexes(1);
        if (withTexCoords)
            AddSharedTexCoordIndexes(2, 0);
    }
    colorSource = -1;
    bound = true;
}

// Deletes the list only when it is the mesh's own. The pointer comparison needs positionIndices to
// be still in place, so this has to run before the position list is deleted or replaced.
void IndexedMesh::FreeNormalList()
{
    if (!normalsShared && normalIndices != positionIndices)
        delete[] normalIndices;
    normalIndices = nullptr;
}

void IndexedMesh::FreeColorList()
{
    if (!colorsShared && colorIndices != positionIndices)
        delete[] colorIndices;
    colorIndices = nullptr;
}

// The lists that may alias the position list go first, because their free functions compare
// against positionIndices. Freeing the positions earlier would make a shared texture-coordinate
// entry look like an own list and delete it twice.
void IndexedMesh::Clear()
{
    FreeNormalList();
    FreeColorList();
    FreeTexCoordLists();
    delete[] positionIndices;
    positionIndices = nullptr;
    delete[] quadIndices;
    quadIndices = nullptr;
    texCoordData.clear();
    ReleaseVertexBuffers();
    bufferSet.reset();
    quadIndexBuffer.reset();
    triangleIndexBuffer.reset();
}

void IndexedMesh::FreeTexCoordLists()
{
    // Free each own list once; entries that are the position list belong to it.
    for (size_t i = 0; i < texCoordIndices.size(); ++i) {
        unsigned int* list = texCoordIndices[i];
        if (list == nullptr || list == positionIndices)
            continue;
        // Later entries with the same pointer are nulled before the delete. With lists A, P, A,
        // where P is the position list, A is deleted once at the first entry, P is skipped and the
        // last entry is already null.
        for (size_t j = i; j < texCoordIndices.size(); ++j)
            if (texCoordIndices[j] == list)
                texCoordIndices[j] = nullptr;
        delete[] list;
    }
    // The sources, data pointers and values of the sets are kept; RebindToSources relies on that
    // when it refills the lists.
    texCoordIndices.clear();
}

// A negative source number means that the attribute has no source, and like a missing owner it
// gives null.
float* IndexedMesh::SourceData(int source) const
{
    return owner != nullptr && source >= 0 ? owner->GetSourceData(source) : nullptr;
}

unsigned int* IndexedMesh::SetPositionIndexes(int source, const unsigned int* contents)
{
    positionSource = source;
    positionData = SourceData(source);
    if (!vlAssert(indexCount > 0, __FILE__, __LINE__))
        return nullptr;
    unsigned int* old = positionIndices;
    // The copy is made before the old list is deleted, so contents may point into the current
    // position list.
    positionIndices = IndexedMeshDetail::CopyList(contents, indexCount);
    if (old != nullptr) {
        // Lists that alias the old position list follow it to the new one.
        if (normalsShared)
            normalIndices = positionIndices;
        if (colorsShared)
            colorIndices = positionIndices;
        for (unsigned int*& list : texCoordIndices)
            if (list == old)
                list = positionIndices;
        delete[] old;
    }
    CreateVertexBuffers();
    return positionIndices;
}

unsigned int* IndexedMesh::SetPositionIndexes(const std::vector<unsigned int>& contents)
{
    unsigned int* list = SetPositionIndexes(0, nullptr);
    if (list != nullptr)
        std::copy_n(contents.begin(), std::min<size_t>(indexCount, contents.size()), list);
    return list;
}

// With indexCount 0 the source and data pointer are still changed, but the existing list stays and
// null is returned. Otherwise the new list replaces the old one and no longer follows the position
// list.
unsigned int* IndexedMesh::SetNormalIndexes(int source, const unsigned int* contents)
{
    normalSource = source;
    normalData = SourceData(source);
    if (!vlAssert(indexCount > 0, __FILE__, __LINE__))
        return nullptr;
    FreeNormalList();
    normalIndices = IndexedMeshDetail::CopyList(contents, indexCount);
    normalsShared = false;
    return normalIndices;
}

void IndexedMesh::ShareNormalIndexes(int source)
{
    normalSource = source;
    normalData = SourceData(source);
    // The old list is freed while normalsShared still describes it. Raising the flag first would
    // make FreeNormalList take an own list for a shared one and leak it.
    FreeNormalList();
    normalIndices = positionIndices;
    normalsShared = true;
}

unsigned int* IndexedMesh::SetColorIndexes(int source)
{
    colorSource = source;
    colorData = SourceData(source);
    if (!vlAssert(indexCount > 0, __FILE__, __LINE__))
        return nullptr;
    FreeColorList();
    colorIndices = IndexedMeshDetail::CopyList(nullptr, indexCount);
    colorsShared = false;
    return colorIndices;
}

void IndexedMesh::ShareColorIndexes(int source)
{
    colorSource = source;
    colorData = SourceData(source);
    FreeColorList();
    colorIndices = positionIndices;
    colorsShared = true;
}

unsigned int* IndexedMesh::AddTexCoordIndexes(int source, int value, const unsigned int* contents)
{
    if (!vlAssert(indexCount > 0, __FILE__, __LINE__))
        return nullptr;
    // The flag reflects only the latest change to the sets, as a mesh may mix own and shared ones.
    // Code that frees or converts therefore compares each list with positionIndices instead of
    // asking the flag.
    texCoordsShared = false;
    unsigned int* list = IndexedMeshDetail::CopyList(contents, indexCount);
    texCoordIndices.push_back(list);
    // The conversion comes before SourceData below, so the stored pointer is the one the source
    // gives for its two-component data.
    if (Source* texSource = owner != nullptr ? owner->GetSource(source) : nullptr)
        texSource->ConvertToTwoComponents();
    texCoordSources.push_back(source);
    texCoordData.push_back(SourceData(source));
    texCoordSetValues.push_back(value);
    return list;
}

unsigned int* IndexedMesh::AddTexCoordIndexes(int source, const std::vector<unsigned int>& contents)
{
    unsigned int* list = AddTexCoordIndexes(source, 0);
    // The list starts as zeros. With indexCount 6 and four entries in contents the last two stay
    // 0, and entries beyond indexCount are ignored.
    if (list != nullptr)
        std::copy_n(contents.begin(), std::min<size_t>(indexCount, contents.size()), list);
    return list;
}

void IndexedMesh::AddSharedTexCoordIndexes(int source, int /*value*/)
{
    texCoordsShared = true;
    texCoordIndices.push_back(positionIndices);
    texCoordSources.push_back(source);
    texCoordData.push_back(SourceData(source));
    texCoordSetValues.push_back(0);
}

// Incomplete primitives are rounded away: 7 line indices give 3 lines. A line strip of 5 indices
// gives 4 segments, and a strip or fan of 6 gives 4 triangles. The guards keep the unsigned
// subtraction from wrapping on short lists.
unsigned int IndexedMesh::GetPrimitiveCount() const
{
    const unsigned int n = indexCount;
    switch (kind) {
    case PrimitiveKind::Lines:
        return n / 2;
    case PrimitiveKind::LineStrip:
        return n >= 1 ? n - 1 : 0;
    case PrimitiveKind::Triangles:
        return n / 3;
    case PrimitiveKind::Polygon:
        return static_cast<unsigned int>(primitiveSizes.size());
    default: // strips, fans and any unknown code
        return n >= 2 ? n - 2 : 0;
    }
}

QString IndexedMesh::GetModeName() const
{
    return GetModeName(kind);
}

QString IndexedMesh::GetModeName(unsigned int meshKind)
{
    switch (meshKind) {
    case PrimitiveKind::Lines:
        return QStringLiteral("LINE");
    case PrimitiveKind::LineStrip:
        return QStringLiteral("LINE STRIP");
    case PrimitiveKind::Triangles:
        return QStringLiteral("TRIANGLE");
    case PrimitiveKind::TriangleFan:
        return QStringLiteral("TRIANGLE FAN");
    case PrimitiveKind::Polygon:
        return QStringLiteral("POLYGON");
    default:
        return QStringLiteral("TRIANGLE STRIP");
    }
}

unsigned int IndexedMesh::TriangleCount() const
{
    const unsigned int n = indexCount;
    switch (kind) {
    case PrimitiveKind::Triangles:
        return n / 3;
    case PrimitiveKind::Lines:
    case PrimitiveKind::LineStrip:
        return 0;
    case PrimitiveKind::Polygon: {
        // A polygon of s corners counts s - 2 triangles if it lies wholly inside the index list.
        // Sizes 4, 3, 5 with 8 indices give 2 + 1 = 3, as the last polygon would need 12 indices.
        // Triangulate applies the same test, so its reserve matches.
        unsigned int triangles = 0;
        std::size_t e = 0;
        for (const unsigned int size : primitiveSizes) {
            if (size >= 3 && e + size <= n)
                triangles += size - 2;
            e += size;
        }
        return triangles;
    }
    default:
        return n >= 3 ? n - 2 : 0;
    }
}

// Returns false only for the line kinds, which are left untouched. A mesh that already consists of
// triangles returns true without any change.
bool IndexedMesh::Triangulate()
{
    if (kind == PrimitiveKind::Triangles)
        return true;
    if (kind == PrimitiveKind::Lines || kind == PrimitiveKind::LineStrip)
        return false;

    // Index positions of the new triangle list, taken alike from every list being converted.
    std::vector<unsigned int> order;
    const unsigned int n = indexCount;
    if (kind == PrimitiveKind::Polygon) {
        order.reserve(3 * std::size_t{TriangleCount()});
        size_t e = 0;
        for (unsigned int size : primitiveSizes) {
            // Polygon sizes come from files: a polygon running past the index list is dropped.
            if (size >= 3 && e + size <= n) {
                // Fans the polygon out from its first corner: with e = 4 and size 5 the triples
                // are 4, 5, 6, then 4, 6, 7, then 4, 7, 8.
                for (unsigned int k = 0; k + 2 < size; ++k) {
                    order.push_back(static_cast<unsigned int>(e));
                    order.push_back(static_cast<unsigned int>(e + k + 1));
                    order.push_back(static_cast<unsigned int>(e + k + 2));
                }
            }
            // The start moves on for a skipped polygon too, so that the next one still begins at
            // its own corners.
            e += size;
        }
    } else {
        const bool fan = kind == PrimitiveKind::TriangleFan;
        for (unsigned int i = 0; i + 2 < n; ++i) {
            order.push_back(fan ? 0 : i);
            order.push_back(i + 1);
            order.push_back(i + 2);
        }
    }

    // The old position list stays alive until the shared entries have been found by comparison and
    // re-pointed; it is deleted only after the last list is done.
    unsigned int* oldPositions = positionIndices;
    unsigned int* newPositions = oldPositions != nullptr ? IndexedMeshDetail::Remap(oldPositions, order) : nullptr;
    if (normalIndices != nullptr && !normalsShared) {
        unsigned int* list = IndexedMeshDetail::Remap(normalIndices, order);
        delete[] normalIndices;
        normalIndices = list;
    } else if (normalsShared) {
        normalIndices = newPositions;
    }
    if (colorIndices != nullptr && !colorsShared) {
        unsigned int* list = IndexedMeshDetail::Remap(colorIndices, order);
        delete[] colorIndices;
        colorIndices = list;
    } else if (colorsShared) {
        colorIndices = newPositions;
    }
    // Each list is converted on its own: one that is the position list follows it, an own list
    // is remapped (a mesh may hold both kinds).
    for (unsigned int*& list : texCoordIndices) {
        if (list == oldPositions) {
            list = newPositions;
        } else if (list != nullptr) {
            unsigned int* converted = IndexedMeshDetail::Remap(list, order);
            delete[] list;
            list = converted;
        }
    }
    delete[] oldPositions;
    positionIndices = newPositions;
    indexCount = static_cast<unsigned int>(order.size());
    kind = PrimitiveKind::Triangles;

    // The lists and indexCount have changed, so existing buffers are released before
    // CreateVertexBuffers runs again.
    if (bufferSet)
        ReleaseVertexBuffers();
    CreateVertexBuffers();
    return true;
}

// Fetches the data pointers from the owner again and makes each attribute that has a list share
// the position list. Own normal, color and texture-coordinate indices are discarded by this.
// Attributes without a list stay without one.
void IndexedMesh::RebindToSources()
{
    positionData = SourceData(positionSource);
    if (normalIndices != nullptr) {
        FreeNormalList();
        normalIndices = positionIndices;
        normalsShared = true;
        normalData = SourceData(normalSource);
    }
    if (colorIndices != nullptr) {
        FreeColorList();
        colorIndices = positionIndices;
        colorsShared = true;
        colorData = SourceData(colorSource);
    }
    if (!texCoordIndices.empty()) {
        // The number of sets is taken first because FreeTexCoordLists empties the vector.
        const size_t sets = texCoordIndices.size();
        FreeTexCoordLists();
        texCoordsShared = true;
        for (size_t s = 0; s < sets; ++s) {
            texCoordIndices.push_back(positionIndices);
            if (s < texCoordSources.size() && s < texCoordData.size())
                texCoordData[s] = SourceData(texCoordSources[s]);
        }
    }
    bound = true;
}

// OBJ indices count from 1 across the whole file, so each offset is the number of entries written
// before this mesh: index 4 with offset 100 is written as 105. Reversed output lists the corners
// backwards, which flips the facing of each face.
void IndexedMesh::WriteObjFaces(FILE* file, int positionOffset, int normalOffset, int texCoordOffset,
                                bool reversed) const
{
    if (file == nullptr || positionIndices == nullptr)
        return;
    const bool withTexCoords = !texCoordIndices.empty() && texCoordIndices[0] != nullptr;
    // A mesh without a normal list writes its position indices as normal indices, as quads do.
    const unsigned int* normals = normalIndices != nullptr ? normalIndices : positionIndices;

    // p is a position in the index lists, not a vertex number; it selects matching entries from
    // the position, texture-coordinate and normal lists. Only the first texture-coordinate set is
    // written.
    auto entry = [&](unsigned int p) {
        if (withTexCoords)
            std::fprintf(file, " %d/%d/%d", static_cast<int>(positionIndices[p]) + positionOffset + 1,
                         static_cast<int>(texCoordIndices[0][p]) + texCoordOffset + 1,
                         static_cast<int>(normals[p]) + normalOffset + 1);
        else
            std::fprintf(file, " %d//%d", static_cast<int>(positionIndices[p]) + positionOffset + 1,
                         static_cast<int>(normals[p]) + normalOffset + 1);
    };
    auto record = [&](std::initializer_list<unsigned int> corners) {
        std::fputs("f", file);
        if (reversed)
            for (auto p = std::rbegin(corners); p != std::rend(corners); ++p)
                entry(*p);
        else
            for (unsigned int p : corners)
                entry(p);
        std::fputs("\n", file);
    };

    const unsigned int n = indexCount;
    const bool listKind =
        kind == PrimitiveKind::Lines || kind == PrimitiveKind::Triangles || kind == PrimitiveKind::Polygon;
    // Quads replace the ordinary faces entirely, so a quad mesh without a quad list writes
    // nothing. A quad corner has a single index, which serves for position, texture coordinate and
    // normal alike.
    if (quadMesh && listKind) {
        if (quadIndices == nullptr)
            return;
        for (int q = 0; q < quadCount; ++q) {
            std::fputs("f", file);
            for (int c = 0; c < 4; ++c) {
                const int index = static_cast<int>(quadIndices[4 * q + (reversed ? 3 - c : c)]);
                if (withTexCoords)
                    std::fprintf(file, " %d/%d/%d", index + positionOffset + 1, index + texCoordOffset + 1,
                                 index + normalOffset + 1);
                else
                    std::fprintf(file, " %d//%d", index + positionOffset + 1, index + normalOffset + 1);
            }
            std::fputs("\n", file);
        }
        return;
    }
    if (listKind) {
        const unsigned int primitives = GetPrimitiveCount();
        unsigned int offset = 0;
        for (unsigned int i = 0; i < primitives; ++i) {
            const unsigned int size = kind == PrimitiveKind::Lines       ? 2
                                      : kind == PrimitiveKind::Triangles ? 3
                                                                         : primitiveSizes[i];
            // Sizes may claim more corners than the list holds; writing stops at the first
            // primitive that would run past the end.
            if (offset + size > n)
                break;
            std::fputs("f", file);
            for (unsigned int c = 0; c < size; ++c)
                entry(offset + (reversed ? size - 1 - c : c));
            std::fputs("\n", file);
            offset += size;
        }
    } else if (kind == PrimitiveKind::LineStrip) {
        for (unsigned int i = 0; i + 1 < n; ++i)
            record({i, i + 1});
    } else if (kind == PrimitiveKind::TriangleFan) {
        for (unsigned int i = 0; i + 2 < n; ++i)
            record({0, i + 1, i + 2});
    } else if (kind == PrimitiveKind::TriangleStrip) {
        for (unsigned int i = 0; i + 2 < n; ++i) {
            // Every second triangle of a strip swaps its last two corners so that all face the
            // same way: indices 0 to 4 give 0, 1, 2, then 1, 3, 2, then 2, 3, 4.
            if (i % 2 == 0)
                record({i, i + 1, i + 2});
            else
                record({i, i + 2, i + 1});
        }
    }
}

// Returns the number of the nearest triangle hit, or -1, leaving hit untouched on a miss; hit may
// be null. The list is read in threes whatever kind says, so the result means a triangle only for
// a mesh of triangles. Without a camera only direct hits count.
int IndexedMesh::PickTriangle(const vec3& rayOrigin, const vec3& rayDirection, const Matrix4& worldMatrix, float* hit,
                              const Camera* camera) const
{
    if (positionIndices == nullptr || positionData == nullptr)
        return -1;
    const unsigned int triangles = indexCount / 3;
    // Corners are moved into world space, so the ray has to be given in world space too. Positions
    // are read as three floats each.
    auto corner = [&](unsigned int t, int c) {
        const float* p = positionData + 3 * static_cast<size_t>(positionIndices[3 * t + c]);
        return worldMatrix.TransformPoint(vec3(p[0], p[1], p[2]));
    };

    int result = -1;
    float nearest = std::numeric_limits<float>::max();
    for (unsigned int t = 0; t < triangles; ++t) {
        vec3 weights;
        // The strict comparison keeps the lower-numbered triangle when two are hit at the same
        // distance.
        if (IntersectRayTriangle(corner(t, 0), corner(t, 1), corner(t, 2), rayOrigin, rayDirection, weights) &&
            weights.z < nearest) {
            nearest = weights.z;
            result = static_cast<int>(t);
            if (hit != nullptr) {
                hit[0] = weights.x;
                hit[1] = weights.y;
                hit[2] = weights.z;
            }
        }
    }
    if (result >= 0 || camera == nullptr)
        return result;

    // No face hit: accept an edge that passes within 8 pixels of the ray, the nearest along the ray.
    float best = std::numeric_limits<float>::max();
    static constexpr int edgeCorners[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (unsigned int t = 0; t < triangles; ++t) {
        for (int e = 0; e < 3; ++e) {
            const vec3 a = corner(t, edgeCorners[e][0]);
            const vec3 b = corner(t, edgeCorners[e][1]);
            float s = 0.f;
            float u = 0.f;
            const float d = GetLineSegmentDistance(rayOrigin, rayDirection, a, b, s, u);
            // Edges behind the origin are skipped, and the nearest along the ray wins, not the one
            // closest to it. Of two triangles with an equal s the first found stays.
            if (s <= 0.f || s >= best)
                continue;
            const vec3 onEdge = a + (b - a) * u;
            // The negated comparison also rejects a distance that is not a number.
            if (!(d < camera->GetPixelSizeAtDepth(onEdge, 8.f)))
                continue;
            best = s;
            result = static_cast<int>(t);
            if (hit != nullptr) {
                // hit[0] and hit[1] are the weights of corners 1 and 2, and corner 0 has the rest.
                // On the edge from corner 1 to corner 2 with u = 0.25 they are 0.75 and 0.25,
                // which leaves 0 for corner 0.
                const float weights[3][2] = {{u, 0.f}, {1.f - u, u}, {0.f, u}};
                hit[0] = weights[e][0];
                hit[1] = weights[e][1];
                hit[2] = s;
            }
        }
    }
    return result;
}

} // namespace Velira
