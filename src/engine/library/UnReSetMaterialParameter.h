#pragma once

#include "engine/library/LibraryUndoStep.h"

#include <memory>
#include <vector>

namespace Velira {

class Material;

// Undo step of a change to materials: the step keeps a copy of each material as it was before the
// change and one as the change left it (colours, parameters and texture references). Undo gives
// each material the values from before, redo those from after; the material takes copies of its
// own of the kept textures, so the kept copies never become live textures. The change needs no
// work on the 3D side: the stack keeps it as a record of level 0.
class UnReSetMaterialParameter : public LibraryUndoStep
{
public:
    UnReSetMaterialParameter(std::vector<Material*> materials, std::vector<std::unique_ptr<Material>> valuesBefore);
    ~UnReSetMaterialParameter() override;

    void Undo() override { Apply(); }
    void Redo() override { Apply(); }
    // Material edits come from the property pages: the object browser follows them.
    bool RefreshesMeasures() const override { return true; }

private:
    // Gives every material its kept values of the other side, then exchanges the two sides.
    void Apply();

    std::vector<Material*> m_Materials; // not owned
    std::vector<std::unique_ptr<Material>> m_ValuesBefore;
    std::vector<std::unique_ptr<Material>> m_ValuesAfter;
};

} // namespace Velira
