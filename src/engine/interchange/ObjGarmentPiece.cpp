#include "engine/interchange/ObjGarmentPiece.h"

#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/interchange/ObjLoader.h"
#include "engine/interchange/ObjMaterials.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/CurvedPattern.h"
#include "engine/pattern/shape/SymmetricPairList.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace Velira {

bool AddObjAsGarmentPiece(PatternEditor& editor, const QString& path, float scale, bool autoScale, int axisX, int axisY,
                          int axisZ, bool invertX, bool invertY, bool invertZ)
{
    ObjLoader loader(path, scale, true, autoScale, axisX, axisY, axisZ, invertX, invertY, invertZ, false);
    // The reader tells what it refused, but not a file it could not open (nor an archive without
    // an OBJ file).
    if (!loader.opened) {
        ShowMessage(ObjLoader::NotOpenedMessage());
        return false;
    }
    if (!loader.loaded || loader.meshes.empty() || loader.positions.empty())
        return false;
    auto piece = std::make_unique<CurvedPattern>(loader);
    // Faces of fewer than three corners, or of corners on one spot, make no triangle to lay flat.
    if (piece->triangleCount == 0) {
        ShowMessage(QCoreApplication::translate("ObjLoader", "No Object data found. Please check the OBJ file."));
        return false;
    }
    // A model the solver could not take (mostly one read in another unit) stays out of the garment.
    if (const QString refused = piece->MeshSizeRefusal(); !refused.isEmpty()) {
        ShowMessage(refused);
        return false;
    }
    // The fabric shows the mesh's own material: that of its first mesh, else the file's first. It
    // takes that material's name, as the fabric list shows it; a file without one names it.
    const int index = loader.meshes.front().materialIndex;
    const std::vector<MtlMaterial>& records = loader.materials.materials;
    const MtlMaterial* record = index >= 0 && std::size_t(index) < records.size() ? &records[std::size_t(index)]
                                : records.empty()                                 ? nullptr
                                                                                  : &records.front();
    auto fabric = record != nullptr && !record->name.isEmpty()
                      ? std::make_unique<Fabric>(record->name, false)
                      : std::make_unique<Fabric>(path, false, false, false, false);
    if (record != nullptr)
        if (Material* front = fabric->GetMaterial(0))
            if (Material* source = MakeLibraryMaterial(*record)) {
                front->CopyFrom(*source);
                // The picture of the mesh's colour becomes the fabric's own (its page's Texture row),
                // as large as the mesh's texture coordinates lay it on the surface, where the piece's
                // corners keep those coordinates.
                vec2 size;
                Texture* picture = front->FindTexture(Texture::kDiffuseMap);
                if (picture != nullptr && front->FindTexture(Texture::kBaseTexture) == nullptr &&
                    loader.PictureSizeOnSurface(size)) {
                    picture->m_Type = Texture::kBaseTexture;
                    picture->m_Width = size.x;
                    picture->m_Height = size.y;
                }
            }
    piece->SetFabric(fabric.get());
    ClothItems added;
    // The creator's reference, which the insert's undo record keeps; the library owns the fabric.
    Pattern* made = piece.release();
    ++made->referCount;
    added.patterns.push_back(made);
    FabricLibrary fabrics;
    fabrics.push_back(fabric.release());
    editor.AddPatternsWithUndo(added, fabrics, TopStitchStylePropertyLibrary(), SymmetricPairList(), true, nullptr);
    return true;
}

} // namespace Velira
