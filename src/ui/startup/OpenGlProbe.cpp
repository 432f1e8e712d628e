#include "ui/startup/OpenGlProbe.h"

#include "ui/views/View3DWidget.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

namespace Velira {

namespace {

// The renderer's name as a context of the 3D window's kind reports it; empty without a context.
QString RendererName()
{
    QOpenGLContext context;
    context.setFormat(View3DWidget::Format(0));
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* bytes = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString name = bytes != nullptr ? QString::fromLatin1(bytes) : QString();
    context.doneCurrent();
    return name;
}

} // namespace

OpenGlSupport ProbeOpenGl()
{
    OpenGlSupport support;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return support;
    // The 3D window's own probe gives the verdict: the extension loader and OpenGL 1.1 to 1.3.
    {
        const View3DWidget probe(&support.version13);
    }
    support.renderer = RendererName();
    return support;
}

} // namespace Velira
