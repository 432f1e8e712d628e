/*
 * Writes kept values into a set of materials, then refreshes the fabrics that own them and the
 * panels. Build the step after the change, because the constructor takes the materials as they
 * stand for the redo side.
 */
#include "engine/library/UnReSetMaterialParameter.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"

namespace Velira {

UnReSetMaterialParameter::UnReSetMaterialParameter(std::vector<Material*> materials,
                                                   std::vector<std::unique_ptr<Material>> valuesBefore)
    : LibraryUndoStep({}, {}), m_Materials(std::move(materials)), m_ValuesBefore(std::move(valuesBefore))
{
    for (const Material* material : m_Materials)
        m_ValuesAfter.push_back(std::make_unique<Material>(*material));
}

UnReSetMaterialParameter::~UnReSetMaterialParameter() = default;

void UnReSetMaterialParameter::Apply()
{
    for (std::size_t i = 0; i < m_Materials.size() && i < m_ValuesBefore.size(); ++i) {
        const Material kept(*m_ValuesBefore[i]);
        m_Materials[i]->DuplicateFrom(kept);
    }
    // Apply writes from m_ValuesBefore in both directions; this swap puts the other side there for
    // the next call, so undo and redo must alternate.
    std::swap(m_ValuesBefore, m_ValuesAfter);
    std::vector<Fabric*> owners;
    Library::FindFabricsOfMaterials(m_Materials, owners);
    for (Fabric* fabric : owners) {
        fabric->RefreshPatternMaterials();
        fabric->UpdatePreview();
    }
    if (MainFrameBase* frame = Library::GetMainFrame()) {
        frame->UpdateFabricListState();
        frame->RefreshColorwayPanel();
    }
}

} // namespace Velira
