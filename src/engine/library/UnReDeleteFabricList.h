#pragma once

#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Fabric;

// Undo step of deleting (hiding) fabrics: undo gives each fabric the visibility it had, redo hides
// them again. The step holds one reference on every fabric, so that a purge cannot delete a hidden
// fabric that undo would show again.
class UnReDeleteFabricList : public LibraryUndoStep
{
public:
    UnReDeleteFabricList(std::vector<Fabric*> fabrics, std::vector<bool> wasVisible, SelectionList before,
                         SelectionList after);
    ~UnReDeleteFabricList() override;
    UnReDeleteFabricList(const UnReDeleteFabricList&) = delete;
    UnReDeleteFabricList& operator=(const UnReDeleteFabricList&) = delete;

    void Undo() override;
    void Redo() override;

private:
    std::vector<Fabric*> m_Fabrics;
    std::vector<bool> m_WasVisible;
};

} // namespace Velira
