#pragma once

// The start-up's check of the graphics driver, on the OpenGL context current on the calling thread.

// The verdict: the extension loader started without an error and OpenGL 1.1, 1.2 and 1.3 are all
// available (a version whose entry points failed to load counts as unavailable).
bool OpenGLProbeAccepts(bool loaderReady, bool version11, bool version12, bool version13);

// Starts the extension loader on the current context and gives the verdict on what it found.
bool ProbeCurrentOpenGLContext();
