#pragma once

#include "engine/material/IFabricUndoStack.h"

#include <array>
#include <vector>

namespace Velira {

class Fabric;
class Material;

// Undo step of loading a fabric file onto fabrics: the front, back and side materials of every fabric
// in every colorway before and after the load, fabric by fabric and within a fabric colorway by
// colorway (null where a face was not in use). The step holds a reference on every material it keeps.
class UnReLoadFAB : public FabricUndoStep
{
public:
    using FaceLists = std::array<std::vector<Material*>, 3>; // front, back, side
    UnReLoadFAB(std::vector<Fabric*> fabrics, const FaceLists& before, const FaceLists& after);
    ~UnReLoadFAB() override;
    UnReLoadFAB(const UnReLoadFAB&) = delete;
    UnReLoadFAB& operator=(const UnReLoadFAB&) = delete;

    void Undo() override { Apply(m_Before); }
    void Redo() override { Apply(m_After); }

    std::vector<Fabric*> m_Fabrics; // not owned
    FaceLists m_Before;
    FaceLists m_After;

private:
    // Puts the faces of the lists into the fabrics' face sets; a back or side face is in use where
    // the list has a material for it.
    void Apply(const FaceLists& faces);
};

} // namespace Velira
