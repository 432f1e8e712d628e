#pragma once

#include <functional>

namespace Velira {

class glShader;

// One band the stitch pass draws over a pattern layer: a seam-line band (with the stitch intensity
// the shader takes for it) or a topstitch band of a line. draw(shader, cullBack) draws the band's
// feature geometry.
struct StitchBand
{
    bool seamBand = false;
    int stitchIntensity = 0;
    std::function<void(glShader*, bool)> draw;
};

} // namespace Velira
