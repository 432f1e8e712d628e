#pragma once

#include <memory>
#include <vector>

namespace Velira {

class Fabric;
class Material;

// One undo step of a fabric command: it keeps what it needs to put the fabrics back as they were
// before the command (Undo) and as the command left them (Redo).
class FabricUndoStep
{
public:
    virtual ~FabricUndoStep() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Whether the stack refreshes the measure tree or object browser after undoing or redoing the
    // step (edits made through the property pages ask for it).
    virtual bool RefreshesMeasures() const { return false; }

protected:
    // A step keeps the materials it may put back alive: one reference on each (nulls are skipped),
    // let go of when the step goes.
    static void HoldMaterials(const std::vector<Material*>& materials);
    static void ReleaseMaterials(const std::vector<Material*>& materials);
    // Puts material (null empties the slot) into a face of the fabric's face set of a colorway; a
    // back or side face is in use exactly when it has a material.
    static void SetColorwayFace(Fabric& fabric, int colorway, int face, Material* material);
    // The fabric's names, its patterns' materials and the main window after faces were put back.
    static void FacesChanged(Fabric& fabric);
};

// The pattern editor's undo stack as the fabric commands below it reach it. The editor registers it
// while it exists; without one the commands change the fabrics and record nothing.
class IFabricUndoStack
{
public:
    virtual ~IFabricUndoStack() = default;

    // Takes the step over as the newest entry of the undo stack.
    virtual void PushBackUndoStack(std::unique_ptr<FabricUndoStep> step) = 0;
};

} // namespace Velira
