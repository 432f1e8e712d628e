#pragma once

#include "engine/project/ExportOutcome.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Velira {

class Camera;
class MatShape;
class Material;
class SceneGraph;
struct LxoMaterialInfo;

// Writes what the 3D window (scene; null without one, when everything counts as shown) shows as an
// LXO scene for the external renderer: the shapes given, or when none are given the shown avatar's
// shapes and the shown garment's pieces, graphics and stitch bands (see CollectLxoSceneShapes), the
// garment's first; each material mesh as a mesh item with the LXO material of its scene material
// (MakeLxoMaterial; a grey "Material%05d" without one), sharing its shape's vertex arrays; the
// window's lights, the camera given, a four-colour gradient environment and the render set-up.
// Positions are multiplied by scale. With renderShapes 1 a piece is written as the 3D window
// draws it, its render shape (with the garment's thickness when it is shown thick) and each
// material mesh's own triangles; with 0 as its simulated mesh with the piece's triangles, once per
// material mesh. The texture files go into the scene file's folder (MakeLxoMaterial) and replace
// what stands at their names together with the scene file: a failed export leaves every one of
// them as it was. A texture whose picture cannot be read, made or written leaves the export
// written, its layer naming the file all the same, and outcome's notes saying so. False without a
// cloth controller, when the file cannot be made or a write of the scene fails; outcome (when
// given) then says why, or lists the scene file and every texture file written beside it. The
// progress caption is shown while the scene is written, with "Complete" at the end.
bool ExportLxo(const SceneGraph* scene, const QString& path, const Camera& camera, const QString& progressCaption,
               const std::vector<MatShape*>& shapes = {}, float scale = 1.f, int renderShapes = 1,
               ExportOutcome* outcome = nullptr);

// The scene's shapes of the export: the avatar's (those of its node and below, by element id) when
// there is no window or the avatar is shown; when there is no window or the garment is shown, the
// render shape of every piece in the garment's order, then per piece its graphics, the stitch bands
// of its lines and of its internal shapes' lines, then the bands of both lines of every seam-line
// pair.
void CollectLxoSceneShapes(const SceneGraph* view, std::vector<MatShape*>& shapes);

// The LXO materials of one export, by scene material, and the picture files they put beside the
// scene: the file each picture goes to, by what it is made of and how, and the files written, which
// replace what stands at their names only when the group's Commit puts them in place.
struct LxoMaterialRecords
{
    LxoMaterialRecords();
    ~LxoMaterialRecords();
    std::map<const Material*, std::unique_ptr<LxoMaterialInfo>> records;
    std::map<QString, QString> pictureFiles;
    ReplacingFile::Group pictures;
    // The files written into the group, in the order written.
    QStringList writtenPictures;
    // The files that hold their picture already (its image itself, or an earlier export's copy):
    // named and not written.
    QStringList inPlace;
    // The files whose picture could not be read, made or written: named, and tried once.
    QStringList unwritten;
    // Each picture that could not be read, made or written, in a sentence for the user.
    QStringList notes;
};

// The LXO material of a scene material, made the first time with its texture layers, each naming
// the file of its picture in sceneFolder, written once an export into the records' group: a copy of
// the texture's image, a colour-changed base texture's desaturated "<base>_DESATURATION.png", a
// normal map generated as "<name>_nm(<strength>).png"; then a constant diffuse layer when no
// texture gave a layer, and always a constant specular layer. A picture takes the file of its name
// unless another picture of this export took that name, or, for a copy, another file stands there:
// it then gets a name of its own, "_1" (and so on) before its suffix. A copy never replaces a file:
// where its bytes stand already (its image lying there, an earlier export's copy) it is named as it
// stands and not written. A picture that cannot be read, made or written adds a note to the records
// and its layer still names its file.
LxoMaterialInfo* MakeLxoMaterial(const Material& material, const QString& sceneFolder, LxoMaterialRecords& made);

// Gives the pictures of the materials their files in sceneFolder, as MakeLxoMaterial names them,
// the copies first, so that a picture the export makes never takes the name of an image's copy.
void PlanLxoPictures(const std::vector<const Material*>& materials, const QString& sceneFolder,
                     LxoMaterialRecords& made);

} // namespace Velira
