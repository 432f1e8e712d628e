#pragma once

#include "engine/library/Library.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Texture.h"
#include "ui/properties/VLSubPropertyItemT.h"
#include "ui/widgets/VLEditImage.h"

#include <functional>
#include <utility>
#include <vector>

// What the texture controls share whatever their model class.
namespace EditImageSteps {

// The thumbnail of the texture's image; empty for none.
void ShowTexture(VLEditImage& control, const Velira::Texture* texture);
// Whether the textures show more than one image (no texture counts as an image of its own). Every
// material gets a texture object of its own, so the objects always differ where the images do not.
bool DifferentImages(const std::vector<Velira::Texture*>& textures);
// The caption and thumbnail palettes (the thumbnail alone while the caption is hidden).
void ShowDiffering(VLEditImage& control, const VLSubPropertyItemT& item, bool differing);
// The thumbnail label's name follows the editable switch: presses open the file dialog only under
// "lbModif".
void SetEditable(VLEditImage& control, bool editable);
// Connects or disconnects the control's own ImageChanged to its OnTextureChanged.
void ConnectOwnImage(VLEditImage& control, bool connect);
// False when the file cannot be opened for reading.
bool CanRead(const QString& path);
// The image file loaded as a texture of the map type for one change, and held while the change
// runs: the library deletes every texture that no material holds whenever it purges, and copies
// taken for undo steps purge on their way, before a material has taken the new texture. The hold
// goes with this object, and the texture with it unless a material or mesh took it.
class HeldTexture
{
public:
    HeldTexture(const QString& path, int mapType);
    ~HeldTexture();
    HeldTexture(const HeldTexture&) = delete;
    HeldTexture& operator=(const HeldTexture&) = delete;
    // None when the file is no readable image (the user was told why).
    Velira::Texture* Get() const { return texture; }

private:
    Velira::Texture* texture = nullptr;
};
// The fabrics' face materials of the side in the current colorway (the front's where the face has
// none), split into those that already show the image as their texture of the type and the others.
void SplitByImage(const std::vector<Velira::Element*>& targets, int side, int textureType, const QString& path,
                  std::vector<Velira::Material*>& change, std::vector<Velira::Material*>& keep,
                  std::vector<Velira::Fabric*>& fabrics);
// The fabric case of a chosen image: every fabric of the bound materials gets the image on its face
// material of the side, as one undo step. Null materials found: false. True when it was applied.
bool ApplyToFabrics(const std::vector<Velira::Element*>& targets, int side, int textureType, const QString& path,
                    bool recordUndo);
// The fabrics whose face materials of the side in the current colorway the elements' materials are.
std::vector<Velira::Fabric*> FabricsOf(const std::vector<Velira::Element*>& targets, int side);
// The mesh case (meshes of imported objects, button styles): the texture on every bound material
// mesh and on the drawn head of every bound button style, which its placed buttons wear, with the
// style's thumbnails and the colorway swatches made again. No undo step.
void ApplyToMeshes(const std::vector<Velira::Element*>& targets, Velira::Texture* texture);
// The stitch case, a thread material bound first: it takes the texture, and every topstitch line
// sewn with it in the current colorway takes the image as its stitch image, a stitch as long and as
// wide as the image (the straight stitches that thick) without a gap, its thread sizes and SPI
// cleared, as one undo step. False, nothing changed, when the first bound element is no thread
// material.
bool ApplyToStitchThread(const std::vector<Velira::Element*>& targets, Velira::Texture* texture, const QString& path);
// Removing the map: from the face materials of the bound fabrics that have a base texture on the side
// (one undo step), every map of a bound thread material with its lines' stitch image back to none
// (one step), or from the bound material meshes and button styles (no step).
void RemoveMap(const std::vector<Velira::Element*>& targets, int side, int textureType, bool fabricMode);
// The views and the colorway panel after a texture change.
void RefreshWindows();
// Whether the control is bound to puckering properties: their own materials take the image.
bool IsPuckeringBinding(const std::vector<Velira::Element*>& targets);
// The puckering case of a chosen image: every bound puckering property's material gets the texture
// (a stitch's or seam allowance's also the image path), the topstitch lines that use them are made
// again, one undo step. False when the image gives no texture: nothing changed.
bool ApplyToPuckerings(const std::vector<Velira::Element*>& targets, const QString& path, int textureType);
// Removing the map from the bound puckering properties' materials that have one, as one undo step;
// the preset and the image path stay.
void RemovePuckeringMaps(const std::vector<Velira::Element*>& targets, int textureType);

} // namespace EditImageSteps

// The texture map of one type on the bound elements' materials of a face: the thumbnail of the
// first bound element's texture (highlighted when they hold different ones), an image file chosen
// for it and its removal. On the pages of fabrics the chosen image goes onto the face material of
// the page's side of every fabric of the bound materials in the current colorway, each with a
// texture of its own, as one undo step; materials that already show the image are left as they
// are. On mesh pages the texture goes onto the bound material meshes without an undo step.
template <typename T>
class VLEditImageT : public VLEditImage, public VLSubPropertyItemT
{
public:
    using Getter = std::function<Velira::Texture*(const T&)>;
    using Setter = std::function<void(T&, Velira::Texture*)>;

    VLEditImageT(Setter set, Getter get, int mapType, bool fabricPages, const int& pageSide, const QString& caption,
                 QWidget* page)
        : VLEditImage(caption, page), getter(std::move(get)), setter(std::move(set)), textureType(mapType),
          fabricMode(fabricPages), side(pageSide), pageSide(&pageSide)
    {
        EditImageSteps::ConnectOwnImage(*this, true);
    }

    void SetEditable(bool on) override
    {
        EditImageSteps::SetEditable(*this, on);
        editable = on;
    }

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override
    {
        EditImageSteps::ConnectOwnImage(*this, false);
        targetElements = elements;
        // A puckering property is its own material's owner: the textures are read from it directly.
        const std::vector<Velira::Texture*> values = EditImageSteps::IsPuckeringBinding(elements)
                                                         ? CollectValues<T, Velira::Texture*>(elements, getter)
                                                         : BoundTextures();
        EditImageSteps::ShowDiffering(*this, *this, EditImageSteps::DifferentImages(values));
        EditImageSteps::ShowTexture(*this, values.empty() ? nullptr : values.front());
        EditImageSteps::ConnectOwnImage(*this, true);
    }

    void OnTextureChanged(QString path) override
    {
        EditImageSteps::ConnectOwnImage(*this, false);
        // The next file dialog of this row starts beside the picture chosen here.
        chosenPath = path;
        if (ChangeImage(path)) {
            EditImageSteps::RefreshWindows();
            emit TextureChanged();
        }
        EditImageSteps::ConnectOwnImage(*this, true);
    }

    void OnPushDeleteToolButton() override
    {
        EditImageSteps::ConnectOwnImage(*this, false);
        if (EditImageSteps::IsPuckeringBinding(targetElements))
            EditImageSteps::RemovePuckeringMaps(targetElements, textureType);
        else
            EditImageSteps::RemoveMap(targetElements, side, textureType, fabricMode);
        EditImageSteps::ShowTexture(*this, nullptr);
        RedrawViews();
        EditImageSteps::ConnectOwnImage(*this, true);
    }

    Getter getter;
    Setter setter;
    int textureType = 0;
    bool fabricMode = false;
    bool recordUndo = true;
    int side = 0;

protected:
    // The texture of the control's type on each bound element's material of the side.
    std::vector<Velira::Texture*> BoundTextures() const
    {
        std::vector<Velira::Material*> materials;
        CollectElementMaterials(materials, targetElements, side);
        std::vector<Velira::Element*> asElements(materials.begin(), materials.end());
        return CollectValues<T, Velira::Texture*>(asElements, getter);
    }

    // False when the file gives no texture: nothing changed.
    bool ChangeImage(const QString& path)
    {
        if (!EditImageSteps::CanRead(path))
            return false;
        if (EditImageSteps::IsPuckeringBinding(targetElements)) {
            if (!EditImageSteps::ApplyToPuckerings(targetElements, path, textureType))
                return false;
            SetTargetElements(std::vector<Velira::Element*>(targetElements));
            return true;
        }
        const EditImageSteps::HeldTexture held(path, textureType);
        Velira::Texture* texture = held.Get();
        if (texture == nullptr)
            return false;
        if (!fabricMode) {
            EditImageSteps::ApplyToMeshes(targetElements, texture);
            EditImageSteps::ShowTexture(*this, texture);
            return true;
        }
        if (EditImageSteps::FabricsOf(targetElements, *pageSide).empty()) {
            // No fabric wears the bound materials: a stitch's thread does.
            if (!EditImageSteps::ApplyToStitchThread(targetElements, texture, path))
                return false;
            EditImageSteps::ShowTexture(*this, texture);
            return true;
        }
        // The side the page shows now: a tab may have changed it since the control was built. When
        // there was nothing to give the image to, the thumbnail shows what the materials still show.
        EditImageSteps::ApplyToFabrics(targetElements, *pageSide, textureType, path, recordUndo);
        SetTargetElements(std::vector<Velira::Element*>(targetElements));
        return true;
    }

    const int* pageSide = nullptr;
};

// The "Normal Map" row of the fabric pages: a custom normal-map image for the bound fabrics' face
// materials of the side, or, with its second button, the normal map generated again from the base
// texture with the material's intensity.
class VLEditImageNormalMap : public VLEditImageT<Velira::FaceMaterial>
{
public:
    VLEditImageNormalMap(bool fabricPages, const int& pageSide, const QString& caption, QWidget* page);

    // The row stays editable whatever the page's lock: a custom normal map is always offered.
    void SetEditable(bool /*on*/) override {}
    void OnTextureChanged(QString path) override;
    void OnPushDeleteToolButton() override;
};
