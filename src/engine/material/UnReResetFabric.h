#pragma once

#include "engine/material/IFabricUndoStack.h"

#include <memory>
#include <vector>

namespace Velira {

class Fabric;

// Resetting fabrics to their defaults. The record owns a copy of each fabric as it was before the
// reset (never in the library); undo exchanges each live fabric's face flags, face materials of
// every colorway, physical property and file with its copy, so redo is the same exchange. The
// fabrics' names, rolls and places in the library stay.
class UnReResetFabric : public FabricUndoStep
{
public:
    // snapshots[i] is fabrics[i] before the reset; at least one fabric.
    UnReResetFabric(std::vector<std::unique_ptr<Fabric>> snapshots, std::vector<Fabric*> fabrics);
    // Deletes the copies; the live fabrics are untouched.
    ~UnReResetFabric() override;
    UnReResetFabric(const UnReResetFabric&) = delete;
    UnReResetFabric& operator=(const UnReResetFabric&) = delete;

    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

    std::vector<std::unique_ptr<Fabric>> m_Snapshots;
    std::vector<Fabric*> m_Fabrics; // not owned

private:
    void Exchange();
};

} // namespace Velira
