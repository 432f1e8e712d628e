// The base textures of the fabrics of the selected pieces mirrored or taken off, with undo. A fabric
// is shared, so every piece cut from it changes with the selected ones.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_texture_flip {

// The faces of the fabric in use: the front, then the back and the side when switched on.
std::vector<int> FacesInUse(const Fabric& fabric)
{
    // The numbers are the face indices passed on to the fabric. The front comes first, which
    // matters where a material shared between faces is handled at its first appearance.
    std::vector<int> faces{0};
    if (fabric.useBackFace)
        faces.push_back(1);
    if (fabric.useSideFace)
        faces.push_back(2);
    return faces;
}

vec2 TextureSizeOf(Fabric& fabric, int face, int textureType)
{
    // The size is 1 by 1 unless the fabric writes another into these variables.
    float width = 1.f;
    float height = 1.f;
    fabric.GetTextureSize(face, width, height, textureType);
    return {width, height};
}

bool HasBaseTexture(Fabric& fabric, int face)
{
    // A face for which the fabric returns no material counts as having no base texture.
    const Material* material = fabric.GetMaterial(face);
    return material != nullptr && material->FindTexture(Texture::kBaseTexture) != nullptr;
}

} // namespace detail_texture_flip

// Mirrors by changing the sign of the texture's width or height, so the same flip done twice
// restores the original size. With no textured face in the selection, nothing changes and no undo
// step is made.
void PatternEditor::FlipFabricTextures(bool horizontally)
{
    std::vector<Element*> selected;
    Library::GetEditorRoot().GetSelectedElements(selected);
    if (selected.empty())
        return;

    std::vector<FabricShape2D*> shapes;
    std::vector<int> faces;
    for (Element* element : selected) {
        auto* shape = dynamic_cast<FabricShape2D*>(element);
        if (shape == nullptr || shape->fabric == nullptr)
            continue;
        // A shape is listed once for each textured face in use, so shapes and faces stay in step
        // and a shape may occur up to three times.
        for (const int face : detail_texture_flip::FacesInUse(*shape->fabric)) {
            if (!detail_texture_flip::HasBaseTexture(*shape->fabric, face))
                continue;
            shapes.push_back(shape);
            faces.push_back(face);
        }
    }
    if (shapes.empty())
        return;

    // These are the values undo returns to, so they must be read before the loop over the fabrics
    // changes the signs.
    std::vector<vec2> origins;
    std::vector<vec2> baseSizes;
    std::vector<vec2> normalSizes;
    std::vector<vec2> specularSizes;
    std::vector<float> angles;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        Fabric& fabric = *shapes[k]->fabric;
        origins.push_back(shapes[k]->textureOrigin);
        baseSizes.push_back(detail_texture_flip::TextureSizeOf(fabric, faces[k], Texture::kBaseTexture));
        normalSizes.push_back(detail_texture_flip::TextureSizeOf(fabric, faces[k], Texture::kNormalMap));
        specularSizes.push_back(detail_texture_flip::TextureSizeOf(fabric, faces[k], Texture::kSpecularMap));
        angles.push_back(shapes[k]->grainAngle);
    }

    // The flip runs by fabric, not by shape, because several shapes may share one. It relies on a
    // fabric being listed once: a second entry would mirror it back.
    std::vector<Fabric*> fabrics;
    Library::CollectFabricsOfShapes(shapes, fabrics);
    for (Fabric* fabric : fabrics) {
        // A face without a material of its own shows the front: that texture is mirrored once.
        std::vector<const Material*> flipped;
        for (const int face : detail_texture_flip::FacesInUse(*fabric)) {
            const Material* material = fabric->GetMaterial(face);
            if (!detail_texture_flip::HasBaseTexture(*fabric, face) ||
                std::find(flipped.begin(), flipped.end(), material) != flipped.end())
                continue;
            flipped.push_back(material);
            // The size is read with its present sign. 30 by 20 becomes -30 by 20 when flipped
            // horizontally; visiting the same material again would read -30 and turn it back to
            // 30.
            const vec2 size = detail_texture_flip::TextureSizeOf(*fabric, face, Texture::kBaseTexture);
            if (horizontally)
                fabric->SetTextureSize(face, -size.x, size.y, Texture::kBaseTexture);
            else
                fabric->SetTextureSize(face, size.x, -size.y, Texture::kBaseTexture);
        }
        // Done once the faces of this fabric have been handled, so the patterns pick up the
        // finished result.
        fabric->RefreshPatternMaterials();
    }
    PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(this, shapes, origins, baseSizes, angles,
                                                                         faces, normalSizes, specularSizes));
}

void PatternEditor::DeleteFabricTextures()
{
    std::vector<FabricShape2D*> shapes;
    std::vector<int> faces;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected()) {
            // A selected pattern without a fabric is still entered, with the front face, and is
            // dropped by the check further down.
            const std::vector<int> inUse =
                pattern->fabric != nullptr ? detail_texture_flip::FacesInUse(*pattern->fabric) : std::vector<int>{0};
            for (const int face : inUse) {
                shapes.push_back(pattern);
                faces.push_back(face);
            }
        }
        // Graphics have a selection of their own, so they are looked at even when the pattern
        // carrying them is not selected. They are entered with the front face alone.
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            if (graphic != nullptr && graphic->IsSelected()) {
                shapes.push_back(graphic);
                faces.push_back(0);
            }
        }
    }
    std::vector<Fabric*> fabrics;
    std::vector<int> sides;
    // Fabric and side are added together or not at all, which keeps the two lists aligned. A
    // fabric may occur more than once, from several shapes or with different sides.
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (!vlAssert(shapes[k]->fabric != nullptr))
            continue;
        fabrics.push_back(shapes[k]->fabric);
        sides.push_back(faces[k]);
    }
    // With no usable fabric in the selection, the library is not called.
    if (fabrics.empty())
        return;
    Library::RemoveBaseTextures(fabrics, sides);
}

} // namespace Velira
