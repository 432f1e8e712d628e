#pragma once

#include "engine/undo/UnReChangeTopStitchStyles.h"

namespace Velira {

class SeamLineStitchPair;

// A change of the topstitch style of seam-line stitch pairs: both lines of a pair take the style
// (a pair that had none keeps the one it has).
class UnReChangeSeamLineStitchByPointerList : public UnReChangeTopStitchStyles<SeamLineStitchPair>
{
public:
    using UnReChangeTopStitchStyles<SeamLineStitchPair>::UnReChangeTopStitchStyles;

protected:
    void GiveStyle(SeamLineStitchPair& pair, TopStitchStyleProperty* style) override;
};

} // namespace Velira
