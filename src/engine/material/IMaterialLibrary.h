#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>

#include <array>
#include <vector>

namespace Velira {

class Fabric;
class Material;
class Texture;

// What materials and face-material lists ask of the element library above them: its global
// texture and material lists and their purge, the document's colorways, texture loading, the owners
// of material lists and the refreshes that follow a material change. The library implements it and
// registers it (Register); until one is registered the built-in store serves: it keeps its own
// texture and material lists, one colorway, and knows no owners, fabrics or button styles.
class IMaterialLibrary
{
public:
    virtual ~IMaterialLibrary() = default;

    // ---- The global lists: holders count references, the purge deletes what nobody holds -----------
    virtual void AddTexture(Texture* texture) = 0;
    virtual void AddMaterial(Material* material) = 0;
    // Deletes the unreferenced entries of the texture list and of the image library.
    virtual void PurgeTextures() = 0;
    // Deletes the unreferenced entries of the material list, then those of the texture list and of
    // the image library.
    virtual void PurgeMaterials() = 0;
    // A texture of the image file (looked for in folder when missing) kept in the texture list when
    // its image got a GL texture; otherwise nothing is kept and the result is null.
    virtual Texture* LoadTexture(const QString& path, const QString& folder) = 0;

    // ---- Colorways of the document ------------------------------------------------------------------
    virtual int GetColorwayCount() const { return 1; }
    virtual int GetCurrentColorwayIndex() const { return 0; }
    // Rebuilds the per-colorway material lists of fabrics, graphics, button styles, buttonhole styles
    // and stitches, in this order.
    virtual void UpdateColorwayMaterials() {}

    // ---- Owners of materials -------------------------------------------------------------------------
    // The first owner of a material list (a fabric or another coloured owner) whose front, back or
    // side face of the current colorway is the material; null when none.
    virtual Element* FindMaterialOwner(const Material* /*material*/) { return nullptr; }
    // The fabrics whose face materials include one of the materials.
    virtual void FindFabricsOfMaterials(const std::vector<const Material*>& /*materials*/,
                                        std::vector<Fabric*>& /*fabrics*/)
    {}
    // The first button head style whose front material is the material refreshes its colorway
    // materials, and the colorway list follows; nothing without such a style.
    virtual void RefreshButtonStyleOf(const Material* /*material*/) {}

    // ---- Appearance preferences ------------------------------------------------------------------------
    // RGBA 0..1 of a named colour; the built-in answers are what the appearance preferences hold now.
    virtual std::array<float, 4> GetAppearanceColor(const QString& name) const;

    // The registered library, or the built-in store.
    static IMaterialLibrary& Get();
    // Registers library (null goes back to the built-in store) and returns the one it replaces.
    static IMaterialLibrary* Register(IMaterialLibrary* library);
};

// The library side of materials over a texture and a material list that the caller keeps: the
// built-in store over lists of its own, and the element library's over its lists.
class MaterialLibraryStore : public IMaterialLibrary
{
public:
    MaterialLibraryStore(std::vector<Element*>& textureList, std::vector<Element*>& materialList)
        : textures(textureList), materials(materialList)
    {}

    void AddTexture(Texture* texture) override;
    void AddMaterial(Material* material) override;
    void PurgeTextures() override;
    Texture* LoadTexture(const QString& path, const QString& folder) override;
    void PurgeMaterials() override;

private:
    std::vector<Element*>& textures;
    std::vector<Element*>& materials;
};

} // namespace Velira
