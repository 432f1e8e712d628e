// What the 3D window's tools ask of the cloth: screen projections of the pattern vertices, the
// pattern point under the mouse, the avatar body under a ray, whether two patterns are sewn
// together, pins at vertices and the deletion of the selected pins. Single passes, no state.

#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"

#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/GroundTriangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace detail_clothcontrollerqueries {

// The ray's hit with the triangle (p0, p1, p2): distance t along the unit direction and the
// weights u, v of corners 1 and 2; false when it misses or runs parallel.
bool RayHitsTriangle(const vec3& origin, const vec3& direction, const vec3& p0, const vec3& p1, const vec3& p2,
                     float& t, float& u, float& v)
{
    // Solves origin + t * direction = p0 + u * e1 + v * e2 for t, u and v by Cramer's rule,
    // leaving as soon as one weight is out of range. The results mean something only when the
    // function returns true.
    const vec3 e1 = p1 - p0;
    const vec3 e2 = p2 - p0;
    const vec3 p = Cross(direction, e2);
    const float determinant = Dot(e1, p);
    // Near zero the ray runs parallel to the triangle, or the triangle has no area, and the
    // division below would blow up. Taking the absolute value lets triangles be hit from either
    // side.
    if (std::fabs(determinant) < 1e-12f)
        return false;
    const float inverse = 1.f / determinant;
    const vec3 s = origin - p0;
    u = Dot(s, p) * inverse;
    if (u < 0.f || u > 1.f)
        return false;
    const vec3 q = Cross(s, e1);
    v = Dot(direction, q) * inverse;
    // The sum has to be tested as well: u = 0.7 and v = 0.5 each lie between 0 and 1, but their
    // sum of 1.2 is beyond the edge opposite p0.
    if (v < 0.f || u + v > 1.f)
        return false;
    t = Dot(e2, q) * inverse;
    // A negative t means that the triangle lies behind the origin.
    return t >= 0.f;
}

bool OnOutlinesOrHoles(const SeamLinePair& pair)
{
    const Shape2D* a = pair.first.shape;
    const Shape2D* b = pair.second.shape;
    // Callers rely on this test: after a true result both shapes can be used without another null
    // check.
    if (a == nullptr || b == nullptr)
        return false;
    // Both sides must be of the same kind, so an outline sewn to a hole does not count, nor does
    // an internal shape that is not a hole.
    const bool outlines = a->type == ElementType::PatternOutline && b->type == ElementType::PatternOutline;
    const bool holes =
        a->type == ElementType::InternalShape && b->type == ElementType::InternalShape && a->m_IsHole && b->m_IsHole;
    return outlines || holes;
}

} // namespace detail_clothcontrollerqueries

using namespace detail_clothcontrollerqueries;

void ClothController::ProjectVerticesToScreen(std::vector<std::vector<vec2>>& points, const Camera& camera) const
{
    // There is a slot for every pattern, those skipped below included, so that points[p][j]
    // belongs to vertex j of pattern p.
    points.resize(patterns.size());
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->IsButtonHead() || pattern->IsSpecialPattern() || !pattern->IsActive() ||
            pattern->matShape == nullptr || !pattern->matShape->visible)
            continue;
        std::vector<vec2>& list = points[p];
        list.assign(pattern->GetVertexCount(), vec2());
        // positions3D is a flat list of x, y, z, so vertex 4 is read from entries 12, 13 and 14. A
        // vertex without a full triple keeps the default point set by assign.
        for (quint32 j = 0; j < pattern->GetVertexCount() && 3 * j + 2 < pattern->positions3D.size(); ++j)
            list[j] = camera.WorldToScreen(
                vec3(pattern->positions3D[3 * j], pattern->positions3D[3 * j + 1], pattern->positions3D[3 * j + 2]));
    }
}

vec2 ClothController::PickPatternPointFromScreen(const vec2& screen, float viewHeight, const Pattern* pattern,
                                                 const Camera& camera) const
{
    if (pattern == nullptr)
        return {};
    // The inverse of the view matrix maps camera space to world space, so its translation,
    // elements 12 to 14, is the position of the eye.
    const Matrix4 eyeFrame = Matrix4RigidInverse(camera.GetViewMatrix());
    const vec3 eye(eyeFrame.m[12], eyeFrame.m[13], eyeFrame.m[14]);
    const float halfWidth = static_cast<float>(camera.viewportWidth) / 2.f;
    const float halfHeight = static_cast<float>(camera.viewportHeight) / 2.f;
    // Maps the viewport to -1 to 1 and turns y to point up. With a viewport of 800 by 600 at (0,
    // 0) and a viewHeight of 600, the screen point (600, 150) becomes (0.5, 0.5).
    const vec2 view((screen.x - (static_cast<float>(camera.viewportX) + halfWidth)) / halfWidth,
                    ((viewHeight - screen.y) - (static_cast<float>(camera.viewportY) + halfHeight)) / halfHeight);
    vec3 direction = camera.ScreenToWorld(view) - eye;
    // A direction of almost no length cannot be normalized, so this test has to come before the
    // division.
    if (Length(direction) < 1e-12f)
        return {};
    direction = direction / Length(direction);
    const std::vector<quint32>& triangles = pattern->GetTriangleIndices();
    const auto corner = [&](quint32 v) {
        return vec3(pattern->positions3D[3 * v], pattern->positions3D[3 * v + 1], pattern->positions3D[3 * v + 2]);
    };
    float best = std::numeric_limits<float>::max();
    qint32 hit = -1;
    float hitU = 0.f;
    float hitV = 0.f;
    for (std::size_t t = 0; 3 * t + 2 < triangles.size() && t < pattern->GetTriangleCount(); ++t) {
        const quint32 a = triangles[3 * t];
        const quint32 b = triangles[3 * t + 1];
        const quint32 c = triangles[3 * t + 2];
        // corner reads without a check, so a triangle with a vertex lacking a 3D position is left
        // out. A largest index of 9 needs entries 27 to 29, that is a list of at least 30.
        if (3 * std::max({a, b, c}) + 2 >= pattern->positions3D.size())
            continue;
        float distance = 0.f;
        float u = 0.f;
        float v = 0.f;
        // The nearest hit wins, so a fold of the cloth in front hides the one behind it; at equal
        // distance the earlier triangle stays.
        if (RayHitsTriangle(eye, direction, corner(a), corner(b), corner(c), distance, u, v) && distance < best) {
            best = distance;
            hit = static_cast<qint32>(t);
            hitU = u;
            hitV = v;
        }
    }
    if (hit < 0)
        return {};
    const vec2 c0 = pattern->positions[triangles[3 * static_cast<std::size_t>(hit)]];
    const vec2 c1 = pattern->positions[triangles[3 * static_cast<std::size_t>(hit) + 1]];
    const vec2 c2 = pattern->positions[triangles[3 * static_cast<std::size_t>(hit) + 2]];
    // The weights found on the 3D triangle are applied to the same corners in the flat pattern.
    // With hitU = 0.25 and hitV = 0.5 the corner c0 keeps the remaining 0.25.
    return c0 + (c1 - c0) * hitU + (c2 - c0) * hitV;
}

vec2 ClothController::PickPatternPointFromScreen(const vec2& screen, float viewHeight, const Pattern* pattern) const
{
    const Camera* camera = IPatternHost::Get().GetCurrentCamera();
    return camera != nullptr ? PickPatternPointFromScreen(screen, viewHeight, pattern, *camera) : vec2();
}

qint32 ClothController::PickCollisionBody(const vec3& origin, const vec3& direction, qint32& triangle,
                                          vec3& weights) const
{
    float best = std::numeric_limits<float>::max();
    qint32 found = -1;
    for (std::size_t b = 0; b < collisionBodies.size(); ++b) {
        const Mesh* body = collisionBodies[b];
        // The ground is passed over, so a ray that meets nothing else gives -1.
        if (body == nullptr || dynamic_cast<const GroundTriangle*>(body) != nullptr)
            continue;
        for (uint32_t t = 0; t < body->triangleCount && 3 * t + 2 < body->triangleIndices.size(); ++t) {
            const uint32_t* corners = &body->triangleIndices[3 * t];
            // Here positions holds whole points, so a corner index is compared directly, without
            // the factor 3 of the patterns' flat lists.
            if (std::max({corners[0], corners[1], corners[2]}) >= body->positions.size())
                continue;
            float distance = 0.f;
            float u = 0.f;
            float v = 0.f;
            // The direction need not have unit length: all distances are then scaled alike and
            // their order stays the same. triangle and weights are written only on a hit, so they
            // mean nothing to the caller when the result is -1.
            if (RayHitsTriangle(origin, direction, body->positions[corners[0]], body->positions[corners[1]],
                                body->positions[corners[2]], distance, u, v) &&
                distance < best) {
                best = distance;
                found = static_cast<qint32>(b);
                triangle = static_cast<qint32>(t);
                // Ordered like the triangle's corners, with corner 0 taking the rest: u = 0.2 and
                // v = 0.3 give (0.5, 0.2, 0.3).
                weights = vec3(1.f - u - v, u, v);
            }
        }
    }
    return found;
}

bool ClothController::AreSewnTogether(const Pattern* a, const Pattern* b) const
{
    for (const SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !OnOutlinesOrHoles(*pair))
            continue;
        const Pattern* first = pair->first.shape->GetPattern();
        const Pattern* second = pair->second.shape->GetPattern();
        // The order of the two patterns does not matter. With a and b the same, the answer is
        // whether the pattern is sewn to itself.
        if ((first == a && second == b) || (first == b && second == a))
            return true;
    }
    return false;
}

Pin* ClothController::FindPinAtVertex(const VertexKey& key) const
{
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr)
        return nullptr;
    Pin* found = nullptr;
    ForEachPatternPin(*pattern, [&](Pin& pin) {
        // The lambda cannot end the walk, so the test on found is what keeps the first pin when
        // several share the vertex.
        if (found == nullptr && pin.vertexIndex == key.second)
            found = &pin;
    });
    return found;
}

bool ClothController::DeleteSelectedPins()
{
    // The keys built below consist of pattern indices, so these are brought up to date first.
    patterns.UpdatePatternIndices();
    SelectionList selection;
    if (ArrangementLibrary* library = Services::Get<ArrangementLibrary>())
        library->CollectSelectedElements(selection);
    // Deletion goes by vertex, not by pin: two selected pins at one vertex leave a single key in
    // the set.
    VertexSet keys;
    for (const SelectedElement& entry : selection) {
        const auto* pin = dynamic_cast<const Pin*>(entry.GetElement());
        if (pin == nullptr)
            continue;
        const qint32 index = IndexOfPattern(pin->FindPattern());
        if (index >= 0)
            keys.insert({index, pin->vertexIndex});
    }
    // Returning here keeps RemovePinsAtVertices from recording a step and clearing the vertex
    // selection when no pin was selected.
    if (keys.empty())
        return false;
    RemovePinsAtVertices(keys);
    return true;
}

void ClothController::ResetPatternLists(std::vector<std::vector<qint32>>& lists)
{
    // Only an empty vector is sized here. One that already has entries must match the number of
    // patterns, or the assert trips and the lists stay as they are.
    if (lists.empty())
        lists.resize(patterns.size());
    if (!vlAssert(lists.size() == patterns.size(), __FILE__, __LINE__))
        return;
    for (std::vector<qint32>& list : lists)
        list.clear();
    patterns.UpdatePatternIndices();
}

} // namespace Velira
