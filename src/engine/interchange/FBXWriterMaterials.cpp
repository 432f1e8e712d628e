/*
 * Turns the materials of a shape into Phong materials on the node that holds its mesh, with a file
 * texture for each map found. ExportMaterials reads nodeOfShape and materialSet, so both have to
 * be filled before it runs, and it records in firstMaterialOfShape where a shape's materials begin
 * on its node. Names pass through NameInFile, so changed ones reach the message of Write.
 */
#include "engine/interchange/FBXWriter.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "platform/fbx/FbxScene.h"

#include <QtCore/QFileInfo>

namespace Velira {

namespace FBXWriterMaterialsDetail {

// How see-through the material is written: its opacity's complement, and wholly for the
// placeholder materials that stand for no visible surface.
double TransparencyOf(const Material& material)
{
    if (material.name == QLatin1String("dum") || material.name == QLatin1String("dummy") ||
        material.name == QLatin1String("dummy_ncl1_1"))
        return 1.0;
    // An opacity of 0.75 gives 0.25.
    return 1.0 - static_cast<double>(material.GetOpacity());
}

// Scales the three colour channels and leaves alpha out: 0.8 with a factor of 0.5 gives 0.4.
FbxSurfacePhong::Rgb Rgb(const Material::Rgba& colour, float factor = 1.f)
{
    return {static_cast<double>(colour[0] * factor), static_cast<double>(colour[1] * factor),
            static_cast<double>(colour[2] * factor)};
}

} // namespace FBXWriterMaterialsDetail

using namespace FBXWriterMaterialsDetail;

// A texture without an image path still gives an object, with its name and both paths empty.
std::unique_ptr<FbxFileTexture> FBXWriter::CreateFileTexture(const Texture& texture, const QString& uvSet, double alpha)
{
    const QString image = texture.GetImagePath();
    auto made = std::make_unique<FbxFileTexture>();
    // The name ends at the first dot while the file name is kept whole: denim.v2.png is named
    // denim and refers to denim.v2.png.
    made->name = image.isEmpty() ? QString() : NameInFile(QFileInfo(image).baseName());
    // The reference has no folder, as the pictures are put beside the FBX file; sourcePath keeps
    // where the picture lies now.
    made->SetFileName(image.isEmpty() ? QString() : QFileInfo(image).fileName());
    made->sourcePath = image.isEmpty() ? QString() : QFileInfo(image).absoluteFilePath();
    made->SetTextureUse(FbxFileTexture::eStandard);
    made->SetMappingType(FbxFileTexture::eUV);
    made->SetSwapUV(false);
    made->uvSet = uvSet;
    made->alpha = alpha;
    return made;
}

void FBXWriter::ExportMaterials(const MatShape& shape)
{
    const auto found = nodeOfShape.find(&shape);
    FbxNode* node = found != nodeOfShape.end() ? found->second : nullptr;
    for (const MatMesh* mesh : shape.matMeshes) {
        Material* material = mesh != nullptr ? MaterialOf(shape, *mesh) : nullptr;
        // Materials outside the exported set are passed over and take no index on the node.
        if (material == nullptr || materialSet.count(material) == 0)
            continue;
        // The pictures are laid by the shape's own texture-coordinate set.
        const QString uvSet = UVSetName(shape);
        const double t = TransparencyOf(*material);
        auto phong = std::make_unique<FbxSurfacePhong>();
        phong->name = NameInFile(material->GetName());
        phong->shadingModel = QStringLiteral("Phong");
        phong->emissive = Rgb(material->m_EmissionFront);
        phong->ambient = Rgb(material->m_AmbientFront, material->m_AmbientFactor);
        phong->ambientFactor = material->m_AmbientFactor;
        phong->diffuse = Rgb(material->m_DiffuseFront, material->m_DiffuseFactor);
        phong->diffuseFactor = material->m_DiffuseFactor;
        phong->specular = Rgb(material->m_SpecularFront);
        phong->reflection = {1.0, 1.0, 1.0};
        phong->reflectionFactor = 0.0;
        phong->transparentColor = {t, t, t};
        phong->transparencyFactor = t;
        phong->shininess = material->m_ShininessFront;
        // The base texture drives both diffuse and ambient; the other types drive one property
        // each.
        const std::pair<int, std::vector<FbxSurfacePhong::EProperty>> connections[] = {
            {Texture::kBaseTexture, {FbxSurfacePhong::eDiffuse, FbxSurfacePhong::eAmbient}},
            {Texture::kDiffuseMap, {FbxSurfacePhong::eDiffuse}},
            {Texture::kAmbientMap, {FbxSurfacePhong::eAmbient}},
            {Texture::kSpecularMap, {FbxSurfacePhong::eSpecular}},
            {8, {FbxSurfacePhong::eEmissive}},
        };
        for (const auto& [type, properties] : connections) {
            const Texture* texture = material->FindTexture(type);
            if (texture == nullptr)
                continue;
            // The Phong takes ownership of each texture, so a map used for two properties is made
            // twice.
            for (const FbxSurfacePhong::EProperty property : properties)
                phong->ConnectTexture(property, CreateFileTexture(*texture, uvSet, t));
        }
        if (node == nullptr)
            continue;
        // The count is taken before the material is added, so it is that material's index: on a
        // node already holding 3 it is 3. Later material meshes of the shape leave it alone.
        if (firstMaterialOfShape.count(&shape) == 0)
            firstMaterialOfShape[&shape] = node->GetMaterialCount();
        node->AddMaterial(std::move(phong));
    }
}

} // namespace Velira
