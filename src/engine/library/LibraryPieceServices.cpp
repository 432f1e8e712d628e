/*
 * Forwards the requests of pieces and seams to the static library, so every call works on the
 * lists as they are at that moment. The class holds no data; lookups turn pointers into list
 * positions or back, with -1 or null for no match. Seam-line pairs take one path, through
 * KeepSeamLinePair, which also counts the library's reference.
 */
#include "engine/library/LibraryPieceServices.h"

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>

namespace Velira {

Fabric* LibraryPieceServices::GetCurrentFabric() const
{
    return Library::GetCurrentFabric();
}

int LibraryPieceServices::IndexOfFabric(const Fabric* fabric) const
{
    // The index is a position in the current fabric list, found by pointer and not by name, and it
    // shifts when an earlier fabric is removed.
    const std::vector<Fabric*>& fabrics = Library::Fabrics();
    const auto found = std::find(fabrics.begin(), fabrics.end(), fabric);
    return found == fabrics.end() ? -1 : static_cast<int>(found - fabrics.begin());
}

int LibraryPieceServices::IndexOfSavedFabric(const Fabric* fabric) const
{
    // The list of fabrics to save is separate from the one IndexOfFabric searches, so the same
    // fabric can have a different index in each.
    const FabricLibrary& saved = Library::FabricsToSave();
    const auto found = std::find(saved.begin(), saved.end(), fabric);
    return found == saved.end() ? -1 : static_cast<int>(found - saved.begin());
}

int LibraryPieceServices::GetReadFabricBlockCount() const
{
    return Library::GetState().readFabricBlockCount;
}

void LibraryPieceServices::AddFabricShape(FabricShape2D* shape)
{
    Library::AddFabricShape(shape);
}

void LibraryPieceServices::RemoveFabricShape(FabricShape2D* shape)
{
    // Every occurrence of the shape is taken out and the rest keep their order. The shape itself
    // is not deleted, and one that is not listed changes nothing.
    std::vector<FabricShape2D*>& shapes = Library::Patterns();
    shapes.erase(std::remove(shapes.begin(), shapes.end(), shape), shapes.end());
}

int LibraryPieceServices::GetFabricCount() const
{
    return static_cast<int>(Library::Fabrics().size());
}

Fabric* LibraryPieceServices::GetFabric(int index) const
{
    const std::vector<Fabric*>& fabrics = Library::Fabrics();
    if (index < 0 || index >= static_cast<int>(fabrics.size()))
        return nullptr;
    return fabrics[std::size_t(index)];
}

QString LibraryPieceServices::MakeNewFabricName() const
{
    return Library::MakeNewElementName(ElementType::Fabric);
}

void LibraryPieceServices::AddFabric(Fabric* fabric)
{
    Library::AddFabric(fabric, false);
}

void LibraryPieceServices::UpdateColorwayPrintMaterials()
{
    Library::UpdateColorwayPrintMaterials();
}

void LibraryPieceServices::CollectSelectedElements(std::vector<Element*>& elements) const
{
    // Elements are appended after whatever the caller's vector already holds, and selection
    // entries without an element are left out.
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement())
            elements.push_back(element);
}

void LibraryPieceServices::AddSeamLinePair(SeamLinePair* pair)
{
    KeepSeamLinePair(pair);
}

void LibraryPieceServices::UpdateColorwayFabricMaterials()
{
    Library::UpdateColorwayFabricMaterials();
}

void LibraryPieceServices::UpdateColorwayButtonMaterials()
{
    Library::UpdateColorwayButtonMaterials();
}

void LibraryPieceServices::UpdateColorwayButtonHoleMaterials()
{
    Library::UpdateColorwayButtonHoleMaterials();
}

void LibraryPieceServices::UpdateColorwayStitchMaterials()
{
    Library::UpdateColorwayStitchMaterials();
}

void LibraryPieceServices::DeselectAll()
{
    Library::DeselectAll();
}

void LibraryPieceServices::ReleaseElement(Element* element)
{
    Library::ReleaseElement(element);
}

SeamAllowanceProperty* LibraryPieceServices::GetDefaultSeamAllowance() const
{
    // The first preset in the list serves as the default, so the order in which presets are added
    // decides it. The library keeps ownership.
    const auto& presets = Library::SeamAllowancePresets();
    return presets.empty() ? nullptr : presets.front().get();
}

Texture* LibraryPieceServices::LoadTexture(const QString& path, const QString& folder)
{
    return Library::LoadTexture(path, folder);
}

void LibraryPieceServices::PurgeUnreferencedTextures()
{
    Library::GetMaterialStore().PurgeTextures();
}

bool LibraryPieceServices::KeepSeamLinePair(SeamLinePair* pair)
{
    if (pair == nullptr)
        return false;
    std::vector<SeamLinePair*>& pairs = Library::SeamLinePairs();
    // The reference is counted only when the pair first enters the list. Keeping the same pair
    // twice leaves one entry and one added reference, and both calls return true.
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
        pairs.push_back(pair);
        pair->referCount++;
    }
    return true;
}

} // namespace Velira
