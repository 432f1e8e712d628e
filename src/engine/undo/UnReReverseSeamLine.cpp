/*
 * Reverses seam edits by inverting flags or exchanging ends in place, so no earlier values are
 * stored. Constructors do not change the model: they expect the edit to be done and only bring the
 * browser, page or views up to date. Undo then toggles the model and refreshes the browser side,
 * while marking shapes for a rebuild is a separate call.
 */
#include "engine/undo/UnReReverseSeamLine.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

namespace {

MainFrameBase* FrameOf(Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// A seam line may have no shape, so null is accepted and ignored.
void Mark(Shape2D* shape, int level)
{
    if (shape != nullptr)
        shape->MarkModified(level);
}

// A seam joins two shapes, so both sides are marked even when the edit touched one line. A shape
// used by several pairs is simply marked again.
void MarkBothShapes(const SeamLinePairList& pairs, int level)
{
    for (SeamLinePair* pair : pairs) {
        Mark(pair->first.shape, level);
        Mark(pair->second.shape, level);
    }
}

// The object browser selects the changed pairs; the property page stays as it is.
void SelectInBrowser(Editor2D* editor, const SeamLinePairList& pairs)
{
    MainFrameBase* frame = FrameOf(editor);
    // An empty list leaves the browser's present selection alone.
    if (frame == nullptr || pairs.empty())
        return;
    frame->SelectElementsInBrowser(std::vector<Element*>(pairs.begin(), pairs.end()), false);
}

} // namespace

UnReReverseSeamLine::UnReReverseSeamLine(Editor2D* editor, const SeamLinePairList& pairs)
    : UnReFunctionCloth(editor), m_Pairs(pairs)
{
    // An empty list is reported, yet the test below is still needed, since front() on an empty
    // list is undefined.
    vlAssert(!m_Pairs.empty(), __FILE__, __LINE__);
    // The turned pair is the browser's current entry and the page shows it, when made and after
    // each undo or redo, whatever the page showed meanwhile.
    if (MainFrameBase* frame = FrameOf(editor); frame != nullptr && !m_Pairs.empty())
        frame->RefreshElementEntry(m_Pairs.front());
}

void UnReReverseSeamLine::Undo(Editor2D* editor)
{
    for (SeamLinePair* pair : m_Pairs) {
        // Only the first line is turned, which changes how it runs against the second; turning
        // both would keep their relation.
        SeamLine& line = pair->first;
        // Each position belongs to its line, so both are exchanged together. Start A at 0.2 and
        // end B at 0.7, forward, become start B at 0.7 and end A at 0.2, backward; a second pass
        // restores them.
        std::swap(line.startLine, line.endLine);
        std::swap(line.startPosition, line.endPosition);
        line.isForward = !line.isForward;
    }
    if (MainFrameBase* frame = FrameOf(editor); frame != nullptr && !m_Pairs.empty())
        frame->RefreshElementEntry(m_Pairs.front());
}

int UnReReverseSeamLine::MarkShapesModified()
{
    MarkBothShapes(m_Pairs, 5);
    return GetSyncLevel();
}

UnReShowHideSeamLine::UnReShowHideSeamLine(Editor2D* editor, const SeamLinePairList& pairs)
    : UnReFunctionCloth(editor), m_Pairs(pairs)
{
    SelectInBrowser(editor, m_Pairs);
    if (editor != nullptr && editor->IsPatternEditor()) {
        if (MainFrameBase* frame = FrameOf(editor); frame != nullptr) {
            frame->Redraw2DView();
            // The seam lines are drawn on the cloth as well.
            frame->Redraw3DView();
        }
    }
}

void UnReShowHideSeamLine::Undo(Editor2D* editor)
{
    // Each flag is inverted by itself, so pairs with differing states keep their difference.
    for (SeamLinePair* pair : m_Pairs)
        pair->show = !pair->show;
    SelectInBrowser(editor, m_Pairs);
}

UnReShowHideSeam::UnReShowHideSeam(Editor2D* editor, const SeamLinePairList& pairs)
    : UnReFunctionCloth(editor), m_Pairs(pairs)
{
    SelectInBrowser(editor, m_Pairs);
}

void UnReShowHideSeam::Undo(Editor2D* editor)
{
    for (SeamLinePair* pair : m_Pairs)
        pair->hidden = !pair->hidden;
    SelectInBrowser(editor, m_Pairs);
}

int UnReShowHideSeam::MarkShapesModified()
{
    // The level passed here matches GetSyncLevel; change both together.
    MarkBothShapes(m_Pairs, 4);
    return GetSyncLevel();
}

UnReReverseTopStitchStyleDirection::UnReReverseTopStitchStyleDirection(Editor2D* editor, const SeamLineList& seamLines)
    : UnReFunctionCloth(editor), m_SeamLines(seamLines)
{
    vlAssert(!m_SeamLines.empty(), __FILE__, __LINE__);
    // The record refers to the seam lines without owning them.
    m_SeamLines.owning = false;
    if (MainFrameBase* frame = FrameOf(editor); frame != nullptr && !m_SeamLines.empty())
        frame->RefreshElementEntry(m_SeamLines.front());
}

void UnReReverseTopStitchStyleDirection::Undo(Editor2D* editor)
{
    for (SeamLine* line : m_SeamLines)
        line->m_StyleReversed = !line->m_StyleReversed;
    if (MainFrameBase* frame = FrameOf(editor); frame != nullptr && !m_SeamLines.empty())
        frame->RefreshElementEntry(m_SeamLines.front());
}

int UnReReverseTopStitchStyleDirection::MarkShapesModified()
{
    // A topstitch line stands alone, so there is one shape to mark instead of two.
    for (SeamLine* line : m_SeamLines)
        Mark(line->shape, 4);
    return GetSyncLevel();
}

} // namespace Velira
