// Pins attached to the avatar: such a pin holds its vertex on a point of an avatar triangle, so that
// the vertex follows the body. Attaching snaps the vertex onto the nearest triangle of a collision
// body other than the ground; detaching leaves the vertex where it is, still pinned.

#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"

#include "engine/cloth/ClothPinListChange.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/mesh/Mesh.h"
#include "engine/solver/ConstraintCode.h"
#include "engine/solver/GroundTriangle.h"

#include <algorithm>
#include <limits>

namespace Velira {

namespace detail_clothcontrolleravatarpins {

// positions3D is a flat x, y, z array, so a vertex exists only if its last coordinate, at 3 *
// vertex + 2, lies inside. With 12 floats, vertex 3 needs entry 11 and passes, while vertex 4
// needs entry 14 and fails. The sign is tested first because a negative index cast to std::size_t
// would wrap to a huge number.
bool HasPinVertexPosition(const Pattern& pattern, qint32 vertex)
{
    return vertex >= 0 && 3 * static_cast<std::size_t>(vertex) + 2 < pattern.positions3D.size();
}

vec3 PinVertexPosition(const Pattern& pattern, qint32 vertex)
{
    // A missing vertex gives a default vec3 and no error, so a caller that has to tell the two
    // apart must test HasPinVertexPosition itself, as the surface search does.
    if (!HasPinVertexPosition(pattern, vertex))
        return {};
    const auto at = 3 * static_cast<std::size_t>(vertex);
    return {pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2]};
}

// Changes only the pattern's own copy of the vertex; the solver's positions are separate and have
// to be written by the caller. An index out of range is ignored.
void SetPinVertexPosition(Pattern& pattern, qint32 vertex, const vec3& p)
{
    if (!HasPinVertexPosition(pattern, vertex))
        return;
    const auto at = 3 * static_cast<std::size_t>(vertex);
    pattern.positions3D[at] = p.x;
    pattern.positions3D[at + 1] = p.y;
    pattern.positions3D[at + 2] = p.z;
}

// The first pin at the vertex whose attached flag is as asked: the pattern's own list first, then
// its outline lines in order.
Pin* FindPinAtVertexByAttachment(Pattern& pattern, qint32 vertex, bool attached)
{
    for (Pin* pin : *pattern.Pins) {
        // Testing the flag as well as the vertex matters when several pins share a vertex: a
        // search for a free pin passes over one that is already attached.
        if (pin != nullptr && pin->attached == attached && pin->vertexIndex == vertex)
            return pin;
    }
    for (Line* line : pattern.m_LineList) {
        if (line == nullptr)
            continue;
        for (Pin* pin : line->m_Pins) {
            if (pin != nullptr && pin->attached == attached && pin->vertexIndex == vertex)
                return pin;
        }
    }
    return nullptr;
}

} // namespace detail_clothcontrolleravatarpins

using namespace detail_clothcontrolleravatarpins;

qint32 ClothController::IndexOfPattern(const Pattern* pattern) const
{
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    // The null test is needed because the list itself can hold null entries; without it a null
    // pattern would be found and given a real index. A result of -1 makes a key that the attach
    // functions reject.
    return pattern != nullptr && found != patterns.end() ? static_cast<qint32>(found - patterns.begin()) : -1;
}

// Takes the closest triangle of each body, then the closest of those, moves the pattern vertex
// there and ties the solver vertex to it. The three outputs are written only once a triangle is
// found, so a caller may pass a pin's own fields and keep their old values on failure, as
// RedoAttachPins does.
bool ClothController::AttachVertexToNearestCollisionSurface(const VertexKey& key, qint32& bodyIndex,
                                                            qint32& triangleIndex, vec3& weights)
{
    if (key.first < 0 || key.second < 0 || collisionBodies.empty())
        return false;
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr || !HasPinVertexPosition(*pattern, key.second))
        return false;
    const vec3 point = PinVertexPosition(*pattern, key.second);
    float best = std::numeric_limits<float>::max();
    qint32 foundBody = -1;
    qint32 foundTriangle = -1;
    float foundS = 0.f;
    float foundU = 0.f;
    for (std::size_t b = 0; b < collisionBodies.size(); ++b) {
        const Mesh* body = collisionBodies[b];
        if (body == nullptr || dynamic_cast<const GroundTriangle*>(body) != nullptr)
            continue;
        float bodyBest = std::numeric_limits<float>::max();
        qint32 bodyTriangle = -1;
        float bodyS = 0.f;
        float bodyU = 0.f;
        for (uint32_t t = 0; t < body->triangleCount; ++t) {
            float s = 0.f;
            float u = 0.f;
            const float distance = body->ClosestPointOnTriangle(static_cast<int>(t), point, s, u);
            // The first triangle is taken whatever its distance, so bodyTriangle stays -1 only for
            // a body with no triangles. The strict comparison keeps the earlier triangle on a tie.
            if (bodyTriangle < 0 || distance < bodyBest) {
                bodyBest = distance;
                bodyTriangle = static_cast<qint32>(t);
                bodyS = s;
                bodyU = u;
            }
        }
        // A tie between bodies likewise goes to the one that comes first in collisionBodies.
        if (bodyTriangle >= 0 && bodyBest < best) {
            best = bodyBest;
            foundBody = static_cast<qint32>(b);
            foundTriangle = bodyTriangle;
            foundS = bodyS;
            foundU = bodyU;
        }
    }
    if (foundBody < 0)
        return false;
    bodyIndex = foundBody;
    triangleIndex = foundTriangle;
    // s and u weigh the second and third corners and the first gets the rest, so the three sum to
    // 1: s = 0.25 and u = 0.5 give (0.25, 0.25, 0.5).
    weights = vec3(1.f - foundS - foundU, foundS, foundU);
    const float w[3] = {weights.x, weights.y, weights.z};
    vec3 onSurface;
    // Half the pattern's simulation thickness is passed along with the weights, so the call gets
    // more than the bare triangle point.
    collisionBodies[static_cast<std::size_t>(foundBody)]->PointOnSurface(onSurface, foundTriangle, w,
                                                                         0.5f * pattern->SimulationThickness);
    SetPinVertexPosition(*pattern, key.second, onSurface);
    // A vertex with no solver index skips this step only; its pattern position has already been
    // moved and the result is still true.
    const qint32 solverVertex = patterns.LookupIndex(key);
    if (solverVertex >= 0)
        AttachVertexToBody(collisionBodies[static_cast<std::size_t>(foundBody)], solverVertex,
                           static_cast<uint32_t>(foundTriangle), w);
    return true;
}

// Fills in the pin after the search has succeeded, so a failed attach leaves it unchanged.
// meshIndex is a place in collisionBodies and means something only while that list keeps its
// order.
bool ClothController::AttachPinToNearestSurface(const VertexKey& key, Pin& pin)
{
    qint32 body = -1;
    qint32 triangle = -1;
    vec3 weights;
    if (!AttachVertexToNearestCollisionSurface(key, body, triangle, weights))
        return false;
    pin.attached = true;
    pin.meshIndex = body;
    pin.triangleIndex = triangle;
    pin.weights = weights;
    const Mesh* mesh = collisionBodies[static_cast<std::size_t>(body)];
    pin.meshTriangleCount = static_cast<qint32>(mesh->triangleCount);
    pin.meshVertexCount = static_cast<qint32>(mesh->vertexCount);
    return true;
}

void ClothController::AttachPinAtVertexToAvatar(const VertexKey& key)
{
    if (key.first < 0 || key.second < 0)
        return;
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr)
        return;
    // Only a pin that is not yet attached is looked for, so a vertex whose pins are all attached
    // is not snapped again.
    if (Pin* pin = FindPinAtVertexByAttachment(*pattern, key.second, false))
        AttachPinToNearestSurface(key, *pin);
}

void ClothController::DetachSolverVertex(const VertexKey& key)
{
    const qint32 solverVertex = patterns.LookupIndex(key);
    // The index is checked against both the vertex count and the record list before the write.
    // Clearing contactBody drops the link to the body; the position is not touched.
    if (solverVertex >= 0 && static_cast<uint32_t>(solverVertex) < vertexCount &&
        static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
        state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
}

void ClothController::DetachPinAtVertexFromAvatar(const VertexKey& key)
{
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr)
        return;
    // The flag on the pin and the body link in the solver are two separate states, and both have
    // to be cleared for a full detach. The pin itself stays in its list.
    Pin* pin = FindPinAtVertexByAttachment(*pattern, key.second, true);
    if (pin == nullptr)
        return;
    pin->attached = false;
    DetachSolverVertex(key);
}

bool ClothController::CollectSelectedPinsWithPatterns(ClothPinAttachment& listed)
{
    std::vector<Element*> selected;
    GetSelectedPins(selected);
    patterns.UpdatePatternIndices();
    for (Element* element : selected) {
        auto* pin = dynamic_cast<Pin*>(element);
        Pattern* pattern = pin != nullptr ? pin->FindPattern() : nullptr;
        // Skipping here keeps both lists free of nulls and of equal length, so entry i of one
        // belongs to entry i of the other.
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        listed.patterns.push_back(pattern);
        listed.pins.push_back(pin);
    }
    return !listed.pins.empty();
}

void ClothController::AttachSelectedPinsToAvatar()
{
    ClothPinAttachment attached;
    CollectSelectedPinsWithPatterns(attached);
    PatternList refreshed;
    for (std::size_t i = 0; i < attached.pins.size(); ++i) {
        Pattern* pattern = attached.patterns[i];
        const qint32 vertex = attached.pins[i]->vertexIndex;
        // The position must be read before attaching, which overwrites it; undo puts this value
        // back. One is pushed for every pin to keep the three lists in step.
        attached.positions.push_back(PinVertexPosition(*pattern, vertex));
        AttachPinAtVertexToAvatar({IndexOfPattern(pattern), vertex});
        // A pattern with several selected pins is listed once, so its shape is updated once.
        if (std::find(refreshed.begin(), refreshed.end(), pattern) == refreshed.end())
            refreshed.push_back(pattern);
    }
    UpdatePatternShapes(refreshed);
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordAttachPins(*this, std::move(attached));
}

void ClothController::AttachAllPinsToAvatar()
{
    ClothPinAttachment attached;
    PatternList refreshed;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            // Returning from the lambda skips this pin only. Pins already attached, and pins for
            // which no surface is found, stay out of the record, so undo leaves them alone.
            if (pin.attached)
                return;
            const vec3 before = PinVertexPosition(*pattern, pin.vertexIndex);
            if (!AttachPinToNearestSurface({static_cast<qint32>(p), pin.vertexIndex}, pin))
                return;
            attached.patterns.push_back(pattern);
            attached.pins.push_back(&pin);
            attached.positions.push_back(before);
            if (std::find(refreshed.begin(), refreshed.end(), pattern) == refreshed.end())
                refreshed.push_back(pattern);
        });
    }
    UpdatePatternShapes(refreshed);
    if (attached.pins.empty())
        return;
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordAttachPins(*this, std::move(attached));
}

void ClothController::DetachSelectedPinsFromAvatar()
{
    ClothPinAttachment detached;
    CollectSelectedPinsWithPatterns(detached);
    // No positions are recorded and no shapes updated, since detaching moves no vertex.
    for (std::size_t i = 0; i < detached.pins.size(); ++i)
        DetachPinAtVertexFromAvatar({IndexOfPattern(detached.patterns[i]), detached.pins[i]->vertexIndex});
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordDetachPins(*this, std::move(detached));
}

void ClothController::DetachAllPinsFromAvatar()
{
    ClothPinAttachment detached;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        ForEachPatternPin(*pattern, [&](Pin& pin) {
            if (!pin.attached)
                return;
            // The flag is cleared on the pin at hand and not through a search by vertex, so pins
            // sharing a vertex are each cleared and each recorded.
            pin.attached = false;
            DetachSolverVertex({static_cast<qint32>(p), pin.vertexIndex});
            detached.patterns.push_back(pattern);
            detached.pins.push_back(&pin);
        });
    }
    if (detached.pins.empty())
        return;
    if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
        recorder->RecordDetachPins(*this, std::move(detached));
}

// Reverses an attach for each recorded pin: clears the flag, cuts the solver link, then restores
// the old position. Pattern indices are looked up afresh from the pointers, so a reordered pattern
// list does no harm, but the recorded pins and patterns must still be alive.
void ClothController::UndoAttachPins(const ClothPinAttachment& attached)
{
    PatternList refreshed;
    for (std::size_t i = 0; i < attached.pins.size() && i < attached.patterns.size(); ++i) {
        Pattern* pattern = attached.patterns[i];
        Pin* pin = attached.pins[i];
        if (pattern == nullptr || pin == nullptr)
            continue;
        const VertexKey key{IndexOfPattern(pattern), pin->vertexIndex};
        pin->attached = false;
        DetachSolverVertex(key);
        // A record with fewer positions than pins still detaches the extra pins; they just stay
        // where they are.
        if (i < attached.positions.size())
            SetPinVertexPosition(*pattern, key.second, attached.positions[i]);
        const qint32 solverVertex = patterns.LookupIndex(key);
        if (IsActive() && solverVertex >= 0 && static_cast<uint32_t>(solverVertex) < vertexCount) {
            // The solver list holds one entry per vertex, unlike positions3D: solver vertex 7 is
            // entry 7 here, while pattern vertex 7 starts at float 21. It is written before
            // ResetVertex so that the reset runs with the restored position in place.
            if (i < attached.positions.size() && static_cast<std::size_t>(solverVertex) < positions.size())
                positions[static_cast<std::size_t>(solverVertex)] = attached.positions[i];
            ResetVertex(static_cast<uint32_t>(solverVertex), true);
        }
        if (std::find(refreshed.begin(), refreshed.end(), pattern) == refreshed.end())
            refreshed.push_back(pattern);
    }
    UpdatePatternShapes(refreshed);
}

void ClothController::RedoAttachPins(const ClothPinAttachment& attached)
{
    PatternList refreshed;
    for (std::size_t i = 0; i < attached.pins.size() && i < attached.patterns.size(); ++i) {
        Pattern* pattern = attached.patterns[i];
        Pin* pin = attached.pins[i];
        if (pattern == nullptr || pin == nullptr)
            continue;
        pin->attached = true;
        // The body counts the pin was attached with stay as they were.
        AttachVertexToNearestCollisionSurface({IndexOfPattern(pattern), pin->vertexIndex}, pin->meshIndex,
                                              pin->triangleIndex, pin->weights);
        if (std::find(refreshed.begin(), refreshed.end(), pattern) == refreshed.end())
            refreshed.push_back(pattern);
    }
    UpdatePatternShapes(refreshed);
}

// Works on the exact pins recorded, whatever their present flag, so running it twice has the same
// effect as once. Any positions in the record are ignored.
void ClothController::DetachPins(const ClothPinAttachment& detached)
{
    for (std::size_t i = 0; i < detached.pins.size() && i < detached.patterns.size(); ++i) {
        if (detached.pins[i] == nullptr || detached.patterns[i] == nullptr)
            continue;
        detached.pins[i]->attached = false;
        DetachSolverVertex({IndexOfPattern(detached.patterns[i]), detached.pins[i]->vertexIndex});
    }
}

} // namespace Velira
