#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class Pattern;

// A point anchored on a pattern's cloth mesh, kept by value by its owner (a tack end, a button):
// the pattern, a pattern-local 2D position, the mesh triangle that holds it (-1 when not located)
// and the barycentric weights of the triangle's three vertices.
class ParametricPoint
{
public:
    virtual ~ParametricPoint() = default;

    // Stores the anchor and puts position at the weighted sum of the triangle's 2D mesh vertices,
    // in the pattern's local frame.
    void SetOnTriangle(Pattern* anchorPattern, qint32 triangle, const vec3& anchorWeights);
    // The unit normal of the triangle on the 3D cloth, or (0, 1, 0) without a valid anchor.
    vec3 GetNormal() const;
    // Locates position in the pattern's 2D mesh again (after the pattern was re-meshed). A point
    // whose triangle and weights still give its position keeps them: locating it again would only
    // round the weights anew, so that a garment saved twice would differ.
    void UpdateTriangle();
    // Pattern index, position, triangle index and weights: 28 bytes.
    void Write(FILE* stream) const;
    // After reading: the pattern at patternIndex in the pattern editor's list. The index comes from
    // the file, so an index the list does not hold (or no editor) is answered with false, the
    // pattern left unset, and the caller reports the file as corrupted.
    bool ResolvePattern();

    // ---- Validity, positions and the record read against a pattern list ---------------------
    // A pattern, and a triangle the pattern's mesh holds: a point whose pattern was re-meshed is
    // invalid until UpdateTriangle runs, rather than pointing into the wrong triangle.
    bool IsValid() const;
    // On the simulated cloth; (0, 0, 0) for an invalid point.
    vec3 GetPosition3D() const;
    // In the pattern window (the pattern's global matrix applied to the local position); the
    // local position without a pattern.
    vec2 GetGlobalPosition() const;
    // Reads the 28-byte record; the pattern is the one at baseIndex plus the stored index in
    // patterns. False when the record is short or names no pattern of the list (the file is
    // corrupted).
    bool Read(FILE* stream, const std::vector<Pattern*>& patterns, int baseIndex);
    // ---------------------------------------------------------------------------------------

    Pattern* pattern = nullptr; // not owned
    vec2 position;
    qint32 triangleIndex = -1;
    vec3 weights;
    // Used between reading and ResolvePattern.
    qint32 patternIndex = 0;

private:
    // The pattern-local place the weights give on the triangle of the pattern's 2D mesh; false
    // when the mesh holds no such triangle.
    bool PlaceOnTriangle(qint32 triangle, const vec3& triangleWeights, vec2& place) const;
};

} // namespace Velira
