#include "engine/undo/UnReAddInnerShapeAndSeamList.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <utility>

namespace Velira {

namespace {

void RefreshInnerShapeBrowser(Editor2D* editor, const SelectionList& selection)
{
    if (editor == nullptr)
        return;
    editor->UpdateView3D();
    RefreshBrowserItemOfSelection(editor, selection);
}

} // namespace

UnReAddInnerShapeAndSeamList::UnReAddInnerShapeAndSeamList(
    Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
    std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
    std::vector<Shape2DList> savedInternalShapes, SeamLinePairList savedSeamLinePairs,
    std::vector<Shape2DList> createdShapes, SeamLinePairList addedSeamLinePairs, SelectionList selectionBefore,
    SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Patterns(std::move(patterns)), m_SavedInternalShapes(std::move(savedInternalShapes)),
      m_CreatedShapes(std::move(createdShapes)), m_SavedSeamLinePairs(std::move(savedSeamLinePairs)),
      m_AddedSeamLinePairs(std::move(addedSeamLinePairs)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter))
{
    vlAssert(m_SavedInternalShapes.size() == m_Patterns.size() && m_CreatedShapes.size() == m_Patterns.size(),
             "UndoFunctions", __LINE__);
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr, "UndoFunctions", __LINE__);
    // The record decides who frees the created shapes.
    for (Shape2DList& created : m_CreatedShapes)
        created.owning = false;
    for (SeamLinePair* pair : m_AddedSeamLinePairs)
        ++pair->referCount;
    RefreshInnerShapeBrowser(editor, m_SelectionAfter);
}

UnReAddInnerShapeAndSeamList::~UnReAddInnerShapeAndSeamList()
{
    HandBackCreatedShapes(m_CreatedShapes, m_Patterns, m_Done, &Pattern::OwnedInternalShapes);
    for (SeamLinePair* pair : m_AddedSeamLinePairs) {
        pair->MinusRefer();
        PurgeLibrary(true);
    }
}

int UnReAddInnerShapeAndSeamList::MarkShapesModified()
{
    for (const Shape2DList& created : m_CreatedShapes) {
        for (Shape2D* shape : created)
            shape->MarkModified(5);
    }
    for (SeamLinePair* pair : m_AddedSeamLinePairs) {
        if (pair->first.shape != nullptr)
            pair->first.shape->MarkModified(5);
        if (pair->second.shape != nullptr)
            pair->second.shape->MarkModified(5);
    }
    return 5;
}

void UnReAddInnerShapeAndSeamList::Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection,
                                         bool done)
{
    hierarchy.Restore();
    for (Pattern* pattern : m_Patterns)
        vlAssert(!pattern->InternalShapes.owning, "UndoFunctions", __LINE__);
    for (const Shape2DList& created : m_CreatedShapes) {
        for (Shape2D* shape : created)
            shape->ClearLineMeshData();
    }
    for (std::size_t k = 0; k < m_Patterns.size() && k < m_SavedInternalShapes.size(); ++k)
        ExchangeOwningLists(m_Patterns[k]->InternalShapes, m_SavedInternalShapes[k]);
    if (SeamLinePairList* pairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr)
        std::swap(*pairs, m_SavedSeamLinePairs);
    m_Done = done;
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    RefreshInnerShapeBrowser(editor, selection);
}

} // namespace Velira
