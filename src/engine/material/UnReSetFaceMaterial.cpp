/*
 * Puts the old or the new materials into one side of the fabrics, colorway by colorway, and holds
 * both lists from construction to destruction so that either can be applied again.
 */
#include "engine/material/UnReSetFaceMaterial.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"

#include <algorithm>

namespace Velira {

UnReSetFaceMaterial::UnReSetFaceMaterial(std::vector<Fabric*> fabrics, std::vector<Material*> oldMaterials,
                                         std::vector<Material*> newMaterials, int side)
    : m_Fabrics(std::move(fabrics)), m_OldMaterials(std::move(oldMaterials)), m_NewMaterials(std::move(newMaterials)),
      m_Side(side)
{
    HoldMaterials(m_OldMaterials);
    HoldMaterials(m_NewMaterials);
}

UnReSetFaceMaterial::~UnReSetFaceMaterial()
{
    ReleaseMaterials(m_OldMaterials);
    ReleaseMaterials(m_NewMaterials);
}

void UnReSetFaceMaterial::Apply(const std::vector<Material*>& materials)
{
    // The division below needs at least one fabric.
    if (!vlAssert(!m_Fabrics.empty(), __FILE__, __LINE__))
        return;
    // The longer list gives the count because the other may be empty: 2 fabrics with 6 old and no
    // new materials give 6 / 2 = 3 colorways. Fabric 1 in colorway 2 is then entry 2 * 2 + 1 = 5.
    const std::size_t colorways = std::max(m_OldMaterials.size(), m_NewMaterials.size()) / m_Fabrics.size();
    for (std::size_t c = 0; c < colorways; ++c) {
        for (std::size_t f = 0; f < m_Fabrics.size(); ++f) {
            const std::size_t entry = c * m_Fabrics.size() + f;
            SetColorwayFace(*m_Fabrics[f], int(c), m_Side, entry < materials.size() ? materials[entry] : nullptr);
        }
    }
    for (Fabric* fabric : m_Fabrics)
        FacesChanged(*fabric);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
        frame->ShowPropertyPageFor(m_Fabrics.front());
    }
}

} // namespace Velira
