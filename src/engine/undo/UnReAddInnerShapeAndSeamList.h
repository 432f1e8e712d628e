#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/undo/UnReAddShapesToPatterns.h"

namespace Velira {

// Internal shapes added to patterns (one list per pattern) together with new seam-line pairs. Besides
// the internal-shape lists, kept and exchanged as every shape addition's are, the record keeps the
// editor's seam-line pair list of the other state and the added pairs, and exchanges that list too.
// The cloth is made again (level 5). The added pairs are counted: the record holds one reference on
// each for its whole life.
class UnReAddInnerShapeAndSeamList : public UnReAddShapesToPatterns<Shape2DList>
{
public:
    // Made after the addition; the per-pattern lists are one per pattern. Takes one reference on
    // every added pair.
    UnReAddInnerShapeAndSeamList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                 std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                                 std::vector<Shape2DList> savedInternalShapes, SeamLinePairList savedSeamLinePairs,
                                 std::vector<Shape2DList> createdShapes, SeamLinePairList addedSeamLinePairs,
                                 SelectionList selectionBefore, SelectionList selectionAfter);
    // Lets go of the added pairs once the created shapes are handed on; those nobody holds any more
    // are purged from the library.
    ~UnReAddInnerShapeAndSeamList() override;

    int GetSyncLevel() const override { return 5; }
    // Level 5 on every created shape and on the shapes of both sides of every added pair.
    int MarkShapesModified() override;

    SeamLinePairList m_SavedSeamLinePairs;
    SeamLinePairList m_AddedSeamLinePairs;

private:
    void ExchangeMore(Editor2D* editor) override;
};

} // namespace Velira
