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

    // The factor auto-scale picks for a mesh whose largest extent along one axis is extent, in
    // file units, taking the mesh for a body between one and three metres tall: an extent below 3
    // is read as metres (factor 1000), below 30 as decimetres (100), below 300 as centimetres (10),
    // anything larger as millimetres already (1).
    static float AutoScaleFactor(float extent);

    // Rewrites x, y, z triples in place: the axes are picked and inverted, then scaled. The options
    // must be valid.
    void Apply(std::vector<float>& positions) const;
};

} // namespace Velira
