/*
 * Shared helpers for fabric undo steps: they hold and release the materials a step may put back,
 * set a colorway's face, and refresh what depends on the faces.
 */
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/material/Material2D.h"

namespace Velira {

void FabricUndoStep::HoldMaterials(const std::vector<Material*>& materials)
{
    for (Material* material : materials) {
        if (material != nullptr)
            ++material->referCount;
    }
}

void FabricUndoStep::ReleaseMaterials(const std::vector<Material*>& materials)
{
    for (Material* material : materials) {
        if (material != nullptr)
            material->MinusRefer();
    }
}

void FabricUndoStep::SetColorwayFace(Fabric& fabric, int colorway, int face, Material* material)
{
    Material2D* set = fabric.GetMaterial2D(colorway);
    // The front cannot be emptied, since back and side fall back to it; a null material is
    // accepted only for the other faces, where it also clears the in-use flag below.
    if (set == nullptr || (face == Material2D::kFront && material == nullptr))
        return;
    // Every face of a face set is a face material.
    set->SetFace(face, static_cast<FaceMaterial*>(material));
    if (face == Material2D::kBack)
        fabric.useBackFace = material != nullptr;
    else if (face == Material2D::kSide)
        fabric.useSideFace = material != nullptr;
}

void FabricUndoStep::FacesChanged(Fabric& fabric)
{
    fabric.UpdateMaterialNames();
    fabric.RefreshPatternMaterials();
    fabric.UpdatePreview();
}

} // namespace Velira
