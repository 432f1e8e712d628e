#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/Texture.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace Velira {

// Stand-in until Material: the base colour, the texture list and the thumbnail that stitch and
// puckering properties use, with a record of the base colour and the normal-map mode. The full
// material (lighting terms, opacity, colour effects, its record in every version) replaces it.
class Material : public Element
{
public:
    Material()
    {
        type = ElementType::Material;
        name = QStringLiteral("Material%1").arg(id);
    }
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    ~Material() override { ReleaseTextures(); }

    Material* GetMaterial(int) override { return this; }

    // Colours and settings, then shares the source's textures.
    void CopyFrom(const Material& source)
    {
        if (&source == this)
            return;
        m_BaseColor = source.m_BaseColor;
        m_NormalMapMode = source.m_NormalMapMode;
        ReleaseTextures();
        for (Texture* texture : source.m_Textures) {
            ++texture->referCount;
            m_Textures.push_back(texture);
        }
    }
    // Colours and settings, with copies of the source's textures of its own.
    void DuplicateFrom(const Material& source)
    {
        if (&source == this)
            return;
        m_BaseColor = source.m_BaseColor;
        m_NormalMapMode = source.m_NormalMapMode;
        ReleaseTextures();
        for (Texture* texture : source.m_Textures) {
            if (texture->GetImage() == nullptr)
                continue;
            auto* copy = new Texture(*texture);
            ++copy->referCount;
            m_Textures.push_back(copy);
        }
    }
    bool IsEqual(const Material& other) const
    {
        if (m_BaseColor != other.m_BaseColor || m_NormalMapMode != other.m_NormalMapMode ||
            m_Textures.size() != other.m_Textures.size())
            return false;
        for (std::size_t i = 0; i < m_Textures.size(); ++i) {
            if (m_Textures[i]->m_Type != other.m_Textures[i]->m_Type)
                return false;
        }
        return true;
    }

    Texture* FindTexture(int textureType) const
    {
        for (Texture* texture : m_Textures) {
            if (texture->m_Type == textureType)
                return texture;
        }
        return nullptr;
    }
    // Replaces the texture of the same map type (or appends), holding one reference.
    void SetTexture(Texture* texture)
    {
        if (texture == nullptr)
            return;
        ++texture->referCount;
        for (Texture*& held : m_Textures) {
            if (held->m_Type == texture->m_Type) {
                held->MinusRefer();
                held = texture;
                return;
            }
        }
        m_Textures.push_back(texture);
    }
    void RemoveAllTextures() { ReleaseTextures(); }
    void ReleaseTextures()
    {
        for (Texture* texture : m_Textures)
            texture->MinusRefer();
        m_Textures.clear();
        m_Thumbnail.reset();
    }
    QString GetTextureFilePath() const
    {
        for (auto it = m_Textures.rbegin(); it != m_Textures.rend(); ++it) {
            if ((*it)->m_Type < 9)
                return (*it)->GetImagePath();
        }
        return {};
    }
    // Points the base texture at the source image; the generated stitch file comes with the
    // stitch image generation.
    void ApplyStitchImage(const QString& sourcePath, float /*length*/, float /*space*/, float /*width*/)
    {
        Texture* base = FindTexture(Texture::kBaseTexture);
        if (base != nullptr && QFileInfo::exists(sourcePath))
            base->SetImage(sourcePath, QString());
    }
    void SetThumbnailImage(const QImage& picture) { m_Thumbnail = std::make_unique<QImage>(picture); }
    void UpdateThumbnail(bool /*withDiffuseMap*/) {}

    void WriteBinary(FILE* stream) const
    {
        for (const float value : m_BaseColor)
            BinaryRecord::Write(stream, value);
        BinaryRecord::Write(stream, m_NormalMapMode);
    }
    bool ReadBinary(FILE* stream, const QString& /*folder*/, unsigned int /*fileVersion*/)
    {
        for (float& value : m_BaseColor) {
            if (!BinaryRecord::Read(stream, value))
                return false;
        }
        return BinaryRecord::Read(stream, m_NormalMapMode);
    }

    std::array<float, 3> m_BaseColor{0.81960785f, 0.81960785f, 0.81960785f};
    std::vector<Texture*> m_Textures;
    qint32 m_NormalMapMode = 1;
    std::unique_ptr<QImage> m_Thumbnail;
};

} // namespace Velira
