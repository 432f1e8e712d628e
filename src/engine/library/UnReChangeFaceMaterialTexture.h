#pragma once

#include "engine/core/math/Vector.h"
#include "engine/library/LibraryUndoStep.h"

#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;
class Material;
class Texture;

// Undo step of giving face materials a new texture of a type (0: the base texture). Undo gives each
// changed material its old texture of the type back (or none), redo the new one. For a base texture
// the step also fits the shapes that show the materials to the new image when it is made, and each
// pass exchanges their texture frames, and the base-texture sizes of the refitted materials (those
// that already showed the image and kept their texture), with the kept ones. The step is handed one
// reference on every old and new texture and lets go of them when it goes.
class UnReChangeFaceMaterialTexture : public LibraryUndoStep
{
public:
    UnReChangeFaceMaterialTexture(std::vector<Material*> changed, std::vector<Material*> refitted,
                                  std::vector<Texture*> oldTextures, std::vector<Texture*> newTextures, int face,
                                  int textureType);
    ~UnReChangeFaceMaterialTexture() override;
    UnReChangeFaceMaterialTexture(const UnReChangeFaceMaterialTexture&) = delete;
    UnReChangeFaceMaterialTexture& operator=(const UnReChangeFaceMaterialTexture&) = delete;

    void Undo() override { Apply(m_OldTextures); }
    void Redo() override { Apply(m_NewTextures); }

    const std::vector<Material*>& GetChangedMaterials() const { return m_Changed; }
    const std::vector<Material*>& GetUnchangedMaterials() const { return m_Refitted; }
    const std::vector<FabricShape2D*>& GetChangedShapes() const { return m_ChangedShapes; }
    const std::vector<FabricShape2D*>& GetRefittedShapes() const { return m_RefittedShapes; }

    // The shapes of the garment whose face material of the current colorway (any face that has
    // one of its own) is one of the materials, material by material; a shape comes once per
    // matching face.
    static void FindFabricShapesOfMaterials(const std::vector<Material*>& materials, std::vector<FabricShape2D*>& out);

private:
    // The texture frame of a shape as the step keeps it.
    struct Frame
    {
        vec2 origin;
        float grainAngle = 0.f;
    };

    // Keeps each shape's frame, then fits it to its face's images (base textures only).
    void FitShapes(const std::vector<FabricShape2D*>& shapes, std::vector<Frame>& frames) const;
    // Gives the shape's render mesh of the step's face its material and texture coordinates.
    void RefreshShapeFace(FabricShape2D& shape) const;
    // Each shape's frame changes place with its kept one.
    void ExchangeFrames(const std::vector<FabricShape2D*>& shapes, std::vector<Frame>& frames) const;
    void Apply(const std::vector<Texture*>& textures);
    // The fabrics' previews and the windows that show materials.
    void RefreshWindows(bool made) const;

    std::vector<Material*> m_Changed;  // not owned
    std::vector<Material*> m_Refitted; // not owned
    std::vector<Texture*> m_OldTextures;
    std::vector<Texture*> m_NewTextures;
    std::vector<FabricShape2D*> m_ChangedShapes;  // not owned
    std::vector<FabricShape2D*> m_RefittedShapes; // not owned
    std::vector<Fabric*> m_ChangedFabrics;        // not owned
    std::vector<Fabric*> m_RefittedFabrics;       // not owned
    std::vector<Frame> m_ChangedFrames;
    std::vector<Frame> m_RefittedFrames;
    std::vector<vec2> m_RefittedSizes;
    int m_Face = 0;
    int m_TextureType = 0;
};

} // namespace Velira
