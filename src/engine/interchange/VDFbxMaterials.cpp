/*
 * Turns the Phong materials of an FBX node into engine materials and loads the pictures their
 * channels use. LoadMaterials calls CreateMaterial for each material present, which reads the
 * channels one after another through ReadMaterialChannel; that call returns the channel's colour
 * and, on the way, hangs the channel's textures on the material through CreateTexture. What a
 * channel yields depends on the property names listed in the material's "given" set, not on the
 * values alone. Finished materials are registered with Library, and textures that loaded with
 * IMaterialLibrary.
 */
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/interchange/VDFbxSkeletonMesh.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace Velira {

namespace VDFbxMaterialsDetail {

constexpr qint32 kGlRepeat = 0x2901;
constexpr qint32 kGlClamp = 0x2900;

// The colour property of a channel and its factor, by the names the file's material gives them.
struct ChannelNames
{
    const char* colour;
    const char* factor;
};

// The names are keys into the material's "given" set, so they must match the file's spelling
// exactly. Anything but the four named channels falls to the transparency pair, which is how
// eTransparent is served.
ChannelNames NamesOf(FbxSurfacePhong::EProperty property)
{
    switch (property) {
    case FbxSurfacePhong::eEmissive:
        return {"Emissive", "EmissiveFactor"};
    case FbxSurfacePhong::eAmbient:
        return {"Ambient", "AmbientFactor"};
    case FbxSurfacePhong::eDiffuse:
        return {"Diffuse", "DiffuseFactor"};
    case FbxSurfacePhong::eSpecular:
        return {"Specular", "SpecularFactor"};
    default:
        return {"TransparentColor", "TransparencyFactor"};
    }
}

// Returns the raw colour and hands the factor back separately, so the caller can both scale by it
// and store it. The default branch has to stay in step with the one in NamesOf, or a channel would
// be tested under one name and read from another.
std::array<double, 3> ColourOf(const FbxSurfacePhong& phong, FbxSurfacePhong::EProperty property, double& factor)
{
    switch (property) {
    case FbxSurfacePhong::eEmissive:
        factor = phong.emissiveFactor;
        return phong.emissive;
    case FbxSurfacePhong::eAmbient:
        factor = phong.ambientFactor;
        return phong.ambient;
    case FbxSurfacePhong::eDiffuse:
        factor = phong.diffuseFactor;
        return phong.diffuse;
    case FbxSurfacePhong::eSpecular:
        factor = phong.specularFactor;
        return phong.specular;
    default:
        factor = phong.transparencyFactor;
        return phong.transparentColor;
    }
}

} // namespace VDFbxMaterialsDetail

std::vector<Material*> VDFbxSkeletonMesh::LoadMaterials(const FbxNode* node)
{
    VLProgressManager::SetProgress(QCoreApplication::translate("VDFbxSkeletonMesh", "Loading Materials"), 20);
    std::vector<Material*> materials;
    for (const std::unique_ptr<FbxSurfacePhong>& phong : node->materials) {
        if (phong == nullptr)
            continue;
        Material* material = CreateMaterial(*phong);
        material->name = phong->name;
        Library::AddMaterial(material);
        materials.push_back(material);
    }
    return materials;
}

// The colour counts just when both its own name and its factor's are given; otherwise black is
// returned. Textures need the colour's name alone, so a channel can return black and still add a
// texture.
std::array<double, 3> VDFbxSkeletonMesh::ReadMaterialChannel(const FbxSurfacePhong& phong,
                                                             FbxSurfacePhong::EProperty property, Material& material,
                                                             int textureType)
{
    using namespace VDFbxMaterialsDetail;
    const ChannelNames names = NamesOf(property);
    const bool hasColour = phong.given.count(QString::fromLatin1(names.colour)) > 0;
    std::array<double, 3> colour{0.0, 0.0, 0.0};
    if (hasColour && phong.given.count(QString::fromLatin1(names.factor)) > 0) {
        double factor = 1.0;
        colour = ColourOf(phong, property, factor);
        // The result already carries the factor: a diffuse of (0.8, 0.4, 0.2) with factor 0.5
        // comes back as (0.4, 0.2, 0.1).
        if (factor != 1.0)
            for (double& c : colour)
                c *= factor;
        if (textureType == Texture::kDiffuseMap)
            material.SetDiffuseFactor(static_cast<float>(factor));
        else if (textureType == Texture::kAmbientMap)
            material.SetAmbientFactor(static_cast<float>(factor));
    }
    if (hasColour)
        for (const auto& [connected, texture] : phong.textures)
            if (connected == property && texture != nullptr)
                CreateTexture(*texture, material, textureType);
    return colour;
}

void VDFbxSkeletonMesh::CreateTexture(const FbxFileTexture& texture, Material& material, int textureType)
{
    using namespace VDFbxMaterialsDetail;
    // Only the picture's file name counts: it is looked for beside the FBX file. A file written on
    // Windows separates its folders with backslashes, which are no separators here.
    const QString image =
        QFileInfo(path).absolutePath() + QLatin1Char('/') + GetLastPathSection(ToForwardSlashes(texture.GetFileName()));
    // The unique_ptr owns the texture until its picture is known to be loaded, so the early return
    // below frees it and the material never sees it.
    auto made = std::make_unique<Texture>();
    made->InitializeDefaults();
    made->SetImage(image, path);
    // Any wrap mode other than eRepeat becomes clamping, separately for each direction.
    made->m_WrapS = texture.wrapU == FbxFileTexture::eRepeat ? kGlRepeat : kGlClamp;
    made->m_WrapT = texture.wrapV == FbxFileTexture::eRepeat ? kGlRepeat : kGlClamp;
    made->m_Width = static_cast<float>(texture.scaleU);
    made->m_Height = static_cast<float>(texture.scaleV);
    made->m_OffsetU = static_cast<float>(texture.translationU);
    made->m_OffsetV = static_cast<float>(texture.translationV);
    made->m_Angle = Texture::NormalizeAngle(static_cast<float>(texture.rotationU));
    made->m_Type = textureType;
    if (made->GetImage() == nullptr || made->GetImage()->m_TextureId == 0)
        return;
    // From here the same pointer is held by both the material and the material library, so it must
    // not be deleted through one of them alone.
    Texture* kept = made.release();
    material.AppendTexture(kept);
    IMaterialLibrary::Get().AddTexture(kept);
}

Material* VDFbxSkeletonMesh::CreateMaterial(const FbxSurfacePhong& phong)
{
    auto* material = new Material();
    const auto rgba = [](const std::array<double, 3>& c) {
        return Material::Rgba{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), 1.f};
    };
    const std::array<double, 3> emissive = ReadMaterialChannel(phong, FbxSurfacePhong::eEmissive, *material, 8);
    material->m_EmissionFront = material->m_EmissionBack = rgba(emissive);
    const std::array<double, 3> ambient =
        ReadMaterialChannel(phong, FbxSurfacePhong::eAmbient, *material, Texture::kAmbientMap);
    material->SetAmbientColor(Material::kFrontAndBackFace, rgba(ambient));
    const std::array<double, 3> diffuse =
        ReadMaterialChannel(phong, FbxSurfacePhong::eDiffuse, *material, Texture::kDiffuseMap);
    // Only the first three components are written, unlike the other channels, which go through
    // rgba and get an alpha of 1. The diffuse alpha therefore keeps what the Material constructor
    // gave it.
    for (Material::Rgba* slot : {&material->m_DiffuseFront, &material->m_DiffuseBack})
        for (int i = 0; i < 3; ++i)
            (*slot)[static_cast<std::size_t>(i)] = static_cast<float>(diffuse[static_cast<std::size_t>(i)]);
    const std::array<double, 3> specular =
        ReadMaterialChannel(phong, FbxSurfacePhong::eSpecular, *material, Texture::kSpecularMap);
    material->m_SpecularFront = material->m_SpecularBack = rgba(specular);
    // The returned colour is dropped on purpose of the call: what matters here is the opacity
    // texture it may append.
    ReadMaterialChannel(phong, FbxSurfacePhong::eTransparent, *material, Texture::kOpacityMap);
    if (phong.given.count(QStringLiteral("TransparencyFactor")) > 0) {
        material->m_OpacityExplicit = true;
        material->m_DiffuseFront[3] = 1.f;
    }
    if (phong.given.count(QStringLiteral("Shininess")) > 0) {
        const auto s = static_cast<float>(phong.shininess);
        // Brings the exponent into the range above 0 up to 128. The negated comparison also
        // catches NaN, so 0, -5 and NaN all give 1, 40 stays 40 and 200 gives 128.
        const float kept = !(s > 0.f) ? 1.f : (s >= 128.f ? 128.f : s);
        material->m_ShininessFront = material->m_ShininessBack = kept;
    }
    return material;
}

} // namespace Velira
