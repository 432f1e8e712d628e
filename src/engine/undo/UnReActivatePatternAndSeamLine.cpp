/*
 * Switches a set of patterns and the seam-line pairs that go with them between two states, as one
 * undo step. The constructor takes the flags from before the change, fills in those not given,
 * clears a ready solver's data and captures the draped positions that the first Undo will put
 * back. Undo swaps flags and positions with the live ones through the current cloth controller, so
 * each call prepares the next one in the other direction. The pairs have no kept state and are
 * simply flipped.
 */
#include "engine/undo/UnReActivatePatternAndSeamLine.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/Editor2D.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace {

// Without an editor, a main frame or pairs this does nothing, so the browser keeps the selection
// it had.
void SelectPairsInBrowser(Editor2D* editor, const SeamLinePairList& pairs)
{
    MainFrameBase* frame = editor != nullptr ? editor->GetMainFrame() : nullptr;
    if (frame == nullptr || pairs.empty())
        return;
    frame->SelectElementsInBrowser(std::vector<Element*>(pairs.begin(), pairs.end()), false);
}

} // namespace

UnReActivatePatternAndSeamLine::UnReActivatePatternAndSeamLine(Editor2D* editor, const PatternList& patterns,
                                                               const PatternList& changedPatterns,
                                                               const SeamLinePairList& seamLinePairs,
                                                               std::vector<bool> activeBefore,
                                                               std::vector<bool> frozenBefore)
    : UnReFunctionCloth(editor)
{
    const std::size_t changed = changedPatterns.size();
    // Checked before a member is filled, so a record with uneven lists has no entries for Undo to
    // index. With 3 changed patterns, 2 active bits end here, while 0 bits pass and are filled in
    // below.
    if ((!activeBefore.empty() && activeBefore.size() != changed) ||
        (!frozenBefore.empty() && frozenBefore.size() != changed))
        return;
    m_Patterns = patterns;
    // The record only refers to the patterns, so its copies of both lists are marked as not owning
    // them.
    m_Patterns.owning = false;
    m_ChangedPatterns = changedPatterns;
    m_ChangedPatterns.owning = false;
    m_SeamLinePairs = seamLinePairs;
    m_ActiveBits = std::move(activeBefore);
    m_FrozenBits = std::move(frozenBefore);
    // Missing bits stand for the patterns' current flags.
    for (std::size_t i = m_ActiveBits.size(); i < changed; ++i)
        m_ActiveBits.push_back(m_ChangedPatterns[i]->IsActive());
    for (std::size_t i = m_FrozenBits.size(); i < changed; ++i)
        m_FrozenBits.push_back(m_ChangedPatterns[i]->IsFrozen());
    if (ClothController* controller = ClothController::Current(); controller != nullptr && controller->IsSolverReady())
        controller->ClearSimulationData();
    CapturePositions(m_VertexPositions, m_VertexCounts);
    SelectPairsInBrowser(editor, m_SeamLinePairs);
    if (editor != nullptr && editor->IsPatternEditor())
        if (MainFrameBase* frame = editor->GetMainFrame()) {
            frame->Redraw2DView();
            frame->Redraw3DView();
        }
}

void UnReActivatePatternAndSeamLine::CapturePositions(std::vector<std::vector<float>>& positions,
                                                      std::vector<std::uint32_t>& counts) const
{
    positions.clear();
    counts.clear();
    for (const Pattern* pattern : m_Patterns) {
        const std::uint32_t count = pattern->GetVertexCount();
        // Three floats per vertex, zero-filled. The copy is bounded by the shorter side: with 4
        // vertices the buffer has 12 floats, and if only 9 are present the last vertex stays at 0,
        // 0, 0.
        std::vector<float> copy(std::size_t(count) * 3, 0.f);
        std::copy_n(pattern->positions3D.begin(), std::min(copy.size(), pattern->positions3D.size()), copy.begin());
        positions.push_back(std::move(copy));
        counts.push_back(count);
    }
}

void UnReActivatePatternAndSeamLine::RestorePositions(ClothController& controller) const
{
    const std::vector<Pattern*> list(m_Patterns.begin(), m_Patterns.end());
    controller.RestoreClothShape(list, m_VertexCounts, m_VertexPositions, {}, {}, {}, true);
}

void UnReActivatePatternAndSeamLine::Undo(Editor2D* editor)
{
    if (ClothController* controller = ClothController::Current()) {
        bool reactivated = false;
        for (std::size_t i = 0; i < m_ChangedPatterns.size(); ++i) {
            Pattern* pattern = m_ChangedPatterns[i];
            // Must be tested before the flags are exchanged, since it compares the live state with
            // the kept one. An inactive pattern whose kept bit is true counts, and so does a
            // frozen one; a single such pattern sets the flag for the whole call.
            if ((!pattern->IsActive() || pattern->IsFrozen()) && m_ActiveBits[i])
                reactivated = true;
            const bool active = pattern->IsActive();
            pattern->SetActive(m_ActiveBits[i]);
            m_ActiveBits[i] = active;
            // Read after the active flag was applied, which may have changed it.
            const bool frozen = pattern->IsFrozen();
            pattern->SetFrozen(m_FrozenBits[i]);
            m_FrozenBits[i] = frozen;
        }
        // Called once, after the loop, so that the controller sees the final flags of all changed
        // patterns together.
        controller->ApplyPatternStates(reactivated);
        if (controller->IsSolverReady())
            controller->ClearSimulationData();
        std::vector<std::vector<float>> positions;
        std::vector<std::uint32_t> counts;
        // The live positions go into locals first, because RestorePositions reads the members.
        // Filling the members here would overwrite the shape about to be restored; they are
        // replaced only afterwards, ready for the opposite direction.
        CapturePositions(positions, counts);
        RestorePositions(*controller);
        m_VertexPositions = std::move(positions);
        m_VertexCounts = std::move(counts);
        controller->SetSimulating(false);
    }
    for (SeamLinePair* pair : m_SeamLinePairs) {
        // The new value comes from the pair's own flag and is written to both sides, so the three
        // flags agree afterwards even if a side differed before.
        const bool active = !pair->activate;
        pair->activate = active;
        pair->first.m_Active = active;
        pair->second.m_Active = active;
    }
    SelectPairsInBrowser(editor, m_SeamLinePairs);
}

} // namespace Velira
