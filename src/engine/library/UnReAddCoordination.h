#pragma once

#include "engine/library/LibraryUndoStep.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"

namespace Velira {

// Undo step of adding a colorway: undo puts back the colorway list from before, takes the new
// colorway's sets out of every material list and makes the previous colorway current; redo puts
// the sets back and makes the new colorway current again.
class UnReAddCoordination : public LibraryUndoStep
{
public:
    UnReAddCoordination(ColorWay colorways, int previousIndex, int newIndex, const Coordination& added,
                        SelectionList before, SelectionList after);

    void Undo() override;
    void Redo() override;

private:
    ColorWay m_Colorways;
    int m_PreviousIndex = 0;
    int m_NewIndex = 0;
    Coordination m_Added;
};

} // namespace Velira
