/*
 * Adds seam-line pairs to the undo step for new internal shapes. The base class handles the
 * per-pattern shape lists, using the two Pattern members the constructor names, while ExchangeMore
 * contributes the swap of the editor's pair list. The added pairs are referenced from construction
 * to destruction, so they outlast the time in which the editor's list lacks them.
 */
#include "engine/undo/UnReAddInnerShapeAndSeamList.h"

#include "engine/core/LibraryPurge.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"

#include <utility>

namespace Velira {

UnReAddInnerShapeAndSeamList::UnReAddInnerShapeAndSeamList(
    Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
    std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
    std::vector<Shape2DList> savedInternalShapes, SeamLinePairList savedSeamLinePairs,
    std::vector<Shape2DList> createdShapes, SeamLinePairList addedSeamLinePairs, SelectionList selectionBefore,
    SelectionList selectionAfter)
    : UnReAddShapesToPatterns(editor, &Pattern::InternalShapes, &Pattern::OwnedInternalShapes,
                              std::move(hierarchyBefore), std::move(hierarchyAfter), std::move(patterns),
                              std::move(savedInternalShapes), std::move(createdShapes), std::move(selectionBefore),
                              std::move(selectionAfter)),
      m_SavedSeamLinePairs(std::move(savedSeamLinePairs)), m_AddedSeamLinePairs(std::move(addedSeamLinePairs))
{
    for (SeamLinePair* pair : m_AddedSeamLinePairs)
        ++pair->referCount;
}

UnReAddInnerShapeAndSeamList::~UnReAddInnerShapeAndSeamList()
{
    // The created shapes are handed on before the released pairs start a purge of the library.
    ReleaseCreatedShapes();
    for (SeamLinePair* pair : m_AddedSeamLinePairs) {
        // The purge right after each release may free that pair, so the loop does not touch it
        // again.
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
        // Either side of a pair may lack a shape, so each is tested on its own.
        if (pair->first.shape != nullptr)
            pair->first.shape->MarkModified(5);
        if (pair->second.shape != nullptr)
            pair->second.shape->MarkModified(5);
    }
    return 5;
}

void UnReAddInnerShapeAndSeamList::ExchangeMore(Editor2D* editor)
{
    // One swap serves both directions. Without an editor or its pair list, the kept list stays
    // where it is.
    if (SeamLinePairList* pairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr)
        std::swap(*pairs, m_SavedSeamLinePairs);
}

} // namespace Velira
