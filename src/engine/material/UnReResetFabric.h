#pragma once

#include "engine/material/IFabricUndoStack.h"

#include <memory>
#include <vector>

namespace Velira {

class Fabric;

// Undo step of resetting fabrics to the basic fabric: a copy of each fabric as it was.
class UnReResetFabric : public FabricUndoStep
{
public:
    // copies[i] is fabrics[i] before the reset.
    UnReResetFabric(std::vector<std::unique_ptr<Fabric>> copies, std::vector<Fabric*> fabrics);
    ~UnReResetFabric() override;

    // Each fabric takes its copy's faces, face flags, physical values and source path again.
    void Undo() override;
    // Each fabric is reset to the basic fabric again.
    void Redo() override;

    std::vector<std::unique_ptr<Fabric>> m_Copies;
    std::vector<Fabric*> m_Fabrics; // not owned
};

} // namespace Velira
