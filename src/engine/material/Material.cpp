/*
 * Keeps a render material's values and its list of reference-counted textures, and keeps the
 * picture effects in step with both. Construction fills in defaults, copying either shares or
 * duplicates textures, and setters derive the front lighting terms from one base colour. Texture
 * changes mostly go through SetTexture and RemoveTexture, which adjust reference counts, ask the
 * material library to purge and, for a new base texture, run ReapplyTextureEffects. Desaturation
 * and the derived normal map both work on the base texture, so without one their values are simply
 * stored until a base texture arrives. Several steps depend on order, because adding or removing a
 * normal map also changes the normal-map mode. Construction and most texture edits need a material
 * library in place.
 */
#include "engine/material/Material.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2DList.h"
#include "engine/material/Texture.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_material {

float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

// Paths of two textures as materials compare them: files of the temporary folder by their names
// (copies unpacked from garment files land in different scratch folders), others by the whole path.
bool SameImagePath(const QString& first, const QString& second)
{
    // An empty path matches only another empty path and is settled before any path is made
    // absolute.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    const QFileInfo a(first);
    const QFileInfo b(second);
    const QString absoluteA = a.absoluteFilePath();
    const QString absoluteB = b.absoluteFilePath();
    const QString temporary = GetTemporaryFolderPath();
    // Two files named cotton.png in different scratch folders below the temporary folder count as
    // equal; if only one of them lies there, the whole paths decide. The empty check matters
    // because every path starts with an empty prefix, which would reduce all comparisons to file
    // names.
    if (!temporary.isEmpty() && absoluteA.startsWith(temporary, Qt::CaseSensitive) &&
        absoluteB.startsWith(temporary, Qt::CaseSensitive))
        return a.fileName() == b.fileName();
    return absoluteA == absoluteB;
}

} // namespace detail_material

using namespace detail_material;

Material::Material()
{
    InitializeDefaults();
}

// The Element part is default-constructed rather than copied, so the copy does not take over the
// source's identity.
Material::Material(const Material& other) : Element()
{
    // The defaults come first because CopyFrom leaves some members alone, such as the selection
    // colours and the explicit-opacity mark; these keep their default values in the copy.
    InitializeDefaults();
    CopyFrom(other);
}

Material::~Material()
{
    ReleaseTextures();
}

void Material::InitializeDefaults()
{
    // The default grey gives 209/255 = 0.820 per channel, an ambient term of 0.820 * 0.847 = 0.694
    // and a diffuse term of 0.820 * 0.914 = 0.749.
    m_BaseColor.fill(209.f / 255.f);
    m_AmbientFactor = 216.f / 255.f;
    m_DiffuseFactor = 233.f / 255.f;
    for (int i = 0; i < 3; ++i) {
        m_AmbientFront[std::size_t(i)] = m_BaseColor[std::size_t(i)] * m_AmbientFactor;
        m_DiffuseFront[std::size_t(i)] = m_BaseColor[std::size_t(i)] * m_DiffuseFactor;
    }
    // The fourth component is alpha. In the front diffuse term it is the material's opacity, so a
    // new material starts fully opaque.
    m_AmbientFront[3] = m_DiffuseFront[3] = 1.f;
    m_AmbientBack = m_AmbientFront;
    m_DiffuseBack = m_DiffuseFront;
    m_SpecularFront = m_SpecularBack = m_EmissionFront = m_EmissionBack = {0.f, 0.f, 0.f, 1.f};
    const IMaterialLibrary& library = IMaterialLibrary::Get();
    m_SelectedAmbient = library.GetAppearanceColor(QStringLiteral("AVATAR_SELECTED_AMBIENT"));
    m_SelectedDiffuse = library.GetAppearanceColor(QStringLiteral("AVATAR_SELECTED_DIFFUSE"));
    m_ShininessFront = m_ShininessBack = 5.f;
    // GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, the usual alpha blending: at alpha 0.25 the result
    // is a quarter of the material and three quarters of what lies behind it.
    m_BlendSrc = 0x0302;
    m_BlendDst = 0x0303;
    m_TransparentColor = {0.f, 0.f, 0.f, 1.f};
    m_OpacityMode = 0;
    m_SavedNormalMapPath.clear();
    m_Thumbnail.reset();
    m_OpacityExplicit = false;
    m_NormalMapMode = kDerivedNormalMap;
    m_BumpIntensity = 0;
    m_Desaturation = false;
    m_ShadowIntensity = 0;
    m_ShadowBrightness = 0;
    type = ElementType::Material;
    name = QStringLiteral("Material%1").arg(id);
}

void Material::CopyValues(const Material& source)
{
    m_BaseColor = source.m_BaseColor;
    m_AmbientFront = source.m_AmbientFront;
    m_AmbientBack = source.m_AmbientBack;
    m_DiffuseFront = source.m_DiffuseFront;
    m_DiffuseBack = source.m_DiffuseBack;
    m_SpecularFront = source.m_SpecularFront;
    m_SpecularBack = source.m_SpecularBack;
    m_EmissionFront = source.m_EmissionFront;
    m_EmissionBack = source.m_EmissionBack;
    m_AmbientFactor = source.m_AmbientFactor;
    m_DiffuseFactor = source.m_DiffuseFactor;
    m_ShininessFront = source.m_ShininessFront;
    m_ShininessBack = source.m_ShininessBack;
    m_BlendSrc = source.m_BlendSrc;
    m_BlendDst = source.m_BlendDst;
    m_TransparentColor = source.m_TransparentColor;
    m_OpacityMode = source.m_OpacityMode;
    m_BumpIntensity = source.m_BumpIntensity;
    m_NormalMapMode = source.m_NormalMapMode;
    m_Desaturation = source.m_Desaturation;
    m_ShadowIntensity = source.m_ShadowIntensity;
    m_ShadowBrightness = source.m_ShadowBrightness;
}

void Material::CopyFrom(const Material& source)
{
    if (&source == this)
        return;
    CopyValues(source);
    // The source's textures are taken before this material lets go of its own: a texture both hold
    // keeps a reference throughout.
    std::vector<Texture*> shared = source.m_Textures;
    // Counted directly on the textures; SetTexture is bypassed, so the copied normal-map mode
    // stays as it is, no effect is run again and layered maps of one type all survive.
    for (Texture* texture : shared)
        ++texture->referCount;
    ReleaseTextures();
    m_Textures = std::move(shared);
}

void Material::DuplicateFrom(const Material& source)
{
    // Without this check a self-duplicate would lose its textures, since ReleaseTextures empties
    // the very list the loop below reads.
    if (&source == this)
        return;
    CopyValues(source);
    ReleaseTextures();
    IMaterialLibrary& library = IMaterialLibrary::Get();
    for (const Texture* texture : source.m_Textures) {
        if (texture->GetImage() == nullptr || texture->GetImage()->m_TextureId == 0)
            continue;
        // The copy is handed to the library and then gets one reference for its entry in this
        // material's list. Like CopyFrom, this fills the list directly, so the copied effect modes
        // are not disturbed.
        auto* copy = new Texture(*texture);
        library.AddTexture(copy);
        ++copy->referCount;
        m_Textures.push_back(copy);
    }
}

// Floats are compared exactly, without a tolerance. The name, thumbnail, selection colours,
// remembered normal map and desaturation values play no part in the result.
bool Material::IsEqual(const Material& other) const
{
    if (m_BaseColor != other.m_BaseColor || m_AmbientFront != other.m_AmbientFront ||
        m_AmbientFactor != other.m_AmbientFactor || m_AmbientBack != other.m_AmbientBack ||
        m_DiffuseFront != other.m_DiffuseFront || m_DiffuseFactor != other.m_DiffuseFactor ||
        m_DiffuseBack != other.m_DiffuseBack || m_SpecularFront != other.m_SpecularFront ||
        m_SpecularBack != other.m_SpecularBack || m_EmissionFront != other.m_EmissionFront ||
        m_EmissionBack != other.m_EmissionBack || m_ShininessFront != other.m_ShininessFront ||
        m_ShininessBack != other.m_ShininessBack || m_BlendSrc != other.m_BlendSrc || m_BlendDst != other.m_BlendDst ||
        m_TransparentColor != other.m_TransparentColor || m_OpacityMode != other.m_OpacityMode ||
        m_Textures.size() != other.m_Textures.size() || m_BumpIntensity != other.m_BumpIntensity ||
        m_NormalMapMode != other.m_NormalMapMode)
        return false;
    // The sizes are already known to match, so one index serves both lists. Position counts: base
    // then normal map differs from normal map then base.
    for (std::size_t i = 0; i < m_Textures.size(); ++i) {
        if (!SameImagePath(m_Textures[i]->GetImagePath(), other.m_Textures[i]->GetImagePath()) ||
            m_Textures[i]->m_Type != other.m_Textures[i]->m_Type)
            return false;
    }
    return true;
}

Material* Material::GetMaterial(int /*side*/)
{
    return this;
}

// ---- Textures ---------------------------------------------------------------------------------------

Texture* Material::FindTexture(int textureType) const
{
    // With layered maps of one type, the one added earliest wins.
    for (Texture* texture : m_Textures)
        if (texture->m_Type == textureType)
            return texture;
    return nullptr;
}

// A texture already in the list gains no second reference and changes no mode, but a base texture
// still has its effects applied again, so setting the same one twice is a way to refresh it.
void Material::SetTexture(Texture* texture)
{
    if (texture == nullptr)
        return;
    if (std::find(m_Textures.begin(), m_Textures.end(), texture) == m_Textures.end()) {
        // The new texture is counted before the old one is released and the purge runs, so the
        // purge sees it as in use.
        ++texture->referCount;
        const auto sameType = std::find_if(m_Textures.begin(), m_Textures.end(),
                                           [texture](const Texture* t) { return t->m_Type == texture->m_Type; });
        // The replacement takes over the old list position, so a new base texture in front of a
        // normal map stays in front. IsEqual compares by position, and SetBumpIntensity checks
        // which texture is first.
        if (sameType != m_Textures.end()) {
            Texture* old = *sameType;
            *sameType = texture;
            old->MinusRefer();
            IMaterialLibrary::Get().PurgeTextures();
        } else {
            m_Textures.push_back(texture);
        }
        // Any normal map added here counts as a picture of its own. A caller adding a derived map
        // must set the mode back afterwards, as SetBumpIntensity does.
        if (texture->m_Type == Texture::kNormalMap)
            m_NormalMapMode = kImageNormalMap;
    }
    if (texture->m_Type == Texture::kBaseTexture)
        ReapplyTextureEffects();
}

// Unlike SetTexture, this neither replaces a map of the same type nor switches the normal-map mode
// nor applies effects. A texture already in the list is not added or counted again.
void Material::AppendTexture(Texture* texture)
{
    if (texture == nullptr || std::find(m_Textures.begin(), m_Textures.end(), texture) != m_Textures.end())
        return;
    ++texture->referCount;
    m_Textures.push_back(texture);
}

void Material::SetTextureFromImage(Texture* texture)
{
    if (texture == nullptr)
        return;
    SetTexture(texture);
    texture->GetImageSize(texture->m_Width, texture->m_Height);
}

void Material::RemoveTextureEntries(int textureType)
{
    std::vector<Texture*> kept;
    for (Texture* texture : m_Textures) {
        if (texture->m_Type == textureType)
            texture->MinusRefer();
        else
            kept.push_back(texture);
    }
    // The shortened list is in place before the purge, so it holds no pointer to a texture the
    // purge may drop. The remaining maps keep their order.
    m_Textures = std::move(kept);
    IMaterialLibrary::Get().PurgeTextures();
}

void Material::RemoveTexture(int textureType)
{
    if (textureType == Texture::kBaseTexture)
        RemoveAllTextures();
    else
        RemoveTextureEntries(textureType);
    // Runs after the removal of any map type: whenever no normal map is left, the mode returns to
    // derived and the intensity to 0. Callers that want another mode or intensity must set it
    // after this call.
    if (HasNoNormalMap()) {
        m_NormalMapMode = kDerivedNormalMap;
        m_BumpIntensity = 0;
    }
    RefreshButtonStyle();
}

// Leaves the normal-map mode and intensity untouched, unlike RemoveTexture. In derived mode with
// intensity 30, a base texture set later therefore gets its normal map again through
// ReapplyTextureEffects.
void Material::RemoveAllTextures()
{
    for (Texture* texture : m_Textures)
        texture->MinusRefer();
    m_Textures.clear();
    IMaterialLibrary::Get().PurgeTextures();
}

// Gives back the references without asking the library to purge, so copying and destroying
// materials does not trigger a purge. The thumbnail goes too, as it may show the released
// textures.
void Material::ReleaseTextures()
{
    for (Texture* texture : m_Textures)
        texture->MinusRefer();
    m_Textures.clear();
    m_Thumbnail.reset();
}

bool Material::HasNoNormalMap() const
{
    return FindTexture(Texture::kNormalMap) == nullptr;
}

// An image shared by several maps appears once in the set. For layered maps, the first of each
// type is the one collected.
void Material::CollectTextures(std::set<Image*>& images) const
{
    for (const int textureType : {Texture::kBaseTexture, Texture::kNormalMap, Texture::kDiffuseMap,
                                  Texture::kAmbientMap, Texture::kSpecularMap}) {
        const Texture* texture = FindTexture(textureType);
        if (texture != nullptr && texture->GetImage() != nullptr)
            images.insert(texture->GetImage());
    }
}

void Material::CreateAmbientMapFromDiffuse()
{
    if (FindTexture(Texture::kAmbientMap) != nullptr)
        return;
    const Texture* diffuse = FindTexture(Texture::kDiffuseMap);
    if (diffuse == nullptr || diffuse->GetImage() == nullptr)
        return;
    // A separate object is needed because a texture carries a single map type. It can be appended
    // directly, since the check above found no ambient map to replace.
    auto* ambient = new Texture(*diffuse);
    ambient->m_Type = Texture::kAmbientMap;
    IMaterialLibrary::Get().AddTexture(ambient);
    ++ambient->referCount;
    m_Textures.push_back(ambient);
}

void Material::ReplaceTexture(Texture* texture, int textureType)
{
    if (texture == nullptr) {
        RemoveTexture(textureType);
        return;
    }
    // The texture's own type decides which map is replaced; textureType matters only for the
    // removal above.
    SetTexture(texture);
    // The cast gives null for an owner of another kind and for no owner at all, and then nothing
    // is refreshed.
    if (auto* owner = dynamic_cast<Material2DList*>(IMaterialLibrary::Get().FindMaterialOwner(this)))
        owner->RefreshPatternMaterials();
}

Texture* Material::SetBaseTextureSize(float width, float height)
{
    Texture* base = FindTexture(Texture::kBaseTexture);
    if (base != nullptr) {
        base->m_Width = width;
        base->m_Height = height;
    }
    return base;
}

QString Material::GetTextureFilePath() const
{
    if (!vlAssert(!m_Textures.empty(), __FILE__, __LINE__))
        return {};
    // Searched from the back, so of several textures with a type below 9 the last one added to the
    // list gives the path. If none qualifies, the path is empty.
    for (auto it = m_Textures.rbegin(); it != m_Textures.rend(); ++it)
        if ((*it)->m_Type < 9)
            return (*it)->GetImagePath();
    return {};
}

// ---- Colours ----------------------------------------------------------------------------------------

void Material::SetBaseColor(float r, float g, float b)
{
    m_BaseColor = {r, g, b};
    // The factors are public members and may have been written without SetAmbientFactor or
    // SetDiffuseFactor, so they are brought into 0..1 before use.
    m_AmbientFactor = Clamp01(m_AmbientFactor);
    m_DiffuseFactor = Clamp01(m_DiffuseFactor);
    // Stops before the fourth component, so changing the colour keeps the opacity held in the
    // diffuse alpha.
    for (std::size_t i = 0; i < 3; ++i) {
        m_AmbientFront[i] = m_BaseColor[i] * m_AmbientFactor;
        m_DiffuseFront[i] = m_BaseColor[i] * m_DiffuseFactor;
    }
    NotifyUsers();
}

// The ambient term is computed anew from the base colour: 0.8 at factor 0.5 gives 0.4. An ambient
// colour set separately with SetAmbientColor is overwritten on the front face.
void Material::SetAmbientFactor(float factor)
{
    m_AmbientFactor = Clamp01(factor);
    for (std::size_t i = 0; i < 3; ++i)
        m_AmbientFront[i] = m_BaseColor[i] * m_AmbientFactor;
}

void Material::SetDiffuseFactor(float factor)
{
    m_DiffuseFactor = Clamp01(factor);
    for (std::size_t i = 0; i < 3; ++i)
        m_DiffuseFront[i] = m_BaseColor[i] * m_DiffuseFactor;
}

// Takes the alpha from the given colour, unlike SetDiffuseColor. A face value other than the two
// handled here changes nothing.
void Material::SetAmbientColor(int face, const Rgba& colour)
{
    if (face == kBackFace) {
        m_AmbientBack = colour;
    } else if (face == kFrontAndBackFace) {
        m_AmbientBack = colour;
        m_AmbientFront = colour;
    }
}

void Material::SetDiffuseColor(float r, float g, float b)
{
    // Only red, green and blue are written, because the front alpha is the opacity and must
    // survive a colour change.
    for (Rgba* colour : {&m_DiffuseFront, &m_DiffuseBack}) {
        (*colour)[0] = r;
        (*colour)[1] = g;
        (*colour)[2] = b;
    }
    RefreshButtonStyle();
}

void Material::SetSpecularColor(float r, float g, float b)
{
    m_SpecularFront = m_SpecularBack = {r, g, b, 1.f};
}

void Material::SetEmissionColor(float r, float g, float b)
{
    m_EmissionFront = m_EmissionBack = {r, g, b, 1.f};
}

// ---- Page values ------------------------------------------------------------------------------------

namespace {

// Truncated, not rounded: a colour the page set as k / 255 reads back as k, and a colour that lies
// between two steps shows the lower one, as the material's preview does.
QColor ToColor(float r, float g, float b)
{
    // Clamping first keeps the result within the 0..255 that QColor accepts: 1.2 gives 255, and
    // 0.5 gives 127.5, cut to 127.
    auto channel = [](float v) { return int(std::clamp(v, 0.f, 1.f) * 255.f); };
    return QColor(channel(r), channel(g), channel(b), 255);
}

} // namespace

QColor Material::GetColor() const
{
    return ToColor(m_BaseColor[0], m_BaseColor[1], m_BaseColor[2]);
}

void Material::SetColor(const QColor& colour)
{
    SetBaseColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

QColor Material::GetSpecularColor() const
{
    return ToColor(m_SpecularFront[0], m_SpecularFront[1], m_SpecularFront[2]);
}

void Material::SetSpecularColor(const QColor& colour)
{
    SetSpecularColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

QColor Material::GetEmissionColor() const
{
    return ToColor(m_EmissionFront[0], m_EmissionFront[1], m_EmissionFront[2]);
}

void Material::SetEmissionColor(const QColor& colour)
{
    SetEmissionColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

QColor Material::GetAmbientColor() const
{
    return ToColor(m_AmbientFront[0], m_AmbientFront[1], m_AmbientFront[2]);
}

void Material::SetAmbientColor(const QColor& colour)
{
    // One value goes to both faces, so the back face also takes over the front alpha.
    SetAmbientColor(kFrontAndBackFace,
                    Rgba{float(colour.redF()), float(colour.greenF()), float(colour.blueF()), m_AmbientFront[3]});
}

QColor Material::GetDiffuseColor() const
{
    return ToColor(m_DiffuseFront[0], m_DiffuseFront[1], m_DiffuseFront[2]);
}

void Material::SetDiffuseColor(const QColor& colour)
{
    SetDiffuseColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()));
}

void Material::SetShininess(float shininess)
{
    // Zero or less becomes 1 and anything above 128, the largest exponent fixed-function OpenGL
    // accepts, becomes 128; for example -3 gives 1 and 200 gives 128.
    const float kept = shininess <= 0.f ? 1.f : shininess >= 128.f ? 128.f : shininess;
    m_ShininessFront = m_ShininessBack = kept;
}

int Material::GetOpacityPercent() const
{
    // Rounded, not cut: 30 % is stored as 0.3f, which divided by 0.01 cuts to 29.
    return static_cast<int>(std::lround(m_DiffuseFront[3] * 100.f));
}

// Writes the front diffuse alpha that GetOpacity reads, so 50 is stored as 0.5. The percentage is
// not clamped here.
void Material::SetOpacityPercent(int percent)
{
    m_DiffuseFront[3] = float(percent) * 0.01f;
    m_OpacityExplicit = true;
}

void Material::SetMapSlot(int textureType, Texture* texture)
{
    if (texture == nullptr) {
        if (textureType == Texture::kNormalMap)
            RemoveTexture(Texture::kNormalMap);
        else
            RemoveAllTextures();
    } else {
        // The type must be set before SetTexture, which uses it to find the map to replace and to
        // decide on the normal-map mode and the effects.
        texture->m_Type = textureType;
        SetTexture(texture);
        if (textureType == Texture::kBaseTexture)
            texture->GetImageSize(texture->m_Width, texture->m_Height);
    }
    if (textureType == Texture::kDiffuseMap)
        RefreshButtonStyle();
}

void Material::SetBumpIntensityValue(int intensity)
{
    // In image mode the value is only remembered; UseDerivedNormalMap later builds a map with it.
    m_BumpIntensity = intensity;
    if (m_NormalMapMode == kDerivedNormalMap)
        SetBumpIntensity(intensity);
}

void Material::SetDesaturationValue(bool on)
{
    // Without a base texture there is no picture to recolour, so the flag is just stored and takes
    // effect when SetTexture receives one. With one, the flag changes only if the picture could be
    // changed.
    if (FindTexture(Texture::kBaseTexture) == nullptr)
        m_Desaturation = on;
    else if (on)
        SetDesaturation(m_ShadowIntensity, m_ShadowBrightness);
    else
        ClearDesaturation(m_ShadowIntensity, m_ShadowBrightness);
    NotifyUsers();
}

void Material::SetShadowIntensity(int intensity)
{
    // While a desaturated base texture is shown, the new value has to pass through the picture and
    // is kept only if that succeeds. Otherwise it is stored for the next time desaturation is
    // applied.
    if (m_Desaturation && FindTexture(Texture::kBaseTexture) != nullptr)
        SetDesaturation(intensity, m_ShadowBrightness);
    else
        m_ShadowIntensity = intensity;
}

void Material::SetShadowBrightness(int brightness)
{
    if (m_Desaturation && FindTexture(Texture::kBaseTexture) != nullptr)
        SetDesaturation(m_ShadowIntensity, brightness);
    else
        m_ShadowBrightness = brightness;
}

// ---- Effects ----------------------------------------------------------------------------------------

// The values stay those of the picture shown: a change the picture could not take (its file gone or
// damaged since) is not kept, so the page, the undo history and a saved file tell what is drawn.
bool Material::SetDesaturation(int intensity, int brightness)
{
    // The picture is changed before any value is stored, so a failure can return with the old
    // values intact. Without a base texture the values are stored and the call succeeds.
    if (Texture* base = FindTexture(Texture::kBaseTexture);
        base != nullptr && !base->SetTextureColor(intensity, brightness))
        return false;
    m_ShadowIntensity = intensity;
    m_ShadowBrightness = brightness;
    m_Desaturation = true;
    return true;
}

bool Material::ClearDesaturation(int intensity, int brightness)
{
    if (Texture* base = FindTexture(Texture::kBaseTexture); base != nullptr && !base->RestoreImage())
        return false;
    m_ShadowIntensity = intensity;
    m_ShadowBrightness = brightness;
    m_Desaturation = false;
    return true;
}

// Updates an existing derived map in place where possible, and otherwise removes the present
// normal map and builds a new one from the base texture. The mode ends as derived unless the new
// map cannot be built, in which case it stays as the steps before left it.
void Material::SetBumpIntensity(int intensity)
{
    Texture* base = FindTexture(Texture::kBaseTexture);
    if (base == nullptr) {
        m_NormalMapMode = kDerivedNormalMap;
        m_BumpIntensity = intensity;
        return;
    }
    if (m_NormalMapMode == kDerivedNormalMap && intensity == 0) {
        RemoveTexture(Texture::kNormalMap);
        m_BumpIntensity = 0;
        NotifyFabrics();
        return;
    }
    if (Texture* normalMap = FindTexture(Texture::kNormalMap)) {
        const Image* image = normalMap->GetImage();
        // Recognises a map derived from this base texture: it carries the base's path, is not
        // first in the list and its image is marked as a normal map. A map from another picture
        // fails the test and is replaced.
        if (normalMap->GetImagePath() == base->GetImagePath() && m_Textures.front() != normalMap && image != nullptr &&
            image->m_IsNormalMap) {
            if (normalMap->SetNormalMap(intensity)) {
                m_NormalMapMode = kDerivedNormalMap;
                m_BumpIntensity = intensity;
            } else {
                // RemoveTexture also sets the intensity to 0, so the stored value does not claim a
                // relief that is no longer drawn.
                RemoveTexture(Texture::kNormalMap);
                NotifyFabrics();
            }
            return;
        }
        // The requested intensity is a parameter passed by value, so clearing the member here does
        // not lose it, even when ReapplyTextureEffects passed that same member in.
        m_NormalMapMode = kDerivedNormalMap;
        m_BumpIntensity = 0;
        RemoveTexture(Texture::kNormalMap);
    }
    if (intensity == 0)
        return;
    auto* derived = new Texture(*base, intensity);
    if (derived->GetImage() == nullptr) {
        // Deleted directly, since at this point neither the library nor the texture list holds it.
        delete derived;
        return;
    }
    IMaterialLibrary::Get().AddTexture(derived);
    SetTexture(derived);
    NotifyFabrics();
    // Must follow SetTexture, which switches to the image mode when it adds a normal map.
    m_NormalMapMode = kDerivedNormalMap;
    m_BumpIntensity = intensity;
}

void Material::UseDerivedNormalMap()
{
    if (FindTexture(Texture::kBaseTexture) == nullptr)
        return;
    if (const Texture* normalMap = FindTexture(Texture::kNormalMap)) {
        // Remembered before ReapplyTextureEffects replaces or removes the map, so
        // UseNormalMapImage can load it again.
        m_SavedNormalMapPath = normalMap->GetImagePath();
        // Size and angle are taken only from a map in image mode, so those of a derived map do not
        // overwrite them.
        if (m_NormalMapMode == kImageNormalMap) {
            m_SavedNormalMapSize = {normalMap->m_Width, normalMap->m_Height};
            m_SavedNormalMapAngle = normalMap->m_Angle;
        }
    } else {
        m_SavedNormalMapPath.clear();
    }
    m_NormalMapMode = kDerivedNormalMap;
    ReapplyTextureEffects();
}

void Material::UseNormalMapImage()
{
    const Texture* base = FindTexture(Texture::kBaseTexture);
    if (base == nullptr)
        return;
    const QString basePath = base->GetImagePath();
    RemoveTexture(Texture::kNormalMap);
    // Set after RemoveTexture, which falls back to the derived mode once no normal map is left. In
    // the image mode the next call applies only the desaturation and builds no derived map.
    m_NormalMapMode = kImageNormalMap;
    ReapplyTextureEffects();
    // A remembered path equal to the base's belongs to a derived map, so there is no separate
    // picture to bring back. The material then stays in image mode without a normal map.
    if (m_SavedNormalMapPath.isEmpty() || m_SavedNormalMapPath == basePath)
        return;
    if (Texture* normalMap = IMaterialLibrary::Get().LoadTexture(m_SavedNormalMapPath, QString())) {
        // The type comes first so that SetTexture files the loaded texture as the normal map; the
        // remembered size and angle then replace those it was loaded with.
        normalMap->m_Type = Texture::kNormalMap;
        SetTexture(normalMap);
        normalMap->m_Width = m_SavedNormalMapSize[0];
        normalMap->m_Height = m_SavedNormalMapSize[1];
        normalMap->SetAngle(m_SavedNormalMapAngle);
    }
}

void Material::ReapplyTextureEffects()
{
    if (m_Desaturation)
        SetDesaturation(m_ShadowIntensity, m_ShadowBrightness);
    // Derived mode rebuilds or removes the map according to the stored intensity, and image mode
    // leaves it alone. A mode value that is neither of the two drops any normal map.
    if (m_NormalMapMode == kDerivedNormalMap)
        SetBumpIntensity(m_BumpIntensity);
    else if (m_NormalMapMode != kImageNormalMap && !HasNoNormalMap())
        RemoveTexture(Texture::kNormalMap);
}

void Material::ApplyStitchImage(const QString& sourcePath, float space, float length, float thickness)
{
    Texture* base = FindTexture(Texture::kBaseTexture);
    if (base == nullptr || !QFileInfo(sourcePath).isFile())
        return;
    ImageLibrary& images = ImageLibrary::Instance();
    // ProvideStitchImage takes the length before the space, the reverse of this method's own
    // parameters; both are floats, so a swap would compile unnoticed.
    const QString target = images.ProvideStitchImage(sourcePath, length, space, thickness);
    if (target.isEmpty())
        return;
    const int index = images.Find(target, false);
    if (index < 0)
        return;
    base->SetImageElement(images[std::size_t(index)]);
    // The base texture now shows another picture, so the desaturation and the derived normal map
    // have to be made again from it.
    ReapplyTextureEffects();
}

void Material::NotifyFabrics()
{
    std::vector<Fabric*> fabrics;
    IMaterialLibrary::Get().FindFabricsOfMaterials({this}, fabrics);
    for (Fabric* fabric : fabrics)
        fabric->Apply();
}

void Material::NotifyUsers()
{
    // Both the owner and the main frame may be absent; a material without an owner, or a program
    // without a main window, just skips that part.
    if (Element* owner = IMaterialLibrary::Get().FindMaterialOwner(this))
        owner->UpdatePreview();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayList(true);
}

void Material::RefreshButtonStyle()
{
    IMaterialLibrary::Get().RefreshButtonStyleOf(this);
}

} // namespace Velira
