#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"

#include <cmath>

// What the mesh export writers share about material shapes.
namespace Velira::MeshExport::MeshExportDetail {

inline bool HasGeometry(const MatShape& shape)
{
    return shape.shape != nullptr && !shape.matMeshes.empty();
}

inline const PrintOverlayMatMesh* FirstPrintOverlay(const MatShape& shape)
{
    return shape.matMeshes.empty() ? nullptr : dynamic_cast<const PrintOverlayMatMesh*>(shape.matMeshes[0]);
}

// The pattern piece behind a material shape, or none.
inline Pattern* OwningPattern(const MatShape& shape)
{
    return shape.shape != nullptr ? dynamic_cast<Pattern*>(shape.shape->GetPatternElement()) : nullptr;
}

inline vec3 Normalised(const vec3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < 0.00001f)
        return {1.f, 0.f, 0.f};
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace Velira::MeshExport::MeshExportDetail
