#pragma once

#include "engine/library/LibraryUndoStep.h"

#include <memory>
#include <vector>

namespace Velira {

class Material;

// Undo step of a change to materials: the step keeps a copy of each material as it was (colours,
// parameters and texture references); undo and redo exchange each material with its copy and
// refresh the fabrics that show them.
class UnReSetMaterialParameter : public LibraryUndoStep
{
public:
    UnReSetMaterialParameter(std::vector<Material*> materials, std::vector<std::unique_ptr<Material>> copies);
    ~UnReSetMaterialParameter() override;

    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    std::vector<Material*> m_Materials; // not owned
    std::vector<std::unique_ptr<Material>> m_Copies;
};

} // namespace Velira
