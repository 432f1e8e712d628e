// The sewing direction of the selected seam-line pairs and the direction their stitch styles run,
// turned around with undo.
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/SeamLineList.h"
#include "engine/undo/UnReReverseSeamLine.h"

#include <memory>
#include <utility>

namespace Velira {

void PatternEditor::ReverseSelectedSeamLines()
{
    SeamLinePairList reversed;
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->IsSelected())
            continue;
        reversed.push_back(pair);
        // The first seam line covers the same stretch of outline, run the other way.
        SeamLine& line = pair->first;
        std::swap(line.startLine, line.endLine);
        std::swap(line.startPosition, line.endPosition);
        line.isForward = !line.isForward;
    }
    if (!reversed.empty())
        PushBackUndoStack(std::make_unique<UnReReverseSeamLine>(this, reversed));
}

void PatternEditor::ReverseSelectedStitchDirections()
{
    SeamLineList reversed(false);
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr || !pair->IsSelected())
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (!line->IsSelected())
                continue;
            reversed.push_back(line);
            line->m_StyleReversed = !line->m_StyleReversed;
        }
    }
    if (!reversed.empty())
        PushBackUndoStack(std::make_unique<UnReReverseTopStitchStyleDirection>(this, reversed));
}

} // namespace Velira
