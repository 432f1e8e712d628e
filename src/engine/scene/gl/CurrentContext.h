#pragma once

namespace Velira {

// Makes sure an OpenGL context is current before GL objects are made, and says whether one is.
// Every context of the program shares its objects, so whichever is current will do; when none is
// (a grab of the 3D window ends with none current until Qt next composes the windows), the 3D
// window's own context (the IContext slot) is made current. Only the GUI thread is given one: the
// contexts belong to it.
bool EnsureCurrentContext();

} // namespace Velira
