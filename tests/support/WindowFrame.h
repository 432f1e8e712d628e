#pragma once

#include "support/ImageShots.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLExtraFunctions>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <QtOpenGLWidgets/QOpenGLWidget>
#include <QtTest/QTest>

namespace WidgetShots {

// The picture an OpenGL window (the 3D or the 2D window) painted last, read back from the frame
// buffer its widget paints into: the scene, what the tools draw over it (the gizmo, labels) and the
// overlay icon panels the window's graphics view paints on top. The screen's copy of the window is
// no use here: the test programs share one X server, whose other windows may cover it. Nor is the
// widget's own grabFramebuffer: it paints anew through paintGL, which draws nothing (the graphics
// view paints these windows), and gives the clear colour only. The window paints once first; the
// picture is saved as name.png.
inline QImage WindowFrame(QOpenGLWidget* widget, const QString& name)
{
    if (widget == nullptr || !widget->isValid())
        return QImage();
    widget->repaint();
    QTest::qWait(50);
    QCoreApplication::processEvents();
    widget->makeCurrent();
    QImage image;
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        // The widget's buffer may be multisampled: it is resolved into a plain one of the same size.
        const QSize size = widget->size() * widget->devicePixelRatio();
        QOpenGLFramebufferObject copy(size);
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, widget->defaultFramebufferObject());
        gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.handle());
        gl->glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(), GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, widget->defaultFramebufferObject());
        image = copy.toImage().convertToFormat(QImage::Format_RGB32);
    }
    widget->doneCurrent();
    if (!image.isNull())
        SaveImage(image, name);
    return image;
}

} // namespace WidgetShots
