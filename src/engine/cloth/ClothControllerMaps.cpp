/*
 * Turns the simulated cloth's stretch into one value per vertex and, for one map kind, groups the
 * triangles above each of two thresholds into connected regions. PrepareMap sets up the solver
 * when it has to and then has UpdateStressMap fill the values, which works from corner positions
 * gathered by CollectMapCorners. The region lists hold solver triangle indices, so they go with
 * the triangle list of the last update. SelectNextMapRegion steps through them and returns a view
 * point, while the lookup of a picked point works on the piece meshes alone.
 */
#include "engine/cloth/ClothController.h"

#include "engine/cloth/StressMapSettings.h"
#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_clothcontrollermaps {

// One threshold for each region list, compared with the scaled map value. A triangle at 150 lands
// in both lists, one at 50 in the first only, and one at exactly 20 in neither.
constexpr float kFitThresholds[2] = {20.f, 100.f};

// One of the four directions a triangle's stretch is measured in: the weights of its corners in
// the deformed direction (which has length 1 at rest when the rest length is 1), the rest length
// and the stiffness.
struct MapDirection
{
    // The three weights add up to zero, so moving the whole triangle without deforming it leaves
    // the measured vector unchanged.
    float w0, w1, w2;
    float restLength;
    float stiffness;
};

// The solver's rest frame holds the inverse of the rest edge matrix column by column: its first
// column maps a triangle's edges onto the weft, its second onto the warp; the bias runs along both
// diagonals. The rest lengths are the shrinkage factors the solver rests each direction at.
int CollectDirections(const DeforTarvicTriangle& t, const StressMapSettings& settings, MapDirection out[4])
{
    const float a = t.restFrame[0], b = t.restFrame[1], c = t.restFrame[2], d = t.restFrame[3];
    // The diagonal of a rectangle with the two shrinkage factors as sides: with both at 1 it is
    // about 1.414, the length of an undeformed weft plus warp vector.
    const float diagonalRest = std::sqrt(t.shrinkageWarp * t.shrinkageWarp + t.shrinkageWeft * t.shrinkageWeft);
    int count = 0;
    if (settings.warp)
        out[count++] = {-(c + d), c, d, t.shrinkageWarp, t.stretchWarp};
    if (settings.weft)
        out[count++] = {-(a + b), a, b, t.shrinkageWeft, t.stretchWeft};
    if (settings.bias) {
        // The two diagonals are the weft column plus the warp column and the weft column minus it;
        // both share the shear stiffness.
        out[count++] = {-(a + c) - (b + d), a + c, b + d, diagonalRest, t.shear};
        out[count++] = {-(a - c) - (b - d), a - c, b - d, diagonalRest, t.shear};
    }
    // Between 0 and 4 entries of out are filled; the caller must not read past the returned count.
    return count;
}

} // namespace detail_clothcontrollermaps

using namespace detail_clothcontrollermaps;

void ClothController::PrepareMap()
{
    if (StressMapSettings::MapKindOfDisplayMode(displayMode) < 0)
        return;
    // Remembered before the set-up, because afterwards the solver no longer tells whether it was
    // built here. Without a fresh build, values of the right count are kept as they are, even if
    // the cloth has moved.
    const bool built = !IsSolverReady();
    if (built)
        SetUpSimulation();
    if (built || mapValues.size() != positions.size())
        UpdateStressMap();
}

void ClothController::UpdateStressMap()
{
    const qint32 kind = StressMapSettings::MapKindOfDisplayMode(displayMode);
    if (kind < 0 || !IsSolverReady())
        return;
    const StressMapSettings& settings = StressMapSettings::Current();
    // Old regions name triangles of the previous update, so they go before anything can return
    // early further down. An index of -1 makes the first step forward land on region 0.
    for (int list = 0; list < 2; ++list) {
        mapRegions[list].clear();
        currentMapRegion[list] = -1;
        overloadedAreaFraction[list] = 0.f;
    }
    currentMapList = -1;
    const std::size_t vertices = positions.size();
    // A vertex that no triangle reaches keeps 0, even in the strain map, where a triangle's own
    // value starts at 1.
    mapValues.assign(vertices, 0.f);

    const bool strain = settings.mapKind == 1;
    // The smaller of the two counts keeps both the solver records and the index list in range.
    const std::size_t triangles = std::min(elements.triangleRecords.size(), triangleIndices.size() / 3);
    CollectMapCorners();
    for (std::size_t t = 0; t < triangles; ++t) {
        const uint32_t* corner = triangleIndices.data() + 3 * t;
        if (corner[0] >= vertices || corner[1] >= vertices || corner[2] >= vertices)
            continue;
        const vec3& x0 = mapCorners[3 * t];
        const vec3& x1 = mapCorners[3 * t + 1];
        const vec3& x2 = mapCorners[3 * t + 2];
        MapDirection directions[4];
        const int count = CollectDirections(elements.triangleRecords[t], settings, directions);
        // The value of a triangle that is not stretched: ratio 1 or force 0. Compressed directions
        // are skipped below, so they never lower it.
        float value = strain ? 1.f : 0.f;
        for (int k = 0; k < count; ++k) {
            const MapDirection& direction = directions[k];
            // The current length along this direction. With R = 1.1, L = 1 and a stiffness of 500,
            // strain gives 1.1, and the other kinds give 500 * (1.1 - 1) = 50, which the scaling
            // below turns into 0.05.
            const float R = Length(x0 * direction.w0 + x1 * direction.w1 + x2 * direction.w2);
            const float L = direction.restLength;
            if (R <= L)
                continue;
            if (strain)
                value = std::max(value, R / L);
            else if (R >= 1e-6f)
                value = std::max(value, std::fabs((1.f - L / R) * direction.stiffness * R));
        }
        if (!strain)
            value *= 0.001f;
        // A vertex takes the largest value of the triangles around it, so the result does not
        // depend on triangle order.
        for (int k = 0; k < 3; ++k)
            mapValues[corner[k]] = std::max(mapValues[corner[k]], value);
    }
    if (settings.mapKind != 2)
        return;

    float totalArea = 0.f;
    for (std::size_t t = 0; t < triangles; ++t)
        totalArea += elements.triangleRecords[t].restArea;
    // Scratch lists kept as members: clearing each inner list instead of rebuilding it keeps its
    // memory for the next update.
    std::vector<std::vector<qint32>>& trianglesOfVertex = mapVertexTriangles;
    trianglesOfVertex.resize(vertices);
    for (std::vector<qint32>& around : trianglesOfVertex)
        around.clear();
    for (std::size_t t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = triangleIndices[3 * t + static_cast<std::size_t>(k)];
            if (v < vertices)
                trianglesOfVertex[v].push_back(static_cast<qint32>(t));
        }
    }
    for (int list = 0; list < 2; ++list) {
        const float threshold = kFitThresholds[list];
        std::vector<quint8>& above = mapOverloaded;
        std::vector<qint32>& regionOf = mapRegionOf;
        // A region is named after one of its triangles. While regions merge, members[r] lists
        // exactly the overloaded triangles whose regionOf is r.
        std::vector<std::vector<qint32>>& members = mapRegionMembers;
        above.resize(triangles);
        regionOf.resize(triangles);
        members.resize(triangles);
        for (std::size_t t = 0; t < triangles; ++t) {
            // This reads the corner maxima, so a triangle next to a heavily loaded one can pass
            // the threshold through a shared vertex alone.
            above[t] = GetTriangleMapValue(static_cast<qint32>(t)) > threshold ? 1 : 0;
            regionOf[t] = static_cast<qint32>(t);
            members[t].clear();
            if (above[t] != 0)
                members[t].push_back(static_cast<qint32>(t));
        }
        // Overloaded triangles that share a vertex are one region.
        for (std::size_t k = 0; k < triangles; ++k) {
            if (above[k] == 0)
                continue;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = triangleIndices[3 * k + static_cast<std::size_t>(c)];
                if (v >= vertices)
                    continue;
                for (const qint32 j : trianglesOfVertex[v]) {
                    // If overloaded triangles 4 and 7 touch, k = 4 moves 7 into members[4], sets
                    // regionOf[7] to 4 and empties members[7]. When k reaches 7, both are in
                    // region 4 and nothing moves. The source == target test also keeps a list from
                    // being appended to itself and then cleared.
                    const qint32 target = regionOf[k];
                    const qint32 source = regionOf[static_cast<std::size_t>(j)];
                    if (above[static_cast<std::size_t>(j)] == 0 || source == target)
                        continue;
                    std::vector<qint32>& moved = members[static_cast<std::size_t>(source)];
                    for (const qint32 member : moved)
                        regionOf[static_cast<std::size_t>(member)] = target;
                    std::vector<qint32>& kept = members[static_cast<std::size_t>(target)];
                    kept.insert(kept.end(), moved.begin(), moved.end());
                    moved.clear();
                }
            }
        }
        float area = 0.f;
        for (std::size_t t = 0; t < triangles; ++t) {
            // Triangles below the threshold and those absorbed by another region have empty lists,
            // so each region is taken once.
            if (members[t].empty() || regionOf[t] != static_cast<qint32>(t))
                continue;
            // Merging appends in the order of discovery; sorting gives each region ascending
            // triangle indices.
            std::sort(members[t].begin(), members[t].end());
            for (const qint32 member : members[t])
                area += elements.triangleRecords[static_cast<std::size_t>(member)].restArea;
            mapRegions[list].push_back(members[t]);
        }
        overloadedAreaFraction[list] = totalArea > 0.f ? area / totalArea : 0.f;
    }
}

// Gives each triangle its own three corner positions. They start from the shared solver vertices
// and are replaced by the piece's own vertices where the index map leads to one, so triangles
// sharing a solver vertex may still see different positions there.
void ClothController::CollectMapCorners()
{
    const std::size_t triangles = triangleIndices.size() / 3;
    mapCorners.resize(3 * triangles);
    for (std::size_t k = 0; k < 3 * triangles; ++k)
        mapCorners[k] = triangleIndices[k] < positions.size() ? positions[triangleIndices[k]] : vec3(0.f, 0.f, 0.f);
    // A solver triangle's corners are its piece triangle's, in the same order.
    for (const auto& [key, solverTriangle] : patterns.triangleIndexMap) {
        const Pattern* pattern = PatternAtIndex(key.first);
        if (pattern == nullptr || solverTriangle < 0 || static_cast<std::size_t>(solverTriangle) >= triangles)
            continue;
        const std::vector<quint32>& own = pattern->GetTriangleIndices();
        const auto at = 3 * static_cast<std::size_t>(key.second);
        if (at + 2 >= own.size())
            continue;
        for (std::size_t k = 0; k < 3; ++k) {
            // positions3D is a flat list of x, y, z, so vertex 5 starts at element 15. A vertex
            // out of range leaves the corner at its solver position.
            const std::size_t v = 3 * static_cast<std::size_t>(own[at + k]);
            if (v + 2 < pattern->positions3D.size())
                mapCorners[3 * static_cast<std::size_t>(solverTriangle) + k] =
                    vec3(pattern->positions3D[v], pattern->positions3D[v + 1], pattern->positions3D[v + 2]);
        }
    }
}

// The largest value at the triangle's three corners, or 0 for an index out of range or a map that
// has not been filled.
float ClothController::GetTriangleMapValue(qint32 solverTriangle) const
{
    if (!vlAssert(!mapValues.empty(), __FILE__, __LINE__))
        return 0.f;
    const auto t = static_cast<std::size_t>(solverTriangle);
    if (solverTriangle < 0 || 3 * t + 2 >= triangleIndices.size())
        return 0.f;
    float value = 0.f;
    for (int k = 0; k < 3; ++k) {
        const uint32_t v = triangleIndices[3 * t + static_cast<std::size_t>(k)];
        if (v < mapValues.size())
            value = std::max(value, mapValues[v]);
    }
    return value;
}

// Steps through one region list and wraps at both ends. When it returns false, eye and target are
// left untouched.
bool ClothController::SelectNextMapRegion(int listIndex, bool forward, vec3& eye, vec3& target)
{
    if (!IsSolverReady() || listIndex < 0 || listIndex >= 2 || mapRegions[listIndex].empty())
        return false;
    const auto regionCount = static_cast<qint32>(mapRegions[listIndex].size());
    // A reference, so the step is kept for the next call. With three regions, going forward from
    // -1 visits 0, 1, 2 and 0 again; going back from -1 gives -2, which wraps to 2.
    qint32& current = currentMapRegion[listIndex];
    current += forward ? 1 : -1;
    if (current >= regionCount)
        current = 0;
    else if (current < 0)
        current = regionCount - 1;
    currentMapList = listIndex;
    const std::vector<qint32>& region = mapRegions[listIndex][static_cast<std::size_t>(current)];
    if (!vlAssert(!region.empty(), __FILE__, __LINE__))
        return false;
    vec3 centre;
    vec3 normal;
    for (const qint32 t : region) {
        const uint32_t* corner = triangleIndices.data() + 3 * static_cast<std::size_t>(t);
        const vec3& p0 = positions[corner[0]];
        const vec3& p1 = positions[corner[1]];
        const vec3& p2 = positions[corner[2]];
        // Every triangle counts the same whatever its size: centroids are averaged plainly and
        // normals are brought to unit length before they are added.
        centre += (p0 + p1 + p2) * (1.f / 3.f);
        vec3 n = Cross(p1 - p0, p2 - p0);
        Normalize3(n);
        normal += n;
    }
    centre = centre * (1.f / static_cast<float>(region.size()));
    Normalize3(normal);
    target = centre;
    // The eye stands 1000 units from the centre, on the side the averaged normal points to.
    eye = centre + normal * 1000.f;
    return true;
}

bool ClothController::GetPickedSurfacePoint(vec3& position, vec3& normal) const
{
    // Set first, so that each early return leaves defined outputs.
    position = vec3();
    normal = vec3(0.f, 1.f, 0.f);
    // Negative indices mean that nothing is picked, which is a normal case and raises no
    // assertion, unlike an index past the end.
    if (pickedMeshOwner < 0 || pickedTriangle < 0)
        return false;
    if (!vlAssert(static_cast<std::size_t>(pickedMeshOwner) < patterns.size(), __FILE__, __LINE__))
        return false;
    const Pattern* pattern = patterns[static_cast<std::size_t>(pickedMeshOwner)];
    if (pattern == nullptr)
        return false;
    const std::vector<quint32>& corners = pattern->GetTriangleIndices();
    const auto t = static_cast<std::size_t>(pickedTriangle);
    if (!vlAssert(3 * t + 2 < corners.size(), __FILE__, __LINE__))
        return false;
    // A button's vertices are its head placed on the cloth, so its picked point is found the same way.
    vec3 p[3];
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t v = corners[3 * t + k];
        if (!vlAssert(3 * v + 2 < pattern->positions3D.size(), __FILE__, __LINE__))
            return false;
        p[k] = vec3(pattern->positions3D[3 * v], pattern->positions3D[3 * v + 1], pattern->positions3D[3 * v + 2]);
    }
    const float u = pickHit[0];
    const float v = pickHit[1];
    // The hit holds the weights of the second and third corners; the first gets the rest. With u =
    // 0.25 and v = 0.5, the corners weigh 0.25, 0.25 and 0.5.
    position = p[0] * (1.f - u - v) + p[1] * u + p[2] * v;
    normal = pattern->GetTriangleNormal(pickedTriangle);
    return true;
}

} // namespace Velira
