#include "engine/undo/UnReAssignToNewTopStitchStyle.h"

#include "engine/core/ElementIdMap.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <utility>

namespace Velira {

UnReAssignToNewTopStitchStyle::UnReAssignToNewTopStitchStyle(
    std::vector<TopStitchStyleProperty*> styleList, TopStitchStyleProperty* newStyle, std::vector<int> positionsBefore,
    std::vector<int> positionsAfter, std::vector<ThickParametricLine*> lines, SelectionList selectionBefore,
    SelectionList selectionAfter)
    : m_StyleList(std::move(styleList)), m_NewStyle(newStyle), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_Lines(std::move(lines)), m_PositionsA(std::move(positionsBefore)),
      m_PositionsB(std::move(positionsAfter))
{
    if (m_NewStyle != nullptr)
        ++m_NewStyle->referCount;
}

UnReAssignToNewTopStitchStyle::UnReAssignToNewTopStitchStyle(
    std::vector<TopStitchStyleProperty*> styleList, TopStitchStyleProperty* newStyle, std::vector<int> positionsBefore,
    std::vector<int> positionsAfter, std::vector<SeamLineStitchPair*> pairs, SelectionList selectionBefore,
    SelectionList selectionAfter)
    : m_StyleList(std::move(styleList)), m_NewStyle(newStyle), m_SelectionBefore(std::move(selectionBefore)),
      m_SelectionAfter(std::move(selectionAfter)), m_StitchPairs(std::move(pairs)),
      m_PositionsA(std::move(positionsBefore)), m_PositionsB(std::move(positionsAfter))
{
    if (m_NewStyle != nullptr)
        ++m_NewStyle->referCount;
}

UnReAssignToNewTopStitchStyle::~UnReAssignToNewTopStitchStyle()
{
    if (m_NewStyle != nullptr)
        m_NewStyle->MinusRefer();
}

void UnReAssignToNewTopStitchStyle::Exchange()
{
    TopStitchStylePropertyLibrary* list = TopStitchStylePropertyLibrary::GetProgramList();
    if (list != nullptr)
        std::swap(static_cast<std::vector<TopStitchStyleProperty*>&>(*list), m_StyleList);
    std::swap(m_PositionsA, m_PositionsB);
    ElementIdMap::DeselectAll();
    std::swap(m_SelectionBefore, m_SelectionAfter);
    for (const SelectedElement& entry : m_SelectionAfter)
        RestoreSelection(entry);

    // Positions were taken in the garment list, so they are resolved there; -1 is no style. A
    // position the list does not have leaves the object alone.
    const auto styleAt = [list](int position, bool& found) -> TopStitchStyleProperty* {
        found = position == -1;
        if (list == nullptr || position < 0 || std::size_t(position) >= list->size())
            return nullptr;
        found = true;
        return (*list)[std::size_t(position)];
    };
    for (std::size_t i = 0; i < m_Lines.size() && i < m_PositionsB.size(); ++i) {
        bool found = false;
        TopStitchStyleProperty* style = styleAt(m_PositionsB[i], found);
        if (m_Lines[i] != nullptr && found)
            m_Lines[i]->SetStyle(style, true);
    }
    for (std::size_t i = 0; i < m_StitchPairs.size() && i < m_PositionsB.size(); ++i) {
        bool found = false;
        TopStitchStyleProperty* style = styleAt(m_PositionsB[i], found);
        SeamLineStitchPair* pair = m_StitchPairs[i];
        if (pair == nullptr || !found)
            continue;
        if (style != nullptr) {
            pair->SetStitchProperty(style, true);
            continue;
        }
        for (const auto& line : pair->lines) {
            if (line)
                line->SetStyle(nullptr, true);
        }
    }
}

} // namespace Velira
