/*
 * Saves and restores a material as a sequential record, and writes it as an MTL entry. The fields
 * carry no tags, so their order in WriteBinary is the format, and ReadLatestBinary takes them back
 * in that order. ReadBinary is told a file version instead: below 50 it hands over to
 * ReadTextForm, and from 50 on it skips the fields that an older layout lacks. All three readers
 * go through ReadTextures, which replaces the texture list, and ReadEffects must come after it
 * because it looks up a normal map in that list. A reader that returns false may leave the
 * material partly changed.
 */
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <cstdio>

namespace Velira {

namespace detail_material_record {

// The smallest texture record: an empty path string and fourteen 32-bit values.
constexpr quint64 kMinBinaryTextureBytes = 4 + 14 * 4;
// The smallest text texture record: an empty quoted path and fourteen one-digit numbers.
constexpr quint64 kMinTextTextureBytes = 3 + 14 * 2;

bool ReadColour(FILE* stream, Material::Rgba& colour)
{
    return BinaryRecord::Read(stream, colour);
}

} // namespace detail_material_record

using namespace detail_material_record;

// The record holds no version of its own, so a field added, dropped or moved here needs the same
// change in ReadLatestBinary; otherwise every later value is read from the wrong place.
void Material::WriteBinary(FILE* stream) const
{
    using BinaryRecord::Write;
    for (const Rgba* colour : {&m_AmbientFront, &m_AmbientBack, &m_DiffuseFront, &m_DiffuseBack, &m_SpecularFront,
                               &m_SpecularBack, &m_EmissionFront, &m_EmissionBack})
        Write(stream, *colour);
    Write(stream, m_ShininessFront);
    Write(stream, m_ShininessBack);
    Write(stream, m_BlendSrc);
    Write(stream, m_BlendDst);
    Write(stream, m_TransparentColor);
    Write(stream, m_OpacityMode);
    Write(stream, m_BaseColor);
    Write(stream, m_AmbientFactor);
    Write(stream, m_DiffuseFactor);
    // Fills the slot that the readers take into their local "reserved". Without it they would take
    // the texture count for that value.
    Write(stream, 0.f);
    Write(stream, qint32(m_Textures.size()));
    for (const Texture* texture : m_Textures)
        texture->WriteBinary(stream);
    Write(stream, m_Desaturation ? 1.f : 0.f);
    Write(stream, m_BumpIntensity);
    Write(stream, m_ShadowIntensity);
    Write(stream, m_ShadowBrightness);
    // A derived map is stored as 1, a picture's map as 2 and any other mode as 0. ReadEffects
    // turns 0 into the derived mode with a bump intensity of 0.
    Write(stream, m_NormalMapMode == kDerivedNormalMap ? 1.f : m_NormalMapMode == kImageNormalMap ? 2.f : 0.f);
}

// Takes over a texture that was just read: it is either deleted here or entered in the library and
// the list, so the caller must not touch the pointer afterwards. A texture without a loaded
// picture is dropped without an error, which is why m_Textures can end up shorter than the count
// in the file.
void Material::KeepReadTexture(Texture* texture)
{
    if (texture->GetImage() == nullptr || texture->GetImage()->m_TextureId == 0) {
        delete texture;
        return;
    }
    IMaterialLibrary::Get().AddTexture(texture);
    ++texture->referCount;
    m_Textures.push_back(texture);
}

bool Material::ReadTextures(FILE* stream, const QString& textureFolder, unsigned int fileVersion, bool binary)
{
    qint32 count = 0;
    if (binary ? !BinaryRecord::Read(stream, count) : std::fscanf(stream, "TextureCount: %d\n", &count) != 1)
        return false;
    // Checked before the old textures are released and before anything is allocated, so a damaged
    // count leaves the list as it was. The smallest sizes are 4 + 56 = 60 bytes in binary and 3 +
    // 28 = 31 in text, so 1000 binary textures call for at least 60000 bytes.
    if (count < 0 ||
        !BinaryRecord::Fits(stream, quint64(count), binary ? kMinBinaryTextureBytes : kMinTextTextureBytes))
        return false;
    ReleaseTextures();
    for (qint32 i = 0; i < count; ++i) {
        auto* texture = new Texture();
        // The condition groups as (binary and version 50 or later); everything else goes to the
        // versioned Texture::Read.
        const bool read = binary && fileVersion >= 50 ? texture->ReadBinary(stream, textureFolder)
                                                      : texture->Read(stream, textureFolder, fileVersion);
        if (!read) {
            // KeepReadTexture has not seen this texture yet, so it is freed here. Those read
            // before it stay in the list.
            delete texture;
            return false;
        }
        KeepReadTexture(texture);
    }
    return true;
}

// Reads the five floats that close the record, in the order in which WriteBinary puts them. The
// two flags go into locals first, because they are turned into modes only once all five have been
// read.
bool Material::ReadEffects(FILE* stream, bool latest)
{
    using BinaryRecord::Read;
    float desaturation = 0.f;
    float normalMapMode = 0.f;
    if (!Read(stream, desaturation) || !Read(stream, m_BumpIntensity) || !Read(stream, m_ShadowIntensity) ||
        !Read(stream, m_ShadowBrightness) || !Read(stream, normalMapMode))
        return false;
    // A picture that cannot show the change now (told in a box) keeps the file's setting, so that
    // saving again does not lose it.
    if (desaturation == 1.f && !SetDesaturation(m_ShadowIntensity, m_ShadowBrightness))
        m_Desaturation = true;
    else if (desaturation != 1.f)
        m_Desaturation = false;
    if (normalMapMode == 0.f) {
        m_NormalMapMode = kDerivedNormalMap;
        m_BumpIntensity = 0;
        // The garment reader drops a normal map stored beside a base texture; fabric files keep it.
        if (!latest)
            SetBumpIntensity(0);
    } else if (normalMapMode == 1.f) {
        m_NormalMapMode = kDerivedNormalMap;
        SetBumpIntensity(m_BumpIntensity);
    } else {
        // Any value other than 0 and 1 lands here, such as the 2 that WriteBinary stores. If the
        // list has no normal map, the saved path keeps its old value.
        m_NormalMapMode = kImageNormalMap;
        if (const Texture* normalMap = FindTexture(Texture::kNormalMap))
            m_SavedNormalMapPath = normalMap->GetImagePath();
    }
    return true;
}

bool Material::ReadTextForm(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    Rgba* colours[] = {&m_AmbientFront,  &m_AmbientBack,  &m_DiffuseFront,  &m_DiffuseBack,
                       &m_SpecularFront, &m_SpecularBack, &m_EmissionFront, &m_EmissionBack};
    // The values are scanned into locals and copied only when the whole line was there, so a short
    // line changes no member.
    float c[32];
    float shininess[2];
    qint32 blend[2];
    Rgba transparent{};
    qint32 opacityMode = 0;
    const int read = std::fscanf(
        stream,
        "Material: %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f "
        "%f %f %d %d %f %f %f %f %d\n",
        &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11], &c[12], &c[13], &c[14],
        &c[15], &c[16], &c[17], &c[18], &c[19], &c[20], &c[21], &c[22], &c[23], &c[24], &c[25], &c[26], &c[27], &c[28],
        &c[29], &c[30], &c[31], &shininess[0], &shininess[1], &blend[0], &blend[1], &transparent[0], &transparent[1],
        &transparent[2], &transparent[3], &opacityMode);
    // 32 colour components, 2 shininess values, 2 blend factors, 4 transparency components and the
    // opacity mode make 41.
    if (read != 41)
        return false;
    // Four floats in a row belong to one colour: component 2 of colour 5 (m_SpecularBack) is c[4 *
    // 5 + 2] = c[22].
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            (*colours[i])[k] = c[4 * i + k];
    m_ShininessFront = shininess[0];
    m_ShininessBack = shininess[1];
    m_BlendSrc = blend[0];
    m_BlendDst = blend[1];
    m_TransparentColor = transparent;
    m_OpacityMode = opacityMode;
    if (fileVersion <= 42) {
        // The first files kept the opacity in the transparency colour.
        m_DiffuseFront[3] = m_TransparentColor[3];
        // Must follow the copy above. A stored alpha of 0.3 ends as diffuse alpha 0.3 and
        // transparency alpha 1; in the other order the diffuse alpha would always become 1.
        m_TransparentColor[3] = 1.f;
        m_BlendSrc = 0x0302;
        m_BlendDst = 0x0303;
    }
    // Replaces one exact pair of greys, ambient 0.4 with diffuse 0.65. A material that differs in
    // any of the six components keeps its colours, and the diffuse alpha is not touched.
    if (fileVersion <= 45 && m_AmbientFront[0] == 0.4f && m_AmbientFront[1] == 0.4f && m_AmbientFront[2] == 0.4f &&
        m_DiffuseFront[0] == 0.65f && m_DiffuseFront[1] == 0.65f && m_DiffuseFront[2] == 0.65f)
        m_DiffuseFront[0] = m_DiffuseFront[1] = m_DiffuseFront[2] = 0.85f;
    return ReadTextures(stream, textureFolder, fileVersion, false);
}

bool Material::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    using BinaryRecord::Read;
    if (fileVersion < 50)
        return ReadTextForm(stream, textureFolder, fileVersion);
    for (Rgba* colour : {&m_AmbientFront, &m_AmbientBack, &m_DiffuseFront, &m_DiffuseBack, &m_SpecularFront,
                         &m_SpecularBack, &m_EmissionFront, &m_EmissionBack})
        if (!ReadColour(stream, *colour))
            return false;
    if (!Read(stream, m_ShininessFront) || !Read(stream, m_ShininessBack) || !Read(stream, m_BlendSrc) ||
        !Read(stream, m_BlendDst) || !ReadColour(stream, m_TransparentColor) || !Read(stream, m_OpacityMode))
        return false;
    float reserved = 0.f;
    // In versions 50 to 73 these four values are absent, so the three members keep what they held
    // before the read.
    if (fileVersion >= 74 && (!Read(stream, m_BaseColor) || !Read(stream, m_AmbientFactor) ||
                              !Read(stream, m_DiffuseFactor) || !Read(stream, reserved)))
        return false;
    if (!ReadTextures(stream, textureFolder, fileVersion, true))
        return false;
    // Files from 50 to 202 end after the textures; reading on would take bytes that belong to
    // whatever follows the material.
    return fileVersion < 203 || ReadEffects(stream, false);
}

bool Material::ReadLatestBinary(FILE* stream, const QString& textureFolder, unsigned int /*presetVersion*/)
{
    using BinaryRecord::Read;
    for (Rgba* colour : {&m_AmbientFront, &m_AmbientBack, &m_DiffuseFront, &m_DiffuseBack, &m_SpecularFront,
                         &m_SpecularBack, &m_EmissionFront, &m_EmissionBack})
        if (!ReadColour(stream, *colour))
            return false;
    float reserved = 0.f;
    if (!Read(stream, m_ShininessFront) || !Read(stream, m_ShininessBack) || !Read(stream, m_BlendSrc) ||
        !Read(stream, m_BlendDst) || !ReadColour(stream, m_TransparentColor) || !Read(stream, m_OpacityMode) ||
        !Read(stream, m_BaseColor) || !Read(stream, m_AmbientFactor) || !Read(stream, m_DiffuseFactor) ||
        !Read(stream, reserved))
        return false;
    // The 50 is there only to make ReadTextures choose Texture::ReadBinary, the counterpart of
    // what WriteBinary calls.
    return ReadTextures(stream, textureFolder, 50, true) && ReadEffects(stream, true);
}

void Material::WriteMtl(FILE* stream, std::set<QString>& files, const MtlExportOptions& options) const
{
    // On one line, as the OBJ export's "usemtl" records name it.
    std::fprintf(stream, "newmtl %s\n", SingleLineText(name, QLatin1Char('_')).toUtf8().constData());
    if (!options.omitAmbient)
        std::fprintf(stream, "Ka %f %f %f\n", double(m_AmbientFront[0]), double(m_AmbientFront[1]),
                     double(m_AmbientFront[2]));
    // MTL readers multiply Kd with the diffuse map. With combineColour the diffuse colour is
    // handed to the textures below, so Kd stays white here and the colour does not count twice.
    if (options.combineColour && FindTexture(Texture::kBaseTexture) != nullptr)
        std::fprintf(stream, "Kd %f %f %f\n", 1., 1., 1.);
    else
        std::fprintf(stream, "Kd %f %f %f\n", double(m_DiffuseFront[0]), double(m_DiffuseFront[1]),
                     double(m_DiffuseFront[2]));
    std::fprintf(stream, "Ks %f %f %f\n", double(m_SpecularFront[0]), double(m_SpecularFront[1]),
                 double(m_SpecularFront[2]));
    std::fprintf(stream, "Ns %f\n", double(m_ShininessFront));
    std::fputs("illum 2\n", stream);
    if (m_OpacityMode == 0)
        std::fprintf(stream, "d %f\n", double(GetOpacity()));
    // White is the neutral colour: without combineColour the textures get 1, 1, 1 and the
    // material's colour stands in Kd alone.
    const std::array<float, 3> colour =
        options.combineColour ? std::array<float, 3>{m_DiffuseFront[0], m_DiffuseFront[1], m_DiffuseFront[2]}
                              : std::array<float, 3>{1.f, 1.f, 1.f};
    const bool writeBump = options.bumpOutput && m_NormalMapMode == kImageNormalMap;
    for (const Texture* texture : m_Textures)
        texture->WriteMtl(stream, writeBump, options.fileNamesOnly, options.combineColour, colour, files,
                          options.placePicture);
    if (!options.extraSpecularMaps && !options.extraOpacityMaps)
        return;
    // Sets, so that a picture shared by several textures gets one line of each kind. They are
    // filled completely before anything is removed: in a single pass, a later texture with the
    // same picture could put back a path that was already taken out.
    std::set<QString> specular;
    std::set<QString> opacity;
    for (const Texture* texture : m_Textures) {
        if (options.extraSpecularMaps)
            specular.insert(texture->GetImagePath());
        if (options.extraOpacityMaps && texture->GetImage() != nullptr && texture->GetImage()->m_BPP == 32)
            opacity.insert(texture->GetImagePath());
    }
    // The maps of those types were written by their textures already.
    for (const Texture* texture : m_Textures) {
        if (texture->m_Type == Texture::kSpecularMap && !specular.empty())
            specular.erase(texture->GetImagePath());
        if (texture->m_Type == Texture::kOpacityMap && !opacity.empty())
            opacity.erase(texture->GetImagePath());
    }
    // Returns the bytes by value; the temporary lives until the end of the fprintf call that uses
    // its constData.
    const auto written = [&options](const QString& path) {
        const QString named = options.placePicture ? options.placePicture(path) : path;
        return (options.fileNamesOnly ? GetLastPathSection(named) : named).toLocal8Bit();
    };
    // The caller's set receives the pictures' own paths, while the lines below may name a placed
    // path or only its last section.
    files.insert(specular.begin(), specular.end());
    files.insert(opacity.begin(), opacity.end());
    for (const QString& path : specular)
        std::fprintf(stream, "map_Ks %s\n", written(path).constData());
    for (const QString& path : opacity)
        std::fprintf(stream, "map_d %s\n", written(path).constData());
}

} // namespace Velira
