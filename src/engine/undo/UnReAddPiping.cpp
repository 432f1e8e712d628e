/*
 * Takes a new piping, with its strip and the pairs sewing it on, out of the editor's lists and
 * puts it back. The constructor compares the lists from before with the live ones to learn which
 * pieces and pairs came along. Undo and Redo restore the hierarchy of their direction and then
 * call Exchange, which swaps three lists, notes in m_Done whether the addition is in effect and
 * restores the selection. The destructor relies on m_Done to decide who disposes of the added
 * items.
 */
#include "engine/undo/UnReAddPiping.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UndoShapeLists.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// The entries of after that before lacks, in order.
template <typename T>
std::vector<T*> EntriesAddedTo(const std::vector<T*>& before, const std::vector<T*>& after)
{
    // Null entries are dropped and the order of after is kept. With A, B before and A, C, B, D
    // after, the result is C, D.
    std::vector<T*> added;
    for (T* item : after) {
        if (item != nullptr && std::find(before.begin(), before.end(), item) == before.end())
            added.push_back(item);
    }
    return added;
}

} // namespace

UnReAddPiping::UnReAddPiping(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                             std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Piping*> pipingsBefore,
                             Piping* piping, SeamLinePairList seamLinePairsBefore, PatternList patternsBefore,
                             SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_HierarchyBefore(std::move(hierarchyBefore)),
      m_HierarchyAfter(std::move(hierarchyAfter)), m_Pipings(std::move(pipingsBefore)), m_Piping(piping),
      m_Patterns(std::move(patternsBefore)), m_SeamLinePairs(std::move(seamLinePairsBefore)),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    vlAssert(m_HierarchyBefore != nullptr && m_HierarchyAfter != nullptr);
    if (editor != nullptr) {
        // This only works while the editor's lists still show the state right after the addition;
        // later changes would be counted as part of it. Without an editor no added pieces or pairs
        // are recorded.
        ClothItems live;
        editor->CollectClothItems(live);
        // Compares with the members, because the constructor's parameters were moved into them and
        // no longer hold the lists.
        const auto added = EntriesAddedTo<Pattern>(m_Patterns, live.patterns);
        m_AddedItems.patterns.assign(added.begin(), added.end());
        const auto addedPairs = EntriesAddedTo<SeamLinePair>(m_SeamLinePairs, live.seamLinePairs);
        m_AddedItems.seamLinePairs.assign(addedPairs.begin(), addedPairs.end());
    }
    ShowSelection(editor, m_SelectionAfter);
}

UnReAddPiping::~UnReAddPiping()
{
    if (m_Done) {
        // The editor holds the piping and the references on what came with it.
        m_AddedItems.Clear(false);
        return;
    }
    // The piping joins the added pieces and pairs only here, so that one DeleteItems call disposes
    // of them all once the addition is undone.
    if (m_Piping != nullptr)
        m_AddedItems.pipings.push_back(m_Piping);
    m_Piping = nullptr;
    m_AddedItems.DeleteItems();
}

void UnReAddPiping::Undo(Editor2D* editor)
{
    if (m_HierarchyBefore != nullptr)
        m_HierarchyBefore->Restore();
    Exchange(editor, m_SelectionBefore, false);
}

void UnReAddPiping::Redo(Editor2D* editor)
{
    if (m_HierarchyAfter != nullptr)
        m_HierarchyAfter->Restore();
    Exchange(editor, m_SelectionAfter, true);
}

int UnReAddPiping::MarkShapesModified()
{
    // The result of the assertion is part of the condition: a piping without its strip is reported
    // and its pairs are not visited either.
    if (m_Piping != nullptr && vlAssert(m_Piping->pipingPattern != nullptr)) {
        m_Piping->pipingPattern->MarkModified(5);
        for (SeamLinePair* pair : m_Piping->seamLinePairs) {
            if (pair == nullptr)
                continue;
            if (pair->first.shape != nullptr)
                pair->first.shape->MarkModified(5);
            if (pair->second.shape != nullptr)
                pair->second.shape->MarkModified(5);
        }
    }
    return GetSyncLevel();
}

void UnReAddPiping::Exchange(Editor2D* editor, const SelectionList& selection, bool done)
{
    if (editor != nullptr) {
        // The editor's three lists change places with the record's; its other item lists stay.
        ClothItems items;
        // The first three swaps put the record's lists among the collected items, leaving the
        // other kinds as collected. SwapClothItems then trades that set with the editor's, and the
        // second three swaps move the editor's former lists into the record. With pipings P, N
        // live and P kept, Undo ends with P live and P, N kept.
        editor->CollectClothItems(items);
        std::swap(items.pipings, m_Pipings);
        std::swap(items.seamLinePairs, m_SeamLinePairs);
        std::swap(items.patterns, m_Patterns);
        editor->SwapClothItems(items);
        std::swap(items.pipings, m_Pipings);
        std::swap(items.seamLinePairs, m_SeamLinePairs);
        std::swap(items.patterns, m_Patterns);
        // Set only when the lists were really exchanged. Without an editor the state stays as it
        // was, and the destructor must not take the items for the other side's.
        m_Done = done;
    }
    // The old selection is cleared after the lists have changed, so the entries are restored
    // against the new state.
    ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    ShowSelection(editor, selection);
}

void UnReAddPiping::ShowSelection(Editor2D* editor, const SelectionList& selection)
{
    // The scene tree gains or loses the piping's row, and the page follows the selection: the new
    // piping's page, or the page of what was selected before it.
    if (MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr)
        frame->RefreshAllObjectTrees(selection.empty() ? nullptr : selection.front().GetElement());
}

} // namespace Velira
