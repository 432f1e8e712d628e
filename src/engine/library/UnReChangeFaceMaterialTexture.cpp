/*
 * Puts one type of texture on a list of face materials and keeps the shapes that show them fitted
 * to it. The constructor looks up the shapes and fabrics, keeps each shape's frame and then fits
 * the shape. Undo and Redo both run Apply with one of the two texture lists; for a base texture
 * the frames and sizes change place with the kept ones, so the kept values belong to the state
 * that is not live. The lists are matched by index, so their order must stay as built.
 */
#include "engine/library/UnReChangeFaceMaterialTexture.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/shape/MatMesh.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_change_face_material_texture {

// The garment's fabric shapes in the editor's order: each piece, then its graphics.
void CollectShapes(std::vector<FabricShape2D*>& shapes)
{
    // Without an editor the list stays empty, and the constructor then sizes the base textures to
    // their images itself.
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return;
    for (Pattern* piece : editor->GetPatterns()) {
        if (piece == nullptr)
            continue;
        shapes.push_back(piece);
        for (FabricShape2D* graphic : piece->PrintTextures)
            if (graphic != nullptr)
                shapes.push_back(graphic);
    }
}

void SizeToImage(Texture& texture)
{
    texture.GetImageSize(texture.m_Width, texture.m_Height);
}

vec2 BaseSize(const Material& material)
{
    // A material without a base texture counts as 1 by 1, so the kept size list still gets one
    // entry per material.
    const Texture* base = material.FindTexture(Texture::kBaseTexture);
    return base != nullptr ? vec2(base->m_Width, base->m_Height) : vec2(1.f, 1.f);
}

} // namespace detail_change_face_material_texture

using namespace detail_change_face_material_texture;

void UnReChangeFaceMaterialTexture::FindFabricShapesOfMaterials(const std::vector<Material*>& materials,
                                                                std::vector<FabricShape2D*>& out)
{
    std::vector<FabricShape2D*> shapes;
    CollectShapes(shapes);
    // Only the colorway current at this moment counts. The constructor keeps the result, so later
    // passes work on the same shapes whatever colorway is current then.
    const int colorway = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    for (const Material* material : materials) {
        for (FabricShape2D* shape : shapes) {
            // The hasNoFabric flag overrules the pointer: a shape with the flag set is passed over
            // even when it points at a fabric.
            const Material2D* set =
                shape->fabric != nullptr && !shape->hasNoFabric ? shape->fabric->GetMaterial2D(colorway) : nullptr;
            if (set == nullptr)
                continue;
            for (int face = Material2D::kFront; face <= Material2D::kSide; ++face)
                if (set->GetFace(face) == material)
                    out.push_back(shape);
        }
    }
}

UnReChangeFaceMaterialTexture::UnReChangeFaceMaterialTexture(std::vector<Material*> changed,
                                                             std::vector<Material*> refitted,
                                                             std::vector<Texture*> oldTextures,
                                                             std::vector<Texture*> newTextures, int face,
                                                             int textureType)
    : LibraryUndoStep({}, {}), m_Changed(std::move(changed)), m_Refitted(std::move(refitted)),
      m_OldTextures(std::move(oldTextures)), m_NewTextures(std::move(newTextures)), m_Face(face),
      m_TextureType(textureType)
{
    FindFabricShapesOfMaterials(m_Changed, m_ChangedShapes);
    FindFabricShapesOfMaterials(m_Refitted, m_RefittedShapes);
    Library::FindFabricsOfMaterials(m_Changed, m_ChangedFabrics);
    Library::FindFabricsOfMaterials(m_Refitted, m_RefittedFabrics);
    // The loops below size the textures themselves only when no shape was found; otherwise the
    // fitting is left to FitShapes.
    const bool base = m_TextureType == Texture::kBaseTexture;
    // Materials no shape shows keep the size of their new image.
    for (Material* material : m_Changed)
        if (Texture* texture = material->FindTexture(Texture::kBaseTexture); base && m_ChangedShapes.empty() && texture)
            SizeToImage(*texture);
    FitShapes(m_ChangedShapes, m_ChangedFrames);
    for (Material* material : m_Refitted) {
        // The size is read before the lines below or FitShapes can overwrite it; read later, undo
        // would bring back the new size.
        m_RefittedSizes.push_back(BaseSize(*material));
        if (Texture* texture = material->FindTexture(Texture::kBaseTexture);
            base && m_RefittedShapes.empty() && texture)
            SizeToImage(*texture);
    }
    FitShapes(m_RefittedShapes, m_RefittedFrames);
    RefreshWindows(true);
}

UnReChangeFaceMaterialTexture::~UnReChangeFaceMaterialTexture()
{
    // Both lists give up their references before the purge, so a texture that only this step still
    // held can go in it.
    Release({m_OldTextures.begin(), m_OldTextures.end()});
    Release({m_NewTextures.begin(), m_NewTextures.end()});
    IMaterialLibrary::Get().PurgeTextures();
}

void UnReChangeFaceMaterialTexture::FitShapes(const std::vector<FabricShape2D*>& shapes,
                                              std::vector<Frame>& frames) const
{
    for (FabricShape2D* shape : shapes) {
        // The frame is kept before the fitting can move it, and for every texture type, so that
        // frames[i] belongs to shapes[i].
        frames.push_back({shape->textureOrigin, shape->grainAngle});
        if (MatMesh* mesh = shape->FindMatMesh(m_Face))
            mesh->SetMaterial(shape->GetMaterial(m_Face));
        Fabric* fabric = shape->fabric;
        if (m_TextureType == Texture::kBaseTexture && fabric != nullptr) {
            Material* material = fabric->GetMaterial(m_Face);
            if (const Texture* base = material->FindTexture(Texture::kBaseTexture))
                shape->UpdateTextureSize(m_Face, base);
            // The maps follow their own images.
            for (const int map : {Texture::kNormalMap, Texture::kSpecularMap}) {
                if (const Texture* texture = material->FindTexture(map)) {
                    float width = 0.f;
                    float height = 0.f;
                    texture->GetImageSize(width, height);
                    fabric->SetTextureSize(m_Face, width, height, map);
                }
            }
        }
        int face = m_Face;
        shape->UpdateTextureCoordinates(face);
        shape->RefreshRenderTextureCoordinates(0);
    }
}

void UnReChangeFaceMaterialTexture::RefreshShapeFace(FabricShape2D& shape) const
{
    if (MatMesh* mesh = shape.FindMatMesh(m_Face))
        mesh->SetMaterial(shape.GetMaterial(m_Face));
    int face = m_Face;
    shape.UpdateTextureCoordinates(face);
    shape.RefreshRenderTextureCoordinates(0);
}

void UnReChangeFaceMaterialTexture::ExchangeFrames(const std::vector<FabricShape2D*>& shapes,
                                                   std::vector<Frame>& frames) const
{
    for (std::size_t i = 0; i < shapes.size() && i < frames.size(); ++i) {
        FabricShape2D& shape = *shapes[i];
        std::swap(shape.textureOrigin, frames[i].origin);
        // The angle goes through a local because the one given to the shape is normalized while
        // the one kept is stored as read, which a plain swap would not do.
        const float angle = shape.grainAngle;
        shape.grainAngle = FabricShape2D::NormalizeAngle(frames[i].grainAngle);
        frames[i].grainAngle = angle;
        RefreshShapeFace(shape);
    }
}

// The textures change first, because the refresh of each shape fetches its material afterwards.
// The changed materials need no size exchange: width and height are members of Texture, so each
// texture brings its own along.
void UnReChangeFaceMaterialTexture::Apply(const std::vector<Texture*>& textures)
{
    for (std::size_t i = 0; i < m_Changed.size() && i < textures.size(); ++i)
        m_Changed[i]->ReplaceTexture(textures[i], m_TextureType);
    if (m_TextureType == Texture::kBaseTexture) {
        ExchangeFrames(m_ChangedShapes, m_ChangedFrames);
        // The refitted materials kept their texture objects: their sizes change place instead.
        for (std::size_t i = 0; i < m_Refitted.size() && i < m_RefittedSizes.size(); ++i) {
            // With 200 by 150 live and 100 by 100 kept, the texture becomes 100 by 100 and 200 by
            // 150 is kept, which the next pass puts back.
            const vec2 size = BaseSize(*m_Refitted[i]);
            if (Texture* base = m_Refitted[i]->FindTexture(Texture::kBaseTexture)) {
                base->m_Width = m_RefittedSizes[i].x;
                base->m_Height = m_RefittedSizes[i].y;
            }
            m_RefittedSizes[i] = size;
        }
        // The sizes are in place by now, before the texture coordinates of these shapes are made
        // again.
        ExchangeFrames(m_RefittedShapes, m_RefittedFrames);
    }
    RefreshWindows(false);
}

void UnReChangeFaceMaterialTexture::RefreshWindows(bool made) const
{
    for (Fabric* fabric : m_ChangedFabrics)
        fabric->UpdatePreview();
    for (Fabric* fabric : m_RefittedFabrics)
        fabric->UpdatePreview();
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr) {
        // No fabric uses the materials here, so the object browser is refreshed in place of the
        // property page and fabric list. The top stitch styles follow only when the step is made.
        if (m_ChangedFabrics.empty() && m_RefittedFabrics.empty()) {
            frame->RefreshObjectBrowserItem(nullptr);
            if (made)
                frame->RefreshTopStitchStyleList();
        } else {
            // The property page follows the first selected element; with nothing selected it is
            // left as it is.
            SelectionList selection;
            Library::CollectSelectedElements(selection);
            if (!selection.empty())
                frame->ShowPropertyPageFor(selection.front().GetElement());
            frame->UpdateFabricListState();
        }
        frame->RefreshColorwayPanel();
    }
}

} // namespace Velira
