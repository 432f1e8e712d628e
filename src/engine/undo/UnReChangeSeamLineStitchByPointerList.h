#pragma once

#include "engine/undo/UnReFunction.h"

#include <vector>

namespace Velira {

class SeamLineStitchPair;
class TopStitchStyleProperty;

// A change of the topstitch style of seam-line stitch pairs: each pair's style before and after.
// Undo gives both lines of every pair its style before, redo its style after (a pair that had no
// style keeps the one it has).
class UnReChangeSeamLineStitchByPointerList : public UnReFunction
{
public:
    UnReChangeSeamLineStitchByPointerList(std::vector<SeamLineStitchPair*> pairs,
                                          std::vector<TopStitchStyleProperty*> stylesBefore,
                                          std::vector<TopStitchStyleProperty*> stylesAfter);

    void Undo() override { Apply(m_StylesA); }
    void Redo() override { Apply(m_StylesB); }
    int GetSynchronizationLevel() const override { return 4; }

    const std::vector<SeamLineStitchPair*>& GetPairs() const { return m_Pairs; }

private:
    void Apply(const std::vector<TopStitchStyleProperty*>& styles);

    std::vector<SeamLineStitchPair*> m_Pairs;
    std::vector<TopStitchStyleProperty*> m_StylesA;
    std::vector<TopStitchStyleProperty*> m_StylesB;
};

} // namespace Velira
