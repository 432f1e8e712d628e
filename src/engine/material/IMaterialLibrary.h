#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Velira {

class ColorWay;
class Fabric;
class Material;
class Material2DList;
class PatternPhysicalProperty;
class Texture;

// What materials and face-material lists ask of the element library above them: its global
// texture and material lists and their purge, the document's colorways, texture loading, the owners
// of material lists and the refreshes that follow a material change. The library implements it and
// the wiring puts it in its service slot; while the slot is empty the built-in store serves: it keeps its own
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

    // ---- The colorway list ---------------------------------------------------------------------------
    // The document's colorways; their count is GetColorwayCount once the list holds any.
    virtual ColorWay& GetColorways() = 0;
    // Stores the current colorway index (an index outside the document's colorways is refused); the
    // two switches ask the library to refresh the topstitch styles and the button meshes as well.
    virtual void SetCurrentColorway(int /*index*/, bool /*refreshTopStitchStyles*/, bool /*refreshButtonMeshes*/) {}
    // Each rebuilds, for every colorway of the list, one of its five face-set lists from the owners.
    virtual void UpdateColorwayFabricMaterials() {}
    virtual void UpdateColorwayPrintMaterials() {}
    virtual void UpdateColorwayButtonMaterials() {}
    virtual void UpdateColorwayButtonHoleMaterials() {}
    virtual void UpdateColorwayStitchMaterials() {}
    // ---------------------------------------------------------------------------------------------------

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

    // ---- Display unit and physical-property presets for the fabric pages ------------------------------
    // 0 metres, 1 feet, 2 inches, 3 centimetres, any other millimetres; the built-in answer is millimetres.
    virtual int GetUnitMode() const { return 4; }
    float MillimetersToUnit(float millimetres) const;
    float UnitToMillimeters(float value) const;
    // The library's physical-property presets in list order (not owned); none built in.
    virtual std::vector<const PatternPhysicalProperty*> GetPhysicalPresets() const { return {}; }
    // The position of the first preset with the name, -1 when none.
    int FindPhysicalPresetIndex(const QString& name) const;
    // ---------------------------------------------------------------------------------------------------

    // ---- Appearance preferences ------------------------------------------------------------------------
    // RGBA 0..1 of a named colour; the built-in answers are what the appearance preferences hold now.
    virtual std::array<float, 4> GetAppearanceColor(const QString& name) const;

    // The library in the service slot, or the built-in store while the slot is empty.
    static IMaterialLibrary& Get();
};

// The library side of materials over a texture and a material list that the caller keeps: the
// built-in store over lists of its own, and the element library's over its lists.
class MaterialLibraryStore : public IMaterialLibrary
{
public:
    MaterialLibraryStore(std::vector<Texture*>& textureList, std::vector<Material*>& materialList);
    ~MaterialLibraryStore() override;

    void AddTexture(Texture* texture) override;
    void AddMaterial(Material* material) override;
    void PurgeTextures() override;
    Texture* LoadTexture(const QString& path, const QString& folder) override;
    void PurgeMaterials() override;

    // ---- The document's colorways ---------------------------------------------------------------------
    // One colorway while the list is empty (a document always shows one), else the list's length.
    int GetColorwayCount() const override;
    int GetCurrentColorwayIndex() const override { return currentColorway; }
    ColorWay& GetColorways() override;
    void SetCurrentColorway(int index, bool refreshTopStitchStyles, bool refreshButtonMeshes) override;
    // The five rebuilds, in this order.
    void UpdateColorwayMaterials() override;
    void UpdateColorwayFabricMaterials() override { RebuildColorwayMaterials(OwnerKind::Fabric); }
    void UpdateColorwayPrintMaterials() override { RebuildColorwayMaterials(OwnerKind::Print); }
    void UpdateColorwayButtonMaterials() override { RebuildColorwayMaterials(OwnerKind::Button); }
    void UpdateColorwayButtonHoleMaterials() override { RebuildColorwayMaterials(OwnerKind::ButtonHole); }
    void UpdateColorwayStitchMaterials() override { RebuildColorwayMaterials(OwnerKind::Stitch); }

    // The kinds of coloured owners a colorway lists, and where the store finds them: the library
    // hands it one function per kind that appends the owners in library order (a null entry stands
    // for an owner slot without face sets, such as a missing stitch of a topstitch style). A kind
    // without a function has no owners.
    enum class OwnerKind
    {
        Fabric,
        Print,
        Button,
        ButtonHole,
        Stitch,
    };
    using OwnerCollector = std::function<void(std::vector<Material2DList*>&)>;
    void SetColorwayOwners(OwnerKind kind, OwnerCollector collector);
    // ---------------------------------------------------------------------------------------------------

private:
    void RebuildColorwayMaterials(OwnerKind kind);

    std::vector<Texture*>& textures;
    std::vector<Material*>& materials;
    std::unique_ptr<ColorWay> colorways;
    int currentColorway = 0;
    std::array<OwnerCollector, 5> owners;
};

} // namespace Velira
