#pragma once

#include "engine/library/IViewToolPicking.h"

namespace Velira {

// The library's way to the 3D view's current tool: the main window's 3D view, when there is one.
class ViewToolPicking : public IViewToolPicking
{
public:
    void ResetCurrentToolPicking() override;
};

} // namespace Velira
