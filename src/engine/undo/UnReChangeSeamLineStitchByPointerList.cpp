#include "engine/undo/UnReChangeSeamLineStitchByPointerList.h"

#include "engine/seam/SeamLineStitchPair.h"

#include <utility>

namespace Velira {

UnReChangeSeamLineStitchByPointerList::UnReChangeSeamLineStitchByPointerList(
    std::vector<SeamLineStitchPair*> pairs, std::vector<TopStitchStyleProperty*> stylesBefore,
    std::vector<TopStitchStyleProperty*> stylesAfter)
    : m_Pairs(std::move(pairs)), m_StylesA(std::move(stylesBefore)), m_StylesB(std::move(stylesAfter))
{}

void UnReChangeSeamLineStitchByPointerList::Apply(const std::vector<TopStitchStyleProperty*>& styles)
{
    for (std::size_t i = 0; i < m_Pairs.size() && i < styles.size(); ++i) {
        if (m_Pairs[i] != nullptr && styles[i] != nullptr)
            m_Pairs[i]->SetStitchProperty(styles[i], true);
    }
}

} // namespace Velira
