#pragma once

#include "engine/scene/shape/IMatMeshMaterials.h"

namespace Velira {

// The materials of the material meshes: Material and Texture answer what the meshes ask, new
// default materials go to the element library's material list.
class MatMeshMaterials : public IMatMeshMaterials
{
public:
    // Meshes that outlive the instance at the end of the program find no materials to release.
    ~MatMeshMaterials() override;
    Material* CreateDefaultMaterial() override;
    void AddReference(Material* material) override;
    void Release(Material* material) override;
    int GetTextureCount(const Material* material) const override;
    Texture* GetTexture(const Material* material, int index) const override;
    int GetMapType(const Texture* texture) const override;
    Texture* FindTexture(const Material* material, int mapType) const override;
    void ReplaceTexture(Material* material, Texture* texture) override;
    void AppendTexture(Material* material, Texture* texture) override;
    void RemoveTextures(Material* material, int mapType) override;
    bool IsTransparent(const Material* material) const override;
    bool IsInvisible(const Material* material) const override;
    int GetBumpIntensity(const Material* material) const override;
    void Apply(const Material* material, int drawMode, float alpha, bool strengthened, bool textured,
               glShader* shader) override;

    // The one instance, which the wiring puts in the material meshes' service slot.
    static MatMeshMaterials& Instance();
};

} // namespace Velira
