#pragma once

#include "engine/library/LibraryUndoStep.h"

namespace Velira {

// Undo step of switching the current colorway: undo and redo swap the kept index with the current
// one.
class UnReSetCurrentCoordination : public LibraryUndoStep
{
public:
    explicit UnReSetCurrentCoordination(int previousIndex);

    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    int m_Index = 0;
};

} // namespace Velira
