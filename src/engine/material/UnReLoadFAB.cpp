#include "engine/material/UnReLoadFAB.h"

#include "engine/material/Fabric.h"

namespace Velira {

UnReLoadFAB::UnReLoadFAB(std::vector<Fabric*> fabrics, const FaceLists& before, const FaceLists& after)
    : m_Fabrics(std::move(fabrics)), m_Before(before), m_After(after)
{
    for (const FaceLists* lists : {&m_Before, &m_After}) {
        for (const std::vector<Material*>& list : *lists)
            HoldMaterials(list);
    }
}

UnReLoadFAB::~UnReLoadFAB()
{
    for (const FaceLists* lists : {&m_Before, &m_After}) {
        for (const std::vector<Material*>& list : *lists)
            ReleaseMaterials(list);
    }
}

void UnReLoadFAB::Apply(const FaceLists& faces)
{
    if (m_Fabrics.empty())
        return;
    const std::size_t colorways = faces[0].size() / m_Fabrics.size();
    for (std::size_t f = 0; f < m_Fabrics.size(); ++f) {
        for (std::size_t c = 0; c < colorways; ++c) {
            const std::size_t entry = f * colorways + c;
            for (int face = 0; face < 3; ++face) {
                if (entry < faces[std::size_t(face)].size())
                    SetColorwayFace(*m_Fabrics[f], int(c), face, faces[std::size_t(face)][entry]);
            }
        }
        FacesChanged(*m_Fabrics[f]);
    }
}

} // namespace Velira
