/*
 * Takes a finished deletion of seam-line pairs back and forth by swapping the editor's whole pair
 * list with the kept one. The constructor finds the removed pairs by comparing the kept list with
 * the live one, so it has to run after the deletion. It takes one reference on each of them, and
 * the destructor gives the same references back. Undo and redo share one exchange and differ only
 * in the selection they restore.
 */
#include "engine/undo/UnReDeleteSeamLinePair.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace {

Element* FirstLive(const SelectionList& selection)
{
    return selection.empty() ? nullptr : selection.front().GetElement();
}

} // namespace

UnReDeleteSeamLinePair::UnReDeleteSeamLinePair(Editor2D* editor, const SeamLinePairList& pairsBefore,
                                               SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_PairsBefore(pairsBefore), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    const SeamLinePairList* live = editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
    // With {A, B, C} kept and {A, C} live, only B is recorded as removed. Without a live list
    // every kept pair counts as removed.
    for (SeamLinePair* pair : m_PairsBefore) {
        if (live == nullptr || !live->Contains(pair))
            m_RemovedPairs.push_back(pair);
    }
    // The removed pairs are out of every list: the record's references keep the library's purge
    // off them while the deletion can be undone.
    for (SeamLinePair* pair : m_RemovedPairs)
        ++pair->referCount;
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->SetCurrentElement(FirstLive(m_SelectionAfter));
}

UnReDeleteSeamLinePair::~UnReDeleteSeamLinePair()
{
    for (SeamLinePair* pair : m_RemovedPairs)
        pair->MinusRefer();
}

void UnReDeleteSeamLinePair::Exchange(Editor2D* editor, const SelectionList& selection)
{
    if (SeamLinePairList* live = editor != nullptr ? editor->GetSeamLinePairs() : nullptr)
        std::swap(*live, m_PairsBefore);
    if (editor != nullptr)
        editor->DeselectAll();
    else
        ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->SetCurrentElement(FirstLive(selection));
}

int UnReDeleteSeamLinePair::MarkShapesModified()
{
    // The removed pairs are the same for undo and redo, so either direction marks the same shapes.
    // A side may have no shape.
    for (SeamLinePair* pair : m_RemovedPairs) {
        if (pair->first.shape != nullptr)
            pair->first.shape->MarkModified(5);
        if (pair->second.shape != nullptr)
            pair->second.shape->MarkModified(5);
    }
    return GetSyncLevel();
}

} // namespace Velira
