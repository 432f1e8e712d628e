// The key releases that finish an interaction: Return or Enter traces in the trace mode; Return,
// Enter or (one line to one) Shift finishes one-to-several sewing; an arrow key ends an arrow-key
// move, which is validated on the previews and then made with one undo step.
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"

#include <QtCore/Qt>

namespace Velira {

std::optional<bool> PatternEditor::FinishOnKeyRelease(int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (editMode == kTraceMode)
        return TraceOnKeyRelease(key);

    const bool segment = editMode == EditMode::SegmentSewing || editMode == EditMode::OneToNSegmentSewing;
    const bool free = editMode == EditMode::FreeSewing || editMode == EditMode::OneToNFreeSewing;
    if (segment || free) {
        const bool shiftFinishes =
            key == Qt::Key_Shift && (editMode == EditMode::SegmentSewing || editMode == EditMode::FreeSewing);
        const std::size_t step = m_FinishedLineCount;
        if (!(enter || shiftFinishes) || step < 2 || m_SewingPairs.empty())
            return false;
        const SeamLinePair* last = m_SewingPairs.back();
        // The last pair is still the preview under the cursor (or, in free sewing, a stretch that
        // cannot be sewn): it goes and the single side is shared out over the others.
        const bool dropLast = m_SewingPairs.size() == step || (free && !last->IsValidPair(false, true));
        if (dropLast && m_SewingPairs.size() >= 2) {
            SpreadSingleSide(true, 0.f, false);
            delete m_SewingPairs.back();
            m_SewingPairs.pop_back();
        }
        AddPendingSeamsOrRefuse();
        return true;
    }

    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!m_PreviewPatterns.ValidateOutlines()) {
            // The move is dropped: the real shapes never moved.
            ResetInteraction();
            return true;
        }
        if (!m_IsNudging)
            return false;
        const vec2 offset = m_NudgePoint - m_NudgeOrigin;
        const vec2 pivot = m_TransformBox.m_Pivot;
        TranslateSelection(offset);
        ResetInteraction();
        m_TransformBox.m_Pivot = pivot + offset;
        if (m_TransformBox.m_PivotMoved)
            m_ScaleAnchor = m_TransformBox.m_Pivot;
        return true;
    }
    return std::nullopt;
}

} // namespace Velira
