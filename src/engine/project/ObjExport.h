#pragma once

#include "engine/render/MeshExportOption.h"
#include "engine/render/MeshExportPieces.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <set>
#include <vector>

namespace Velira {

class DeformableBodyAnimation;
class Material;
class MatShape;
class Transformer3D;

// The Wavefront OBJ export of the garment and the other chosen shapes, with its MTL material
// libraries (one for the current colorway, one per colorway) and, when asked, the metadata XML that
// ties the OBJ's numbering back to the garment. GUI thread; files that cannot be opened are skipped
// without a message.
namespace ObjExport {

// The numbering of one OBJ file: per piece (by its position in the cloth's pattern list) the "vt"
// records before its own and up to its last, and per piece vertex its output number and whether it
// writes its own record.
struct IndexMaps
{
    MeshExport::TexCoordStarts textureOffset;
    MeshExport::TexCoordStarts textureEnd;
    MeshExport::VertexNumbers vertexIndex;
    MeshExport::VertexWritten writtenVertex;
    MeshExport::ExportNormals exportNormals;
};

// Writes path once, or with an animation once per frame from first to last (inclusive) under the
// frame's sequence name; then the MTL files beside it; with the zip option everything packed into
// the path with suffix "zip". sceneRoot's world transforms are brought up to date first.
void ExportObj(const QString& path, DeformableBodyAnimation* animation, int first, int last,
               const MeshExportOption& option, Transformer3D* sceneRoot);
// One OBJ file naming mtlFileName in its "mtllib" record.
void WriteObjFile(const QString& path, const QString& mtlFileName, const MeshExportOption& option);
// The distinct materials of the shapes (a button's those of its style's head), each once.
void CollectExportMaterials(const std::vector<MatShape*>& shapes, std::vector<Material*>& materials);
// The MTL file of the current colorway at mtlPath, then "<base>_<i>.mtl" for every colorway i;
// each path written is appended to written, each texture image named to textures.
void WriteMtlFiles(const QString& mtlPath, std::set<QString>& textures, QStringList& written,
                   const MeshExportOption& option);
void WriteMtlFile(const QString& path, const std::vector<Material*>& materials, std::set<QString>& textures,
                  const MeshExportOption& option);
// The file of frame index i of a sequence: the frame number i + 1 with seven digits before the
// path's four-character suffix ("coat.obj", 0 gives "coat_0000001.obj").
QString SequenceFileName(const QString& path, int frameIndex);
// True when the exported faces turn their corners round: an odd axis selection, once more for each
// inverted axis.
bool IsWindingFlipped(const MeshExportOption& option);
// "<base>_meta_data.xml" beside the OBJ: the fabrics' physical properties, each piece's record
// range and internal lines, and the seam-line pairs with the OBJ numbers of their points.
void WriteObjMetaData(const QString& objPath, const std::vector<MatShape*>& shapes, const IndexMaps& maps,
                      bool thickDisplay);

} // namespace ObjExport

} // namespace Velira
