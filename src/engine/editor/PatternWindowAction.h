#pragma once

#include "engine/core/math/Vector.h"

namespace Velira {

// A tool of the 2D window that takes over the presses, moves, releases and the drawing of the
// editor in its edit mode. The editor owns the current one and deletes it when the mode changes.
class PatternWindowAction
{
public:
    virtual ~PatternWindowAction() = default;
    virtual void MousePress(const vec2& /*point*/, bool /*doubleClick*/, int /*inputFlags*/, int& /*cursor*/) {}
    virtual bool MouseMove(const vec2& /*point*/, bool /*buttonHeld*/, int /*inputFlags*/, int& /*cursor*/,
                           bool /*dragStarted*/)
    {
        return false;
    }
    virtual void MouseRelease(const vec2& /*point*/, const vec2& /*drag*/) {}
    // Draws the tool's scene in place of the patterns.
    virtual void Draw() {}
    virtual void CancelOperation() {}
    virtual void DeleteSelection() {}
};

} // namespace Velira
