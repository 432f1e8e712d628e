/*
 * Undoes and redoes edits to the topstitch lines of shapes and the stitch pairs of seam-line pairs
 * by swapping kept data with live data. The list records start out with the lists from before the
 * edit, so the first Undo puts those back and leaves the edited lists in the record for Redo. The
 * same swap serves both directions, so Undo and Redo must alternate. After the swap the
 * direction's selection is restored and the object browser refreshed. The two addition records
 * also track which side is live, since their destructors decide by it who frees the added objects.
 */
#include "engine/undo/UnReStitchLists.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

MainFrameBase* StitchListMainFrame(Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// Null for an empty selection; otherwise whatever element the first entry gives, so callers pass
// the result on without testing the list themselves.
Element* StitchListFirstLive(const SelectionList& selection)
{
    return selection.empty() ? nullptr : selection.front().GetElement();
}

// The browser rebuilt on the selection's first element, made current: the panels follow it, the
// stitch style list among them, whose rows show which styles the lines now use.
void StitchListRefreshBrowser(Editor2D* editor, const SelectionList& selection)
{
    if (MainFrameBase* frame = StitchListMainFrame(editor))
        frame->RefreshObjectBrowser(StitchListFirstLive(selection));
}

// Runs after the lists are swapped, so the browser is rebuilt from the restored state. The old
// selection is cleared first, since the entries are then restored one at a time, and the browser
// comes last because it is given the first restored element.
void StitchListReselect(Editor2D* editor, const SelectionList& selection)
{
    if (editor != nullptr)
        editor->DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    StitchListRefreshBrowser(editor, selection);
}

// Swaps whole list objects, so no line is copied or freed. If line B was deleted from {A, B}, the
// shape has {A} and the record {A, B}; one call gives the shape {A, B} and the record {A}, and the
// next call reverses that. Entry j of both arrays must mean the same shape; entries beyond the
// shorter array stay as they are.
void ExchangeTopStitchLists(const Shape2DList& shapes, std::vector<ThickParametricLineList>& kept)
{
    for (std::size_t j = 0; j < shapes.size() && j < kept.size(); ++j)
        std::swap(shapes[j]->m_ThickLineList, kept[j]);
}

void ExchangeStitchLists(const std::vector<SeamLinePair*>& pairs, std::vector<SeamLineStitchPairList>& kept)
{
    for (std::size_t i = 0; i < pairs.size() && i < kept.size(); ++i)
        std::swap(pairs[i]->stitches, kept[i]);
}

// Hands the level back so that a record's MarkShapesModified can mark and return its sync level in
// one statement. The shapes must not be null.
int StitchListMarkShapes(const Shape2DList& shapes, int level)
{
    for (Shape2D* shape : shapes)
        shape->MarkModified(level);
    return level;
}

int StitchListMarkSeamPairs(const std::vector<SeamLinePair*>& pairs, int level)
{
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        // A stitch change concerns the shapes on both sides of the seam, and either side may lack
        // one.
        for (Shape2D* shape : {pair->first.shape, pair->second.shape})
            if (shape != nullptr)
                shape->MarkModified(level);
    }
    return level;
}

// Compares addresses, not contents: the destructors ask whether this very object is still listed.
template <typename List, typename T>
bool StitchListHolds(const List& list, const T* element)
{
    return std::find(list.begin(), list.end(), element) != list.end();
}

} // namespace

// ---- UnReDeleteDecorStitch ----------------------------------------------------------------------

UnReDeleteDecorStitch::UnReDeleteDecorStitch(Editor2D* editor, Shape2DList shapes,
                                             std::vector<ThickParametricLineList> listsBefore,
                                             SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_TopStitchLists(std::move(listsBefore)),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    // Only the browser is brought up to date here; the lists and the selection are left as the
    // edit made them.
    StitchListRefreshBrowser(editor, m_SelectionAfter);
}

void UnReDeleteDecorStitch::Undo(Editor2D* editor)
{
    ExchangeTopStitchLists(m_Shapes, m_TopStitchLists);
    StitchListReselect(editor, m_SelectionBefore);
}

void UnReDeleteDecorStitch::Redo(Editor2D* editor)
{
    ExchangeTopStitchLists(m_Shapes, m_TopStitchLists);
    StitchListReselect(editor, m_SelectionAfter);
}

int UnReDeleteDecorStitch::MarkShapesModified()
{
    return StitchListMarkShapes(m_Shapes, GetSyncLevel());
}

// ---- UnReDeleteSeamLineStitch -------------------------------------------------------------------

UnReDeleteSeamLineStitch::UnReDeleteSeamLineStitch(Editor2D* editor, std::vector<SeamLinePair*> seamPairs,
                                                   std::vector<SeamLineStitchPairList> listsBefore,
                                                   SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_SeamPairs(std::move(seamPairs)), m_StitchLists(std::move(listsBefore)),
      m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
{
    StitchListRefreshBrowser(editor, m_SelectionAfter);
}

void UnReDeleteSeamLineStitch::Undo(Editor2D* editor)
{
    ExchangeStitchLists(m_SeamPairs, m_StitchLists);
    StitchListReselect(editor, m_SelectionBefore);
}

void UnReDeleteSeamLineStitch::Redo(Editor2D* editor)
{
    ExchangeStitchLists(m_SeamPairs, m_StitchLists);
    StitchListReselect(editor, m_SelectionAfter);
}

int UnReDeleteSeamLineStitch::MarkShapesModified()
{
    return StitchListMarkSeamPairs(m_SeamPairs, GetSyncLevel());
}

// ---- UnReAddOuterLineDecorStitch ----------------------------------------------------------------

UnReAddOuterLineDecorStitch::UnReAddOuterLineDecorStitch(Editor2D* editor, Shape2DList shapes,
                                                         std::vector<ThickParametricLineList> listsBefore,
                                                         std::vector<ThickParametricLineList> addedLines,
                                                         SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_Shapes(std::move(shapes)), m_AddedLines(std::move(addedLines)),
      m_TopStitchLists(std::move(listsBefore)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    // The record decides itself when an added line is deleted.
    for (ThickParametricLineList& added : m_AddedLines)
        added.owning = false;
    // With nothing selected after the addition there is no element to hand over, so the browser is
    // asked to follow the current selection instead.
    if (MainFrameBase* frame = StitchListMainFrame(editor)) {
        if (!m_SelectionAfter.empty())
            frame->RefreshObjectBrowser(StitchListFirstLive(m_SelectionAfter));
        else
            frame->RefreshObjectBrowserForSelection();
    }
}

// Settles each added line once. One already in its shape's owned list is left to the shape. If the
// addition is in effect, the line moves to that owned list. If it is undone, the line is deleted
// unless the shape's topstitch list has it again. Without a matching shape nobody else can take
// the line, so it is deleted. The shapes are read here, so those not null must still exist.
UnReAddOuterLineDecorStitch::~UnReAddOuterLineDecorStitch()
{
    for (std::size_t j = 0; j < m_AddedLines.size(); ++j) {
        Shape2D* shape = j < m_Shapes.size() ? m_Shapes[j] : nullptr;
        for (ThickParametricLine* line : m_AddedLines[j]) {
            if (line == nullptr || (shape != nullptr && StitchListHolds(shape->m_OwnedThickLineList, line)))
                continue;
            if (!m_Undone && shape != nullptr)
                shape->m_OwnedThickLineList.push_back(line);
            else if (shape == nullptr || !StitchListHolds(shape->m_ThickLineList, line))
                delete line;
        }
    }
}

// The flag flips together with the swap, so m_Undone keeps telling which lists are live. A size
// mismatch stops both: flipping the flag alone would make the destructor delete lines that the
// shape still uses.
void UnReAddOuterLineDecorStitch::Exchange()
{
    if (!vlAssert(m_AddedLines.size() == m_Shapes.size() && m_TopStitchLists.size() == m_Shapes.size(), __FILE__,
                  __LINE__))
        return;
    ExchangeTopStitchLists(m_Shapes, m_TopStitchLists);
    m_Undone = !m_Undone;
}

void UnReAddOuterLineDecorStitch::Undo(Editor2D* editor)
{
    Exchange();
    StitchListReselect(editor, m_SelectionBefore);
}

void UnReAddOuterLineDecorStitch::Redo(Editor2D* editor)
{
    Exchange();
    StitchListReselect(editor, m_SelectionAfter);
}

int UnReAddOuterLineDecorStitch::MarkShapesModified()
{
    return StitchListMarkShapes(m_Shapes, GetSyncLevel());
}

// ---- UnReAddSeamLineStitch ----------------------------------------------------------------------

UnReAddSeamLineStitch::UnReAddSeamLineStitch(Editor2D* editor, std::vector<SeamLinePair*> seamPairs,
                                             std::vector<SeamLineStitchPairList> listsBefore,
                                             std::vector<SeamLineStitchPairList> addedStitches,
                                             SelectionList selectionBefore, SelectionList selectionAfter)
    : UnReFunctionCloth(editor), m_SeamPairs(std::move(seamPairs)), m_AddedStitches(std::move(addedStitches)),
      m_StitchLists(std::move(listsBefore)), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter))
{
    // With the owning flag off, these lists only name the added stitch pairs; the destructor
    // settles each pair itself.
    for (SeamLineStitchPairList& added : m_AddedStitches)
        added.owning = false;
    StitchListRefreshBrowser(editor, m_SelectionAfter);
}

UnReAddSeamLineStitch::~UnReAddSeamLineStitch()
{
    // Same decision as for added topstitch lines, with the seam-line pair as the possible new
    // owner. For example, after add and Undo the flag is true and the pair's lists lack the
    // stitch, so it is deleted; after a further Redo the flag is false and the stitch goes to
    // ownedStitches.
    for (std::size_t i = 0; i < m_AddedStitches.size(); ++i) {
        SeamLinePair* pair = i < m_SeamPairs.size() ? m_SeamPairs[i] : nullptr;
        for (SeamLineStitchPair* stitch : m_AddedStitches[i]) {
            if (stitch == nullptr || (pair != nullptr && StitchListHolds(pair->ownedStitches, stitch)))
                continue;
            if (!m_Undone && pair != nullptr)
                pair->ownedStitches.push_back(stitch);
            else if (pair == nullptr || !StitchListHolds(pair->stitches, stitch))
                delete stitch;
        }
    }
}

void UnReAddSeamLineStitch::Undo(Editor2D* editor)
{
    ExchangeStitchLists(m_SeamPairs, m_StitchLists);
    // Set after the swap, which took the added stitches out of the live lists; from here on the
    // record answers for freeing them.
    m_Undone = true;
    StitchListReselect(editor, m_SelectionBefore);
}

void UnReAddSeamLineStitch::Redo(Editor2D* editor)
{
    ExchangeStitchLists(m_SeamPairs, m_StitchLists);
    // The added stitches are live again, so the destructor must hand them over rather than delete
    // them.
    m_Undone = false;
    StitchListReselect(editor, m_SelectionAfter);
}

int UnReAddSeamLineStitch::MarkShapesModified()
{
    return StitchListMarkSeamPairs(m_SeamPairs, GetSyncLevel());
}

// ---- UnReTranslateSeamLineStitch ----------------------------------------------------------------

UnReTranslateSeamLineStitch::UnReTranslateSeamLineStitch(Editor2D* editor, SeamLinePair* seamPair,
                                                         SeamLineStitchPair* stitchPair, float start, float end)
    : UnReFunctionCloth(editor), m_SeamPair(seamPair), m_StitchPair(stitchPair), m_Start(start), m_End(end)
{
    if (MainFrameBase* frame = StitchListMainFrame(editor))
        frame->UpdateObjectBrowserItem(m_StitchPair);
}

void UnReTranslateSeamLineStitch::Undo(Editor2D* editor)
{
    if (m_StitchPair == nullptr)
        return;
    // Read before SetRange overwrites them; otherwise the range to return to would be lost.
    const float start = m_StitchPair->startFraction;
    const float end = m_StitchPair->endFraction;
    m_StitchPair->SetRange(m_SeamPair, m_Start, m_End, false);
    m_Start = start;
    m_End = end;
    if (MainFrameBase* frame = StitchListMainFrame(editor))
        frame->UpdateObjectBrowserItem(m_StitchPair);
}

int UnReTranslateSeamLineStitch::MarkShapesModified()
{
    // Without a seam pair there are no shapes to mark, but the caller still gets the sync level.
    if (!vlAssert(m_SeamPair != nullptr, __FILE__, __LINE__))
        return GetSyncLevel();
    return StitchListMarkSeamPairs({m_SeamPair}, GetSyncLevel());
}

} // namespace Velira
