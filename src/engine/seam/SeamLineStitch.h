#pragma once

#include "engine/pattern/line/ThickParametricLine.h"

namespace Velira {

class TopStitchStyleProperty;

// One side of a seam-line stitch: a thick line (band kind 5) laid along one seam line of a
// seam-line pair, over a fraction range of it, carrying the stitch pair's topstitch style.
class SeamLineStitch : public ThickParametricLine
{
public:
    // Type 53, band kind 5, named "SeamLine Stitch_<id>", no style.
    SeamLineStitch();
    ~SeamLineStitch() override;

    // Reset (no shape or end lines, full loop allowed, default colour, band kind 5), named, placed,
    // its ends normalised and its band regions rebuilt.
    void Set(Shape2D* onShape, Line* fromLine, Line* toLine, float fromParameter, float toParameter,
             bool forward) override;

    // Keeps a reference on style without showing it: the bands are rebuilt without stitches.
    void CarryStyle(TopStitchStyleProperty* newStyle);
    // Shows style: the stitches are rebuilt when the line already refers to it, else the line
    // takes it (releasing its old one) and builds its bands when buildNow is set.
    void ShowStyle(TopStitchStyleProperty* newStyle, bool buildNow);
    // Gives back the style.
    void DropStyle() { ReleaseStyleReference(); }
};

} // namespace Velira
