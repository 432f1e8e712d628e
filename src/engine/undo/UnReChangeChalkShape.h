#pragma once

#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/undo/UnReAddShapesToPatterns.h"

namespace Velira {

// Chalk shapes added to patterns (one list per pattern), kept and exchanged as every shape addition
// is; no 3D work is needed.
class UnReChangeChalkShape : public UnReAddShapesToPatterns<DummyShape2DList>
{
public:
    // Made after the addition: savedChalkShapes are the lists before it, createdShapes the new
    // shapes, both one per pattern.
    UnReChangeChalkShape(Editor2D* editor, std::unique_ptr<HierarchyDeposit> hierarchyBefore,
                         std::unique_ptr<HierarchyDeposit> hierarchyAfter, std::vector<Pattern*> patterns,
                         std::vector<DummyShape2DList> savedChalkShapes, std::vector<DummyShape2DList> createdShapes,
                         SelectionList selectionBefore, SelectionList selectionAfter);
};

} // namespace Velira
