#pragma once

#include "engine/scene/shape/MatMesh.h"

namespace Velira {

// A GL texture and its size: the normal map the stitch pass leaves for the pattern meshes.
struct StitchNormalMap
{
    unsigned int texture = 0;
    int width = 0;
    int height = 0;
};

// The material mesh of one layer of a pattern's cloth shape (0 front, 1 back, 2 side).
class PatternMatMesh : public MatMesh
{
public:
    PatternMatMesh(MatShape* owner, IndexedMesh* indexedMesh, Material* material);

    // Selection is the pattern's: selecting or picking the mesh selects the pattern.
    bool IsSelected() const override;
    void Select() override;
    void Deselect() override;
    void GetSelectedElements(std::vector<Element*>& elements) override;
    // Picking the mesh selects the pattern (Ctrl or Shift on a selected one deselects it without
    // recording a pick); nothing while a cloth edit tool (13 to 16) is active.
    void PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) override;
    // Draws as a material mesh; with a shader the stitch normal map is switched on (graphic options
    // "useShader" and "useNormalBump") or off for the draw, and off again afterwards.
    void Draw(int drawType, unsigned int polygonMode, bool textured, glShader* shader) override;

    // The resolved colour texture of the scene's stitch target, set by its owner: the normal map of
    // pattern meshes (texture 0 and size 0 x 0 while there is none).
    static inline StitchNormalMap stitchNormalMap;
    // On: "bUseNormal" 1, "sNormalMapTexture" the normal-map unit, "normalMapBufferSize" the
    // record's size, and its texture bound there when it has one; off: "bUseNormal" 0.
    static void SetNormalMapUniforms(glShader* shader, bool on);

    // The per-mesh body of the stitch pass (draw type 5, into the stitch target): the layer's
    // surface, then its seam-line and topstitch bands blended by constant alpha, each band pulled a
    // further 0.01 towards the viewer from 1.5, then the bump-mapped surface again when the material
    // has a bump map. Nothing without shader, cloth controller or visible material. The GL state of
    // the caller is restored.
    void DrawStitchPass(unsigned int polygonMode, bool textured, glShader* shader);

    // The selection pass names the pattern, not the mesh.
    void DrawGeometry(bool simulationTriangles) override;

    // Writes coordinates[indices[k]] as texture-coordinate set 0 of the vertex of corner k, for
    // k < cornerCount. Layers 0 and 2 take the corners as they are; any other layer (the back,
    // wound the other way) swaps the second and third corner of each triangle. A mesh without
    // primitives is a failed check.
    void SetTextureCoordinates(quint32 cornerCount, const std::vector<vec2>& coordinates,
                               const std::vector<quint32>& indices, int layer, int sideMode) override;

private:
    Element* GetPatternElement() const;
};

} // namespace Velira
