#pragma once

#include "engine/core/SeamLinePairList.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <cstdint>
#include <vector>

namespace Velira {

class ClothController;

// Patterns activated, deactivated, frozen or unfrozen with the seam-line pairs switched with them.
// Besides the changed patterns' flags the record keeps the draped 3D positions of every pattern of
// the garment, so that undo gives back the cloth as it was. Undo and redo are one toggle: each
// exchanges the live flags and positions with the kept ones, then stops the simulation.
class UnReActivatePatternAndSeamLine : public UnReFunctionCloth
{
public:
    // activeBefore and frozenBefore describe the changed patterns before the change. A bit list
    // that is neither empty nor as long as the changed patterns leaves the record empty.
    UnReActivatePatternAndSeamLine(Editor2D* editor, const PatternList& patterns, const PatternList& changedPatterns,
                                   const SeamLinePairList& seamLinePairs, std::vector<bool> activeBefore,
                                   std::vector<bool> frozenBefore);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    PatternList m_Patterns;
    PatternList m_ChangedPatterns;
    SeamLinePairList m_SeamLinePairs;
    std::vector<bool> m_ActiveBits;
    std::vector<bool> m_FrozenBits;
    // Per pattern of m_Patterns: its 3D positions (x, y, z per vertex) and the vertex count they
    // were taken with.
    std::vector<std::vector<float>> m_VertexPositions;
    std::vector<std::uint32_t> m_VertexCounts;

private:
    void CapturePositions(std::vector<std::vector<float>>& positions, std::vector<std::uint32_t>& counts) const;
    // Puts the kept positions back, pattern by pattern, up to the first pattern meshed anew since,
    // and refreshes the cloth's shapes.
    void RestorePositions(ClothController& controller) const;
};

} // namespace Velira
