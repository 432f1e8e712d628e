#pragma once

#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Material;
class Texture;

// Undo step of giving face materials a new base texture: undo gives each changed material its old
// base texture back (or none), redo the new one. The step is handed one reference on every old
// and new texture and lets go of them when it goes.
class UnReChangeFaceMaterialTexture : public LibraryUndoStep
{
public:
    UnReChangeFaceMaterialTexture(std::vector<Material*> changed, std::vector<Material*> unchanged,
                                  std::vector<Texture*> oldTextures, std::vector<Texture*> newTextures, int side);
    ~UnReChangeFaceMaterialTexture() override;
    UnReChangeFaceMaterialTexture(const UnReChangeFaceMaterialTexture&) = delete;
    UnReChangeFaceMaterialTexture& operator=(const UnReChangeFaceMaterialTexture&) = delete;

    void Undo() override { Apply(m_OldTextures); }
    void Redo() override { Apply(m_NewTextures); }

    const std::vector<Material*>& GetChangedMaterials() const { return m_Changed; }
    const std::vector<Material*>& GetUnchangedMaterials() const { return m_Unchanged; }

private:
    void Apply(const std::vector<Texture*>& textures);

    std::vector<Material*> m_Changed;   // not owned
    std::vector<Material*> m_Unchanged; // not owned
    std::vector<Texture*> m_OldTextures;
    std::vector<Texture*> m_NewTextures;
    int m_Side = 0;
};

} // namespace Velira
