#pragma once

#include "engine/core/FabricLibrary.h"
#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Fabric;

// Undo step of adding fabrics: the shown fabric list and the current fabric from before, swapped
// with the library's on undo and redo. The step holds one reference on every added fabric and,
// when it goes, lets go of them and purges what nobody holds any more.
class UnReAddFabric : public LibraryUndoStep
{
public:
    UnReAddFabric(FabricLibrary shownFabrics, std::vector<Fabric*> addedFabrics, Fabric* currentFabric,
                  SelectionList before, SelectionList after);
    ~UnReAddFabric() override;
    UnReAddFabric(const UnReAddFabric&) = delete;
    UnReAddFabric& operator=(const UnReAddFabric&) = delete;

    void Undo() override;
    void Redo() override;

private:
    void Exchange();

    FabricLibrary m_ShownFabrics;
    std::vector<Fabric*> m_AddedFabrics;
    Fabric* m_CurrentFabric = nullptr; // not owned
};

} // namespace Velira
