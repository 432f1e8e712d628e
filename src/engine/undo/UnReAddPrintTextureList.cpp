/*
 * Undoes and redoes the addition of graphics to patterns by swapping each pattern's graphics list
 * with a kept one. The three per-pattern lists run in parallel: index k means the same pattern in
 * each. OnAfterChange does the work for both directions, from the hierarchy through the lists and
 * materials to selection and views, and sets m_Done. That flag tells the destructor whether a
 * pattern takes over the added graphics or the record deletes them.
 */
#include "engine/undo/UnReAddPrintTextureList.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <utility>

namespace Velira {

UnReAddPrintTextureList::UnReAddPrintTextureList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                                 std::unique_ptr<HierarchyDeposit> hierarchyAfter,
                                                 std::vector<Pattern*> patterns,
                                                 std::vector<PrintTextureList> graphicsBefore,
                                                 std::vector<PrintTextureList> added, SelectionList selectionBefore,
                                                 SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Patterns(std::move(patterns)), m_GraphicsLists(std::move(graphicsBefore)),
      m_AddedGraphics(std::move(added)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter))
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    // The record decides who frees the added graphics.
    for (PrintTextureList& list : m_AddedGraphics)
        list.owning = false;
    // The graphics are already in the patterns at this point, so the constructor only brings the
    // views and the browser up to date.
    if (editor != nullptr)
        editor->UpdateView3D();
    RefreshBrowserOfSelection(editor, m_SelectionAfter);
}

UnReAddPrintTextureList::~UnReAddPrintTextureList()
{
    for (std::size_t k = 0; k < m_AddedGraphics.size(); ++k) {
        for (FabricShape2D* graphic : m_AddedGraphics[k]) {
            if (graphic == nullptr)
                continue;
            // A graphic in effect moves to the owned list of the pattern at the same index. It is
            // deleted if the addition is undone or there is no pattern to take it.
            if (m_Done && k < m_Patterns.size() && m_Patterns[k] != nullptr)
                m_Patterns[k]->OwnedPrintTextures.push_back(graphic);
            else
                delete graphic;
        }
        // Emptied so that no pointer to a handed-over or deleted graphic remains when the list
        // itself is destroyed.
        m_AddedGraphics[k].clear();
    }
}

int UnReAddPrintTextureList::MarkShapesModified()
{
    for (const PrintTextureList& list : m_AddedGraphics) {
        for (FabricShape2D* graphic : list) {
            if (graphic != nullptr)
                graphic->MarkModified(4);
        }
    }
    return 4;
}

void UnReAddPrintTextureList::OnAfterChange(Editor2D* editor, bool undo)
{
    // Both lists are indexed by pattern below. With 3 patterns and 2 kept lists, the call returns
    // before the hierarchy, the graphics or m_Done change.
    if (!vlAssert(m_GraphicsLists.size() == m_Patterns.size() && m_AddedGraphics.size() == m_Patterns.size()))
        return;
    (undo ? m_HierarchyBefore : m_HierarchyAfter)->Restore();
    for (std::size_t k = 0; k < m_Patterns.size(); ++k) {
        PrintTextureList& live = m_Patterns[k]->PrintTextures;
        vlAssert(!live.owning);
        // If a pattern shows A and G after G was added, the kept list is A: undo leaves A live and
        // keeps A and G for redo.
        ExchangeOwningLists(live, m_GraphicsLists[k]);
    }
    // Follows the exchange, because it states who must dispose of the added graphics from now on.
    m_Done = !undo;
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->UpdateColorwayPrintMaterials();
    // This frame comes from the services and the one below from the editor; either can be missing,
    // so each has its own test.
    MainFrameBase* global = Services::Get<MainFrameBase>();
    if (global != nullptr) {
        global->RefreshColorwayPanel();
        global->Redraw3DView();
    }
    ElementIdMap::DeselectAll();
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    const SelectionList& selection = undo ? m_SelectionBefore : m_SelectionAfter;
    // On redo the fabric list is refreshed before the selection is restored, on undo after it, so
    // one of the two calls runs per direction.
    if (!undo && frame != nullptr)
        frame->RefreshFabricList();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (undo && frame != nullptr)
        frame->RefreshFabricList();
    if (editor != nullptr)
        editor->UpdateView3D();
    RefreshBrowserOfSelection(editor, selection);
}

} // namespace Velira
