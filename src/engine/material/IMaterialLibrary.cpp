#include "engine/material/IMaterialLibrary.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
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

    std::vector<Element*> textures;
    std::vector<Element*> materials;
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
};

IMaterialLibrary& BuiltIn()
{
    static BuiltInStore store;
    return store;
}

IMaterialLibrary*& Registered()
{
    static IMaterialLibrary* library = nullptr;
    return library;
}

} // namespace detail_material_library

using namespace detail_material_library;

std::array<float, 4> IMaterialLibrary::GetAppearanceColor(const QString& name) const
{
    vec4 colour(0.f, 0.f, 0.f, 1.f);
    ColorAndStyle::FindColor(name, colour);
    return {colour.x, colour.y, colour.z, colour.w};
}

IMaterialLibrary& IMaterialLibrary::Get()
{
    IMaterialLibrary* library = Registered();
    return library != nullptr ? *library : BuiltIn();
}

IMaterialLibrary* IMaterialLibrary::Register(IMaterialLibrary* library)
{
    IMaterialLibrary* previous = Registered();
    Registered() = library;
    return previous;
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
