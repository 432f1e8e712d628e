/*
 * Makes the widget's OpenGL context current and proves it by comparing it with the calling
 * thread's current context afterwards, since makeCurrent itself returns no result.
 */
#include "ui/views/ContextQt.h"

#include <QtCore/QDebug>
#include <QtGui/QOpenGLContext>
#include <QtOpenGLWidgets/QOpenGLWidget>

namespace Velira {

bool ContextQt::MakeCurrent()
{
    if (glWidget != nullptr && glWidget->context() != nullptr) {
        if (glWidget->context() == QOpenGLContext::currentContext())
            return true;
        glWidget->makeCurrent();
        if (glWidget->context() == QOpenGLContext::currentContext())
            return true;
    }
    qDebug() << "Failed to makeCurrent.";
    return false;
}

} // namespace Velira
