#include "engine/material/IMaterialLibrary.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/Services.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/material/ColorWay.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2DList.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/scene/ColorAndStyle.h"

namespace Velira {

namespace detail_material_library {

// The lists of the built-in store. They are made when the first texture or material joins them,
// so after the element registry that their elements leave when they are deleted; at exit they
// delete the materials and textures nobody holds any more, which only a purge would otherwise free.
struct BuiltInLists
{
    // The registry is made first, so that it outlives the lists even when a purge comes before any
    // element.
    BuiltInLists() { ElementIdMap::Size(); }

    std::vector<Texture*> textures;
    std::vector<Material*> materials;
    MaterialLibraryStore store{textures, materials};

    ~BuiltInLists()
    {
        DeleteUnreferencedElements(materials);
        DeleteUnreferencedElements(textures);
    }
};

BuiltInLists& Lists()
{
    static BuiltInLists lists;
    return lists;
}

// The built-in store, which reaches its lists only when it needs them.
class BuiltInStore : public IMaterialLibrary
{
public:
    void AddTexture(Texture* texture) override { Lists().store.AddTexture(texture); }
    void AddMaterial(Material* material) override { Lists().store.AddMaterial(material); }
    void PurgeTextures() override { Lists().store.PurgeTextures(); }
    void PurgeMaterials() override { Lists().store.PurgeMaterials(); }
    Texture* LoadTexture(const QString& path, const QString& folder) override
    {
        return Lists().store.LoadTexture(path, folder);
    }
    int GetColorwayCount() const override { return Lists().store.GetColorwayCount(); }
    int GetCurrentColorwayIndex() const override { return Lists().store.GetCurrentColorwayIndex(); }
    void UpdateColorwayMaterials() override { Lists().store.UpdateColorwayMaterials(); }
    ColorWay& GetColorways() override { return Lists().store.GetColorways(); }
    void SetCurrentColorway(int index, bool refreshTopStitchStyles, bool refreshButtonMeshes) override
    {
        Lists().store.SetCurrentColorway(index, refreshTopStitchStyles, refreshButtonMeshes);
    }
    void UpdateColorwayFabricMaterials() override { Lists().store.UpdateColorwayFabricMaterials(); }
    void UpdateColorwayPrintMaterials() override { Lists().store.UpdateColorwayPrintMaterials(); }
    void UpdateColorwayButtonMaterials() override { Lists().store.UpdateColorwayButtonMaterials(); }
    void UpdateColorwayButtonHoleMaterials() override { Lists().store.UpdateColorwayButtonHoleMaterials(); }
    void UpdateColorwayStitchMaterials() override { Lists().store.UpdateColorwayStitchMaterials(); }
};

IMaterialLibrary& BuiltIn()
{
    static BuiltInStore store;
    return store;
}

} // namespace detail_material_library

using namespace detail_material_library;

std::array<float, 4> IMaterialLibrary::GetAppearanceColor(const QString& name) const
{
    vec4 colour(0.f, 0.f, 0.f, 1.f);
    ColorAndStyle::FindColor(name, colour);
    return {colour.x, colour.y, colour.z, colour.w};
}

float IMaterialLibrary::MillimetersToUnit(float millimetres) const
{
    return millimetres / GetLengthUnitFactor(GetUnitMode());
}

float IMaterialLibrary::UnitToMillimeters(float value) const
{
    return value * GetLengthUnitFactor(GetUnitMode());
}

int IMaterialLibrary::FindPhysicalPresetIndex(const QString& name) const
{
    const std::vector<const PatternPhysicalProperty*> presets = GetPhysicalPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i] != nullptr && presets[i]->name == name)
            return int(i);
    }
    return -1;
}

IMaterialLibrary& IMaterialLibrary::Get()
{
    IMaterialLibrary* library = Services::Get<IMaterialLibrary>();
    return library != nullptr ? *library : BuiltIn();
}

MaterialLibraryStore::MaterialLibraryStore(std::vector<Texture*>& textureList, std::vector<Material*>& materialList)
    : textures(textureList), materials(materialList), colorways(std::make_unique<ColorWay>())
{}

MaterialLibraryStore::~MaterialLibraryStore() = default;

int MaterialLibraryStore::GetColorwayCount() const
{
    return colorways->m_Coordinations.empty() ? 1 : int(colorways->m_Coordinations.size());
}

ColorWay& MaterialLibraryStore::GetColorways()
{
    return *colorways;
}

void MaterialLibraryStore::SetCurrentColorway(int index, bool /*refreshTopStitchStyles*/, bool /*refreshButtonMeshes*/)
{
    // The refreshes belong to the styles and buttons above the material module; the store keeps the index.
    if (vlAssert(index >= 0 && index < GetColorwayCount(), __FILE__, __LINE__))
        currentColorway = index;
}

void MaterialLibraryStore::UpdateColorwayMaterials()
{
    for (OwnerKind kind :
         {OwnerKind::Fabric, OwnerKind::Print, OwnerKind::Button, OwnerKind::ButtonHole, OwnerKind::Stitch})
        RebuildColorwayMaterials(kind);
}

void MaterialLibraryStore::SetColorwayOwners(OwnerKind kind, OwnerCollector collector)
{
    owners[std::size_t(kind)] = std::move(collector);
}

void MaterialLibraryStore::RebuildColorwayMaterials(OwnerKind kind)
{
    std::vector<Material2DList*> found;
    if (const OwnerCollector& collect = owners[std::size_t(kind)])
        collect(found);
    for (std::size_t i = 0; i < colorways->m_Coordinations.size(); ++i) {
        Coordination& colorway = colorways->m_Coordinations[i];
        // The colorway's list of each owner kind, in the order of OwnerKind.
        static constexpr std::vector<Material2D*> Coordination::*kLists[] = {
            &Coordination::m_FabricMaterials, &Coordination::m_PrintMaterials, &Coordination::m_ButtonMaterials,
            &Coordination::m_ButtonHoleMaterials, &Coordination::m_StitchMaterials};
        std::vector<Material2D*>* sets = &(colorway.*kLists[std::size_t(kind)]);
        sets->clear();
        for (const Material2DList* owner : found)
            sets->push_back(owner != nullptr ? owner->GetMaterial2D(int(i)) : nullptr);
    }
}

void MaterialLibraryStore::AddTexture(Texture* texture)
{
    if (texture != nullptr)
        textures.push_back(texture);
}

void MaterialLibraryStore::AddMaterial(Material* material)
{
    if (material != nullptr)
        materials.push_back(material);
}

void MaterialLibraryStore::PurgeTextures()
{
    DeleteUnreferencedElements(textures);
    DeleteUnreferencedElements(ImageLibrary::Instance());
}

void MaterialLibraryStore::PurgeMaterials()
{
    // A material lets go of its textures when it is deleted, so the textures come after.
    DeleteUnreferencedElements(materials);
    PurgeTextures();
}

Texture* MaterialLibraryStore::LoadTexture(const QString& path, const QString& folder)
{
    auto* texture = new Texture(path, folder);
    if (texture->GetImage() == nullptr || texture->GetImage()->m_TextureId == 0) {
        delete texture;
        return nullptr;
    }
    AddTexture(texture);
    return texture;
}

} // namespace Velira
