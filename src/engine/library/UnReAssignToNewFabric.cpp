#include "engine/library/UnReAssignToNewFabric.h"

#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/FabricShape2D.h"

namespace Velira {

UnReAssignToNewFabric::UnReAssignToNewFabric(FabricLibrary shownFabrics, Fabric* newFabric,
                                             std::vector<Fabric*> oldFabrics, std::vector<FabricShape2D*> pieces,
                                             SelectionList before, SelectionList after)
    : LibraryUndoStep(std::move(before), std::move(after)), m_ShownFabrics(std::move(shownFabrics)),
      m_NewFabric(newFabric), m_OldFabrics(std::move(oldFabrics)), m_Pieces(std::move(pieces))
{
    Hold(HeldFabrics());
}

UnReAssignToNewFabric::~UnReAssignToNewFabric()
{
    Release(HeldFabrics());
    Library::PurgeFabricsAndMaterials();
}

std::vector<Element*> UnReAssignToNewFabric::HeldFabrics() const
{
    std::vector<Element*> held(m_OldFabrics.begin(), m_OldFabrics.end());
    held.push_back(m_NewFabric);
    return held;
}

void UnReAssignToNewFabric::Undo()
{
    for (std::size_t i = 0; i < m_Pieces.size() && i < m_OldFabrics.size(); ++i)
        m_Pieces[i]->SetFabric(m_OldFabrics[i]);
    Library::ExchangeShownFabrics(m_ShownFabrics);
    Library::UpdateColorwayFabricMaterials();
    ApplySelection(m_SelectionBefore);
}

void UnReAssignToNewFabric::Redo()
{
    for (FabricShape2D* piece : m_Pieces)
        piece->SetFabric(m_NewFabric);
    Library::ExchangeShownFabrics(m_ShownFabrics);
    Library::UpdateColorwayFabricMaterials();
    ApplySelection(m_SelectionAfter);
}

} // namespace Velira
