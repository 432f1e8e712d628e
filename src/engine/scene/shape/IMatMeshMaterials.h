#pragma once

namespace Velira {

class Material;
class Texture;
class glShader;

// What material meshes need of their materials and of the element library, both of which sit
// above the scene module. The material module registers its implementation; without one a mesh
// keeps no material and draws nothing.
class IMatMeshMaterials
{
public:
    virtual ~IMatMeshMaterials() = default;

    // A new default material, handed to the element library's material list.
    virtual Material* CreateDefaultMaterial() = 0;
    virtual void AddReference(Material* material) = 0;
    // Drops one reference (the library's purge deletes what nobody holds).
    virtual void Release(Material* material) = 0;

    virtual int GetTextureCount(const Material* material) const = 0;
    virtual Texture* GetTexture(const Material* material, int index) const = 0;
    virtual int GetMapType(const Texture* texture) const = 0;
    // The material's first texture of the map type, or null.
    virtual Texture* FindTexture(const Material* material, int mapType) const = 0;
    // Stores the texture in place of the material's texture of its map type (reference taken).
    virtual void ReplaceTexture(Material* material, Texture* texture) = 0;
    // Takes a reference on the texture and appends it to the material's textures.
    virtual void AppendTexture(Material* material, Texture* texture) = 0;
    // Removes and releases the material's textures of the map type.
    virtual void RemoveTextures(Material* material, int mapType) = 0;

    virtual bool IsTransparent(const Material* material) const = 0;
    // Opacity mode 0 with opacity exactly 0, or mode 2 with opacity exactly 1.
    virtual bool IsInvisible(const Material* material) const = 0;
    virtual int GetBumpIntensity(const Material* material) const = 0;
    // Sets the OpenGL material and textures of one draw; gives the material's texture count.
    virtual void Apply(const Material* material, int drawMode, float alpha, bool strengthened, bool textured,
                       glShader* shader) = 0;
};

} // namespace Velira
