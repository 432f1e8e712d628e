/*
 * Names the primitive mode of a piece's mesh 0, and shows or hides the 3D band meshes on the thick
 * lines of the piece and its internal shapes.
 */
#include "engine/pattern/line/IBandRegion.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"

namespace Velira {

QString Pattern::GetRenderMeshKindName()
{
    const MatMesh* front = GetMatMesh(0);
    // Callers get an empty name both when there is no mesh and when the mesh has no indices.
    if (front == nullptr || front->indexedMesh == nullptr)
        return {};
    return IndexedMesh::GetModeName(front->indexedMesh->kind);
}

void Pattern::SetBandsShownIn3D(bool shown)
{
    const auto showBands = [shown](const Shape2D& shape) {
        for (const ThickParametricLine* line : shape.m_ThickLineList) {
            if (line == nullptr)
                continue;
            for (IBandRegion* band : line->m_Regions) {
                // Sets the flag on existing meshes only; a band without mesh 0 is skipped.
                if (MatMesh* mesh = band != nullptr ? band->GetMatMesh(0) : nullptr)
                    mesh->shown = shown;
            }
        }
    };
    showBands(*this);
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr)
            showBands(*shape);
    }
}

} // namespace Velira
