/*
 * Runs the 3D window's commands on the selection, on the pipings and on the cloth as a whole.
 * Selection changes and the toggle of selected pipings go as undo steps to the 2D editor; without
 * an editor a deselection still takes effect but leaves no step. The cloth commands first cancel
 * what the tool is doing, then take the old controller out of the library before shapes are built
 * or cleared. Shapes are cleared through the frame's 3D view when there is one, otherwise through
 * this view.
 */
#include "engine/view/View3DBase.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/undo/editing/UnReSetParameter.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/view/PipingToolSwitch.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace {

// The result can still be null when no frame is registered, so callers test it before use.
MainFrameBase* FrameOf(MainFrameBase* frame)
{
    return frame != nullptr ? frame : Services::Get<MainFrameBase>();
}

// One undo step on the 2D editor's stack when the selection now differs from before.
void RecordSelectionChange(const SelectionList& before)
{
    // The new state is read here, so callers must change the selection first and pass the list
    // they collected before that.
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (IsSameSelection(before, after))
        return;
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return;
    editor->PushBackUndoStack(std::make_unique<UnReSelection>(dynamic_cast<Editor2D*>(editor), before, after));
}

// Without an editor the list is empty, which callers treat like a garment that has no pipings.
std::vector<Piping*> CollectPipings(bool selectedOnly)
{
    std::vector<Piping*> pipings;
    IPatternEditorLink* editor = Services::Get<IPatternEditorLink>();
    if (editor == nullptr)
        return pipings;
    ClothItems items;
    editor->CollectClothItems(items);
    for (Piping* piping : items.pipings) {
        if (piping != nullptr && (!selectedOnly || piping->IsSelected()))
            pipings.push_back(piping);
    }
    return pipings;
}

// The strip of the piping and its render shape are shown in 3D or not.
void ShowStrip(Piping& piping, bool visible)
{
    if (!vlAssert(piping.pipingPattern != nullptr, __FILE__, __LINE__))
        return;
    PipingPattern& strip = *piping.pipingPattern;
    strip.ShownIn3D = visible;
    // A strip without a render shape keeps only the flag.
    if (strip.matShape != nullptr)
        strip.matShape->visible = visible;
}

// The cloth's pattern drawn by the material mesh, or none.
Pattern* PatternOfMesh(const ClothController& cloth, const MatMesh* mesh)
{
    // Meshes are matched by address, and patterns that have no render shape yet are skipped.
    for (Pattern* pattern : cloth.patterns) {
        if (pattern == nullptr || pattern->matShape == nullptr)
            continue;
        const auto& meshes = pattern->matShape->matMeshes;
        if (std::find(meshes.begin(), meshes.end(), mesh) != meshes.end())
            return pattern;
    }
    return nullptr;
}

} // namespace

// Picks at the point, selects what was hit as one undoable step and returns what the drop applies
// to. The selection happens even when null is returned, for instance for a mesh that draws no
// graphic.
Element* View3DBase::PickDropTarget(float x, float y)
{
    // The cast also yields null when there is no tool at all, so one check covers both cases.
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    if (!vlAssert(picking != nullptr, __FILE__, __LINE__))
        return nullptr;
    // Styles are dropped on buttons also while the tool that placed them is still on.
    Element* hit = picking->PickElement(
        vec2(x, y), AvatarWindowPickingBase::PickPatterns | AvatarWindowPickingBase::PickDropTargets, false, false,
        false, 12.f, 12.f, GetCurrentCamera());
    ClothController* cloth = Library::GetClothController();
    if (hit == nullptr || cloth == nullptr)
        return nullptr;
    // A mesh of a pattern's render shape stands for the pattern; any other mesh is selected itself,
    // and the drop lands on the graphic (or buttonhole) it draws, if any.
    auto* mesh = dynamic_cast<MatMesh*>(hit);
    Pattern* pattern = mesh != nullptr ? PatternOfMesh(*cloth, mesh) : dynamic_cast<Pattern*>(hit);
    Element* target = pattern != nullptr ? static_cast<Element*>(pattern) : hit;
    SelectionList before;
    Library::CollectSelectedElements(before);
    // An element that is already selected is left alone; the two selections then match and no undo
    // step is pushed.
    if (!target->IsSelected()) {
        target->Select();
        Redraw(false);
    }
    RecordSelectionChange(before);
    if (pattern != nullptr)
        return pattern;
    return mesh != nullptr ? cloth->FindPrintTextureByMesh(mesh, mesh) : nullptr;
}

void View3DBase::DeselectAllWithUndo()
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    // With tool 6 the picked id is set to 0 too, so that the tool does not go on pointing at an
    // element that was just deselected.
    if (MatMesh::currentToolId == 6) {
        if (auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get()))
            picking->SetPickedId(0);
    }
    RecordSelectionChange(before);
    Redraw(false);
}

void View3DBase::SetAllPipingVisible(bool visible)
{
    // The window keeps its own copy of the switch besides the tool's, so the setting does not
    // depend on which tool is on.
    showPipings = visible;
    if (auto* tool = dynamic_cast<PipingToolSwitch*>(currentTool.get()))
        tool->showPipings = visible;
    // Only the strips change here. The pipings' own hidden flags are not touched and no undo step
    // is made.
    for (Piping* piping : CollectPipings(false))
        ShowStrip(*piping, visible);
    Redraw(false);
}

void View3DBase::ToggleSelectedPipingVisibility()
{
    std::vector<Piping*> pipings = CollectPipings(true);
    if (pipings.empty())
        return;
    // One visible piping is enough to hide them all: with one hidden and one shown, the first call
    // hides both and the second shows both.
    const bool hide = std::any_of(pipings.begin(), pipings.end(), [](const Piping* p) { return !p->IsHidden(); });
    // The old values are read before any change and stay parallel to the pipings, so undo can give
    // a mixed selection its mixed state back.
    std::vector<bool> oldValues;
    for (const Piping* piping : pipings)
        oldValues.push_back(piping->IsHidden());
    // The strips follow the flag both ways, so undo shows or hides them again.
    const auto setHidden = [](Piping& piping, bool hidden) {
        piping.SetHidden(hidden);
        ShowStrip(piping, !hidden);
    };
    for (Piping* piping : pipings)
        setHidden(*piping, hide);
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->PushBackUndoStack(std::make_unique<UnReSetParameter<Piping, bool>>(
            dynamic_cast<Editor2D*>(editor), pipings, oldValues, [](const Piping& piping) { return piping.IsHidden(); },
            setHidden, 0));
    Redraw(false);
}

// Replaces the cloth controller by one built from the editor's present pieces, or clears the
// cloth's shapes when the editor has no pieces.
void View3DBase::RebuildCloth(IPatternEditorLink& editor, PatternList& patterns, int /*level*/)
{
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    // The pieces under the editor's root learn their places before the cloth is built from them.
    Library::GetEditorRoot().RenumberChildren();
    ClothController* old = Library::GetClothController();
    std::vector<Mesh*> bodies;
    // The collision bodies are taken from the old controller while it still exists; only when
    // there is none are they gathered from the scene.
    if (old != nullptr)
        bodies = old->GetCollisionBodies();
    else
        CollectCollisionMeshes(bodies);
    Library::RemoveClothController(old);
    MainFrameBase* frame = FrameOf(mainFrame);
    if (editor.GetPatterns().empty()) {
        View3DBase* view = frame != nullptr && frame->GetView3D() != nullptr ? frame->GetView3D() : this;
        view->ClearClothShapes();
    } else {
        ClothItems items;
        editor.CollectClothItems(items);
        auto* cloth = new ClothController(items, bodies, Library::GetClothDisplayState());
        // The new controller is registered with both the library and the cloth node before its
        // render shapes are synced under that node.
        Library::AddController(cloth);
        clothNode->AddController(cloth);
        cloth->MergeSeamVertices(false);
        cloth->SyncRenderShapes(true, patterns, clothNode);
    }
    // The tool may still hold a pick on a piece that the new cloth no longer has.
    RevalidatePick();
    if (frame != nullptr)
        frame->RefreshObjectTreeSelection();
    Redraw(false);
}

void View3DBase::RemoveCloth()
{
    buttonsPressed = {};
    if (currentTool)
        currentTool->CancelOperation();
    Library::RemoveClothController(Library::GetClothController());
    MainFrameBase* frame = FrameOf(mainFrame);
    View3DBase* view = frame != nullptr && frame->GetView3D() != nullptr ? frame->GetView3D() : this;
    view->ClearClothShapes();
    Library::ClearSketches();
    // The purge comes after controller, shapes and sketches are gone, because an element they
    // still referenced would not count as unreferenced.
    Library::PurgeUnreferencedElements();
    if (frame != nullptr)
        frame->RefreshObjectBrowser();
    Redraw(false);
}

void View3DBase::ClearClothShapes()
{
    if (clothNode == nullptr)
        return;
    // The number of rounds is fixed at the start and the object at index 0 is taken each time,
    // since the later ones move up: three objects take three rounds.
    for (std::size_t round = clothNode->sceneObjects.size(); round > 0; --round) {
        SceneObject* object = clothNode->GetSceneObject(0);
        vlAssert(dynamic_cast<MatShape*>(object) != nullptr, __FILE__, __LINE__);
        clothNode->RemoveSceneObject(object);
    }
    // Material shapes go first, so a shape or material that only they referenced can be deleted in
    // the same call.
    DeleteUnreferencedElements(Library::MaterialShapes());
    DeleteUnreferencedElements(Library::Shapes());
    DeleteUnreferencedElements(Library::Materials());
}

} // namespace Velira
