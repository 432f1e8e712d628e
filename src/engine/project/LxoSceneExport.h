#pragma once

#include "engine/project/ExportOutcome.h"

#include <QtCore/QString>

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
// material mesh. The texture files go into the scene file's folder. False without a
// cloth controller, when the file cannot be made or a write fails (whatever stood at the path then
// stays); outcome (when given) then says why, or lists the scene file and every texture file
// written beside it. The progress caption is shown while the scene is written, with "Complete" at
// the end.
bool ExportLxo(const SceneGraph* scene, const QString& path, const Camera& camera, const QString& progressCaption,
               const std::vector<MatShape*>& shapes = {}, float scale = 1.f, int renderShapes = 1,
               ExportOutcome* outcome = nullptr);

// The scene's shapes of the export: the avatar's (those of its node and below, by element id) when
// there is no window or the avatar is shown; when there is no window or the garment is shown, the
// render shape of every piece in the garment's order, then per piece its graphics, the stitch bands
// of its lines and of its internal shapes' lines, then the bands of both lines of every seam-line
// pair.
void CollectLxoSceneShapes(const SceneGraph* view, std::vector<MatShape*>& shapes);

// The LXO materials of one export, by scene material, and per material the map types whose
// texture file it has written (bit 1 base and diffuse maps, bit n map type n).
struct LxoMaterialRecords
{
    LxoMaterialRecords();
    ~LxoMaterialRecords();
    std::map<const Material*, std::unique_ptr<LxoMaterialInfo>> records;
    std::map<const Material*, std::uint32_t> writtenTextures;
};

// The LXO material of a scene material, made the first time with its texture layers: each texture
// image copied into sceneFolder (never over an existing file), a colour-changed base texture as a
// desaturated "<base>_DESATURATION.png", a normal map generated as "<name>_nm(<strength>).png"; then
// a constant diffuse layer when no texture gave a layer, and always a constant specular layer. Each
// file written is appended to written (when given).
LxoMaterialInfo* MakeLxoMaterial(const Material& material, const QString& sceneFolder, LxoMaterialRecords& made,
                                 QStringList* written = nullptr);

} // namespace Velira
