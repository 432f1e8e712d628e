#include "engine/undo/UnReChangeChalkShape.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <utility>

namespace Velira {

namespace {

void RefreshBrowser(Editor2D* editor, const SelectionList& selection)
{
    if (editor == nullptr)
        return;
    editor->UpdateView3D();
    RefreshBrowserItemOfSelection(editor, selection);
}

} // namespace

UnReChangeChalkShape::UnReChangeChalkShape(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                           std::unique_ptr<HierarchyDeposit> hierarchyAfter,
                                           std::vector<Pattern*> patterns,
                                           std::vector<DummyShape2DList> savedChalkShapes,
                                           std::vector<DummyShape2DList> createdShapes, SelectionList selectionBefore,
                                           SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Patterns(std::move(patterns)), m_SavedChalkShapes(std::move(savedChalkShapes)),
      m_CreatedDummyShapes(std::move(createdShapes)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter))
{
    vlAssert(m_SavedChalkShapes.size() == m_Patterns.size() && m_CreatedDummyShapes.size() == m_Patterns.size(),
             "UndoFunctions", __LINE__);
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr, "UndoFunctions", __LINE__);
    // The record decides who frees the created shapes.
    for (DummyShape2DList& created : m_CreatedDummyShapes)
        created.owning = false;
    RefreshBrowser(editor, m_SelectionAfter);
}

UnReChangeChalkShape::~UnReChangeChalkShape()
{
    HandBackCreatedShapes(m_CreatedDummyShapes, m_Patterns, m_Done, &Pattern::OwnedDummyShapes);
}

void UnReChangeChalkShape::Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection,
                                 bool done)
{
    hierarchy.Restore();
    for (Pattern* pattern : m_Patterns)
        vlAssert(!pattern->DummyShapes.owning, "UndoFunctions", __LINE__);
    for (const DummyShape2DList& created : m_CreatedDummyShapes) {
        for (DummyShape2D* shape : created)
            shape->ClearLineMeshData();
    }
    for (std::size_t k = 0; k < m_Patterns.size() && k < m_SavedChalkShapes.size(); ++k)
        ExchangeOwningLists(m_Patterns[k]->DummyShapes, m_SavedChalkShapes[k]);
    m_Done = done;
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    RefreshBrowser(editor, selection);
}

} // namespace Velira
