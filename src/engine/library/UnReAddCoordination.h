#pragma once

#include "engine/library/LibraryColorwaySets.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"

namespace Velira {

// Undo step of adding a colorway: undo puts back the colorway list from before, takes the new
// colorway's sets out of every material list and makes the previous colorway current; redo puts
// the sets back and makes the new colorway current again.
//
// The sets belong to the material lists while the colorway exists and to the step while it is
// undone: the step deletes them when it goes undone, never while the lists hold them.
class UnReAddCoordination : public LibraryUndoStep
{
public:
    UnReAddCoordination(ColorWay colorways, int previousIndex, int newIndex, const Coordination& added,
                        SelectionList before, SelectionList after);
    ~UnReAddCoordination() override;
    UnReAddCoordination(const UnReAddCoordination&) = delete;
    UnReAddCoordination& operator=(const UnReAddCoordination&) = delete;

    void Undo() override;
    void Redo() override;

private:
    // Both directions after the sets moved: the current colorway, the colorways' set lists, the
    // views, the selection and the colorway panel.
    void Refresh(int current, const SelectionList& selection);

    ColorWay m_Colorways;
    int m_PreviousIndex = 0;
    int m_NewIndex = 0;
    LibraryColorwaySets::PositionSets m_Sets;
    bool m_Done = true;
};

} // namespace Velira
