#pragma once

#include "engine/library/LibraryUndoStep.h"

namespace Velira {

// Undo step of moving a colorway: undo moves it back from the second position to the first, redo
// from the first to the second.
class UnReChangeCoordination : public LibraryUndoStep
{
public:
    UnReChangeCoordination(int from, int to) : LibraryUndoStep({}, {}), m_From(from), m_To(to) {}

    void Undo() override;
    void Redo() override;

private:
    int m_From = 0;
    int m_To = 0;
};

} // namespace Velira
