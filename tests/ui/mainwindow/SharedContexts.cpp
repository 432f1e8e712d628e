// The windows of this test program share their OpenGL objects as the program's do: main sets one
// group of shared contexts for the whole process, so that the textures and buffers the library
// keeps (the stitch pictures, say) stay good from one main window to the next. Without it each
// start in the process had a context group of its own, and the objects an earlier start made were
// gone from the next start's windows, which then drew stitches as nothing.
#include <QtCore/QCoreApplication>

namespace {

// Set before main makes the application object: the attribute counts only then.
const bool sharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

} // namespace
