#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/ClothItems.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <memory>
#include <vector>

namespace Velira {

class HierarchyDeposit;
class Piping;

// A piping added with the piping tool: the record keeps the editor's piping, seam-line pair and
// piece lists of the state that is not live, and undo and redo exchange them with the editor's
// after restoring the hierarchy of their direction, then restore the selection of that direction.
// The cloth is made again (the strip and the pairs that sew it on come and go).
//
// The new piping, its strip and its pairs follow the record's state: while the addition is in
// effect they are the editor's (the editor's lists hold the references on the strip and the
// pairs); a record destroyed while the addition is undone deletes the piping and gives back the
// references of the items that only its lists held, so that the library frees them.
class UnReAddPiping : public UnReFunctionCloth
{
public:
    // Made after the addition, with the editor's lists from before it.
    UnReAddPiping(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                  std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Piping*> pipingsBefore, Piping* piping,
                  SeamLinePairList seamLinePairsBefore, PatternList patternsBefore, SelectionList selectionBefore,
                  SelectionList selectionAfter);
    ~UnReAddPiping() override;
    UnReAddPiping(const UnReAddPiping&) = delete;
    UnReAddPiping& operator=(const UnReAddPiping&) = delete;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return 5; }
    // The strip at level 5, and both sides of each pair that sews it on.
    int MarkShapesModified() override;

    bool IsDone() const { return m_Done; }

    std::unique_ptr<HierarchyDeposit> m_HierarchyBefore;
    std::unique_ptr<HierarchyDeposit> m_HierarchyAfter;
    std::vector<Piping*> m_Pipings;
    Piping* m_Piping = nullptr;
    PatternList m_Patterns;
    SeamLinePairList m_SeamLinePairs;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange(Editor2D* editor, const SelectionList& selection, bool done);
    static void ShowSelection(Editor2D* editor, const SelectionList& selection);

    // The pieces and pairs the addition brought into the editor's lists.
    ClothItems m_AddedItems;
    bool m_Done = true;
};

} // namespace Velira
