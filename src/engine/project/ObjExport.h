#pragma once

#include "engine/project/ExportOutcome.h"
#include "engine/render/MeshExportOption.h"
#include "engine/render/MeshExportPieces.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

class DeformableBodyAnimation;
class Material;
class MatShape;
class Transformer3D;

// The Wavefront OBJ export of the garment and the other chosen shapes, with its MTL material
// libraries (the one the OBJ names, with the current colorway's materials, and one for each other
// colorway) and, when asked, the metadata XML that ties the OBJ's numbering back to the garment.
// Every file is written whole or not at all (a failure keeps the file that stood there and says
// why). GUI thread.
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
// the path with suffix "zip" and nothing else written. sceneRoot's world transforms are brought up
// to date first. With no shape to write, writes nothing and says so. Stops at the first file that
// fails.
ExportOutcome ExportObj(const QString& path, DeformableBodyAnimation* animation, int first, int last,
                        const MeshExportOption& option, Transformer3D* sceneRoot);
// Every file that export would write, in the order written (the OBJ files, each with its metadata,
// then the MTL files), so that the files beside the named one can be asked for and told of.
QStringList PlannedFiles(const QString& path, DeformableBodyAnimation* animation, int first, int last,
                         const MeshExportOption& option);
// Whether the option names any shape to write.
bool HasSomethingToExport(const MeshExportOption& option);
// The OBJ at objPath naming the MTL at mtlPath, its metadata and the MTL files; with the zip option
// the archive beside objPath (suffix "zip") holding the OBJ and MTL files, and the metadata file
// beside it. What was written is appended to the outcome.
bool WriteObjAndMaterials(const QString& objPath, const QString& mtlPath, const MeshExportOption& option,
                          ExportOutcome& outcome);
// One OBJ file naming mtlFileName in its "mtllib" record, and its metadata file when asked: that of
// metaDataObjPath when given (an OBJ written elsewhere first, to be packed), else that of path.
// Each file written is appended to written. False with failure set when a file could not be written.
bool WriteObjFile(const QString& path, const QString& mtlFileName, const MeshExportOption& option,
                  QString* failure = nullptr, QStringList* written = nullptr,
                  const QString& metaDataObjPath = QString());
// The distinct materials of the shapes (a button's those of its style's head), each once.
void CollectExportMaterials(const std::vector<MatShape*>& shapes, std::vector<Material*>& materials);
// The MTL files of an export, with the colorway each holds (-1: the current one, at mtlPath; then
// "<base>_<i>.mtl" for every colorway i, the current one too).
std::vector<std::pair<int, QString>> MtlFilePaths(const QString& mtlPath);
// Writes those files; each path written is appended to written, each texture image named to
// textures. Unpacked, the pictures they name from the program's temporary folder are copied beside
// them first (and appended to written), since that folder goes when the program ends. The current
// colorway is current again afterwards.
bool WriteMtlFiles(const QString& mtlPath, std::set<QString>& textures, QStringList& written,
                   const MeshExportOption& option, QString* failure = nullptr);
// Keeps beside an export's MTL files the pictures they name that live in the program's temporary
// folder (a buttonhole style's unpacked picture, a recoloured copy), which goes when the program
// ends: each is copied once into the MTL's folder under its own name, or the next free "_2",
// "_3"... when a file of other content holds that name; the call gives the path to name. Other
// pictures stay named where they are.
class PicturesBeside
{
public:
    explicit PicturesBeside(const QString& mtlPath);
    QString operator()(const QString& picture);

    // The copies made since this was last cleared.
    QStringList written;
    // Why a picture could not be copied (the first one), else empty.
    QString failure;

private:
    QString folder;
    QString temporary;
    std::map<QString, QString> copies;
};

// With beside, the pictures named are put beside the file first; a picture that cannot be fails it.
bool WriteMtlFile(const QString& path, const std::vector<Material*>& materials, std::set<QString>& textures,
                  const MeshExportOption& option, QString* failure = nullptr, PicturesBeside* beside = nullptr);
// The file of frame index i of a sequence: the frame number i + 1 with seven digits before the
// path's four-character suffix ("coat.obj", 0 gives "coat_0000001.obj").
QString SequenceFileName(const QString& path, int frameIndex);
// True when the exported faces turn their corners round: an odd axis selection, once more for each
// inverted axis.
bool IsWindingFlipped(const MeshExportOption& option);
// "<base>_meta_data.xml" beside the OBJ: the fabrics' physical properties, each piece's record
// range and internal lines, and the seam-line pairs with the OBJ numbers of their points.
bool WriteObjMetaData(const QString& objPath, const std::vector<MatShape*>& shapes, const IndexMaps& maps,
                      bool thickDisplay, QString* failure = nullptr);
QString MetaDataPath(const QString& objPath);

} // namespace ObjExport

} // namespace Velira
