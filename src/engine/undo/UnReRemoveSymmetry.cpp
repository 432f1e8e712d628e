/*
 * Links patterns and twins pairwise by list position, or detaches them; a bad entry is reported
 * and skipped while the others are still handled.
 */
#include "engine/undo/UnReRemoveSymmetry.h"

#include "engine/core/Assert.h"
#include "engine/pattern/piece/Pattern.h"

namespace Velira {

void UnReRemoveSymmetry::Undo(Editor2D* /*editor*/)
{
    for (std::size_t i = 0; i < m_Patterns.size(); ++i) {
        // A twin list that is too short yields null, which the check below catches.
        Pattern* twin = i < m_Twins.size() ? m_Twins[i] : nullptr;
        if (!vlAssert(m_Patterns[i] != nullptr && twin != nullptr, __FILE__, __LINE__))
            continue;
        m_Patterns[i]->SetTwin(twin);
    }
}

void UnReRemoveSymmetry::Redo(Editor2D* /*editor*/)
{
    for (Pattern* pattern : m_Patterns) {
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        pattern->DetachTwin();
    }
}

} // namespace Velira
