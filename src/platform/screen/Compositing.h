#pragma once

#include <QtGui/qwindowdefs.h>

namespace Velira {

// Whether the screen showing the native window is composited, so that a window with a see-through
// background shows what lies beneath it. On X11 that takes a compositing manager, the owner of
// the screen's _NET_WM_CM_S<n> selection; without one the server shows the window's see-through
// pixels as black. Other window systems compose every window themselves: true there.
bool WindowIsComposited(WId window);

} // namespace Velira
