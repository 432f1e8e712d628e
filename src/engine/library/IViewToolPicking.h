#pragma once

namespace Velira {

// What the library asks of the 3D view when the whole selection is cleared: the view's current
// tool, when it has one, forgets the vertex, triangle and counters it picked. The 3D view sits
// above the library; it registers itself while it exists. Without one nothing is asked.
class IViewToolPicking
{
public:
    virtual ~IViewToolPicking() = default;

    virtual void ResetCurrentToolPicking() = 0;
};

} // namespace Velira
