#pragma once

#include "engine/pattern/shape/DisplayStatePointLine.h"

namespace Velira {

// The look of a shape's points and lines for one drawing pass; filled on the stack by the shape
// drawing. Built with flags 0, sizes 1 and black for the four state colours; the two mode colours
// are left for the caller.
class DisplayState2D
{
public:
    virtual ~DisplayState2D() = default;

    DisplayStatePointLine m_PointState;
    DisplayStatePointLine m_LineState;
};

} // namespace Velira
