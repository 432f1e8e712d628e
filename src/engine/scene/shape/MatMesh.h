#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

namespace Velira {

class IndexedMesh;
class MatShape;
class Material;

// One material part of a drawable shape (returned by Element::GetMatMesh).
class MatMesh : public Element
{
public:
    MatMesh() { type = ElementType::MatMesh; }

    // ---- Drawing state set by the cloth pieces -------------------------------------------------
    // 0 active, 1 deactivated, 3 frozen cloth.
    int drawMode = 0;
    // The mesh is drawn with front, back and side materials.
    bool threeFaceMaterials = false;
    // The piece's bending is strengthened.
    bool strengthened = false;

    // ---- What the renderer and the editor page read of the mesh ------------------------------
    // The renderer skips a mesh that is not shown.
    bool shown = true;
    // The primitives the mesh draws (not owned); none before they are built.
    const IndexedMesh* indexedMesh = nullptr;
    // ---------------------------------------------------------------------------------------

    // Stand-in until Material meshes: the material shape that holds it (not owned).
    MatShape* owner = nullptr;

    // ---- The face material it is drawn with (not owned) ------------------------------------------
    void SetMaterial(Material* newMaterial) { material = newMaterial; }
    Material* material = nullptr;
};

} // namespace Velira
