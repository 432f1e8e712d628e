#pragma once

#include <QtCore/QString>

#include <array>
#include <vector>

namespace Velira {

// How the mesh readers turn file positions into scene positions: a scale (or, with autoScale, a
// unit factor chosen from the mesh's size), which file axis becomes X, Y and Z (0 x, 1 y, 2 z) and
// whether each resulting axis is negated.
struct MeshImportOptions
{
    float scale = 1.0f;
    bool autoScale = false;
    std::array<int, 3> axisSources{0, 1, 2};
    std::array<bool, 3> invert{false, false, false};

    // Every axis source names a file axis and the scale is a finite number. The sources come from
    // avatar and project files, so a reader checks them before indexing with them.
    bool IsValid() const;

    // The millimetres per unit auto-scale picks for a mesh whose largest extent along one axis is
    // extent, in file units: with figureUnit a model of at most one unit is taken for a figure in
    // the 8-foot unit of figure tools (2438.4), which OBJ files of such tools use; then one of up
    // to 6.5616 units (two metres in feet) for metres (1000), one of up to 78.7401 (two metres in
    // inches) for inches (25.4), one of up to 200 for centimetres (10), anything larger for
    // millimetres already (1). Metres take the feet's range too: a scene of a few metres is far
    // more common than a body measured in feet, and shown in feet it would be 3.28 times too
    // large.
    static float AutoScaleFactor(float extent, bool figureUnit);

    // Rewrites x, y, z triples in place: the axes are picked and inverted, then scaled. The options
    // must be valid.
    void Apply(std::vector<float>& positions) const;
};

} // namespace Velira
