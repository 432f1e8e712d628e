#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"

#include <cmath>
#include <cstdint>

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

// The texture coordinates of a piece's render shape, count pairs into out (zeros where the shape
// has none). The shape keeps them in the piece's unrotated frame, where the 3D window lays the
// fabric over them; they are taken back into the 2D window's frame and through the piece's texture
// placement of face 0, as the piece's own vertices are.
void RenderTexCoords(const Shape& shape, const Pattern& pattern, std::uint32_t count, float* out);

inline vec3 Normalised(const vec3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < 0.00001f)
        return {1.f, 0.f, 0.f};
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace Velira::MeshExport::MeshExportDetail
