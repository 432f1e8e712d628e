/*
 * Carries out the library's commands on fabrics (adding, deleting, assigning, changing textures)
 * and finds which shapes, fabrics and materials belong together. Two lists share the fabrics: the
 * store, from which purges delete by reference count, and the shown list, which the panel reads;
 * after a purge the shown list and the current fabric are brought back in line with the store. A
 * recorded command copies the state it will change, makes the change and then hands both to an
 * undo step, so the copies must come first. Deleting a fabric by command hides it and leaves the
 * memory to a later purge. The collecting functions at the end serve these commands and the fabric
 * host alike.
 */
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/library/Library.h"
#include "engine/library/UnReAddFabric.h"
#include "engine/library/UnReAssignToNewFabric.h"
#include "engine/library/UnReChangeFaceMaterialTexture.h"
#include "engine/library/UnReDeleteFabric.h"
#include "engine/library/UnReDeleteFabricList.h"
#include "engine/library/UnReSetMaterialParameter.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/undo/Editor2D.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <algorithm>

namespace Velira {

namespace detail_library_fabrics {

void RebuildColorwayPanel()
{
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->RefreshColorwayList(true);
}

void RefreshFabricList()
{
    if (MainFrameBase* mainFrame = Library::GetMainFrame())
        mainFrame->RefreshFabricList();
}

// The face material of a side of the fabric's current face set, the front where the side has
// none; null without a face set.
Material* CurrentFace(const Fabric& fabric, int side)
{
    // The face set belongs to the current colorway, so the same fabric and side can give another
    // material after a colorway switch.
    const Material2D* set = fabric.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    return set != nullptr ? set->GetFaceOrFront(side) : nullptr;
}

// A new fabric with the next new fabric name and its face materials named after it.
Fabric* MakeNamedFabric()
{
    auto* fabric = new Fabric(Library::MakeNewElementName(ElementType::Fabric), false);
    fabric->UpdateMaterialNames();
    return fabric;
}

// Appends to both lists, refreshes the preview and rebuilds the colorways' fabric sets.
void AppendFabric(Fabric* fabric)
{
    // The colorways' face sets are not touched here. AddFabric, AddFabrics and
    // AssignSelectionToNewFabric call UpdateColorwayFabricMaterials after their last append, so
    // adding five fabrics costs one rebuild.
    Library::Fabrics().push_back(fabric);
    Library::GetShownFabrics().push_back(fabric);
    fabric->UpdatePreview();
}

// The pattern editor's undo stack, or none: without it the fabric list records nothing (a record
// lets go of what it holds when it goes, which would purge what the command just added).
Editor2D* FabricUndoEditor()
{
    // The cast gives null both when no stack is registered and when the registered one is not an
    // Editor2D, so callers test one pointer.
    return dynamic_cast<Editor2D*>(Services::Get<IFabricUndoStack>());
}

} // namespace detail_library_fabrics

using namespace detail_library_fabrics;

void Library::PurgeFabricsAndMaterials()
{
    // The order runs from holder to held: a deleted fabric lets go of its materials, a material of
    // its textures, a texture of its image. In the reverse order an image freed by its texture
    // would wait for the next purge.
    DeleteUnreferencedElements(fabrics);
    // Runs straight after the fabrics go, before anything can read a deleted one through the shown
    // list.
    ForgetPurgedFabrics();
    DeleteUnreferencedElements(materials);
    DeleteUnreferencedElements(textures);
    DeleteUnreferencedElements(images);
}

void Library::ForgetPurgedFabrics()
{
    // A fabric the purge deleted must not stay listed: the panel would read it.
    const auto purged = std::erase_if(shownFabrics, [](const Fabric* fabric) {
        // Compares addresses and never looks into the fabric, which may already be deleted at this
        // point.
        return std::find(fabrics.begin(), fabrics.end(), fabric) == fabrics.end();
    });
    // Nor may the colorways keep its face sets.
    if (purged != 0)
        UpdateColorwayFabricMaterials();
    // Checked apart from the shown list, because the current fabric is a pointer of its own and
    // would otherwise outlive the purge.
    if (currentFabric != nullptr && std::find(fabrics.begin(), fabrics.end(), currentFabric) == fabrics.end())
        currentFabric = nullptr;
}

void Library::ExchangeShownFabrics(FabricLibrary& other)
{
    // The caller's list receives what was shown until now, so a second call with the same list
    // swaps back. The list coming in may name fabrics purged while it was put aside, hence the
    // clean-up that follows.
    std::swap(shownFabrics, other);
    ForgetPurgedFabrics();
}

void Library::AddFabric(Fabric* fabric, bool recordUndo)
{
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return;
    // The selection and the shown list are copied before the append, so the undo step holds them
    // without the new fabric.
    SelectionList before;
    CollectSelectedElements(before);
    FabricLibrary shownCopy = shownFabrics;
    AppendFabric(fabric);
    UpdateColorwayFabricMaterials();
    Fabric* current = currentFabric;
    RebuildColorwayPanel();
    // Without a record the selection stays as it was; selecting the new fabric belongs to the
    // recorded command.
    if (!recordUndo)
        return;
    // The new fabric alone ends up selected, and the second snapshot must follow so that it holds
    // this state.
    DeselectAll();
    fabric->Select();
    SelectionList after;
    CollectSelectedElements(after);
    if (Editor2D* editor = FabricUndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReAddFabric>(
            editor, std::move(shownCopy), std::vector<Fabric*>{fabric}, current, std::move(before), std::move(after)));
}

void Library::AddFabrics(const std::vector<Fabric*>& added)
{
    SelectionList before;
    CollectSelectedElements(before);
    Fabric* current = currentFabric;
    // Deselected once before the loop, not in it, so that all the added fabrics end up selected
    // together.
    DeselectAll();
    FabricLibrary shownCopy = shownFabrics;
    for (Fabric* fabric : added) {
        // A null entry is reported and passed over; the others are still added.
        if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
            continue;
        fabric->Select();
        AppendFabric(fabric);
    }
    // One rebuild after the loop covers all the appended fabrics.
    UpdateColorwayFabricMaterials();
    RebuildColorwayPanel();
    SelectionList after;
    CollectSelectedElements(after);
    if (Editor2D* editor = FabricUndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReAddFabric>(editor, std::move(shownCopy), added, current,
                                                                  std::move(before), std::move(after)));
}

void Library::DeleteFabric(Fabric* fabric)
{
    // The last shown fabric cannot be deleted: with one entry in the list the call returns before
    // anything changes.
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__) || shownFabrics.size() < 2)
        return;
    SelectionList before;
    CollectSelectedElements(before);
    DeselectAll();
    // Kept before the replacement below, since the undo step needs the fabric that was current
    // before the command.
    Fabric* current = currentFabric;
    if (fabric == currentFabric) {
        DeselectAll();
        shownFabrics.front()->Select();
        // The fabric is still visible here, so it has to be named as excluded or it could be
        // chosen as its own successor.
        currentFabric = FirstKeptFabric({fabric});
    }
    // Hidden, not freed: the undo step receives this same pointer and needs the object alive.
    fabric->Hide();
    UpdateColorwayFabricMaterials();
    RebuildColorwayPanel();
    SelectionList after;
    CollectSelectedElements(after);
    if (Editor2D* editor = FabricUndoEditor())
        editor->PushBackUndoStack(
            std::make_unique<UnReDeleteFabric>(editor, fabric, current, std::move(before), std::move(after)));
}

void Library::DeleteFabrics(const std::vector<Fabric*>& deleted)
{
    if (deleted.empty())
        return;
    SelectionList before;
    CollectSelectedElements(before);
    Fabric* current = currentFabric;
    // Runs parallel to the deleted list: entry i tells whether fabric i was visible. A fabric that
    // was hidden already is recorded as false, so undoing can tell it from those this command hid.
    std::vector<bool> wasVisible;
    for (Fabric* fabric : deleted) {
        if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
            return;
        // The main window's list keeps a selection of its own, which is cleared before the
        // selected fabric disappears from it.
        if (fabric->IsSelected()) {
            if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
                mainFrame->ClearFabricListSelection();
        }
        if (fabric == currentFabric && !shownFabrics.empty()) {
            DeselectAll();
            shownFabrics.front()->Select();
            // The whole list is excluded, not just this fabric. With A, B and C shown, A current
            // and A and B deleted, B is still visible at this moment; excluding it as well makes C
            // current.
            currentFabric = FirstKeptFabric(deleted);
        }
        // Must be read before Hide, which changes it.
        wasVisible.push_back(fabric->IsVisible());
        fabric->Hide();
    }
    // The undo step pairs the two lists by index, so their lengths have to agree.
    vlAssert(wasVisible.size() == deleted.size(), __FILE__, __LINE__);
    UpdateColorwayFabricMaterials();
    RebuildColorwayPanel();
    SelectionList after;
    CollectSelectedElements(after);
    if (Editor2D* editor = FabricUndoEditor())
        editor->PushBackUndoStack(std::make_unique<UnReDeleteFabricList>(editor, deleted, std::move(wasVisible),
                                                                         current, std::move(before), std::move(after)));
}

Fabric* Library::FirstKeptFabric(const std::vector<Fabric*>& deleted)
{
    // New pieces receive the current fabric: a deleted one hands that place to the first fabric of
    // the list that stays, since selecting a fabric does not make it current.
    for (Fabric* fabric : shownFabrics)
        if (fabric != nullptr && fabric->IsVisible() &&
            std::find(deleted.begin(), deleted.end(), fabric) == deleted.end())
            return fabric;
    // Reached when no visible fabric is left outside the deleted ones. The first of the list is
    // then returned even if it is hidden or deleted itself: with A alone shown and A deleted, the
    // answer is A. Null comes back for an empty list.
    return shownFabrics.empty() ? nullptr : shownFabrics.front();
}

Fabric* Library::GetFabric(int index)
{
    // The sign is tested first, because a negative index cast to an unsigned size would turn into
    // a huge number. The index counts in the store, not in the shown list.
    if (!vlAssert(index >= 0 && std::size_t(index) < fabrics.size(), __FILE__, __LINE__))
        return nullptr;
    return fabrics[std::size_t(index)];
}

void Library::CreateDefaultFabric()
{
    Fabric* fabric = MakeNamedFabric();
    fabric->isDefaultFabric = true;
    // This reference belongs to the library and keeps the default fabric through purges while no
    // piece uses it. ReleaseDefaultFabric gives it back.
    ++fabric->referCount;
    // Added without an undo step, so the user cannot undo the default fabric away, and the
    // selection is not touched.
    AddFabric(fabric, false);
    // Current before the list is built: its row shows the tick of the fabric new pieces receive.
    currentFabric = fabric;
    RefreshFabricList();
}

void Library::ReleaseDefaultFabric()
{
    // The first fabric of the store is taken as the default one without a look at isDefaultFabric,
    // so this relies on the default having been created first.
    if (!fabrics.empty() && fabrics.front() != nullptr) {
        fabrics.front()->MinusRefer();
        PurgeFabricsAndMaterials();
    }
    // Cleared even if the fabric survived the purge because something still refers to it.
    currentFabric = nullptr;
}

void Library::ReleaseElement(Element* element)
{
    if (element == nullptr)
        return;
    // The reference goes first, so that the purges below can already collect what this element
    // alone was holding.
    element->MinusRefer();
    ElementPointerLibrary<TopStitchStyleProperty>* styles = GetTopStitchStyleStore();
    // The style store may not exist, and the other stores are purged regardless. Fabrics are not
    // purged here.
    if (styles != nullptr)
        DeleteUnreferencedElements(*styles);
    // Materials before textures before images, so that each purge sees the references the one
    // before it dropped.
    DeleteUnreferencedElements(materials);
    DeleteUnreferencedElements(textures);
    DeleteUnreferencedElements(images);
    // The store was purged above; this only refills the garment's list.
    PurgeTopStitchStyles();
}

void Library::AssignSelectionToNewFabric()
{
    if (!vlAssert(Services::Get<IPatternEditorContext>() != nullptr, __FILE__, __LINE__))
        return;
    std::vector<FabricShape2D*> pieces;
    // The last argument leaves out shapes without a fabric and those with a borrowed one, since
    // neither can be given a new fabric here.
    GetSelectedFabricShapes(ElementType::PatternOutline, pieces, true);
    // Returns before the fabric is made, so a selection without pieces leaves no unused fabric and
    // takes no name.
    if (pieces.empty())
        return;
    Fabric* fabric = MakeNamedFabric();

    SelectionList before;
    CollectSelectedElements(before);
    // Copied before the append, so that the undo step has the list without the new fabric.
    FabricLibrary shownCopy = shownFabrics;
    AppendFabric(fabric);
    UpdateColorwayFabricMaterials();
    DeselectAll();
    fabric->Select();
    SelectionList after;
    CollectSelectedElements(after);

    // The two lists run parallel: changed[i] had oldFabrics[i] before the command. A skipped piece
    // must enter neither, or every later pair would shift.
    std::vector<FabricShape2D*> changed;
    std::vector<Fabric*> oldFabrics;
    for (FabricShape2D* piece : pieces) {
        Fabric* old = piece->GetFabric();
        if (old == fabric || !vlAssert(old != nullptr, __FILE__, __LINE__))
            continue;
        changed.push_back(piece);
        // Noted before SetFabric replaces it.
        oldFabrics.push_back(old);
        piece->SetFabric(fabric);
    }
    // The current fabric is passed as it stands: the command selects the new fabric but does not
    // make it current.
    LibraryUndoStep::Record<UnReAssignToNewFabric>(std::move(shownCopy), fabric, currentFabric, std::move(oldFabrics),
                                                   std::move(changed), std::move(before), std::move(after));
    RefreshFabricList();
    RebuildColorwayPanel();
}

void Library::AssignFabricToShapes(Fabric* fabric, const std::vector<FabricShape2D*>& shapes)
{
    if (!vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return;
    // Parallel lists again: shape i had old fabric i. The pointer is read directly, so a shape
    // without a fabric yet is recorded with null.
    std::vector<FabricShape2D*> changed;
    std::vector<Fabric*> oldFabrics;
    for (FabricShape2D* shape : shapes) {
        // Shapes without a library fabric of their own (buttons, borrowed fabrics) keep theirs.
        if (shape == nullptr || shape->hasNoFabric || shape->isFabricBorrowed || shape->fabric == fabric)
            continue;
        changed.push_back(shape);
        oldFabrics.push_back(shape->fabric);
        shape->SetFabric(fabric);
    }
    // One step even when every shape had the fabric already.
    LibraryUndoStep::Record<UnReChangeFabric>(std::move(oldFabrics), std::move(changed));
}

void Library::LoadFabricOntoShapes(Fabric* loaded, const std::vector<FabricShape2D*>& shapes,
                                   const SelectionList& before)
{
    if (!vlAssert(loaded != nullptr, __FILE__, __LINE__))
        return;
    // Taken before a possible append, so the step can bring back the list as it was.
    FabricLibrary shownCopy = shownFabrics;
    std::vector<Fabric*> added;
    // The search has to come before the append, or the loaded fabric would find itself.
    Fabric* fabric = FindEqualFabric(loaded, shownFabrics);
    if (fabric != nullptr) {
        // The function takes the loaded fabric over, and here it ends: an equal one is listed
        // already. Callers must not use their pointer after the call.
        delete loaded;
    } else {
        fabric = loaded;
        AppendFabric(fabric);
        // Filled in this branch alone. When a listed fabric is reused the list stays empty, and
        // undoing has no fabric to take away.
        added.push_back(fabric);
    }
    std::vector<FabricShape2D*> changed;
    std::vector<Fabric*> oldFabrics;
    for (FabricShape2D* shape : shapes) {
        // Equality is by content, not by address: a shape whose fabric already equals the loaded
        // one keeps its own and is not recorded.
        if (shape == nullptr || shape->hasNoFabric || shape->isFabricBorrowed ||
            (shape->fabric != nullptr && fabric->IsEqual(*shape->fabric)))
            continue;
        changed.push_back(shape);
        oldFabrics.push_back(shape->fabric);
        shape->SetFabric(fabric);
    }
    // The state before comes from the caller; the state after is taken here, when all the shapes
    // have changed.
    SelectionList after;
    CollectSelectedElements(after);
    LibraryUndoStep::Record<UnReLoadFabric>(std::move(shownCopy), std::move(added), std::move(oldFabrics),
                                            std::move(changed), before, std::move(after));
    RefreshFabricList();
}

bool Library::ApplyImageToSelection(Element* element, const QString& imagePath, int side)
{
    // A picture that does not read is the user's file: told as the image loaders tell it, before
    // anything changes.
    if (QImage picture; !LoadImageToImage(picture, imagePath))
        return false;
    if (!vlAssert(Services::Get<IPatternEditorContext>() != nullptr && element != nullptr, __FILE__, __LINE__))
        return false;
    std::vector<FabricShape2D*> shapes;
    // The element lends its type: with a piece given, the selected shapes of that same type are
    // taken. Borrowed fabrics are included here, unlike in AssignSelectionToNewFabric.
    GetSelectedFabricShapes(element->type, shapes, false);
    std::vector<Fabric*> shapeFabrics;
    CollectFabricsOfShapes(shapes, shapeFabrics);
    return SetFabricsTextureImage(imagePath, shapeFabrics, side);
}

bool Library::SetFabricsTextureImage(const QString& imagePath, const std::vector<Fabric*>& fabricList, int side)
{
    std::vector<Material*> toChange;
    std::vector<Material*> unchanged;
    for (Fabric* fabric : fabricList) {
        // A side without its own face gives the front one, so the picture then goes onto the front
        // material.
        Material* face = fabric != nullptr ? CurrentFace(*fabric, side) : nullptr;
        if (!vlAssert(face != nullptr, __FILE__, __LINE__))
            continue;
        const Texture* base = face->FindTexture(Texture::kBaseTexture);
        // A picture changed on disk since it was read is read again, though its path is the same.
        if (base != nullptr && base->ShowsFileAsItIs(imagePath))
            unchanged.push_back(face);
        else
            toChange.push_back(face);
    }
    // Both lists are empty when no fabric had a face. If every face already shows the picture the
    // call still goes on and records a step that changes nothing.
    if (toChange.empty() && unchanged.empty())
        return false;
    // The callee needs these to report into; they are not used afterwards.
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    return ChangeMaterialTexture(toChange, unchanged, imagePath, true, oldTextures, newTextures, side);
}

bool Library::ChangeMaterialTexture(const std::vector<Material*>& toChange, const std::vector<Material*>& unchanged,
                                    const QString& imagePath, bool recordUndo, std::vector<Texture*>& oldTextures,
                                    std::vector<Texture*>& newTextures, int side, int textureType)
{
    if (toChange.empty() && unchanged.empty())
        return false;
    // Opened as a test alone: the temporary closes the file again at the end of this condition.
    // The output lists are not cleared yet, so a caller keeps their content on this failure.
    if (!QFile(imagePath).open(QIODevice::ReadOnly))
        return false;
    oldTextures.clear();
    newTextures.clear();
    // All entries are checked before the first reference is raised, so this return has nothing to
    // give back.
    for (const Material* material : toChange)
        if (!vlAssert(material != nullptr, __FILE__, __LINE__))
            return false;

    for (const Material* material : toChange) {
        Texture* old = material->FindTexture(textureType);
        oldTextures.push_back(old);
        // Raised before the material lets go of the texture, which might otherwise lose its last
        // reference and be purged while the undo step still needs it.
        if (recordUndo && old != nullptr)
            ++old->referCount;
    }
    // Gives back exactly the references raised in this function. An old texture may be null where
    // the material had none; new ones are listed after their null test, so they need no check.
    const auto releaseHeld = [&] {
        if (!recordUndo)
            return;
        for (Texture* texture : oldTextures)
            if (texture != nullptr)
                texture->MinusRefer();
        for (Texture* texture : newTextures)
            texture->MinusRefer();
    };
    for (Material* material : toChange) {
        // Asked for once per material, so newTextures[i] belongs to toChange[i].
        Texture* texture = IMaterialLibrary::Get().LoadTexture(imagePath, QString());
        if (texture == nullptr) {
            // The references must go back before the purge: held textures would survive it.
            releaseHeld();
            IMaterialLibrary::Get().PurgeTextures();
            return false;
        }
        // Set before the material receives the texture, so that it arrives with its type known.
        texture->m_Type = textureType;
        material->SetTextureFromImage(texture);
        if (recordUndo)
            ++texture->referCount;
        newTextures.push_back(texture);
    }

    if (recordUndo) {
        // With a stack the raised references are not given back here, since the recorded step goes
        // on using the textures. Without one nobody would release them later, so they go at once.
        if (Services::Get<IFabricUndoStack>() != nullptr)
            LibraryUndoStep::Record<UnReChangeFaceMaterialTexture>(toChange, unchanged, oldTextures, newTextures, side,
                                                                   textureType);
        else
            releaseHeld();
    } else {
        // Without a record the previews are refreshed here, for the fabrics that show the changed
        // materials.
        std::vector<Fabric*> changed;
        FindFabricsOfMaterials(toChange, changed);
        for (Fabric* fabric : changed)
            fabric->UpdatePreview();
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayPreviews();
    return true;
}

void Library::RemoveBaseTextures(const std::vector<Fabric*>& fabricList, const std::vector<int>& sides)
{
    // The lists are paired by index: sides[i] is the side of fabricList[i].
    if (!vlAssert(fabricList.size() == sides.size(), __FILE__, __LINE__))
        return;
    std::vector<Material*> faces;
    std::vector<Fabric*> owners;
    for (std::size_t i = 0; i < fabricList.size(); ++i) {
        Material* face = fabricList[i] != nullptr ? fabricList[i]->GetMaterial(sides[i]) : nullptr;
        if (face == nullptr)
            continue;
        faces.push_back(face);
        owners.push_back(fabricList[i]);
    }
    // All copies are made before the first removal. If a fabric and side are given twice, both
    // copies still hold the texture; copying and removing in one loop would leave the second copy
    // without it.
    std::vector<std::unique_ptr<Material>> copies;
    for (const Material* face : faces)
        copies.push_back(std::make_unique<Material>(*face));
    for (Material* face : faces)
        face->RemoveTexture(Texture::kBaseTexture);
    // After the removals, so that the previews are made without the textures.
    for (Fabric* fabric : owners)
        fabric->UpdatePreview();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->RefreshFabricList();
        mainFrame->RefreshColorwayPreviews();
    }
    // The lists are moved into the step, so this has to be their last use. Copy i holds the
    // earlier state of face i.
    LibraryUndoStep::Record<UnReSetMaterialParameter>(std::move(faces), std::move(copies));
}

bool Library::HasPlaceableFabric()
{
    for (Fabric* fabric : shownFabrics) {
        if (fabric == nullptr || !fabric->HasPlaceablePattern())
            continue;
        // Both conditions must hold for the same fabric: a placeable piece in one and a base
        // texture in another do not add up to a yes.
        const Material* front = CurrentFace(*fabric, Material2D::kFront);
        if (front != nullptr && front->FindTexture(Texture::kBaseTexture) != nullptr)
            return true;
    }
    return false;
}

void Library::CollectAllFabricShapes(std::set<FabricShape2D*>& shapes)
{
    shapes.clear();
    // The editor and the cloth controller may list the same pieces, and the set keeps each once.
    // It is ordered by address, so the order can differ between runs.
    const auto insertPieces = [&shapes](const std::vector<Pattern*>& pieces) {
        for (Pattern* piece : pieces) {
            if (piece == nullptr)
                continue;
            shapes.insert(piece);
            // Graphics are taken in beside their piece, because they have fabrics of their own.
            for (FabricShape2D* graphic : piece->PrintTextures)
                if (graphic != nullptr)
                    shapes.insert(graphic);
        }
    };
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        insertPieces(editor->GetPatterns());
    if (clothController != nullptr)
        insertPieces(clothController->patterns);
}

void Library::CollectAllFabrics(std::set<Fabric*>& out)
{
    for (Fabric* fabric : shownFabrics)
        if (fabric != nullptr)
            out.insert(fabric);
    // Fabrics that are on a shape but not in the shown list, such as hidden or borrowed ones, come
    // in this way. The output is added to, not cleared.
    std::set<FabricShape2D*> shapes;
    CollectAllFabricShapes(shapes);
    for (FabricShape2D* shape : shapes)
        if (!shape->hasNoFabric)
            out.insert(shape->GetFabric());
}

Fabric* Library::FindFabricOfMaterial(const Material* material, const std::set<Fabric*>& fabricSet)
{
    for (Fabric* fabric : fabricSet) {
        // Faces of the current colorway alone are compared: a material of another colorway finds
        // no fabric.
        for (int side = Material2D::kFront; side <= Material2D::kSide; ++side)
            if (fabric != nullptr && CurrentFace(*fabric, side) == material)
                return fabric;
    }
    return nullptr;
}

void Library::FindFabricsOfMaterials(const std::vector<Material*>& materialList, std::vector<Fabric*>& out)
{
    out.clear();
    // Gathered once for all the materials, since it walks every piece and graphic.
    std::set<Fabric*> all;
    CollectAllFabrics(all);
    // One entry is added per material found, so a fabric whose front and back are both given
    // appears twice.
    for (const Material* material : materialList)
        if (Fabric* fabric = FindFabricOfMaterial(material, all))
            out.push_back(fabric);
}

void Library::CollectShapesUsingFabrics(std::vector<Fabric*> fabricList, std::vector<FabricShape2D*>& out)
{
    out.clear();
    std::set<FabricShape2D*> shapes;
    CollectAllFabricShapes(shapes);
    // The result is grouped by fabric in the order given. A fabric given twice brings its shapes
    // twice.
    for (const Fabric* fabric : fabricList)
        for (FabricShape2D* shape : shapes)
            if (!shape->hasNoFabric && shape->GetFabric() == fabric)
                out.push_back(shape);
}

void Library::CollectShapesUsingMaterials(std::vector<Material*> materialList, std::vector<FabricShape2D*>& out)
{
    out.clear();
    std::set<FabricShape2D*> shapes;
    CollectAllFabricShapes(shapes);
    const int colorway = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    for (const Material* material : materialList) {
        for (FabricShape2D* shape : shapes) {
            const Fabric* fabric = shape->hasNoFabric ? nullptr : shape->GetFabric();
            const Material2D* set = fabric != nullptr ? fabric->GetMaterial2D(colorway) : nullptr;
            if (set == nullptr)
                continue;
            for (int side = Material2D::kFront; side <= Material2D::kSide; ++side) {
                // Taken without the fallback to the front that CurrentFace has: a side without its
                // own face does not match. A shape is added once for each side that shows the
                // material, so it can appear more than once.
                const Material* face = set->GetFace(side);
                if (face != nullptr && face == material)
                    out.push_back(shape);
            }
        }
    }
}

void Library::GetSelectedFabricShapes(int type, std::vector<FabricShape2D*>& out, bool ownFabricsOnly)
{
    SelectionList selection;
    CollectSelectedElements(selection);
    // Each shape once, in the order of the selection records (ascending element id), so that the
    // commands built on this list do the same on every run.
    std::vector<FabricShape2D*> taken;
    const auto take = [&taken](FabricShape2D* shape) {
        // A linear search, since a set of pointers would lose the order of the selection.
        if (std::find(taken.begin(), taken.end(), shape) == taken.end())
            taken.push_back(shape);
    };
    const auto matches = [type](const Element& element) { return type == ElementType::Any || element.type == type; };
    for (const SelectedElement& entry : selection) {
        Element* element = entry.GetElement();
        if (element == nullptr)
            continue;
        if (auto* shape = dynamic_cast<FabricShape2D*>(element)) {
            if (matches(*shape))
                take(shape);
        } else if (auto* piping = dynamic_cast<Piping*>(element)) {
            // A selected piping stands for the pattern it is made from, and it is that pattern's
            // type that has to match. With both selected, the pattern is still taken once.
            if (piping->pipingPattern != nullptr && matches(*piping->pipingPattern))
                take(piping->pipingPattern);
        }
    }
    for (FabricShape2D* shape : taken) {
        if (ownFabricsOnly && (shape->hasNoFabric || shape->isFabricBorrowed))
            continue;
        // Appended without clearing the list first, unlike in the neighbouring functions, so
        // callers start with an empty one.
        out.push_back(shape);
    }
}

void Library::CollectShapesSharingSelectedFabrics(Element* element, std::vector<FabricShape2D*>& out)
{
    // Cleared here so that a null element leaves an empty result and not an old one.
    out.clear();
    if (element == nullptr)
        return;
    std::vector<FabricShape2D*> selected;
    GetSelectedFabricShapes(element->type, selected, true);
    std::vector<Fabric*> shared;
    CollectFabricsOfShapes(selected, shared);
    // The step from selected shapes to their fabrics and back widens the result: one selected
    // piece in a fabric that three pieces use gives all three, the selected one included.
    CollectShapesUsingFabrics(shared, out);
}

} // namespace Velira
