#include "engine/material/FaceMaterial.h"

#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Texture.h"

namespace Velira {

FaceMaterial::FaceMaterial()
{
    type = ElementType::FaceMaterial;
    IMaterialLibrary::Get().AddMaterial(this);
}

bool FaceMaterial::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    return ReadFace(stream, textureFolder, fileVersion, false);
}

bool FaceMaterial::ReadPresetBinary(FILE* stream, const QString& textureFolder, unsigned int presetVersion)
{
    return ReadFace(stream, textureFolder, presetVersion, true);
}

void FaceMaterial::WriteBinary(FILE* stream) const
{
    BinaryRecord::WriteFlag(stream, m_LockAspectRatio);
    Material::WriteBinary(stream);
}

bool FaceMaterial::ReadFace(FILE* stream, const QString& textureFolder, unsigned int version, bool preset)
{
    using BinaryRecord::Read;
    // The versions in which the face record carried the base texture's placement before the
    // material record did.
    const unsigned int lockFrom = preset ? 3 : 217;
    const unsigned int placementUntil = preset ? 6 : 227;
    float angle = 0.f;
    float size[2] = {1.f, 1.f};
    const bool placement = version >= lockFrom && version < placementUntil;
    if (placement && (!Read(stream, angle) || !Read(stream, size)))
        return false;
    if (version >= lockFrom && !BinaryRecord::ReadFlag(stream, m_LockAspectRatio))
        return false;
    if (!(preset ? ReadLatestBinary(stream, textureFolder, version)
                 : Material::ReadBinary(stream, textureFolder, version)))
        return false;
    if (!placement)
        return true;
    std::vector<int> placed{Texture::kBaseTexture};
    if (preset) {
        placed.push_back(Texture::kNormalMap);
        placed.push_back(Texture::kSpecularMap);
    }
    for (const int textureType : placed) {
        if (Texture* texture = FindTexture(textureType)) {
            texture->SetAngle(angle);
            texture->m_Width = size[0];
            texture->m_Height = size[1];
        }
    }
    return true;
}

} // namespace Velira
