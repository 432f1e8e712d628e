#pragma once

#include "engine/material/IFabricUndoStack.h"

#include <vector>

namespace Velira {

class Fabric;
class Material;

// Undo step of giving fabrics a back or side face of their own or letting it show the front: the
// face's material of every fabric in every colorway before (null where it was not in use) and the
// new materials after (none when the face went back to the front), colorway by colorway and within a
// colorway fabric by fabric. The step holds a reference on every material it keeps.
class UnReSetFaceMaterial : public FabricUndoStep
{
public:
    UnReSetFaceMaterial(std::vector<Fabric*> fabrics, std::vector<Material*> oldMaterials,
                        std::vector<Material*> newMaterials, int side);
    ~UnReSetFaceMaterial() override;
    UnReSetFaceMaterial(const UnReSetFaceMaterial&) = delete;
    UnReSetFaceMaterial& operator=(const UnReSetFaceMaterial&) = delete;

    void Undo() override { Apply(m_OldMaterials); }
    void Redo() override { Apply(m_NewMaterials); }

    std::vector<Fabric*> m_Fabrics; // not owned
    std::vector<Material*> m_OldMaterials;
    std::vector<Material*> m_NewMaterials;
    int m_Side = 1;

private:
    // Puts the materials into the side's slot of every fabric and colorway; an empty list (or a null
    // entry) leaves the slot empty, so that the face shows the front.
    void Apply(const std::vector<Material*>& materials);
};

} // namespace Velira
