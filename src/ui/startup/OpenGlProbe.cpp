#include "ui/startup/OpenGlProbe.h"

#include "ui/views/View3DWidget.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

namespace Velira {

OpenGlSupport ProbeOpenGl()
{
    OpenGlSupport support;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return support;
    QOpenGLContext context;
    context.setFormat(View3DWidget::Format());
    if (!context.create())
        return support;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return support;
    QOpenGLFunctions* gl = context.functions();
    const auto text = [gl](GLenum name) {
        const auto* bytes = reinterpret_cast<const char*>(gl->glGetString(name));
        return bytes != nullptr ? QString::fromLatin1(bytes) : QString();
    };
    support.renderer = text(GL_RENDERER);
    // 1.3 brings everything older with it: the context's version is what the driver gives.
    const QPair<int, int> version = context.format().version();
    support.version13 = version.first > 1 || (version.first == 1 && version.second >= 3);
    context.doneCurrent();
    return support;
}

} // namespace Velira
