/*
 * Keeps a cloth-carrying shape's fabric, its 2D and 3D triangle meshes and its part of the garment
 * file in step. The constructor makes or looks up the fabric, SetFabric exchanges it together with
 * its reference count, and the destructor gives a held count back. Copying, mirroring and
 * flattening fill the meshes; the picks and the 3D point lookup then read triangles through
 * TriangleCorners3D, which checks each index against the stored positions. A pick answers a
 * triangle index with corner weights, from which the point lookups can rebuild the place.
 * WriteFabricPart and ReadFabricPart have to agree on the order of their fields.
 */
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/ObjModel.h"

#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_fabric_shape {

// Distance within which a ray takes a pinned vertex or a triangle corner, mm.
constexpr float kVertexPickDistance = 7.f;
// A triangle behind a picked pinned vertex must be this much nearer to win, mm.
constexpr float kPinnedVertexPreference = 5.f;
// Screen tolerance of the edge pick of the 3D tools, pixels.
constexpr float kEdgePickPixels = 8.f;

// A short read counts as failure, though some of the values may already have been overwritten by
// then.
bool ReadFloats(FILE* stream, float* values, std::size_t count)
{
    return std::fread(values, sizeof(float), count, stream) == count;
}

} // namespace detail_fabric_shape

// The fabric pointer starts out null and stays so for a borrowed fabric, for noFabric, and when
// there is no library or no current fabric, so later code has to allow for a shape without one.
FabricShape2D::FabricShape2D(bool printTexture, bool button, bool noFabric, bool fabricBorrowed)
    : isPrintTexture(printTexture), isButton(button), hasNoFabric(noFabric), isFabricBorrowed(fabricBorrowed)
{
    if (isPrintTexture || isButton) {
        if (!isFabricBorrowed) {
            privateFabric = std::make_unique<Fabric>();
            privateFabric->name = isPrintTexture ? QStringLiteral("PT_FABRIC") : QStringLiteral("BTN_FABRIC");
            // This is a second pointer to the object privateFabric owns. The unique_ptr frees it
            // after the destructor body has run, so no reference is counted for it.
            fabric = privateFabric.get();
        }
    } else if (!hasNoFabric) {
        if (IPatternLibrary* library = Services::Get<IPatternLibrary>()) {
            if (Fabric* current = library->GetCurrentFabric())
                SetFabric(current);
        }
    }
}

FabricShape2D::~FabricShape2D()
{
    // A piece made while the library had no fabric holds none: nothing to release then.
    if (HoldsSharedFabric() && fabric != nullptr)
        fabric->MinusRefer();
    fabric = nullptr;
}

Material* FabricShape2D::GetMaterial(int side)
{
    return fabric != nullptr ? fabric->GetMaterial(side) : nullptr;
}

MatMesh* FabricShape2D::GetMatMesh(int index)
{
    return matShape != nullptr ? matShape->GetMatMesh(index) : nullptr;
}

// The m_ members belong to the 3D part's own topology and the plain ones to the 2D mesh. The three
// getters switch on the same test, so counts and indices come from the same mesh.
quint32 FabricShape2D::GetVertexCount() const
{
    return HasIndices() ? m_VertexCount : vertexCount;
}

quint32 FabricShape2D::GetTriangleCount() const
{
    return HasIndices() ? m_TriangleCount : triangleCount;
}

const std::vector<quint32>& FabricShape2D::GetTriangleIndices() const
{
    return HasIndices() ? m_Indices : triangles;
}

Fabric* FabricShape2D::GetFabric() const
{
    vlAssert(fabric != nullptr, __FILE__, __LINE__);
    return fabric;
}

// When the constructor calls this, the cast to Pattern gives null because the object is still only
// a FabricShape2D at that point; the push to the solver can happen only for calls made after
// construction.
void FabricShape2D::SetFabric(Fabric* newFabric)
{
    if (!vlAssert(newFabric != nullptr, __FILE__, __LINE__))
        return;
    // For a graphic or a button style only the pointer changes and no count is touched, which
    // matches the destructor: it releases a reference for shared holders alone.
    if (isPrintTexture || isButton) {
        fabric = newFabric;
    } else {
        if (fabric != nullptr)
            fabric->MinusRefer();
        fabric = newFabric;
        ++fabric->referCount;
        // A pattern in a built cloth hands the new fabric's values to its solver triangles.
        if (auto* pattern = dynamic_cast<Pattern*>(this))
            pattern->PushPhysicalPropertiesToSimulation();
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayList(true);
}

MatMesh* FabricShape2D::FindMatMesh(int side) const
{
    if (matShape == nullptr)
        return nullptr;
    if (side != 0 && matShape->matMeshes.size() == 1)
        return nullptr;
    return matShape->GetMatMesh(side);
}

bool FabricShape2D::HasThreeFaceMaterials() const
{
    if (matShape == nullptr || dynamic_cast<const CurvedPattern*>(this) != nullptr)
        return false;
    const MatMesh* first = matShape->GetMatMesh(0);
    return first != nullptr && first->threeFaceMaterials;
}

// Positions lie flat, three floats per vertex, so vertex 4 occupies entries 12 to 14. Widening the
// index before the multiplication keeps a large one from wrapping around and slipping past the
// range check.
vec3 FabricShape2D::Position3D(quint32 vertex) const
{
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    if (at + 2 >= positions3D.size())
        return {};
    return {positions3D[at], positions3D[at + 1], positions3D[at + 2]};
}

// On false the output arrays may be partly filled, so callers must skip the triangle and not use
// them. The index triple is checked first, then each corner against the 3D positions.
bool FabricShape2D::TriangleCorners3D(std::size_t t, quint32 (&corners)[3], vec3 (&points)[3]) const
{
    const std::vector<quint32>& indices = GetTriangleIndices();
    if (3 * t + 2 >= indices.size())
        return false;
    for (std::size_t k = 0; k < 3; ++k) {
        corners[k] = indices[3 * t + k];
        if (3 * static_cast<std::size_t>(corners[k]) + 2 >= positions3D.size())
            return false;
        points[k] = Position3D(corners[k]);
    }
    return true;
}

// The weights are those of all three corners and should add up to 1. A pick's hit holds something
// else, the weights of corners 1 and 2 and then the ray distance: a hit of (0.2, 0.3, 500) becomes
// the weights (0.5, 0.2, 0.3) here.
vec3 FabricShape2D::GetMeshPoint3D(qint32 triangle, const vec3& weights) const
{
    quint32 corners[3];
    vec3 points[3];
    if (triangle < 0 || !TriangleCorners3D(static_cast<std::size_t>(triangle), corners, points))
        return {};
    return weights.x * points[0] + weights.y * points[1] + weights.z * points[2];
}

bool FabricShape2D::GetMeshPoint2D(qint32 triangle, const vec3& weights, vec2& point) const
{
    // Only where the 3D mesh is the 2D mesh's, or a flat copy of its own triangles one by one, does
    // a 3D triangle name the 2D triangle of the same place.
    if (triangle < 0 || (HasIndices() && GetTriangleCount() != triangleCount))
        return false;
    const std::size_t at = 3 * static_cast<std::size_t>(triangle);
    if (at + 2 >= triangles.size())
        return false;
    vec2 corners[3];
    for (std::size_t k = 0; k < 3; ++k) {
        const quint32 corner = triangles[at + k];
        if (corner >= positions.size())
            return false;
        corners[k] = positions[corner];
    }
    point = weights.x * corners[0] + weights.y * corners[1] + weights.z * corners[2];
    return true;
}

void FabricShape2D::ComputeVertexNormals(std::vector<vec3>& out) const
{
    out.assign(GetVertexCount(), vec3());
    for (std::size_t t = 0; t < triangleCount; ++t) {
        quint32 corners[3];
        vec3 p[3];
        if (!TriangleCorners3D(t, corners, p))
            continue;
        // The cross product is as long as twice the triangle's area. A right triangle with legs of
        // 2 adds a vector of length 4 and one with legs of 1 adds length 1, which gives the larger
        // face more say.
        const vec3 normal = Cross(p[1] - p[0], p[2] - p[0]);
        for (quint32 corner : corners) {
            if (corner < out.size())
                out[corner] += normal;
        }
    }
    for (vec3& normal : out)
        Normalize3(normal);
}

// When both are asked for, alongNormals takes precedence over mirror for the 3D positions, while
// the 2D mesh still follows mirror and offset.
void FabricShape2D::CopyFabricPartFrom(const FabricShape2D& source, bool mirror, const vec2& offset, const vec2& pivot,
                                       bool copyMeshes, bool alongNormals, float distance)
{
    if (source.fabric != nullptr)
        SetFabric(source.fabric);
    // This has to come before the 3D part, which sizes its array by the vertexCount copied here.
    if (copyMeshes)
        Mesh2D::CopyFrom(source, offset, pivot, mirror);
    int side = 0;
    UpdateTextureCoordinates(side);
    if (!copyMeshes || vertexCount == 0 || source.positions3D.empty())
        return;

    std::vector<vec3> normals;
    if (alongNormals)
        source.ComputeVertexNormals(normals);
    positions3D.assign(3 * static_cast<std::size_t>(vertexCount), 0.f);
    for (quint32 i = 0; i < vertexCount; ++i) {
        // A vertex the source has no 3D position for reads as (0, 0, 0) and is then moved like the
        // others.
        const vec3 p = source.Position3D(i);
        vec3 q;
        if (alongNormals)
            q = p + distance * (i < normals.size() ? normals[i] : vec3());
        else if (mirror)
            q = vec3(2.f * pivot.x + offset.x - p.x, p.y + offset.y, p.z);
        else
            q = vec3(p.x + offset.x, p.y + offset.y, p.z);
        positions3D[3 * i] = q.x;
        positions3D[3 * i + 1] = q.y;
        positions3D[3 * i + 2] = q.z;
    }
}

// Both meshes are emptied first so that nothing of the old topology survives. The 3D part is
// filled again only from a source with its own topology; otherwise the 3D positions are left
// empty.
void FabricShape2D::CopyMeshesFrom(const FabricShape2D& source)
{
    Mesh2D::Free();
    Mesh2D::Reset();
    positions3D.clear();
    m_Indices.clear();
    m_VertexCount = 0;
    m_TriangleCount = 0;
    m_Values.clear();

    triangleCount = source.triangleCount;
    triangles = source.triangles;
    vertexCount = source.vertexCount;
    positions = source.positions;
    if (source.HasIndices())
        CopyMesh3DFrom(source);
}

void FabricShape2D::BuildFlatMeshFromImportedMesh(const ObjModel& model, bool simulationOnly, vec3& right, vec3& left,
                                                  vec3& top)
{
    std::vector<quint32> corners;
    for (const ObjMesh& group : model.meshes) {
        if (simulationOnly && group.role != SimMesh)
            continue;
        // Dividing by 3 and multiplying back drops an incomplete triangle at the end of a group: 8
        // indices contribute 6. Without it the leftovers would shift the corners of every
        // following group.
        corners.insert(corners.end(), group.positionIndices.begin(),
                       group.positionIndices.begin() +
                           static_cast<std::ptrdiff_t>(group.positionIndices.size() / 3 * 3));
    }
    const auto flatTriangles = static_cast<quint32>(corners.size() / 3);
    // An index beyond the model's positions reads as the origin instead of running past the array.
    const auto position = [&model](quint32 index) {
        return index < model.positions.size() ? model.positions[index] : vec3();
    };

    Mesh2D::Free();
    triangleCount = flatTriangles;
    vertexCount = 3 * flatTriangles;
    positions.clear();
    positions.reserve(vertexCount);
    triangles.resize(3 * static_cast<std::size_t>(flatTriangles));
    // Each triangle gets a frame of its own: corner 0 at the origin, corner 1 on the x axis,
    // corner 2 by projection. Corners (0,0,0), (4,0,0) and (0,3,0) become (0,0), (4,0) and (0,3).
    // The laid-out triangles therefore overlap one another around the origin.
    for (quint32 t = 0; t < flatTriangles; ++t) {
        const vec3 p0 = position(corners[3 * t]);
        const vec3 p1 = position(corners[3 * t + 1]);
        const vec3 p2 = position(corners[3 * t + 2]);
        const float length = Length(p1 - p0);
        // A first edge shorter than 1e-5 has no usable direction, so the x axis stands in and the
        // division by a near-zero length is avoided.
        const vec3 u = length < 1e-5f ? vec3(1.f, 0.f, 0.f) : (p1 - p0) / length;
        const vec3 e = p2 - p0;
        const vec3 n = Normalized3(Cross(u, e));
        // Since v is built from n and u, it points to the side corner 2 lies on. Its y is then not
        // negative, apart from rounding, and the flat triangle runs counter-clockwise.
        const vec3 v = Normalized3(Cross(n, u));
        positions.push_back({0.f, 0.f});
        positions.push_back({length, 0.f});
        positions.push_back({Dot(e, u), Dot(e, v)});
        for (quint32 k = 0; k < 3; ++k)
            triangles[3 * t + k] = 3 * t + k;
    }
    vlAssert(positions.size() == 3 * static_cast<std::size_t>(flatTriangles), __FILE__, __LINE__);
    BuildFromObjMesh(model, simulationOnly, right, left, top);
}

void FabricShape2D::MirrorMesh3D(const vec2& pivot, const vec2& offset)
{
    // With a pivot at 10 and an offset of 5, x = 12 lies 2 to the right of the pivot and lands at
    // 10 + 5 - 2 = 13.
    const auto mirrored = [&](float x) { return pivot.x + offset.x - (x - pivot.x); };
    if (GetVertexCount() > 0) {
        for (std::size_t at = 0; at + 2 < positions3D.size(); at += 3) {
            positions3D[at] = mirrored(positions3D[at]);
            positions3D[at + 1] += offset.y;
        }
    }
    // A reflection reverses the turning sense of a triangle; exchanging its last two corners
    // restores it.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        std::swap(triangles[t + 1], triangles[t + 2]);
    for (vec2& p : positions)
        p = vec2(mirrored(p.x), p.y + offset.y);
    int side = 0;
    UpdateTextureCoordinates(side);
}

// The direction must have unit length: the projections below serve both as distances along the ray
// and for finding the perpendicular offset. On return hit.z is the distance, and the weight of
// corner 0 is 1 - hit.x - hit.y.
qint32 FabricShape2D::PickTriangle(const vec3& origin, const vec3& direction, vec3& hit)
{
    using namespace detail_fabric_shape;
    Pattern* pattern = GetPattern();
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__) || type != ElementType::PatternOutline)
        return -1;

    // 1. Pinned vertices near the ray, the nearest along it first.
    float best = FLT_MAX;
    qint64 pinnedVertex = -1;
    const auto consider = [&](quint32 vertex) {
        if (3 * static_cast<std::size_t>(vertex) + 2 >= positions3D.size())
            return;
        const vec3 d = Position3D(vertex) - origin;
        const float t = Dot(d, direction);
        // Of the vertices within reach, the one with the smallest distance along the ray wins, not
        // the one closest to the ray.
        if (t < best && Length(d - t * direction) < kVertexPickDistance) {
            best = t;
            pinnedVertex = vertex;
        }
    };
    if (pattern->Pins) {
        for (const Pin* pin : *pattern->Pins)
            consider(pin->vertexIndex);
    }
    for (const Line* line : m_LineList) {
        for (const Pin* pin : line->m_Pins)
            consider(pin->vertexIndex);
    }

    // 2. The first triangle with the pinned vertex as a corner.
    qint32 result = -1;
    if (pinnedVertex >= 0) {
        for (std::size_t t = 0; t < triangleCount && result < 0; ++t) {
            quint32 corners[3];
            vec3 p[3];
            if (!TriangleCorners3D(t, corners, p))
                continue;
            for (int k = 0; k < 3; ++k) {
                if (corners[k] == static_cast<quint32>(pinnedVertex)) {
                    result = static_cast<qint32>(t);
                    // The hit lies exactly on the pinned corner, so that corner gets the full
                    // weight; for corner 0 both stored weights are 0.
                    hit = vec3(k == 1 ? 1.f : 0.f, k == 2 ? 1.f : 0.f, best);
                    break;
                }
            }
        }
    }

    // 3. Triangles hit by the ray; behind a pinned vertex only when clearly nearer.
    bool found = result >= 0;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        quint32 corners[3];
        vec3 p[3];
        vec3 h;
        if (!TriangleCorners3D(t, corners, p) || !IntersectRayTriangle(p[0], p[1], p[2], origin, direction, h))
            continue;
        // With a pinned vertex at 500, a triangle hit at 496 loses because 500 is not above 501,
        // while one hit at 494 wins because 500 is above 499.
        const bool better = pinnedVertex >= 0 ? best > h.z + kPinnedVertexPreference : h.z < best;
        if (better) {
            best = h.z;
            result = static_cast<qint32>(t);
            hit = h;
            found = true;
        }
    }
    // The corner and edge fallbacks below run only when neither a pinned vertex nor a hit triangle
    // was found.
    if (pinnedVertex >= 0 || found)
        return result;

    // 5. The nearest corner within reach of the ray.
    best = FLT_MAX;
    const std::vector<quint32>& indices = GetTriangleIndices();
    // This walks the flat index list: entry 7 is corner 1 of triangle 2, from 7 % 3 and 7 / 3, and
    // its hit weights are 1 and 0.
    for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(triangleCount) && i < indices.size(); ++i) {
        if (3 * static_cast<std::size_t>(indices[i]) + 2 >= positions3D.size())
            continue;
        const vec3 d = Position3D(indices[i]) - origin;
        const float t = Dot(d, direction);
        if (t < best && Length(d - t * direction) < kVertexPickDistance) {
            best = t;
            result = static_cast<qint32>(i / 3);
            hit = vec3(i % 3 == 1 ? 1.f : 0.f, i % 3 == 2 ? 1.f : 0.f, t);
        }
    }
    if (result >= 0)
        return result;

    // 6. The edge nearest to the ray.
    static constexpr int kEdgeEnds[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    // The score is the bare distance with no upper limit, so a ray that passes well beside the
    // piece still gets its nearest edge.
    return PickNearestEdge(
        origin, direction, kEdgeEnds, [](float distance, float, const vec3&) { return distance; }, hit);
}

// Pinned vertices play no part here. A triangle that is really hit is preferred to an edge, even
// if an edge within tolerance would lie nearer.
qint32 FabricShape2D::PickTriangleInView(const vec3& origin, const vec3& direction, vec3& hit,
                                         const Camera& camera) const
{
    using namespace detail_fabric_shape;
    qint32 result = -1;
    float best = FLT_MAX;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        quint32 corners[3];
        vec3 p[3];
        vec3 h;
        if (TriangleCorners3D(t, corners, p) && IntersectRayTriangle(p[0], p[1], p[2], origin, direction, h) &&
            h.z < best) {
            best = h.z;
            result = static_cast<qint32>(t);
            hit = h;
        }
    }
    if (result >= 0)
        return result;

    const Matrix4& view = camera.GetViewMatrix();
    const float eyeZ = -Dot(view.GetTranslation(), view.GetColumn(2));
    // This is the length that the pixel tolerance covers per unit of depth. With a 90 degree field
    // of view and a viewport 800 pixels high it is 2 * 1 * 8 / 800 = 0.02, so 20 at a depth of
    // 1000. The max keeps a viewport without height from dividing by zero.
    const float pixelScale = 2.f * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.f) * kEdgePickPixels /
                             static_cast<float>(std::max(1, camera.viewportHeight));
    static constexpr int kEdgeEnds[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    // In front of the eye and within the pixel tolerance at the edge's depth; the nearest along the
    // ray wins.
    const auto score = [&](float distance, float along, const vec3& closest) {
        const bool within = along > 0.f && distance < std::fabs(pixelScale * (eyeZ - closest.z));
        return within ? along : FLT_MAX;
    };
    return PickNearestEdge(origin, direction, kEdgeEnds, score, hit);
}

// Visits the edges of each readable triangle and leaves the ranking to score, where lower is
// better. An edge shared by two triangles is visited twice, once for each.
template <typename Score>
qint32 FabricShape2D::PickNearestEdge(const vec3& origin, const vec3& direction, const int (&ends)[3][2],
                                      const Score& score, vec3& hit) const
{
    qint32 result = -1;
    float best = FLT_MAX;
    for (std::size_t t = 0; t < triangleCount; ++t) {
        quint32 corners[3];
        vec3 p[3];
        if (!TriangleCorners3D(t, corners, p))
            continue;
        for (const auto& edge : ends) {
            const vec3& a = p[edge[0]];
            const vec3& b = p[edge[1]];
            float along = 0.f;
            float s = 0.f;
            const float distance = GetLineSegmentDistance(origin, direction, a, b, along, s);
            const float value = score(distance, along, a + s * (b - a));
            // Because best starts at FLT_MAX, an edge scored FLT_MAX can never be taken. On equal
            // scores the edge found first stays, so a shared edge normally answers with the lower
            // triangle index.
            if (value >= best)
                continue;
            best = value;
            result = static_cast<qint32>(t);
            // The point a + s (b - a) weighs 1 - s at corner edge[0] and s at corner edge[1].
            const auto weight = [&edge, s](int corner) {
                return (edge[0] == corner ? 1.f - s : 0.f) + (edge[1] == corner ? s : 0.f);
            };
            // For the edge from corner 2 to corner 0 with s = 0.25, corner 2 weighs 0.75 and
            // corner 0 weighs 0.25, which is stored as (0, 0.75, along).
            hit = vec3(weight(1), weight(2), along);
        }
    }
    return result;
}

// The order is index, texture origin, grain angle, 2D mesh, private fabric. A change here needs
// the same change in ReadFabricPart, behind a file version test, or existing files no longer line
// up.
bool FabricShape2D::WriteFabricPart(FILE* stream) const
{
    if (!isPrintTexture && !isButton) {
        const IPatternLibrary* library = Services::Get<IPatternLibrary>();
        // The fabric's place in the garment's fabric block, which the reader counts from.
        const qint32 index = library != nullptr && fabric != nullptr ? library->IndexOfSavedFabric(fabric) : -1;
        std::fwrite(&index, sizeof(index), 1, stream);
    }
    const float origin[2] = {textureOrigin.x, textureOrigin.y};
    std::fwrite(origin, sizeof(float), 2, stream);
    // Saved in [0, 360), as the newest files are read: an angle an older file kept outside that
    // range is the same angle, and the file saves the same bytes when it is opened and saved again.
    float angle = std::fmod(grainAngle, 360.f);
    // The remainder keeps the sign of the angle: 725 gives 5, while -30 stays -30 and becomes 330
    // here.
    if (angle < 0.f)
        angle += 360.f;
    if (angle >= 360.f)
        angle = 0.f; // a tiny negative remainder rounds up to a whole turn
    angle += 0.f;    // no negative zero
    std::fwrite(&angle, sizeof(float), 1, stream);
    Mesh2D::Write(stream);
    // A false answer comes after the earlier fields have gone out, so the stream already holds
    // part of the record.
    if (OwnsPrivateFabric()) {
        if (fabric == nullptr)
            return false;
        fabric->WriteBinary(stream);
    }
    return true;
}

bool FabricShape2D::ReadFabricPart(FILE* stream, unsigned int fileVersion, const QString& folder, qint32& fabricIndex,
                                   bool readFabricIndex)
{
    using detail_fabric_shape::ReadFloats;
    // The record does not say whether it starts with an index, so readFabricIndex must match the
    // kind of shape that was written: true for a piece, false for a graphic or a button style.
    if (readFabricIndex && std::fread(&fabricIndex, sizeof(fabricIndex), 1, stream) != 1)
        return false;
    float origin[2];
    float angle = 0.f;
    if (!ReadFloats(stream, origin, 2) || !ReadFloats(stream, &angle, 1))
        return false;
    if (fileVersion < 210) {
        // The size of the front face's base texture: it belongs to the fabric's face material, which
        // keeps its own record; the bytes are passed over.
        float textureSize[2];
        if (!ReadFloats(stream, textureSize, 2))
            return false;
    }
    // Read into a copy so that a record cut short leaves the mesh as it was.
    Mesh2D mesh = static_cast<const Mesh2D&>(*this);
    if (!mesh.ReadTriangles(stream, fileVersion) || !mesh.ReadVertices(stream, fileVersion))
        return false;
    // Only the Mesh2D part of the shape is assigned; the outline, the fabric and the 3D positions
    // stay as they are.
    static_cast<Mesh2D&>(*this) = mesh;

    // One unreadable coordinate resets both, since a NaN origin would spread into whatever is
    // computed from it.
    textureOrigin = std::isnan(origin[0]) || std::isnan(origin[1]) ? vec2() : vec2(origin[0], origin[1]);
    // Files before version 206 keep their angle as stored, outside [0, 360) too.
    grainAngle = fileVersion >= 206 ? NormalizeAngle(angle) : angle;
    // In older files no private fabric follows the mesh, so nothing more is read and the shape
    // keeps the fabric it has.
    if (fileVersion >= 211 && OwnsPrivateFabric()) {
        if (fabric == nullptr || !fabric->ReadBinary(stream, folder, fileVersion))
            return false;
    }
    return true;
}

// Only direct children are looked at, not their descendants. The output list is emptied first,
// even when there is no node, so a caller never sees results of an earlier call.
void FabricShape2D::GetSelectedFabricShapes(const Transformer* editorRoot, std::vector<FabricShape2D*>& out)
{
    out.clear();
    if (editorRoot == nullptr)
        return;
    for (Transformer* child : editorRoot->children) {
        auto* shape = dynamic_cast<FabricShape2D*>(child);
        if (shape != nullptr && shape->IsSelected())
            out.push_back(shape);
    }
}

void FabricShape2D::GetSelectedSiblings(const FabricShape2D& shape, std::vector<FabricShape2D*>& out)
{
    out.clear();
    if (shape.parent != nullptr)
        GetSelectedFabricShapes(shape.parent, out);
}

// For 725.5 the integer part 725 holds two whole turns, and 725.5 - 720 leaves 5.5 with its
// fraction kept; -30 becomes 330 and holds none.
float FabricShape2D::NormalizeAngle(float degrees)
{
    float a = degrees;
    if (a < 0.f)
        a += 360.f;
    return a - 360.f * std::trunc(std::trunc(a) / 360.f);
}

} // namespace Velira
