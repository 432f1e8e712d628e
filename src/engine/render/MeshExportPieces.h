#pragma once

#include "engine/core/math/Vector.h"
#include "engine/render/MeshExportOption.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QXmlStreamWriter;

namespace Velira {

class Fabric;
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

// ---- Garment pieces -------------------------------------------------------------------------
// The export maps the caller builds from the cloth controller, keyed by (pattern list index,
// vertex): the output vertex number (a welded vertex carries the number of its group) and whether
// the vertex writes its own records; per pattern list index the number of "vt" records written
// before the pattern's own, and one export normal per vertex.
using VertexNumbers = std::map<std::pair<qint32, qint32>, qint32>;
using VertexWritten = std::map<std::pair<qint32, qint32>, bool>;
using TexCoordStarts = std::map<qint32, qint32>;
using ExportNormals = std::vector<std::vector<float>>;

// A pattern piece's shape writes its vertex when the display is thick (one record per render
// vertex) and otherwise when the vertex stands for its weld group.
bool IsExportVertexWritten(const MatShape& shape, bool thinDisplay, const VertexWritten& written, qint32 vertex);
// 3 floats per vertex index of the piece: the simulated mesh in the thin display, the render shape
// in the thick one; only written vertices are filled (axis-converted when asked, always scaled) and
// counted in `written`. Null (count 0) for a shape of no pattern or without the garment controller.
std::unique_ptr<float[]> GetExportVertexPositions(const MatShape& shape, std::uint32_t& count,
                                                  const VertexWritten& vertexWritten, const MeshExportOption& options,
                                                  bool convertAxes, std::uint32_t& written);
// Unit normals of the written vertices (thin: the export normals of the pattern; thick: the
// render shape's); a normal shorter than 0.00001 becomes (1, 0, 0). No axis conversion.
std::unique_ptr<float[]> GetExportVertexNormals(const MatShape& shape, std::uint32_t& count,
                                                const ExportNormals& exportNormals, const VertexWritten& vertexWritten,
                                                std::uint32_t& written);
// 2 floats for every vertex index of the piece, welded or not (N entries, added to `counter`):
// thin display, the pattern's own texture coordinates of each mesh vertex; thick display, the
// render shape's 2D pattern coordinates through the pattern's texture placement; with unifiedUV
// the vertex's place in the pattern editor's transform box (null without an editor). A button
// copies its head's coordinates. Null when N is 0.
std::unique_ptr<float[]> GetExportVertexTexCoords(const MatShape& shape, const MeshExportOption& options,
                                                  std::uint32_t& counter, std::uint32_t& count);
std::uint32_t WriteObjTexCoords(const MatShape& shape, FILE* file, const MeshExportOption& options);
std::uint32_t WriteObjVertices(const MatShape& shape, FILE* file, const VertexWritten& vertexWritten,
                               const MeshExportOption& options);
std::uint32_t WriteObjNormals(const MatShape& shape, FILE* file, const ExportNormals& exportNormals,
                              const VertexWritten& vertexWritten, const MeshExportOption& options);
// The piece's group, smoothing group, front material and faces: quads (collapsed corners dropped:
// a quad with one welded pair becomes a triangle, fewer than three corners no face) or triangles
// (left out when two corners share a vertex number), corners reversed under a mirroring
// conversion. Each corner is vertex/texture/normal with the normal number equal to the vertex
// number and the texture number counted from the pattern's first "vt" record.
void WriteObjFaces(const MatShape& shape, FILE* file, const VertexNumbers& vertexNumbers,
                   const TexCoordStarts& texCoordStarts, bool reflection, const MeshExportOption& options);

// The internal shapes of the piece as curves, after every face record: per internal shape a group
// "<name>_InnerShape_<id>", a "v" record per mesh point of its lines in order (axis-converted and
// scaled; the simulated mesh in the thin display, the render shape in the thick one), then a
// degree-1 B-spline over those points whose parameters are the running distance between
// consecutive unconverted points, the first and last doubled. The points take the vertex numbers
// after vertexCount, which counts them. Nothing for a shape of no pattern or without the garment
// controller.
void WriteObjCurves(const MatShape& shape, FILE* file, qint32& vertexCount, const MeshExportOption& options);

// The metadata file's "Mesh" element of a garment piece's cloth shape: the piece's first and last
// "vt" record (1-based, from texCoordStarts and texCoordEnds by pattern list index), the name its
// fabric's physical property was written under (empty when the fabric has none), and its internal
// shapes with the exported vertex numbers along their lines (the piece's texture-coordinate start
// plus the vertex in the thick display, the vertex's number in the thin one). Nothing for any other
// shape.
void WriteMetaDataXml(const MatShape& shape, QXmlStreamWriter& writer, const TexCoordStarts& texCoordStarts,
                      const TexCoordStarts& texCoordEnds, const VertexNumbers& vertexNumbers,
                      const std::map<const Fabric*, QString>& physicalPropertyNames, bool thickDisplay);

// ---- Mesh parts of the renderer's scene ------------------------------------------------------
// The arrays the scene writer takes per mesh part, appended to (never emptied): positions and
// normals 3 floats per vertex, texture coordinates 2, triangles 3 vertex indices local to the part.
// Each appends nothing and gives 0 for a shape without material meshes or a shape, the piece
// variants also without the garment controller or a piece. No welding and no axis conversion.
// geometry 1 takes a piece's render shape (the thick cloth), any other value its simulated mesh.
//
// A piece's or a button's vertices: a button's style head under its placement; the count of
// positions in the array.
std::uint32_t AppendLxoVertexPositions(const MatShape& shape, std::vector<float>& positions, int geometry, float scale);
// Any other shape's positions, placed by its node without a driving controller and lifted 0.1 off
// the surface for a print overlay.
std::uint32_t AppendLxoShapePositions(const MatShape& shape, std::vector<float>& positions, float scale);
// A button's head normals turned with its placement and made unit; a piece's render-shape normals
// as they are. The count of normals in the array.
std::uint32_t AppendLxoVertexNormals(const MatShape& shape, std::vector<float>& normals, int geometry);
std::uint32_t AppendLxoShapeNormals(const MatShape& shape, std::vector<float>& normals);
// One pair per vertex: a button's head coordinates, the render shape's pattern coordinates through
// the piece's texture placement, or the piece's own per vertex. The count of pairs in the array.
std::uint32_t AppendLxoVertexTexCoords(const MatShape& shape, std::vector<float>& texCoords, int geometry);
// The pairs GetExportShapeTexCoords gives.
std::uint32_t AppendLxoShapeTexCoords(const MatShape& shape, std::vector<float>& texCoords);
// A button's head triangles, a piece's quads as two triangles each (q0 q1 q3, q3 q1 q2) or its
// triangles; the number of indices this call appended.
std::uint32_t AppendLxoTriangles(const MatShape& shape, std::vector<std::uint32_t>& triangles);
// The triangles of one material mesh (only a triangle list with position and normal indices
// counts); the count of indices in the array.
std::uint32_t AppendLxoShapeTriangles(const MatShape& shape, std::vector<std::uint32_t>& triangles, int matMesh);

} // namespace MeshExport

} // namespace Velira
