/*
 * Keeps the garment's face sets in step with its list of colorways. Fabrics, graphics, button
 * styles, buttonhole styles and stitches each hold one set per colorway position, and
 * CollectOwners lists these owners in a fixed order that ties entry i of a set list to owner i.
 * The commands that add, delete or move a colorway change both the colorway list and the owners at
 * the same position, then call SetCurrentColorway, which pushes the materials to the meshes and
 * refreshes the window. The lists inside the colorways are rebuilt from the owners after an
 * addition or deletion.
 */
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/library/UnReAddCoordination.h"
#include "engine/library/UnReDeleteCoordination.h"
#include "engine/library/UnReSetCurrentCoordination.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"

#include <algorithm>

namespace Velira {

namespace detail_library_colorways {

using LibraryColorwaySets::OwnerKind;

// The position in this array is also the index into PositionSets, so the order must stay that of
// OwnerKind and the length must stay five. List 2 of a PositionSets, for example, holds the button
// sets because entry 2 here is Button.
constexpr OwnerKind kKinds[] = {OwnerKind::Fabric, OwnerKind::Print, OwnerKind::Button, OwnerKind::ButtonHole,
                                OwnerKind::Stitch};

// The face-set list of a button or buttonhole style: a button style's own fabric, a buttonhole
// style's print texture's, the fabric of a style made as a fabric shape, else the style's own list;
// none for a style without face sets.
Material2DList* StyleMaterials(Element* style)
{
    // The casts are tried in turn and the first match decides, even when its answer is null. A
    // null style fails all of them and so yields null.
    if (auto* button = dynamic_cast<ButtonHeadStyle*>(style))
        return button->GetFabric();
    if (auto* hole = dynamic_cast<ButtonHoleStyle*>(style))
        return hole->printTexture != nullptr ? hole->GetFabric() : nullptr;
    if (auto* shape = dynamic_cast<FabricShape2D*>(style))
        return shape->hasNoFabric ? nullptr : shape->GetFabric();
    return dynamic_cast<Material2DList*>(style);
}

// The colorway's list of the kind.
const std::vector<Material2D*>& SetsOf(const Coordination& colorway, OwnerKind kind)
{
    switch (kind) {
    case OwnerKind::Fabric:
        return colorway.m_FabricMaterials;
    case OwnerKind::Print:
        return colorway.m_PrintMaterials;
    case OwnerKind::Button:
        return colorway.m_ButtonMaterials;
    case OwnerKind::ButtonHole:
        return colorway.m_ButtonHoleMaterials;
    case OwnerKind::Stitch:
        // Stitch leaves the switch and takes the return below it, so the function ends in a return
        // for any value of kind.
        break;
    }
    return colorway.m_StitchMaterials;
}

// Gives the shape's material meshes the face materials source shows in the current colorway: the
// front only for a shape with one mesh, each present face for one with three.
void RefreshShapeMeshes(FabricShape2D& shape, Element& source)
{
    const int sides = shape.HasThreeFaceMaterials() ? 3 : 1;
    for (int side = 0; side < sides; ++side) {
        MatMesh* mesh = shape.FindMatMesh(side);
        if (mesh == nullptr)
            continue;
        // The materials come from source, which need not be the shape itself: a button on the
        // garment shows those of its style.
        mesh->SetMaterial(source.GetMaterial(side));
        shape.RefreshRenderTextureCoordinates(side);
    }
}

void RefreshStitchBands(Shape2D& shape)
{
    for (ThickParametricLine* line : shape.m_ThickLineList)
        if (line != nullptr)
            line->RefreshStitchMaterials();
}

void RefreshPieces(const IPatternEditorContext& editor)
{
    for (Pattern* piece : editor.GetPatterns()) {
        if (piece == nullptr)
            continue;
        auto* button = dynamic_cast<ButtonHead*>(piece);
        // A button head with a style takes its materials from that style, so all buttons of one
        // style change together. Any other piece, and a button without a style, is its own source.
        Element* source = button != nullptr && button->style != nullptr ? button->style : piece;
        RefreshShapeMeshes(*piece, *source);
        for (FabricShape2D* graphic : piece->PrintTextures)
            if (vlAssert(graphic != nullptr, __FILE__, __LINE__))
                RefreshShapeMeshes(*graphic, *graphic);
    }
}

void RefreshSeamsAndBands(IPatternEditorContext& editor)
{
    // An empty list stands in when the editor has no pair list, so the loop below needs no
    // separate null branch. Being a const lvalue like *pairs, it also lets the conditional bind by
    // reference without copying the list.
    static const SeamLinePairList noPairs;
    const SeamLinePairList* pairs = editor.GetSeamLinePairs();
    for (SeamLinePair* pair : pairs != nullptr ? *pairs : noPairs) {
        if (pair == nullptr)
            continue;
        // Both sides of a seam carry their own stitches, and the pair has stitches of its own
        // besides, so three refreshes are needed for each pair.
        pair->first.RefreshStitchMaterials();
        pair->second.RefreshStitchMaterials();
        pair->stitches.RefreshRegions();
    }
    for (Pattern* piece : editor.GetPatterns()) {
        if (piece == nullptr)
            continue;
        RefreshStitchBands(*piece);
        // Shapes inside a piece have their own stitch lines, which the call for the piece does not
        // reach.
        for (Shape2D* shape : piece->InternalShapes)
            if (shape != nullptr)
                RefreshStitchBands(*shape);
    }
}

// The mesh of the style itself is separate from the meshes of the buttons placed on the garment,
// which RefreshPieces handles. Only face 0 is set here.
void RefreshButtonStyleMeshes()
{
    for (Element* element : Library::ShownButtonStyles()) {
        auto* style = dynamic_cast<ButtonHeadStyle*>(element);
        if (style == nullptr || style->headMesh == nullptr)
            continue;
        if (vlAssert(style->headMesh->GetMatMesh(0) != nullptr, __FILE__, __LINE__))
            style->headMesh->GetMatMesh(0)->SetMaterial(style->GetMaterial(0));
    }
}

// Has the store fill the colorways' five lists again from what the owners hold now. It therefore
// has to run after the owners have been changed; run earlier, it would record the old positions.
void RebuildFiveSetLists()
{
    Library::UpdateColorwayFabricMaterials();
    Library::UpdateColorwayPrintMaterials();
    Library::UpdateColorwayButtonMaterials();
    Library::UpdateColorwayButtonHoleMaterials();
    Library::UpdateColorwayStitchMaterials();
}

} // namespace detail_library_colorways

using namespace detail_library_colorways;

// Appends to owners without clearing it, so callers pass an empty vector. An owner that is missing
// is entered as null and not left out, because leaving it out would shift the index of all the
// owners after it and pair them with the wrong sets.
void LibraryColorwaySets::CollectOwners(OwnerKind kind, std::vector<Material2DList*>& owners)
{
    switch (kind) {
    case OwnerKind::Fabric:
        for (Fabric* fabric : Library::GetShownFabrics())
            owners.push_back(fabric);
        return;
    case OwnerKind::Print: {
        std::vector<FabricShape2D*> graphics;
        Library::CollectPrintTextures(graphics);
        for (FabricShape2D* graphic : graphics)
            owners.push_back(graphic->hasNoFabric ? nullptr : graphic->GetFabric());
        return;
    }
    case OwnerKind::Button:
        for (Element* style : Library::ShownButtonStyles())
            owners.push_back(StyleMaterials(style));
        return;
    case OwnerKind::ButtonHole:
        for (Element* style : Library::ShownButtonHoleStyles())
            owners.push_back(StyleMaterials(style));
        return;
    case OwnerKind::Stitch:
        break;
    }
    const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList();
    if (styles == nullptr)
        return;
    for (const TopStitchStyleProperty* style : *styles) {
        const MultiStitchProperty* stitches = style != nullptr ? style->stitchDefinition.get() : nullptr;
        // A style fills five slots no matter how many stitches it has, so the slot of stitch m of
        // style s is s * 5 + m. With two stitches in each style, style 2 puts its stitches at
        // entries 10 and 11 and nulls at 12 to 14.
        for (std::size_t m = 0; m < 5; ++m)
            owners.push_back(stitches != nullptr && m < stitches->m_Stitches.size() ? stitches->m_Stitches[m]
                                                                                    : nullptr);
    }
}

LibraryColorwaySets::PositionSets LibraryColorwaySets::SetsOf(const Coordination& colorway)
{
    PositionSets sets;
    // Copies the lists of pointers, not the sets they point to, so the result and the colorway
    // refer to the same sets.
    for (std::size_t k = 0; k < sets.size(); ++k)
        sets[k] = detail_library_colorways::SetsOf(colorway, kKinds[k]);
    return sets;
}

void LibraryColorwaySets::Insert(const Coordination& colorway, int position)
{
    InsertSets(SetsOf(colorway), position);
}

void LibraryColorwaySets::InsertSets(const PositionSets& sets, int position)
{
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::vector<Material2DList*> owners;
        CollectOwners(kKinds[k], owners);
        for (std::size_t i = 0; i < owners.size(); ++i) {
            // The index still advances past a missing owner, so the entry that belongs to it is
            // skipped and the next owner gets its own.
            if (owners[i] == nullptr)
                continue;
            // A colorway without a set for every owner would leave the owner a colorway short.
            if (!vlAssert(i < sets[k].size(), __FILE__, __LINE__))
                break;
            // A null set is inserted as well, to keep the positions behind it aligned with the
            // colorway list, but it is not entered as owned.
            Material2D* set = sets[k][i];
            owners[i]->InsertMaterial2D(position, set);
            // The owner deletes what m_Owned lists, so a set must be in there once and no more.
            // The search matters for a set that comes back after Erase, which leaves it in
            // m_Owned.
            std::vector<Material2D*>& owned = owners[i]->m_Owned;
            if (set != nullptr && std::find(owned.begin(), owned.end(), set) == owned.end())
                owned.push_back(set);
            // Stitches keep images per colorway that have to follow the new position. The static
            // cast relies on the owners of this kind being taken from a style's m_Stitches.
            if (kKinds[k] == OwnerKind::Stitch)
                static_cast<StitchProperty*>(owners[i])->RefreshColorwayImages();
        }
    }
}

LibraryColorwaySets::PositionSets LibraryColorwaySets::TakeSets(int position)
{
    PositionSets sets;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::vector<Material2DList*> owners;
        CollectOwners(kKinds[k], owners);
        for (Material2DList* owner : owners) {
            Material2D* set = nullptr;
            // An owner can hold fewer entries than there are colorways, or none. It is then left
            // alone and contributes a null.
            if (owner != nullptr && position >= 0 && position < owner->GetColorwayEntryCount()) {
                // The pointer is read before the erase, because afterwards the entry at this
                // position is the next colorway's.
                set = owner->m_Colorways[std::size_t(position)];
                owner->EraseMaterial2D(position);
                std::vector<Material2D*>& owned = owner->m_Owned;
                // Ends the owner's claim on the set. Were it left in m_Owned, the owner and the
                // caller would both delete it.
                owned.erase(std::remove(owned.begin(), owned.end(), set), owned.end());
            }
            // Pushed for each owner, null ones included, so that the result has one entry per
            // owner and can go back through InsertSets.
            sets[k].push_back(set);
        }
    }
    return sets;
}

void LibraryColorwaySets::DeleteSets(PositionSets& sets)
{
    for (std::vector<Material2D*>& kind : sets) {
        // Deleting a null entry does nothing, so the gaps left by TakeSets need no test. Clearing
        // the list afterwards keeps a second call from deleting the same sets again.
        for (Material2D* set : kind)
            delete set;
        kind.clear();
    }
}

bool LibraryColorwaySets::MatchesOwners(const PositionSets& sets)
{
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::vector<Material2DList*> owners;
        CollectOwners(kKinds[k], owners);
        // Compares counts only. Two lists of equal length pass even if an owner has been exchanged
        // for another in the meantime.
        if (owners.size() != sets[k].size())
            return false;
    }
    return true;
}

// In contrast to TakeSets, this does not touch m_Owned, so the sets still have an owner to delete
// them and the caller receives nothing to look after.
void LibraryColorwaySets::Erase(int position)
{
    for (OwnerKind kind : kKinds) {
        std::vector<Material2DList*> owners;
        CollectOwners(kind, owners);
        for (Material2DList* owner : owners)
            if (owner != nullptr)
                owner->EraseMaterial2D(position);
    }
}

// The target counts positions after the removal. Moving 0 to 2 in A B C D first gives B C D and
// then B C A D. An owner with no entry at the source position is left as it is.
void LibraryColorwaySets::Move(int from, int to)
{
    for (OwnerKind kind : kKinds) {
        std::vector<Material2DList*> owners;
        CollectOwners(kind, owners);
        for (Material2DList* owner : owners) {
            if (owner == nullptr || from < 0 || from >= owner->GetColorwayEntryCount())
                continue;
            Material2D* set = owner->GetMaterial2D(from);
            owner->EraseMaterial2D(from);
            // The limit serves owners with fewer entries than colorways. With two sets and a move
            // from 0 to 3, one entry remains after the erase, so the set goes to position 1, the
            // end.
            owner->InsertMaterial2D(std::min(to, owner->GetColorwayEntryCount()), set);
        }
    }
}

void LibraryColorwaySets::MatchOwnersToColorways()
{
    const int count = IMaterialLibrary::Get().GetColorwayCount();
    // Fabrics the lists do not show are compared with the file's and copied like the others.
    for (Element* element : Library::Fabrics())
        if (auto* fabric = dynamic_cast<Fabric*>(element))
            fabric->MatchColorwayCount(count);
    for (OwnerKind kind : kKinds) {
        std::vector<Material2DList*> owners;
        CollectOwners(kind, owners);
        for (Material2DList* owner : owners) {
            if (owner == nullptr)
                continue;
            owner->MatchColorwayCount(count);
            if (kind == OwnerKind::Stitch)
                static_cast<StitchProperty*>(owner)->RefreshColorwayImages();
        }
    }
    // Comes last because the colorways' lists are read from the owners, which have their final
    // number of sets only now.
    RebuildFiveSetLists();
}

// Makes the store find its owners through the same CollectOwners that the insert and erase
// functions use, so both sides agree on the order. The owners are collected anew at each call. The
// kind is captured by value because the function object may be called after the loop variable is
// gone.
void Library::RegisterColorwayOwners(MaterialLibraryStore& store)
{
    for (OwnerKind kind : kKinds)
        store.SetColorwayOwners(
            kind, [kind](std::vector<Material2DList*>& owners) { LibraryColorwaySets::CollectOwners(kind, owners); });
}

void Library::UpdateColorwayFabricMaterials()
{
    GetMaterialStore().UpdateColorwayFabricMaterials();
}

void Library::UpdateColorwayPrintMaterials()
{
    GetMaterialStore().UpdateColorwayPrintMaterials();
}

void Library::UpdateColorwayButtonMaterials()
{
    GetMaterialStore().UpdateColorwayButtonMaterials();
}

void Library::UpdateColorwayButtonHoleMaterials()
{
    GetMaterialStore().UpdateColorwayButtonHoleMaterials();
}

void Library::UpdateColorwayStitchMaterials()
{
    GetMaterialStore().UpdateColorwayStitchMaterials();
}

// For callers that changed owners or colorways by other means: after the rebuild the window's
// colorway list is refreshed too, if there is a window.
void Library::UpdateAllColorwayMaterials()
{
    RebuildFiveSetLists();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayList(true);
}

void Library::SetCurrentColorway(int index, bool recordUndo, bool refreshLists)
{
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    // Without an editor nothing happens at all; even the store's current index keeps its value.
    if (editor == nullptr)
        return;
    MaterialLibraryStore& store = GetMaterialStore();
    // Has to be read before the switch, since the undo step recorded further down needs the
    // colorway to return to.
    const int previous = store.GetCurrentColorwayIndex();
    // The qualified name runs the store's own version even if a derived class overrides it. The
    // index has to change before the refreshes below, which ask the elements for their materials
    // in the current colorway.
    store.MaterialLibraryStore::SetCurrentColorway(index, false, false);

    // Previews are updated only for a recorded switch. The add, delete and move commands pass
    // false and skip this.
    if (recordUndo) {
        if (TopStitchStylePropertyLibrary* styles = GetTopStitchStyleList())
            for (TopStitchStyleProperty* style : *styles)
                if (style != nullptr)
                    style->UpdatePreview();
    }
    RefreshButtonStyleMeshes();
    RefreshPieces(*editor);
    RefreshSeamsAndBands(*editor);

    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    SelectionList selection;
    CollectSelectedElements(selection);
    // The property page follows the first selected element, or is set to none when nothing is
    // selected, so that it shows values of the new colorway.
    if (mainFrame != nullptr) {
        if (selection.empty())
            mainFrame->ShowPropertyPageFor(nullptr);
        else
            mainFrame->SetCurrentElement(selection.front().GetElement());
    }
    if (recordUndo)
        LibraryUndoStep::Record<UnReSetCurrentCoordination>(previous);
    if (mainFrame != nullptr) {
        // The flag governs the four style lists only; both views are redrawn in either case.
        if (refreshLists) {
            mainFrame->RefreshFabricList();
            mainFrame->RefreshButtonStyleList();
            mainFrame->RefreshButtonHoleStyleList();
            mainFrame->RefreshTopStitchStyleList();
        }
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

void Library::AddColorway(const Coordination& colorway)
{
    if (Services::Get<IPatternEditorContext>() == nullptr)
        return;
    ColorWay& colorways = GetMaterialStore().GetColorways();
    const int previous = GetMaterialStore().GetCurrentColorwayIndex();
    // The undo step needs the selection on both sides of the change, so it is collected here
    // before it is dropped and again once the new colorway is current.
    SelectionList before;
    CollectSelectedElements(before);
    DeselectAll();

    // A full copy of the list, taken before the new entry goes in, from which the step can restore
    // the earlier state.
    ColorWay listBefore = colorways;
    colorways.m_Coordinations.push_back(colorway);
    const int position = int(colorways.m_Coordinations.size()) - 1;
    // The owners must have their set at the new position before it becomes current, because the
    // switch at once asks them for the materials there.
    LibraryColorwaySets::Insert(colorway, position);
    SetCurrentColorway(position, false, true);

    SelectionList after;
    CollectSelectedElements(after);
    LibraryUndoStep::Record<UnReAddCoordination>(std::move(listBefore), previous, position, colorway, std::move(before),
                                                 std::move(after));
    RebuildFiveSetLists();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->RefreshColorwayList(true);
        mainFrame->ShowPropertyPageFor(nullptr);
    }
}

bool Library::DeleteCurrentColorway()
{
    ColorWay& colorways = GetMaterialStore().GetColorways();
    const int count = int(colorways.m_Coordinations.size());
    const int position = GetMaterialStore().GetCurrentColorwayIndex();
    // The last remaining colorway cannot be deleted, so the list does not become empty through
    // this command.
    if (count < 2 || !vlAssert(position >= 0 && position < count, __FILE__, __LINE__))
        return false;
    const Coordination& deleted = colorways.m_Coordinations[std::size_t(position)];
    // Name and image are copied now because erasing the colorway removes the entry that the
    // reference stands for.
    QString name = deleted.GetName();
    QImage thumbnail = deleted.GetImage();
    LibraryColorwaySets::PositionSets sets = LibraryColorwaySets::TakeSets(position);
    colorways.EraseColorway(position);
    // Runs after both the owners and the list have lost the position, so no colorway is left
    // pointing at a set that was just taken out.
    RebuildFiveSetLists();
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame != nullptr)
        mainFrame->RefreshColorwayList(true);
    // Selects the colorway before the deleted one, or the new first one if the first was deleted.
    // Of three colorways, deleting number 2 selects 1; deleting number 0 selects 0, which was
    // number 1 before.
    SetCurrentColorway(position > 0 ? position - 1 : 0, false, true);
    // The step receives the sets by move and holds them from then on. It can only be recorded when
    // both the editor and the undo stack exist.
    if (Services::Get<IPatternEditorContext>() != nullptr && Services::Get<IFabricUndoStack>() != nullptr)
        LibraryUndoStep::Record<UnReDeleteCoordination>(position, std::move(name), std::move(thumbnail),
                                                        std::move(sets));
    else
        // Without a step to bring the colorway back, its sets have no holder left.
        LibraryColorwaySets::DeleteSets(sets);
    if (mainFrame != nullptr)
        mainFrame->RefreshColorwayListInColorwayMode();
    return true;
}

void Library::ApplyColorway(int from, int to, bool panelFlag)
{
    ColorWay& colorways = GetMaterialStore().GetColorways();
    const int count = int(colorways.m_Coordinations.size());
    // Both positions must name colorways of the list (to counts after the removal, so the last
    // position appends).
    if (!vlAssert(from >= 0 && from < count && to >= 0 && to < count, __FILE__, __LINE__))
        return;
    // A copy and not a reference, since the erase removes the original entry before it is inserted
    // again. It carries its five lists along, which is why no rebuild follows.
    const Coordination moved = colorways.m_Coordinations[std::size_t(from)];
    colorways.EraseColorway(from);
    colorways.InsertColorway(to, moved);
    // Must use the same two positions as the list above, so that each owner's set ends up beside
    // its colorway.
    LibraryColorwaySets::Move(from, to);
    SetCurrentColorway(to, false, true);
    // The columns show their colorways by position: a move shows as the editor rebuilt.
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        if (panelFlag)
            mainFrame->RefreshColorwayPanel();
        else
            mainFrame->RefreshColorwayList(false);
    }
}

// Gives an empty list one colorway without sets and makes it current. The index is set directly in
// the store, so no undo step is recorded and no view is refreshed. A list that already has an
// entry is not changed.
void Library::EnsureDefaultColorway()
{
    ColorWay& colorways = GetMaterialStore().GetColorways();
    if (!colorways.m_Coordinations.empty())
        return;
    colorways.m_Coordinations.emplace_back(QStringLiteral("Colorway_A"), QImage(), std::vector<Material2D*>(),
                                           std::vector<Material2D*>(), std::vector<Material2D*>(),
                                           std::vector<Material2D*>(), std::vector<Material2D*>());
    GetMaterialStore().MaterialLibraryStore::SetCurrentColorway(0, false, false);
}

} // namespace Velira
