#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/Arrangement.h"

#include <QtCore/QtGlobal>

#include <optional>
#include <vector>

namespace Velira {

class ClothController;

// The 3D state of a cloth's patterns that a drape or a drag in the 3D window changes: per pattern,
// in list order, its vertex count, 3D positions, draped flag, placement matrix and arrangement.
struct ClothShapeState
{
    static ClothShapeState Take(const PatternList& patterns);
    // Every pattern still has the vertex count it had when the state was taken (its mesh was not
    // rebuilt since).
    bool Fits(const PatternList& patterns) const;
    // Gives the patterns this state, in the solver too while it simulates, and refreshes their
    // render shapes.
    void RestoreOn(ClothController& cloth, const PatternList& patterns) const;

    std::vector<quint32> vertexCounts;
    std::vector<std::vector<float>> positions;
    std::vector<bool> draped;
    std::vector<Matrix4> placementMatrices;
    std::vector<Arrangement> arrangements;
};

// The cloth as the press of a drag in the 3D window found it and as the release left it, kept for a
// drag made while the simulation ran: such a drag changes the whole cloth, not only what was
// dragged, so its undo and redo give the cloth these states instead of moving only the dragged
// vertices back and forth (which left the rest of the cloth stretched after them).
class DraggedClothStates
{
public:
    // before is the patterns' state at the press; the state they have now is kept beside it.
    void Keep(const PatternList& patterns, ClothShapeState before);
    // Gives the current cloth the state of the press (undo) or of the release, at rest; false when
    // none was kept, there is no cloth or a pattern's mesh was rebuilt since.
    bool Restore(bool undo) const;

private:
    PatternList patterns;
    std::optional<ClothShapeState> before;
    std::optional<ClothShapeState> after;
};

} // namespace Velira
