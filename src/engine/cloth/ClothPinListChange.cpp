/*
 * Exchanges the recorded pin lists with the live ones, patterns first and lines second, then
 * attaches each pattern's pins once both kinds are in place.
 */
#include "engine/cloth/ClothPinListChange.h"

#include "engine/core/Assert.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include <utility>

namespace Velira {

bool ClothPinListChange::Exchange()
{
    // Checked before the first swap, so a mismatch cannot leave the lists half exchanged.
    if (!vlAssert(patternListsBefore.size() == patterns.size() && lineListsBefore.size() == lines.size(), __FILE__,
                  __LINE__))
        return false;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (patterns[i] != nullptr)
            std::swap(*patterns[i]->Pins, patternListsBefore[i]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != nullptr)
            std::swap(lines[i]->m_Pins, lineListsBefore[i]);
    }
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->AttachPinsToMesh(pattern->GetGlobalMatrix());
    }
    return true;
}

} // namespace Velira
