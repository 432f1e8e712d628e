#pragma once

#include "engine/undo/UnReAddButtonStyle.h"
#include "engine/undo/UnReChangeStyle.h"

#include <vector>

namespace Velira {

class Element;

// Giving the selected buttons (kind 50) or buttonholes (51) a new style: what adding the style
// keeps, plus each reassigned item with the store position of the style it had. Undo takes the
// style out of the list as adding does and gives every item its former style back; redo does the
// reverse. The cloth follows at level 5 for buttons, 4 for buttonholes.
class UnReAssignToNewStyle : public UnReAddButtonStyle
{
public:
    UnReAssignToNewStyle(Editor2D* editor, const ButtonStyleListLinks& links,
                         std::vector<ButtonHeadStyle*> shownButtonStylesBefore,
                         std::vector<ButtonHoleStyle*> shownButtonHoleStylesBefore, ButtonStyleBase* newStyle,
                         ButtonStyleBase* currentStyleBefore, SelectionList selectionBefore,
                         SelectionList selectionAfter, std::vector<int> oldStyleIndices, std::vector<Element*> items,
                         int kind);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    int GetSyncLevel() const override { return exchange.GetSyncLevel(); }
    int MarkShapesModified() override;

    std::vector<int> GetKeptIndices() const { return exchange.GetKeptIndices(); }
    const std::vector<Element*>& GetItems() const { return exchange.GetItems(); }
    int GetElementType() const { return exchange.GetKind(); }

private:
    ButtonStyleExchange exchange;
};

} // namespace Velira
