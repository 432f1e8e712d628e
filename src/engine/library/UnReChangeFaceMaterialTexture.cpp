#include "engine/library/UnReChangeFaceMaterialTexture.h"

#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

namespace Velira {

UnReChangeFaceMaterialTexture::UnReChangeFaceMaterialTexture(std::vector<Material*> changed,
                                                             std::vector<Material*> unchanged,
                                                             std::vector<Texture*> oldTextures,
                                                             std::vector<Texture*> newTextures, int side)
    : LibraryUndoStep({}, {}), m_Changed(std::move(changed)), m_Unchanged(std::move(unchanged)),
      m_OldTextures(std::move(oldTextures)), m_NewTextures(std::move(newTextures)), m_Side(side)
{}

UnReChangeFaceMaterialTexture::~UnReChangeFaceMaterialTexture()
{
    Release({m_OldTextures.begin(), m_OldTextures.end()});
    Release({m_NewTextures.begin(), m_NewTextures.end()});
    IMaterialLibrary::Get().PurgeTextures();
}

void UnReChangeFaceMaterialTexture::Apply(const std::vector<Texture*>& textures)
{
    for (std::size_t i = 0; i < m_Changed.size() && i < textures.size(); ++i)
        m_Changed[i]->ReplaceTexture(textures[i], Texture::kBaseTexture);
    std::vector<Fabric*> owners;
    Library::FindFabricsOfMaterials(m_Changed, owners);
    for (Fabric* fabric : owners)
        fabric->UpdatePreview();
}

} // namespace Velira
