/*
 * Turns a material's colours, opacity and textures into OpenGL state for drawing and into a small
 * swatch picture for display. ApplyRenderMode picks colours and blending for a display mode, then
 * either sets fixed colours without textures or hands over to ApplyGLMaterial, which binds
 * textures for a shader or for fixed-function drawing. Both report through hasNormalMap whether a
 * normal map was found for the shader. The state set here is not restored afterwards, and the
 * calls need a current OpenGL context. The thumbnail methods work apart from this, on Qt images.
 */
#include "engine/core/Assert.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/material/TextureColorChangeHelper.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "platform/shader/glShader.h"

#include <GL/glew.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_material_drawing {

// Uniforms are set only while shaders are on and the program is the one in use.
void SetUniform(const glShader* shader, const char* uniform, int value)
{
    if (shader == nullptr || !ShadersEnabled || !shader->IsInUse())
        return;
    // OpenGL gives location -1 for a name that is not an active uniform of the program, and such a
    // name is skipped.
    const int location = shader->GetUniformLocation(uniform);
    if (location >= 0)
        glUniform1i(location, value);
}

// Shader kind 1 switches its normal map through a differently named uniform than the other kinds
// do.
void ResetNormalUniform(const glShader* shader, int shaderKind)
{
    SetUniform(shader, shaderKind == 1 ? "bUseBumpMap" : "bUseNormal", 0);
}

void GiveColours(const Material::Rgba& ambient, const Material::Rgba& diffuse, const Material::Rgba& specular,
                 const Material::Rgba& emission, float shininess)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}

// The shader role of a map type; -1 for types the shaders do not read.
int ShaderRole(int textureType)
{
    switch (textureType) {
    case Texture::kBaseTexture:
        return ShaderTextureRole::Base;
    case Texture::kAmbientMap:
        return ShaderTextureRole::Ambient;
    case Texture::kDiffuseMap:
        return ShaderTextureRole::Diffuse;
    case Texture::kSpecularMap:
        return ShaderTextureRole::Specular;
    case Texture::kOpacityMap:
        return ShaderTextureRole::Opacity;
    case Texture::kNormalMap:
        return ShaderTextureRole::NormalMap;
    default:
        return -1;
    }
}

Material::Rgba WithAlpha(const Material::Rgba& colour, float alpha)
{
    return {colour[0], colour[1], colour[2], alpha};
}

} // namespace detail_material_drawing

using namespace detail_material_drawing;

// A single texture with a 32-bit image makes the material transparent whatever its opacity says.
// Otherwise the opacity mode decides whether values near 1 or near 0 mean opaque.
bool Material::IsTransparent() const
{
    for (const Texture* texture : m_Textures)
        if (texture->GetImage() != nullptr && texture->GetImage()->m_BPP == 32)
            return true;
    const float opacity = m_DiffuseFront[3];
    const auto anyChannel = [this](auto test) {
        return test(m_TransparentColor[0]) || test(m_TransparentColor[1]) || test(m_TransparentColor[2]);
    };
    // Modes 0 and 2 test the diffuse alpha in opposite directions: an alpha of 0.5 is transparent
    // in both, while 1 is opaque in mode 0 and transparent in mode 2. Modes 1 and 3 do the same
    // with the transparent colour, where one channel past the limit is enough: (1, 1, 0.5) is
    // transparent in mode 3. The 0.01 margin keeps values such as 0.995 in mode 0 opaque.
    switch (m_OpacityMode) {
    case 0:
        return opacity <= 0.99f;
    case 1:
        return anyChannel([](float c) { return c >= 0.01f; });
    case 2:
        return opacity >= 0.01f;
    case 3:
        return anyChannel([](float c) { return c <= 0.99f; });
    default:
        vlAssert(false, __FILE__, __LINE__);
        return false;
    }
}

// Compares exactly, without the margin of IsTransparent: in mode 0 an alpha of 0.001 is
// transparent but not fully so. Modes 1 and 3, which go by colour, never count as fully
// transparent, and neither do textures play a part.
bool Material::IsFullyTransparent() const
{
    const float opacity = m_DiffuseFront[3];
    return (m_OpacityMode == 0 && opacity == 0.f) || (m_OpacityMode == 2 && opacity == 1.f);
}

void Material::ApplyRenderMode(int mode, float alpha, bool highlighted, bool texturesEnabled, const glShader* shader,
                               int shaderKind, bool& hasNormalMap) const
{
    // Cleared up front, so the modes that draw without textures report no normal map.
    hasNormalMap = false;
    auto* program = const_cast<glShader*>(shader);
    // Sets the blend factors but does not enable GL_BLEND; that remains with the caller. The fog
    // start is written only with a shader and is 1 for any opacity mode other than 0.
    const auto blendSetUp = [this, shader] {
        glBlendFunc(GLenum(m_BlendSrc), GLenum(m_BlendDst));
        if (shader != nullptr)
            glFogf(GL_FOG_START, m_OpacityMode != 0 ? 1.f : 0.f);
    };
    // The fixed colours of the display modes, drawn without textures.
    const auto plain = [&](const Rgba& ambient, const Rgba& diffuse, const Rgba& specular, const Rgba& emission,
                           float shininess, float fogStart) {
        GiveColours(ambient, diffuse, specular, emission, shininess);
        if (shader != nullptr) {
            glFogf(GL_FOG_START, fogStart);
            SetShaderTextureRoles(program, 0, nullptr);
            ResetNormalUniform(shader, shaderKind);
        }
        glDisable(GL_TEXTURE_2D);
    };
    constexpr Rgba kZero{0.f, 0.f, 0.f, 0.f};
    switch (mode) {
    case 0:
        // Highlighting takes precedence over the material's own colours, textures and
        // transparency.
        if (highlighted) {
            const Rgba orange{1.f, 0.47f, 0.17f, 0.8f};
            plain(orange, orange, {1.f, 1.f, 1.f, 0.8f}, kZero, 10.f, 1.f);
            return;
        }
        if (IsTransparent())
            blendSetUp();
        ApplyGLMaterial(m_AmbientFront, m_DiffuseFront, m_SpecularFront, m_EmissionFront, m_ShininessFront,
                        texturesEnabled, shader, shaderKind, hasNormalMap);
        return;
    case 1: {
        const Rgba blue{0.f, 0.f, 0.4f, 0.4f};
        plain(blue, blue, kZero, kZero, 10.f, 0.f);
        return;
    }
    // Keeps the material's colours but replaces each alpha with 0.15. Blending is set up without
    // asking IsTransparent, because the fixed alpha makes even an opaque material see-through.
    case 2:
        blendSetUp();
        GiveColours(WithAlpha(m_AmbientFront, 0.15f), WithAlpha(m_DiffuseFront, 0.15f),
                    WithAlpha(m_SpecularFront, 0.15f), WithAlpha(m_EmissionFront, 0.15f), m_ShininessFront);
        if (shader != nullptr)
            SetShaderTextureRoles(program, 0, nullptr);
        glDisable(GL_TEXTURE_2D);
        return;
    case 3:
        plain({0.58f, 0.59f, 0.91f, 1.f}, {0.64f, 0.73f, 0.81f, 1.f}, kZero, kZero, 0.f, 1.f);
        return;
    // The caller's alpha replaces the one in all four colours, so blending is set up here too
    // whatever the material's own opacity, but textures stay in use.
    case 4:
        blendSetUp();
        ApplyGLMaterial(WithAlpha(m_AmbientFront, alpha), WithAlpha(m_DiffuseFront, alpha),
                        WithAlpha(m_SpecularFront, alpha), WithAlpha(m_EmissionFront, alpha), m_ShininessFront,
                        texturesEnabled, shader, shaderKind, hasNormalMap);
        return;
    // Only ambient and diffuse change to the selection colours; specular, emission, shininess and
    // textures remain the material's own.
    case 5:
        if (IsTransparent())
            blendSetUp();
        ApplyGLMaterial(m_SelectedAmbient, m_SelectedDiffuse, m_SpecularFront, m_EmissionFront, m_ShininessFront,
                        texturesEnabled, shader, shaderKind, hasNormalMap);
        return;
    default:
        return;
    }
}

// Sets the colours first and then takes one of four ways: no textures, a shader of kind 1, any
// other shader, or fixed-function texturing without a shader. Only the two shader ways can set
// hasNormalMap.
void Material::ApplyGLMaterial(const Rgba& ambient, const Rgba& diffuse, const Rgba& specular, const Rgba& emission,
                               float shininess, bool texturesEnabled, const glShader* shader, int shaderKind,
                               bool& hasNormalMap) const
{
    hasNormalMap = false;
    GiveColours(ambient, diffuse, specular, emission, shininess);
    auto* program = const_cast<glShader*>(shader);
    if (!texturesEnabled) {
        if (shader != nullptr)
            SetShaderTextureRoles(program, 0, nullptr);
        glDisable(GL_TEXTURE_2D);
        return;
    }
    // This kind uses nothing but the normal map, bound to unit 0, which is also the unit number
    // given to its sampler uniform.
    if (shader != nullptr && shaderKind == 1) {
        if (const Texture* normalMap = FindTexture(Texture::kNormalMap)) {
            normalMap->Bind(0, shader, shaderKind);
            SetUniform(shader, "bUseBumpMap", 1);
            SetUniform(shader, "bumpMapIntensity", m_BumpIntensity);
            SetUniform(shader, "sNormalMapTexture", 0);
            hasNormalMap = true;
        }
        return;
    }
    if (shader != nullptr) {
        std::vector<int> roles;
        for (std::size_t i = 0; i < m_Textures.size(); ++i) {
            const Texture* texture = m_Textures[i];
            texture->Bind(int(i), shader, shaderKind);
            const int role = ShaderRole(texture->m_Type);
            if (role < 0)
                continue;
            roles.push_back(role);
            if (texture->m_Type == Texture::kNormalMap)
                hasNormalMap = true;
        }
        SetShaderTextureRoles(program, int(roles.size()), roles.data());
        return;
    }
    if (m_Textures.empty()) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    for (std::size_t i = 0; i < m_Textures.size(); ++i) {
        const Texture* texture = m_Textures[i];
        // When several textures use the same image, only the last one is bound. If textures 0 and
        // 2 share one, unit 0 is switched off and unit 2 shows it, so the picture is not applied
        // twice.
        const bool sharedLater =
            std::any_of(m_Textures.begin() + std::ptrdiff_t(i) + 1, m_Textures.end(),
                        [texture](const Texture* later) { return later->GetImage() == texture->GetImage(); });
        // Normal maps are left out as well, since fixed-function texturing would treat their
        // vectors as colours.
        if (sharedLater || texture->m_Type == Texture::kNormalMap) {
            // glDisable acts on the active texture unit, so the unit has to be selected first.
            glActiveTexture(GLenum(GL_TEXTURE0 + i));
            glDisable(GL_TEXTURE_2D);
        } else {
            texture->Bind(int(i), shader, shaderKind);
        }
    }
}

// ---- Thumbnail --------------------------------------------------------------------------------------

QImage Material::MakeThumbnailImage(bool useDiffuseMap) const
{
    constexpr int kWidth = 30;
    constexpr int kHeight = 15;
    // Picture and colour are chosen as a pair: the diffuse map goes with the diffuse colour, the
    // base texture with m_BaseColor. If there is no usable picture, scaled stays null and the
    // swatch shows the plain colour.
    const Texture* source = FindTexture(useDiffuseMap ? Texture::kDiffuseMap : Texture::kBaseTexture);
    const std::array<float, 3> colour =
        useDiffuseMap ? std::array<float, 3>{m_DiffuseFront[0], m_DiffuseFront[1], m_DiffuseFront[2]} : m_BaseColor;
    QImage scaled;
    if (source != nullptr && source->GetThumbnail() != nullptr && !source->GetThumbnail()->isNull()) {
        scaled = source->GetThumbnail()
                     ->toImage()
                     .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
        if (source->GetImage()->m_IsColorChanged) {
            // A colour-changed picture is shown through the colour change with neutral values.
            scaled = ColorChangedPreview(scaled);
        }
    }
    QImage swatch(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int channel[3];
            const QRgb pixel = scaled.isNull() ? qRgb(255, 255, 255) : scaled.pixel(x, y);
            const int factor[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c) {
                // A colour read from a damaged record may be huge or not a number: clamp before
                // converting, since an out-of-range float does not convert to int.
                const float scaledColour = colour[std::size_t(c)] * 255.f;
                int value = std::isfinite(scaledColour) ? int(std::clamp(scaledColour, 0.f, 255.f)) : 0;
                // Multiplies the colour by the picture, with 255 as full strength: a colour of 0.5
                // becomes 127, and a picture channel of 128 turns that into 127 * 128 / 255 = 63.
                if (!scaled.isNull())
                    value = value * factor[c] / 255;
                channel[c] = std::clamp(value, 0, 255);
            }
            // The swatch is written opaque, so transparency of the picture or the material does
            // not show in it.
            swatch.setPixel(x, y, qRgba(channel[0], channel[1], channel[2], 255));
        }
    return swatch;
}

// Makes a QPixmap, which Qt ties to the GUI thread, so call it there. Later changes to colours or
// textures do not reach the stored thumbnail until this runs again.
void Material::UpdateThumbnail(bool useDiffuseMap)
{
    m_Thumbnail.reset();
    m_Thumbnail = std::make_unique<QPixmap>(QPixmap::fromImage(MakeThumbnailImage(useDiffuseMap)));
}

// Stores the picture at its own size, without the 30 by 15 scaling or the tinting of
// MakeThumbnailImage. A null image leaves a null pixmap behind a non-null pointer.
void Material::SetThumbnailImage(const QImage& image)
{
    m_Thumbnail = std::make_unique<QPixmap>(QPixmap::fromImage(image));
}

} // namespace Velira
