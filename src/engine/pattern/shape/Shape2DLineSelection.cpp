/*
 * Merges two selections by line index: a line is listed when it or its twin's line is selected.
 */
#include "engine/pattern/shape/Shape2DLineSelection.h"

#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

std::vector<std::size_t> SelectedLineIndices(const Shape2D& shape, bool includeTwin)
{
    const auto* twin = includeTwin ? dynamic_cast<const Shape2D*>(shape.GetTwin()) : nullptr;
    std::vector<std::size_t> indices;
    for (std::size_t j = 0; j < shape.m_LineList.size(); ++j) {
        // The twin may have fewer lines; the size test keeps the index inside its list.
        const bool twinSelected = twin != nullptr && j < twin->m_LineList.size() && twin->m_LineList[j]->IsSelected();
        if (shape.m_LineList[j]->IsSelected() || twinSelected)
            indices.push_back(j);
    }
    return indices;
}

} // namespace Velira
