#pragma once

#include <QtCore/QString>

namespace Velira {

// What the graphics driver offers the 3D window: whether a context of the kind the 3D window asks
// for reaches OpenGL 1.3, and the name of the renderer (empty without a context).
struct OpenGlSupport
{
    bool version13 = false;
    QString renderer;
};

// Asks the 3D window's probe and a context on a hidden surface, and lets them go. Needs the GUI
// application.
OpenGlSupport ProbeOpenGl();

} // namespace Velira
