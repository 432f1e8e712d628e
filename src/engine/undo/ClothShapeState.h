#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/arrange/Arrangement.h"

#include <QtCore/QtGlobal>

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

} // namespace Velira
