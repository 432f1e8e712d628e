#pragma once

#include "engine/core/FabricLibrary.h"
#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;

// Undo step of giving pattern pieces a new fabric: undo gives each piece its old fabric back and
// puts back the shown fabric list from before, redo does the opposite. The step keeps the fabrics
// themselves, with one reference on each, rather than positions in the master list, which a purge
// in between would shift.
class UnReAssignToNewFabric : public LibraryUndoStep
{
public:
    UnReAssignToNewFabric(FabricLibrary shownFabrics, Fabric* newFabric, std::vector<Fabric*> oldFabrics,
                          std::vector<FabricShape2D*> pieces, SelectionList before, SelectionList after);
    ~UnReAssignToNewFabric() override;
    UnReAssignToNewFabric(const UnReAssignToNewFabric&) = delete;
    UnReAssignToNewFabric& operator=(const UnReAssignToNewFabric&) = delete;

    void Undo() override;
    void Redo() override;

private:
    std::vector<Element*> HeldFabrics() const;

    FabricLibrary m_ShownFabrics;
    Fabric* m_NewFabric = nullptr;
    std::vector<Fabric*> m_OldFabrics;
    std::vector<FabricShape2D*> m_Pieces; // not owned
};

} // namespace Velira
