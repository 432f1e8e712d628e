/*
 * Passes the style to the line as it is, null included.
 */
#include "engine/undo/UnReChangeThickParametricLineByPointerList.h"

#include "engine/pattern/line/ThickParametricLine.h"

namespace Velira {

void UnReChangeThickParametricLineByPointerList::GiveStyle(ThickParametricLine& line, TopStitchStyleProperty* style)
{
    line.SetStyle(style, true);
}

} // namespace Velira
