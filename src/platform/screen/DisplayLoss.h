#pragma once

namespace Velira {

// From now on a program whose X display goes away under it (the server ended, the connection
// broke) ends at once with exit code 1 and Xlib's line about the broken connection. Xlib and Qt
// end such a program with exit(), whose exit-time teardown (the element library with its message
// boxes, the OpenGL contexts) expects the windows and the display still there and crashed on the
// way, leaving a crash report for a program that had nothing left to show. Call once the element
// library exists: its teardown at exit comes after this check.
void EndQuietlyWhenTheDisplayGoesAway();

} // namespace Velira
