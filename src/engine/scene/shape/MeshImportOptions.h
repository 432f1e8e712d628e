#pragma once

#include "engine/core/math/Vector.h"

#include <vector>

namespace Velira {

// How the mesh readers give a mesh whose file names no unit its size in millimetres.
struct MeshImportOptions
{
    // The millimetres per unit auto-scale picks for a mesh whose largest extent along one axis is
    // extent, in file units: with figureUnit a model of at most one unit is taken for a figure in
    // the 8-foot unit of figure tools (2438.4), which OBJ files of such tools use; then one of up
    // to 6.5616 units (two metres in feet) for metres (1000), one of up to 78.7401 (two metres in
    // inches) for inches (25.4), one of up to 200 for centimetres (10), anything larger for
    // millimetres already (1). Metres take the feet's range too: a scene of a few metres is far
    // more common than a body measured in feet, and shown in feet it would be 3.28 times too
    // large.
    static float AutoScaleFactor(float extent, bool figureUnit);
    // Multiplies the positions by the factor their largest extent gives (nothing for none).
    static void ApplyAutoScale(std::vector<vec3>& positions, bool figureUnit);
};

} // namespace Velira
