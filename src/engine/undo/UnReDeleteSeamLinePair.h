#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// Deleting the selected seam-line pairs in the 2D editor. The record keeps a whole copy of the
// editor's pair list from before the deletion and exchanges it with the live one, so it always
// holds the list that is not live. It never deletes a pair: it holds a reference on each removed pair, which the
// library's purge respects.
class UnReDeleteSeamLinePair : public UnReFunctionCloth
{
public:
    // pairsBefore: the editor's list before the deletion; the editor's list is the one after.
    UnReDeleteSeamLinePair(Editor2D* editor, const SeamLinePairList& pairsBefore, SelectionList selectionBefore,
                           SelectionList selectionAfter);
    ~UnReDeleteSeamLinePair() override;

    void Undo(Editor2D* editor) override { Exchange(editor, m_SelectionBefore); }
    void Redo(Editor2D* editor) override { Exchange(editor, m_SelectionAfter); }
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SeamLinePairList m_PairsBefore;
    // The pairs of the list before that the deletion took out, in that list's order.
    SeamLinePairList m_RemovedPairs;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange(Editor2D* editor, const SelectionList& selection);
};

} // namespace Velira
