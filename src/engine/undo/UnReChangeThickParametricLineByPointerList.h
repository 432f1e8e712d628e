#pragma once

#include "engine/undo/UnReChangeTopStitchStyles.h"

namespace Velira {

class ThickParametricLine;

// A change of the topstitch style of lines: undo and redo move the references and rebuild the
// stitch bands.
class UnReChangeThickParametricLineByPointerList : public UnReChangeTopStitchStyles<ThickParametricLine>
{
public:
    using UnReChangeTopStitchStyles<ThickParametricLine>::UnReChangeTopStitchStyles;

protected:
    void GiveStyle(ThickParametricLine& line, TopStitchStyleProperty* style) override;
};

} // namespace Velira
