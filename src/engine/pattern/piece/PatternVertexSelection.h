#pragma once

#include <QtCore/QtGlobal>
#include <set>
#include <vector>

namespace Velira {

// The selected mesh vertices of a pattern piece. Pattern derives from it; a stored selection
// re-applies a piece's vertex selection through these operations.
class PatternVertexSelection
{
public:
    virtual ~PatternVertexSelection() = default;

    // Empties the vertex selection and the picked item. Pattern extends it to deselect the items of
    // its handle list and inner item lists.
    virtual void ClearSelectionItems()
    {
        selectedVertices.clear();
        pickedItem = -1;
    }

    // Adds each index, except vertices excluded from selection.
    virtual void AddToVertexSelection(const std::set<qint32>& vertices)
    {
        for (qint32 vertex : vertices) {
            const bool excluded = vertex >= 0 && static_cast<std::size_t>(vertex) < excludedVertices.size() &&
                                  excludedVertices[static_cast<std::size_t>(vertex)];
            if (!excluded)
                selectedVertices.insert(vertex);
        }
    }

    std::set<qint32> selectedVertices;
    // Per mesh vertex: true when the vertex can never be selected.
    std::vector<bool> excludedVertices;
    qint32 pickedItem = -1;
};

} // namespace Velira
