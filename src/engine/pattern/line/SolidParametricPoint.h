#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>
#include <vector>

namespace Velira {

class IMeasurePath;
class Mesh;

// The avatar end of a tack: a point on a triangle of one of the cloth controller's collision
// meshes, or a point along one of the avatar's measures (tapes). The recorded counts identify the
// surface: when the mesh or measure at the stored index no longer has them, the anchor is stale.
class SolidParametricPoint
{
public:
    virtual ~SolidParametricPoint() = default;

    // On a measure: the index fits and the measure still has the recorded distinct-point count; on
    // a mesh: the index fits and the mesh still has the recorded vertex and triangle counts.
    bool IsValid(const std::vector<Mesh*>& meshes, const std::vector<const IMeasurePath*>& measures) const;
    // The 45-byte record.
    void Write(FILE* stream) const;
    // The record of the file version (the measure fields from version 242); false on a short read.
    bool Read(FILE* stream, unsigned int fileVersion);

    qint32 triangleIndex = 0;
    vec3 weights;
    bool onAvatar = false;
    qint32 meshIndex = 0;
    qint32 meshTriangleCount = 0;
    qint32 meshVertexCount = 0;
    qint32 measureIndex = 0;
    qint32 measurePointCount = 0;
    qint32 segmentIndex = 0;
    float segmentFraction = 0.f;
};

} // namespace Velira
