/*
 * Draws one cloth layer as a material mesh and passes selection and picking on to the pattern
 * element, which is reached through the indexed mesh and its owning shape. Draw paints the
 * material with a normal map taken from the static stitchNormalMap, which all pattern meshes
 * share; DrawStitchPass paints the surface and its stitch bands with blending. Both put the GL
 * attributes back with glPopAttrib but have to undo shader uniforms themselves. Texture
 * coordinates are written into the indexed mesh's own array, whose buffers are then marked for a
 * new upload.
 */
#include <GL/glew.h>

#include "engine/core/Services.h"
#include "engine/scene/shape/PatternMatMesh.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/shape/IMatMeshMaterials.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/Shape.h"

#include <algorithm>
#include <vector>

namespace Velira {

PatternMatMesh::PatternMatMesh(MatShape* meshOwner, IndexedMesh* mesh, Material* meshMaterial)
{
    owner = meshOwner;
    indexedMesh = mesh;
    SetMaterial(meshMaterial);
    // The kind is an inherited member, so it has to be assigned in the body and cannot stand in an
    // initialiser list.
    renderableKind = PatternMesh;
}

void PatternMatMesh::SetTextureCoordinates(quint32 cornerCount, const std::vector<vec2>& coordinates,
                                           const std::vector<quint32>& indices, int layer, int /*sideMode*/)
{
    // The corner-to-vertex lookup below reads positionIndices, so a mesh without it leaves here
    // with its coordinates unchanged.
    if (!vlAssert(indexedMesh != nullptr && indexedMesh->indexCount > 0 && indexedMesh->positionIndices != nullptr,
                  __FILE__, __LINE__))
        return;
    float* texCoords = indexedMesh->texCoordData.empty() ? nullptr : indexedMesh->texCoordData[0];
    if (texCoords == nullptr)
        return;
    const bool reversed = layer != 0 && layer != 2;
    const quint32 corners = std::min<quint32>(cornerCount, indexedMesh->indexCount);
    // The loop stops at the shortest of the caller's count, the mesh's corners and the index list.
    for (quint32 k = 0; k < corners && k < indices.size(); ++k) {
        // In a reversed layer the corners 3, 4, 5 receive their coordinates in the order 3, 5, 4:
        // k = 4 writes to corner 5 and k = 5 to corner 4.
        quint32 target = k;
        if (reversed && k % 3 == 1)
            target = k + 1;
        else if (reversed && k % 3 == 2)
            target = k - 1;
        // The swap can step past the end: with 5 corners, k = 4 gives target 5. Such a corner, or
        // one whose coordinate index is out of range, is skipped and its vertex keeps what it had.
        if (target >= indexedMesh->indexCount || indices[k] >= coordinates.size())
            continue;
        const vec2& uv = coordinates[indices[k]];
        // Coordinates are stored per position vertex, two floats each, so position index 7 fills
        // floats 14 and 15. Corners that share a vertex share the slot, and the last one written
        // stays.
        float* slot = texCoords + 2 * static_cast<size_t>(indexedMesh->positionIndices[target]);
        slot[0] = uv.x;
        slot[1] = uv.y;
    }
    indexedMesh->MarkTexCoordBuffersDirty();
}

Element* PatternMatMesh::GetPatternElement() const
{
    // Null when the mesh has no shape behind it or the shape belongs to no pattern.
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    return shape != nullptr ? shape->GetPatternElement() : nullptr;
}

bool PatternMatMesh::IsSelected() const
{
    const Element* pattern = GetPatternElement();
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return false;
    return pattern->IsSelected();
}

void PatternMatMesh::Select()
{
    SelectElement(GetPatternElement());
}

void PatternMatMesh::Deselect()
{
    DeselectElement(GetPatternElement());
}

void PatternMatMesh::GetSelectedElements(std::vector<Element*>& elements)
{
    Element* pattern = GetPatternElement();
    if (vlAssert(pattern != nullptr, __FILE__, __LINE__))
        pattern->GetSelectedElements(elements);
}

void PatternMatMesh::PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons /*buttons*/,
                                Qt::KeyboardModifiers modifiers)
{
    Element* pattern = GetPatternElement();
    if (pattern == nullptr || (currentToolId >= 13 && currentToolId <= 16))
        return;
    // Both conditions are needed: Ctrl on a pattern that is not yet selected falls through,
    // selects it and records the pick like a plain click.
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) != 0 && pattern->IsSelected()) {
        Deselect();
        return;
    }
    Select();
    RecordPick(rayOrigin, rayDirection, nullptr);
}

void PatternMatMesh::DrawGeometry(bool simulationTriangles)
{
    // The name is loaded even for a hidden mesh. It replaces the top of the GL name stack, so the
    // caller must have pushed an entry before.
    if (const Element* pattern = GetPatternElement())
        glLoadName(pattern->id);
    if (shown && indexedMesh != nullptr)
        indexedMesh->DrawGeometryOnly(simulationTriangles);
}

void PatternMatMesh::SetNormalMapUniforms(glShader* shader, bool on)
{
    if (!on) {
        SetShaderUniform(shader, "bUseNormal", 0);
        return;
    }
    SetShaderUniform(shader, "bUseNormal", 1);
    SetShaderUniform(shader, "sNormalMapTexture", ShaderTextureUnits::normalMap);
    SetNormalMapBufferSize(shader, static_cast<float>(stitchNormalMap.width),
                           static_cast<float>(stitchNormalMap.height));
    if (stitchNormalMap.texture != 0) {
        // The texture is bound on its own unit, and unit 0 is made active again so that later
        // texture calls do not land on the normal-map unit.
        glActiveTexture(GL_TEXTURE0 + ShaderTextureUnits::normalMap);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, stitchNormalMap.texture);
        glActiveTexture(GL_TEXTURE0);
    }
}

void PatternMatMesh::Draw(int drawType, unsigned int /*polygonMode*/, bool textured, glShader* shader)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    if (!shown || !PassesDrawType(drawType) || material == nullptr || materials == nullptr ||
        materials->IsInvisible(material))
        return;
    const GraphicOptions& options = GraphicOptions::Get();
    const bool normalMapping = options.useNormalBump && options.useShader;
    glLoadName(id);
    glPushAttrib(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);
    if (shader != nullptr)
        SetNormalMapUniforms(shader, normalMapping);
    materials->Apply(material, drawMode, alpha, strengthened, textured, shader);
    if (indexedMesh != nullptr)
        indexedMesh->Draw(textured, static_cast<int>(textureSlots.size()), textureSlots.data(), shader);
    // Uniforms are not part of the attributes that glPopAttrib restores, so the flag is cleared by
    // hand.
    if (shader != nullptr)
        SetShaderUniform(shader, "bUseNormal", 0);
    glPopAttrib();
}

void PatternMatMesh::DrawStitchPass(unsigned int /*polygonMode*/, bool textured, glShader* shader)
{
    IMatMeshMaterials* materials = Services::Get<IMatMeshMaterials>();
    const Shape* shape = indexedMesh != nullptr ? indexedMesh->owner : nullptr;
    // A non-null shape also proves that indexedMesh is set, which is why the draws below use it
    // without another check.
    if (!shown || material == nullptr || materials == nullptr || materials->IsInvisible(material) ||
        shader == nullptr || shape == nullptr || shape->owner == nullptr ||
        shape->owner->type != ElementType::ClothController)
        return;
    glLoadName(id);
    glPushAttrib(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);
    const bool cullBack = shape->GetClothDisplayMode() == 0;
    const int unitCount = static_cast<int>(textureSlots.size());

    SetShaderUniform(shader, "blendMode", 0);
    // Source one and destination zero make the surface replace what the target holds instead of
    // mixing with it.
    glBlendFunc(GL_ONE, GL_ZERO);
    if (cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    SetShaderUniform(shader, "bSmoothFeature", 1);
    indexedMesh->DrawOverlay(textured, unitCount, textureSlots.data());

    // Colour becomes half source and half destination: 0.8 over 0.4 gives 0.6. Alpha takes the
    // larger of the two values, since GL_MAX ignores the blend factors.
    glBlendColor(0.f, 0.f, 0.f, 0.5f);
    glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_CONSTANT_ALPHA, GL_ONE, GL_ZERO);
    glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    float offset = 1.5f;
    SetShaderUniform(shader, "blendMode", 1);
    std::vector<StitchBand> bands;
    shape->CollectStitchBands(bands);
    for (const StitchBand& band : bands) {
        // Only seam bands carry an intensity; it goes back to 0 after the band so that the next
        // one does not inherit it.
        if (band.seamBand)
            SetShaderUniform(shader, "stitchIntensity", band.stitchIntensity);
        SetPositionOffset(shader, offset);
        if (band.draw)
            band.draw(shader, cullBack);
        // The offset advances even when a band has no draw function. Three bands use 1.50, 1.51
        // and 1.52, and the surface after them is drawn at 1.54.
        offset += 0.01f;
        if (band.seamBand)
            SetShaderUniform(shader, "stitchIntensity", 0);
    }
    SetShaderUniform(shader, "blendMode", 0);
    SetShaderUniform(shader, "bSmoothFeature", 0);
    SetPositionOffset(shader, offset + 0.01f);
    if (materials->GetBumpIntensity(material) != 0) {
        materials->Apply(material, drawMode, alpha, strengthened, textured, shader);
        indexedMesh->DrawOverlay(textured, unitCount, textureSlots.data());
    }
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Left in place, the offset would shift whatever is drawn next with this shader.
    SetPositionOffset(shader, 0.f);
    SetShaderUniform(shader, "blendMode", 0);
    glPopAttrib();
}

} // namespace Velira
