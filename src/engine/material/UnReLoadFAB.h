#pragma once

#include "engine/material/IFabricUndoStack.h"
#include "engine/material/PatternPhysicalProperty.h"

#include <QString>

#include <array>
#include <vector>

namespace Velira {

class Fabric;
class Material;

// Loading a fabric file into fabrics. The record keeps, for every fabric and every colorway, the
// front, back and side materials before and after the load: fabric by fabric and within a fabric
// colorway by colorway (entry = fabric position x colorway count + colorway), null where a face was
// not in use. Undo exchanges the live faces with the "before" lists, so redo is the same exchange.
// The record holds one reference on every material of both lists while it lives: the "after"
// references keep the loaded materials alive while an undo parks them in the "before" lists.
// The file also gives each fabric its physical values, preset name, source path and aspect lock:
// the record keeps those too, one entry per fabric, and the exchange swaps them with the live ones.
class UnReLoadFAB : public FabricUndoStep
{
public:
    using FaceLists = std::array<std::vector<Material*>, 3>; // front, back, side
    // What a fabric file sets on a fabric besides its faces.
    struct FileValues
    {
        PatternPhysicalProperty physical;
        QString sourcePath;
        bool lockAspectRatio = false;
        static FileValues Of(const Fabric& fabric);
    };
    // values: one entry per fabric, as it was before the load.
    UnReLoadFAB(std::vector<Fabric*> fabrics, const FaceLists& before, const FaceLists& after,
                std::vector<FileValues> values);
    // Lets go of the held materials, then purges the materials, textures and images nobody holds.
    ~UnReLoadFAB() override;
    UnReLoadFAB(const UnReLoadFAB&) = delete;
    UnReLoadFAB& operator=(const UnReLoadFAB&) = delete;

    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

    std::vector<Fabric*> m_Fabrics; // not owned
    FaceLists m_Before;
    FaceLists m_After;
    std::vector<FileValues> m_Values; // the other side of the exchange, per fabric
    std::vector<Material*> m_HeldMaterials;

private:
    void Exchange();
};

} // namespace Velira
