#include "engine/material/Material.h"

#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Texture.h"

namespace Velira {

// ---- Stand-in until Material ----------------------------------------------------------------

namespace {

// Without the library's texture list a texture nobody holds is deleted at once.
void Release(Texture* texture)
{
    texture->MinusRefer();
    if (texture->referCount == 0)
        delete texture;
}

} // namespace

Material::Material()
{
    InitializeDefaults();
}

Material::~Material()
{
    ReleaseTextures();
}

void Material::InitializeDefaults()
{
    type = ElementType::Material;
    name = QStringLiteral("Material%1").arg(id);
    m_BaseColor = {209.f / 255.f, 209.f / 255.f, 209.f / 255.f};
    for (int i = 0; i < 3; ++i) {
        m_AmbientFront[i] = m_BaseColor[i] * (216.f / 255.f);
        m_DiffuseFront[i] = m_BaseColor[i] * (233.f / 255.f);
    }
    m_AmbientFront[3] = m_DiffuseFront[3] = 1.f;
}

void Material::CopyFrom(const Material& source)
{
    if (&source == this)
        return;
    CopyColours(source);
    for (Texture* texture : source.m_Textures) {
        ++texture->referCount;
        m_Textures.push_back(texture);
    }
}

void Material::DuplicateFrom(const Material& source)
{
    if (&source == this)
        return;
    CopyColours(source);
    for (const Texture* texture : source.m_Textures) {
        if (texture->GetImage() == nullptr)
            continue;
        auto* copy = new Texture(*texture);
        ++copy->referCount;
        m_Textures.push_back(copy);
    }
}

void Material::CopyColours(const Material& source)
{
    m_BaseColor = source.m_BaseColor;
    m_AmbientFront = source.m_AmbientFront;
    m_DiffuseFront = source.m_DiffuseFront;
    ReleaseTextures();
}

bool Material::IsEqual(const Material& other) const
{
    if (m_BaseColor != other.m_BaseColor || m_AmbientFront != other.m_AmbientFront ||
        m_DiffuseFront != other.m_DiffuseFront || m_Textures.size() != other.m_Textures.size())
        return false;
    for (std::size_t i = 0; i < m_Textures.size(); ++i) {
        if (m_Textures[i]->GetImagePath() != other.m_Textures[i]->GetImagePath() ||
            m_Textures[i]->m_Type != other.m_Textures[i]->m_Type)
            return false;
    }
    return true;
}

Texture* Material::FindTexture(int textureType) const
{
    for (Texture* texture : m_Textures) {
        if (texture->m_Type == textureType)
            return texture;
    }
    return nullptr;
}

void Material::SetTexture(Texture* texture)
{
    if (texture == nullptr)
        return;
    ++texture->referCount;
    for (Texture*& slot : m_Textures) {
        if (slot->m_Type == texture->m_Type) {
            Release(slot);
            slot = texture;
            return;
        }
    }
    m_Textures.push_back(texture);
}

void Material::ReleaseTextures()
{
    for (Texture* texture : m_Textures)
        Release(texture);
    m_Textures.clear();
}

void Material::CollectTextures(std::set<QString>& imagePaths) const
{
    for (const int textureType : {Texture::kBaseTexture, Texture::kNormalMap, Texture::kDiffuseMap,
                                  Texture::kAmbientMap, Texture::kSpecularMap}) {
        if (const Texture* texture = FindTexture(textureType); texture != nullptr && texture->GetImage() != nullptr)
            imagePaths.insert(texture->GetImagePath());
    }
}

void Material::WriteBinary(FILE* stream) const
{
    using BinaryRecord::Write;
    Write(stream, m_BaseColor);
    Write(stream, m_AmbientFront);
    Write(stream, m_DiffuseFront);
    Write(stream, qint32(m_Textures.size()));
    for (const Texture* texture : m_Textures)
        texture->WriteBinary(stream);
}

bool Material::ReadBinary(FILE* stream, const QString& folder, unsigned int /*fileVersion*/)
{
    using BinaryRecord::Read;
    qint32 count = 0;
    // A texture record holds at least its path's length and 14 four-byte fields.
    constexpr quint64 kLeastTextureRecord = 4 + 14 * 4;
    if (!Read(stream, m_BaseColor) || !Read(stream, m_AmbientFront) || !Read(stream, m_DiffuseFront) ||
        !Read(stream, count) || count < 0 || !BinaryRecord::Fits(stream, quint64(count), kLeastTextureRecord))
        return false;
    ReleaseTextures();
    for (qint32 i = 0; i < count; ++i) {
        auto* texture = new Texture(QString(), QString());
        if (!texture->ReadBinary(stream, folder)) {
            delete texture;
            return false;
        }
        SetTexture(texture);
    }
    return true;
}

bool Material::ReadLatestBinary(FILE* stream, const QString& folder, unsigned int fileVersion)
{
    return ReadBinary(stream, folder, fileVersion);
}

// ---------------------------------------------------------------------------------------------

} // namespace Velira
