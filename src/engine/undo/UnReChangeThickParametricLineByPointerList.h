#pragma once

#include "engine/undo/UnReFunction.h"

#include <vector>

namespace Velira {

class ThickParametricLine;
class TopStitchStyleProperty;

// A change of the topstitch style of lines: each line's style before and after (null for none).
// Undo gives every line its style before, redo its style after, moving the references and
// rebuilding the stitch bands.
class UnReChangeThickParametricLineByPointerList : public UnReFunction
{
public:
    UnReChangeThickParametricLineByPointerList(std::vector<ThickParametricLine*> lines,
                                               std::vector<TopStitchStyleProperty*> stylesBefore,
                                               std::vector<TopStitchStyleProperty*> stylesAfter);

    void Undo() override { Apply(m_StylesA); }
    void Redo() override { Apply(m_StylesB); }
    int GetSynchronizationLevel() const override { return 4; }

    const std::vector<ThickParametricLine*>& GetLines() const { return m_Lines; }

private:
    void Apply(const std::vector<TopStitchStyleProperty*>& styles);

    std::vector<ThickParametricLine*> m_Lines;
    std::vector<TopStitchStyleProperty*> m_StylesA;
    std::vector<TopStitchStyleProperty*> m_StylesB;
};

} // namespace Velira
