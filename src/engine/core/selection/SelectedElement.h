#pragma once

#include <QtCore/QtGlobal>
#include <set>
#include <vector>

namespace Velira {

class Element;

// One entry of a stored selection: the element by pointer and id, and for elements with
// selectable parts which parts were selected. Undo records take selection lists before and after
// an edit, compare them with IsSameSelection and apply them again with RestoreSelection
// (engine/garment/GarmentSelection.h: applying an entry needs the pattern, trim and pin kinds,
// which sit above this module).
//
// An entry holds no reference on its element: once the element is destroyed the entry reads as
// deleted (GetElement returns none) and is skipped.
class SelectedElement
{
public:
    explicit SelectedElement(Element* element = nullptr);
    SelectedElement(const SelectedElement&) = default;
    SelectedElement& operator=(const SelectedElement&) = default;
    virtual ~SelectedElement();

    // The entry's element while it is alive, else none (also when a new element took its memory).
    Element* GetElement() const;

    Element* element = nullptr;
    quint32 elementId = 0;
    // One bit per point of the shape's point list.
    std::vector<bool> pointBits;
    // One bit per line of the shape's outline line list.
    std::vector<bool> lineBits;
    // One bit vector per curved outline line, in outline order; one bit per control point.
    std::vector<std::vector<bool>> controlPointBits;
    // A pattern piece's selected mesh vertices.
    std::set<qint32> vertexIds;
    // One bit per placement point of a button or buttonhole.
    std::vector<bool> placementBits;
};

using SelectionList = std::vector<SelectedElement>;

// True when both lists describe the same selection: the same live elements in the same order
// (two deleted elements count as the same) with the same bits and vertices. A bit that the second
// entry lacks counts as a difference.
bool IsSameSelection(const SelectionList& first, const SelectionList& second);

} // namespace Velira
