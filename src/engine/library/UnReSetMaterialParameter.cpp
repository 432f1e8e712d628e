#include "engine/library/UnReSetMaterialParameter.h"

#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"

namespace Velira {

UnReSetMaterialParameter::UnReSetMaterialParameter(std::vector<Material*> materials,
                                                   std::vector<std::unique_ptr<Material>> copies)
    : LibraryUndoStep({}, {}), m_Materials(std::move(materials)), m_Copies(std::move(copies))
{}

UnReSetMaterialParameter::~UnReSetMaterialParameter() = default;

void UnReSetMaterialParameter::Exchange()
{
    for (std::size_t i = 0; i < m_Materials.size() && i < m_Copies.size(); ++i) {
        const Material current(*m_Materials[i]);
        m_Materials[i]->CopyFrom(*m_Copies[i]);
        m_Copies[i]->CopyFrom(current);
    }
    std::vector<Fabric*> owners;
    Library::FindFabricsOfMaterials(m_Materials, owners);
    for (Fabric* fabric : owners) {
        fabric->RefreshPatternMaterials();
        fabric->UpdatePreview();
    }
}

} // namespace Velira
