#pragma once

#include "engine/core/math/Vector.h"
#include "engine/render/MeshExportOption.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Velira {

class MatShape;

// The records a material shape that belongs to no pattern (avatar, accessories, imported
// objects, graphics, bands) contributes to a mesh export. The caller opens and closes the file,
// keeps the running record counts and hands each shape its offsets. Positions are millimetres like
// the scene; a shape without a driving controller is placed by the world matrix of the node that
// holds it. GUI thread.
namespace MeshExport {

// The exported point: each coordinate taken from the source coordinate the options name and
// negated when asked; no scale.
vec3 ConvertAxes(const vec3& point, const MeshExportOption& options);

// 3 floats per vertex of the position source, placed, pushed off the surface along the normal for
// a print overlay (0.33, a further 0.3 on a thick-region band), axis-converted and scaled. Null
// (count 0) without a shape or position source.
std::unique_ptr<float[]> GetExportShapePositions(const MatShape& shape, const MeshExportOption& options,
                                                 std::uint32_t& count);
// 3 floats per normal of the normal source, axis-converted and inverted only; null without normals.
std::unique_ptr<float[]> GetExportShapeNormals(const MatShape& shape, const MeshExportOption& options,
                                               std::uint32_t& count);
// The elements of the first two-component texture source a material mesh names, in order; null
// (count 0) when no material mesh names one.
std::unique_ptr<float[]> GetExportShapeTexCoords(const MatShape& shape, std::uint32_t& count);

// "v", "vn" and "vt" records; each returns the number written (0 and nothing written without a
// material mesh or a shape).
std::uint32_t WriteObjShapeVertices(const MatShape& shape, FILE* file, const MeshExportOption& options);
std::uint32_t WriteObjShapeNormals(const MatShape& shape, FILE* file, const MeshExportOption& options);
std::uint32_t WriteObjShapeTexCoords(const MatShape& shape, FILE* file);
// Per material mesh i: "g <name><i>" (not for a print overlay or a single object), "s <i + 1>",
// "usemtl <material name>", then the mesh's faces with the record offsets. The corner order stays
// the stored one whatever the reflection flag says.
void WriteObjShapeFaces(const MatShape& shape, FILE* file, int vertexOffset, int normalOffset, int texCoordOffset,
                        const MeshExportOption& options, bool reflection, bool firstIsPrintOverlay, bool singleObject);

} // namespace MeshExport

} // namespace Velira
