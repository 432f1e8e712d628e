#pragma once

#include "engine/pattern/piece/PatternList.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// The symmetric links between patterns and their twins taken away: undo links every pattern with
// its former twin again, redo detaches them. Neither list owns its patterns.
class UnReRemoveSymmetry : public UnReFunctionCloth
{
public:
    using UnReFunctionCloth::UnReFunctionCloth;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    PatternList m_Patterns;
    PatternList m_Twins; // same order
};

} // namespace Velira
