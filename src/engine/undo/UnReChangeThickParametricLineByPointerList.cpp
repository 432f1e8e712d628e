#include "engine/undo/UnReChangeThickParametricLineByPointerList.h"

#include "engine/pattern/line/ThickParametricLine.h"

#include <utility>

namespace Velira {

UnReChangeThickParametricLineByPointerList::UnReChangeThickParametricLineByPointerList(
    std::vector<ThickParametricLine*> lines, std::vector<TopStitchStyleProperty*> stylesBefore,
    std::vector<TopStitchStyleProperty*> stylesAfter)
    : m_Lines(std::move(lines)), m_StylesA(std::move(stylesBefore)), m_StylesB(std::move(stylesAfter))
{}

void UnReChangeThickParametricLineByPointerList::Apply(const std::vector<TopStitchStyleProperty*>& styles)
{
    for (std::size_t i = 0; i < m_Lines.size() && i < styles.size(); ++i) {
        if (m_Lines[i] != nullptr)
            m_Lines[i]->SetStyle(styles[i], true);
    }
}

} // namespace Velira
