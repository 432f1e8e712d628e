#pragma once

#include "engine/library/LibraryUndoStep.h"

#include <memory>
#include <vector>

namespace Velira {

class Fabric;
class Material;

// Undo step of resetting face materials to the default material (a back or side face that is reset
// is also switched off). Entry i is face faces[i] of fabrics[i]; the step keeps a copy of that face
// material's values (colours, parameters, shared textures) from before the reset. Each pass keeps
// what the face shows; undo switches a back or side face on again with a material of its own and
// gives it the kept values, redo switches it off again as the reset did (the values kept by the
// undo are only the front's, which a face switched off shows anyway).
class UnReResetMaterial : public LibraryUndoStep
{
public:
    UnReResetMaterial(std::vector<Fabric*> fabrics, std::vector<int> faces,
                      std::vector<std::unique_ptr<Material>> keptValues, SelectionList before, SelectionList after);
    ~UnReResetMaterial() override;
    UnReResetMaterial(const UnReResetMaterial&) = delete;
    UnReResetMaterial& operator=(const UnReResetMaterial&) = delete;

    void Undo() override { Exchange(m_SelectionBefore, true); }
    void Redo() override { Exchange(m_SelectionAfter, false); }

private:
    // facesOn: a back or side face gets its own material with the kept values; else it is
    // switched off.
    void Exchange(const SelectionList& selection, bool facesOn);

    std::vector<Fabric*> m_Fabrics; // not owned
    std::vector<std::unique_ptr<Material>> m_KeptValues;
    std::vector<int> m_Faces;
};

} // namespace Velira
