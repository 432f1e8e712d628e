/*
 * Moves parametric lines back to their kept end points by swapping, then rebuilds the stitches of
 * the seam pairs concerned. Pairs and lines run in parallel: a null pair at index i means that
 * line i moved without a seam, which also lowers the sync level.
 */
#include "engine/undo/UnReTranslateParametricLines.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/line/ParametricLine.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

UnReTranslateParametricLines::UnReTranslateParametricLines(Editor2D* editor, const SeamLinePairList& pairs,
                                                           std::vector<ParametricLineForUndo> lines)
    : UnReFunctionCloth(editor), m_Pairs(pairs), m_Lines(std::move(lines))
{}

void UnReTranslateParametricLines::Undo(Editor2D* editor)
{
    // All lines are swapped before any pair is rebuilt, so no stitches are computed from a
    // half-restored set. The kept line pointers must not be null.
    for (ParametricLineForUndo& kept : m_Lines) {
        ParametricLine* line = kept.line;
        std::swap(line->startLine, kept.startLine);
        std::swap(line->endLine, kept.endLine);
        std::swap(line->startPosition, kept.startPosition);
        std::swap(line->endPosition, kept.endPosition);
    }
    for (SeamLinePair* pair : m_Pairs) {
        if (pair != nullptr)
            pair->RebuildStitches();
    }
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    // The browser is refreshed only for a record with a single pair entry: on the pair, or on the
    // line if that entry is null.
    if (frame == nullptr || m_Pairs.size() != 1)
        return;
    if (m_Pairs.front() != nullptr)
        frame->RefreshObjectBrowserItem(m_Pairs.front());
    else if (m_Lines.size() == 1)
        frame->RefreshObjectBrowserItem(m_Lines.front().line);
}

int UnReTranslateParametricLines::GetSyncLevel() const
{
    // One real pair is enough for 5: {null, P} gives 5, {null, null} gives 4.
    for (const SeamLinePair* pair : m_Pairs) {
        if (pair != nullptr)
            return 5;
    }
    return 4;
}

int UnReTranslateParametricLines::MarkShapesModified()
{
    if (!vlAssert(m_Pairs.size() == m_Lines.size(), __FILE__, __LINE__))
        return GetSyncLevel();
    for (std::size_t i = 0; i < m_Pairs.size(); ++i) {
        if (SeamLinePair* pair = m_Pairs[i]) {
            if (pair->first.shape != nullptr)
                pair->first.shape->MarkModified(5);
            // Shapes on both sides get level 5, as the pair's stitches were rebuilt. A line
            // without a pair marks just its own shape with 4, and a shape already at 4 or higher
            // is left alone.
            if (pair->second.shape != nullptr)
                pair->second.shape->MarkModified(5);
        } else if (Shape2D* shape = m_Lines[i].line->shape; shape != nullptr && shape->m_ModificationLevel < 4) {
            shape->MarkModified(4);
        }
    }
    return GetSyncLevel();
}

} // namespace Velira
