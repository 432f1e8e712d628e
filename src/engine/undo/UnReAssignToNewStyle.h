#pragma once

#include "engine/undo/UnReAddButtonStyle.h"

#include <vector>

namespace Velira {

class Element;

// Giving the selected buttons (element type 50) or buttonholes (51) a new style: what adding the
// style keeps, plus each reassigned item with the master position of the style it had. Undo and
// redo swap the lists as adding does and swap each item's style with the one at its kept position.
class UnReAssignToNewStyle : public UnReAddButtonStyle
{
public:
    UnReAssignToNewStyle(const ButtonStyleListLinks& links, std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                         std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore, ButtonStyleBase* newStyle,
                         ButtonStyleBase* defaultStyleBefore, SelectionList selectionBefore,
                         SelectionList selectionAfter, std::vector<int> oldStyleIndices, std::vector<Element*> items,
                         int elementType);

    void Undo(Editor2D* /*editor*/) override;
    void Redo(Editor2D* /*editor*/) override;

    const std::vector<int>& GetKeptIndices() const { return kept; }
    const std::vector<Element*>& GetItems() const { return items; }
    int GetElementType() const { return elementType; }

private:
    // Gives each item the style at its kept master position and keeps the position of the style it
    // had instead; an item of the other kind or a position outside the master list is left alone.
    void SwapItemStyles();

    std::vector<int> kept;
    std::vector<Element*> items;
    int elementType = 0;
};

} // namespace Velira
