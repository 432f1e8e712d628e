/*
 * Swaps the texture origin, grain angle and fabric texture sizes kept in the record with the live
 * ones, so one routine serves both undo and redo. The arrays run in parallel, one entry per shape
 * and face. Shape frames are exchanged first, then fabric sizes, and only then are materials,
 * solver grain and the browser entry refreshed, so that they see the finished state. The
 * constructor runs the last two refreshes as well, for the change already made.
 */
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Velira {

namespace detail_transform_texture {

// Both start at 1, which is what the caller gets if the fabric writes no size for this face and
// texture type.
vec2 SizeOf(Fabric& fabric, int face, int textureType)
{
    float width = 1.f;
    float height = 1.f;
    fabric.GetTextureSize(face, width, height, textureType);
    return {width, height};
}

// Sizes are set only on textures the face has (the fabric leaves the others alone).
void SetSize(Fabric& fabric, int face, const vec2& size, int textureType)
{
    fabric.SetTextureSize(face, size.x, size.y, textureType);
}

} // namespace detail_transform_texture

UnReTransformTextureAndGrainLine::UnReTransformTextureAndGrainLine(
    Editor2D* editor, std::vector<FabricShape2D*> shapesIn, std::vector<vec2> originsBefore,
    std::vector<vec2> baseSizesBefore, std::vector<float> grainAnglesBefore, std::vector<int> facesIn,
    std::vector<vec2> normalSizesBefore, std::vector<vec2> specularSizesBefore)
    : UnReFunctionCloth(editor)
{
    vlAssert(facesIn.size() == shapesIn.size(), __FILE__, __LINE__);
    shapes = std::move(shapesIn);
    // Fabrics are gathered only if sizes were kept, so an empty list later tells Exchange that
    // just the frames changed. Each fabric enters once, however many shapes share it, and so has
    // its materials refreshed once per pass.
    if (!baseSizesBefore.empty()) {
        for (FabricShape2D* shape : shapes) {
            Fabric* fabric = shape != nullptr ? shape->fabric : nullptr;
            if (fabric != nullptr && std::find(fabrics.begin(), fabrics.end(), fabric) == fabrics.end())
                fabrics.push_back(fabric);
        }
    }
    origins = std::move(originsBefore);
    baseSizes = std::move(baseSizesBefore);
    normalSizes = std::move(normalSizesBefore);
    specularSizes = std::move(specularSizesBefore);
    grainAngles = std::move(grainAnglesBefore);
    faces = std::move(facesIn);
    RefreshSimulatedGrain();
    RefreshEntry(editor);
}

void UnReTransformTextureAndGrainLine::Exchange(Editor2D* editor)
{
    using detail_transform_texture::SetSize;
    using detail_transform_texture::SizeOf;
    const std::size_t count = std::min(shapes.size(), faces.size());
    for (std::size_t i = 0; i < count; ++i) {
        FabricShape2D& shape = *shapes[i];
        // A shape listed for both faces has one origin and one angle; swapping them for each face
        // would put the first swap back.
        if (faces[i] != 0 || i >= origins.size() || i >= grainAngles.size())
            continue;
        std::swap(shape.textureOrigin, origins[i]);
        const float angle = shape.grainAngle;
        shape.grainAngle = FabricShape2D::NormalizeAngle(grainAngles[i]);
        grainAngles[i] = angle;
        // With no fabric to refresh below, the shape's own texture coordinates have to be updated
        // here.
        if (fabrics.empty()) {
            int face = faces[i];
            shape.UpdateTextureCoordinates(face);
            shape.RefreshRenderTextureCoordinates(0);
        }
    }

    std::set<std::pair<Fabric*, int>> met;
    for (std::size_t i = 0; i < count; ++i) {
        Fabric* fabric = shapes[i]->fabric;
        // The three sizes of an entry are exchanged together or not at all; a record without sizes
        // passes through this loop unchanged.
        if (fabric == nullptr || i >= baseSizes.size() || i >= normalSizes.size() || i >= specularSizes.size())
            continue;
        const int face = faces[i];
        // Read before any size is set, as these become the kept values. Say two shapes share a
        // fabric face, live width 20, kept 10. The first entry sets 10 and keeps 20; the second
        // reads 10 and keeps that. Next pass the first sets 20 again.
        const vec2 base = SizeOf(*fabric, face, Texture::kBaseTexture);
        const vec2 normal = SizeOf(*fabric, face, Texture::kNormalMap);
        const vec2 specular = SizeOf(*fabric, face, Texture::kSpecularMap);
        // Later entries of the same fabric and face only keep a copy of what the first one set.
        if (met.insert({fabric, face}).second) {
            SetSize(*fabric, face, baseSizes[i], Texture::kBaseTexture);
            SetSize(*fabric, face, normalSizes[i], Texture::kNormalMap);
            SetSize(*fabric, face, specularSizes[i], Texture::kSpecularMap);
        }
        baseSizes[i] = base;
        normalSizes[i] = normal;
        specularSizes[i] = specular;
    }
    for (Fabric* fabric : fabrics)
        fabric->RefreshPatternMaterials();
    RefreshSimulatedGrain();
    RefreshEntry(editor);
}

void UnReTransformTextureAndGrainLine::RefreshSimulatedGrain() const
{
    for (FabricShape2D* shape : shapes) {
        if (shape != nullptr && shape->type == ElementType::PatternOutline)
            if (auto* pattern = dynamic_cast<Pattern*>(shape))
                pattern->ApplyGrainToSolver();
    }
    // Done once after the loop, so the mesh update comes when all patterns have passed on their
    // grain.
    if (IPatternClothLink* cloth = Services::Get<IPatternClothLink>())
        cloth->UpdateSolverMesh();
}

void UnReTransformTextureAndGrainLine::RefreshEntry(Editor2D* editor) const
{
    // Only the first shape's entry is refreshed, or null is passed if the record has no shapes.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->RefreshObjectBrowserItem(shapes.empty() ? nullptr : shapes.front());
}

} // namespace Velira
