#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>

#include <array>
#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

class Texture;

// ---- Stand-in until Material: the render material of one face, as far as fabrics and graphics
// use it (colours, one texture per map type, copying, comparing and a small record); the real
// class replaces this block.
class Material : public Element
{
public:
    Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    ~Material() override;

    Material* GetMaterial(int /*side*/) override { return this; }

    void InitializeDefaults();
    // Colours and shared textures.
    void CopyFrom(const Material& source);
    // Colours and own copies of the textures (a copy without image is dropped).
    void DuplicateFrom(const Material& source);
    bool IsEqual(const Material& other) const;

    Texture* FindTexture(int type) const;
    // Takes a reference on the texture and replaces the one of its type.
    void SetTexture(Texture* texture);
    void ReleaseTextures();
    // The image paths of the textures of types 0, 4, 1, 2, 3.
    void CollectTextures(std::set<QString>& imagePaths) const;
    void UpdateThumbnail() {}

    void WriteBinary(FILE* stream) const;
    // False for a damaged record.
    bool ReadBinary(FILE* stream, const QString& folder, unsigned int fileVersion);
    bool ReadLatestBinary(FILE* stream, const QString& folder, unsigned int fileVersion);

    std::array<float, 3> m_BaseColor{209.f / 255.f, 209.f / 255.f, 209.f / 255.f};
    std::array<float, 4> m_AmbientFront{};
    std::array<float, 4> m_DiffuseFront{};
    std::vector<Texture*> m_Textures;
    // Set when a change must reach the drawing state.
    bool m_NeedsUpdate = false;

private:
    // The colours; the textures are let go.
    void CopyColours(const Material& source);
};
// ---------------------------------------------------------------------------------------------

} // namespace Velira
