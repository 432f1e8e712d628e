#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;
class Pattern;

// Internal shapes added to patterns (one list per pattern) together with new seam-line pairs. The
// record keeps each pattern's internal-shape list and the editor's seam-line pair list of the other
// state, the created shapes and the added pairs; undo and redo restore the hierarchy of their
// direction, exchange the lists and restore the selection. The cloth is made again (level 5).
//
// The created shapes follow the record's state: while the addition is undone the record owns them
// and deletes them with itself; while it is in effect they belong to their patterns, and a record
// destroyed then hands them to the owned internal-shape list of their pattern. The added pairs are
// counted: the record holds one reference on each for its whole life.
class UnReAddInnerShapeAndSeamList : public UnReFunctionCloth
{
public:
    // Made after the addition; the per-pattern lists are one per pattern. Takes one reference on
    // every added pair.
    UnReAddInnerShapeAndSeamList(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                                 std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                                 std::vector<Shape2DList> savedInternalShapes, SeamLinePairList savedSeamLinePairs,
                                 std::vector<Shape2DList> createdShapes, SeamLinePairList addedSeamLinePairs,
                                 SelectionList selectionBefore, SelectionList selectionAfter);
    // Lets go of the added pairs; those nobody holds any more are purged from the library.
    ~UnReAddInnerShapeAndSeamList() override;
    UnReAddInnerShapeAndSeamList(const UnReAddInnerShapeAndSeamList&) = delete;
    UnReAddInnerShapeAndSeamList& operator=(const UnReAddInnerShapeAndSeamList&) = delete;

    void Undo(Editor2D* editor) override { Apply(editor, *m_HierarchyBefore, m_SelectionBefore, false); }
    void Redo(Editor2D* editor) override { Apply(editor, *m_HierarchyAfter, m_SelectionAfter, true); }
    int GetSyncLevel() const override { return 5; }
    // Level 5 on every created shape and on the shapes of both sides of every added pair.
    int MarkShapesModified() override;

    bool IsDone() const { return m_Done; }

    std::vector<Pattern*> m_Patterns;
    std::vector<Shape2DList> m_SavedInternalShapes;
    std::vector<Shape2DList> m_CreatedShapes;
    SeamLinePairList m_SavedSeamLinePairs;
    SeamLinePairList m_AddedSeamLinePairs;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;

private:
    void Apply(Editor2D* editor, HierarchyDeposit& hierarchy, const SelectionList& selection, bool done);

    bool m_Done = true;
};

} // namespace Velira
