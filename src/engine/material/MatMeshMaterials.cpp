/*
 * Gives mesh code access to materials and their textures through one shared service object, which
 * keeps no data of its own here and forwards to Material. Methods that take a material or texture
 * accept null: queries then give a neutral answer such as 0, -1, false or null, and changes do
 * nothing. References are counted on the material itself, so each AddReference needs its matching
 * Release.
 */
#include "engine/material/MatMeshMaterials.h"
#include "engine/core/Services.h"

#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"

namespace Velira {

Material* MatMeshMaterials::CreateDefaultMaterial()
{
    // The new material is handed to the material library at once; this method itself takes no
    // reference for the caller.
    auto* material = new Material();
    IMaterialLibrary::Get().AddMaterial(material);
    return material;
}

void MatMeshMaterials::AddReference(Material* material)
{
    if (material != nullptr)
        ++material->referCount;
}

void MatMeshMaterials::Release(Material* material)
{
    if (material != nullptr)
        material->MinusRefer();
}

int MatMeshMaterials::GetTextureCount(const Material* material) const
{
    return material != nullptr ? static_cast<int>(material->GetTextures().size()) : 0;
}

Texture* MatMeshMaterials::GetTexture(const Material* material, int index) const
{
    // The range is checked while the index is still signed, since a negative one would become huge
    // in the cast below.
    if (material == nullptr || index < 0 || index >= GetTextureCount(material))
        return nullptr;
    return material->GetTextures()[static_cast<size_t>(index)];
}

int MatMeshMaterials::GetMapType(const Texture* texture) const
{
    return texture != nullptr ? texture->m_Type : -1;
}

Texture* MatMeshMaterials::FindTexture(const Material* material, int mapType) const
{
    return material != nullptr ? material->FindTexture(mapType) : nullptr;
}

void MatMeshMaterials::ReplaceTexture(Material* material, Texture* texture)
{
    if (material != nullptr && texture != nullptr)
        material->SetTexture(texture);
}

void MatMeshMaterials::AppendTexture(Material* material, Texture* texture)
{
    // A texture of a map type the material lacks is appended by SetTexture (reference taken).
    if (material != nullptr && texture != nullptr)
        material->SetTexture(texture);
}

void MatMeshMaterials::RemoveTextures(Material* material, int mapType)
{
    if (material != nullptr)
        material->RemoveTexture(mapType);
}

bool MatMeshMaterials::IsTransparent(const Material* material) const
{
    return material != nullptr && material->IsTransparent();
}

bool MatMeshMaterials::IsInvisible(const Material* material) const
{
    return material != nullptr && material->IsFullyTransparent();
}

int MatMeshMaterials::GetBumpIntensity(const Material* material) const
{
    return material != nullptr ? material->m_BumpIntensity : 0;
}

void MatMeshMaterials::Apply(const Material* material, int drawMode, float alpha, bool strengthened, bool textured,
                             glShader* shader)
{
    if (material == nullptr)
        return;
    // ApplyRenderMode reports through this variable whether a normal map is in use; the answer is
    // not passed on to the caller.
    bool hasNormalMap = false;
    material->ApplyRenderMode(drawMode, alpha, strengthened, textured, shader, 0, hasNormalMap);
}

MatMeshMaterials::~MatMeshMaterials()
{
    // Withdraws the object under its interface type, so the service table does not keep a pointer
    // to it after its destruction at program end.
    Services::Release<IMatMeshMaterials>(this);
}

MatMeshMaterials& MatMeshMaterials::Instance()
{
    static MatMeshMaterials instance;
    return instance;
}

} // namespace Velira
