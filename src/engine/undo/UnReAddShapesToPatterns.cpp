/*
 * Runs undo and redo of an edit that put shapes into several patterns, both through Apply, which
 * is told the hierarchy, the selection and the resulting state. The constructor leaves the
 * patterns alone, because the edit is already in effect, and refreshes what is shown. Apply swaps
 * list contents, so undo and redo must alternate, and the state it stores in m_Done decides who
 * gets the created shapes when the record is released.
 */
#include "engine/undo/UnReAddShapesToPatterns.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <utility>

namespace Velira {

namespace {

void RefreshViewsAndBrowser(Editor2D* editor, const SelectionList& selection)
{
    if (editor == nullptr)
        return;
    editor->UpdateView3D();
    RefreshBrowserOfSelection(editor, selection);
}

} // namespace

template <typename List>
UnReAddShapesToPatterns<List>::UnReAddShapesToPatterns(Editor2D* editor, PatternList live, PatternList owned,
                                                       std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                                       std::unique_ptr<HierarchyDeposit> hierarchyAfter,
                                                       std::vector<Pattern*> patterns, std::vector<List> savedShapes,
                                                       std::vector<List> createdShapes, SelectionList selectionBefore,
                                                       SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Patterns(std::move(patterns)), m_SavedShapes(std::move(savedShapes)),
      m_CreatedShapes(std::move(createdShapes)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter)), m_Live(live), m_Owned(owned)
{
    // Entry k of all three vectors concerns the same pattern, so their sizes must match.
    vlAssert(m_SavedShapes.size() == m_Patterns.size() && m_CreatedShapes.size() == m_Patterns.size());
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    // The record decides who frees the created shapes.
    for (List& created : m_CreatedShapes)
        created.owning = false;
    RefreshViewsAndBrowser(editor, m_SelectionAfter);
}

template <typename List>
UnReAddShapesToPatterns<List>::~UnReAddShapesToPatterns()
{
    ReleaseCreatedShapes();
}

template <typename List>
void UnReAddShapesToPatterns<List>::ReleaseCreatedShapes()
{
    HandBackCreatedShapes(m_CreatedShapes, m_Patterns, m_Done, m_Owned);
}

template <typename List>
void UnReAddShapesToPatterns<List>::Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection,
                                          bool done)
{
    hierarchy.Restore();
    // The live lists must not own their shapes; freeing goes through the list at m_Owned.
    for (Pattern* pattern : m_Patterns)
        vlAssert(!(pattern->*m_Live).owning);
    for (const List& created : m_CreatedShapes) {
        for (auto* shape : created)
            shape->ClearLineMeshData();
    }
    // With live {a, b, n} and saved {a, b}, undo leaves {a, b} live and keeps {a, b, n}, which
    // redo then swaps back.
    for (std::size_t k = 0; k < m_Patterns.size() && k < m_SavedShapes.size(); ++k)
        ExchangeOwningLists(m_Patterns[k]->*m_Live, m_SavedShapes[k]);
    // An override that asks IsDone() here still gets the state being left.
    ExchangeMore(editor);
    m_Done = done;
    // Cleared first, so that the recorded entries are not added to whatever was selected before.
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    RefreshViewsAndBrowser(editor, selection);
}

// The member bodies are in this file, so a further list type needs its own instantiation here or
// it fails to link.
template class UnReAddShapesToPatterns<Shape2DList>;
template class UnReAddShapesToPatterns<DummyShape2DList>;

} // namespace Velira
