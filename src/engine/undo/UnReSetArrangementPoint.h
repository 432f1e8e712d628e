#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

// Patterns laid on an arrangement point picked in the 3D window: per pattern the arrangement and
// placement matrix of the state that is not live, exchanged with the pattern's on undo and redo;
// undo restores the selection from before the pick, redo the one after.
class UnReSetArrangementPoint : public UnReFunctionCloth
{
public:
    // arrangements and placements: the patterns' values before the placement.
    UnReSetArrangementPoint(Editor2D* editor, const PatternList& patterns, std::vector<Arrangement> arrangements,
                            std::vector<Matrix4> placements, SelectionList selectionBefore,
                            SelectionList selectionAfter);

    void Undo(Editor2D* editor) override { Place(editor, m_SelectionBefore); }
    void Redo(Editor2D* editor) override { Place(editor, m_SelectionAfter); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    PatternList m_Patterns;
    std::vector<Arrangement> m_Arrangements;
    std::vector<Matrix4> m_PlacementMatrices;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Place(Editor2D* editor, const SelectionList& selection);
};

} // namespace Velira
