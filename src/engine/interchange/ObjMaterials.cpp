#include "engine/interchange/ObjMaterials.h"

#include "engine/interchange/ObjLoader.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/MatShape.h"

#include <map>
#include <utility>

namespace Velira {

Material* MakeLibraryMaterial(const MtlMaterial& record)
{
    IMaterialLibrary& library = IMaterialLibrary::Get();
    auto* material = new Material();
    material->DuplicateFrom(record.material);
    material->name = record.name;
    // The file's diffuse colour is the material's own colour, the one its page and its swatch show
    // (a fabric made of it would read grey there while it draws in the file's colour). The colours
    // it draws with stay as the file gave them.
    if (record.diffuseGiven)
        material->m_BaseColor = {record.material.m_DiffuseFront[0], record.material.m_DiffuseFront[1],
                                 record.material.m_DiffuseFront[2]};
    const std::pair<const QString*, int> maps[] = {{&record.ambientMapPath, Texture::kAmbientMap},
                                                   {&record.diffuseMapPath, Texture::kDiffuseMap},
                                                   {&record.specularMapPath, Texture::kSpecularMap},
                                                   {&record.opacityMapPath, Texture::kOpacityMap}};
    for (const auto& [path, type] : maps) {
        if (path->isEmpty())
            continue;
        Texture* texture = library.LoadTexture(*path, record.folder);
        if (texture == nullptr)
            continue;
        texture->m_Type = type;
        material->SetTexture(texture);
    }
    library.AddMaterial(material);
    return material;
}

void ApplyObjMaterials(MatShape& shape, const ObjLoader& loader)
{
    if (!loader.materials.loaded)
        return;
    std::map<std::int32_t, Material*> made;
    for (std::size_t m = 0; m < loader.meshes.size() && m < shape.matMeshes.size(); ++m) {
        const std::int32_t index = loader.meshes[m].materialIndex;
        MatMesh* mesh = shape.matMeshes[m];
        if (index < 0 || static_cast<std::size_t>(index) >= loader.materials.materials.size() || mesh == nullptr)
            continue;
        Material*& material = made[index];
        if (material == nullptr)
            material = MakeLibraryMaterial(loader.materials.materials[static_cast<std::size_t>(index)]);
        mesh->SetMaterial(material);
    }
}

} // namespace Velira
