#include "engine/material/UnReResetFabric.h"

#include "engine/material/Fabric.h"

namespace Velira {

UnReResetFabric::UnReResetFabric(std::vector<std::unique_ptr<Fabric>> copies, std::vector<Fabric*> fabrics)
    : m_Copies(std::move(copies)), m_Fabrics(std::move(fabrics))
{}

UnReResetFabric::~UnReResetFabric() = default;

void UnReResetFabric::Undo()
{
    for (std::size_t i = 0; i < m_Fabrics.size() && i < m_Copies.size(); ++i) {
        m_Fabrics[i]->CopyFrom(*m_Copies[i], 0);
        m_Fabrics[i]->UpdateMaterialNames();
        m_Fabrics[i]->RefreshPatternMaterials();
    }
}

void UnReResetFabric::Redo()
{
    for (Fabric* fabric : m_Fabrics)
        fabric->ResetToBasic();
}

} // namespace Velira
