#pragma once

#include "engine/core/IContext.h"

class QOpenGLWidget;

namespace Velira {

// The engine's drawing context over an OpenGL widget: the engine asks it to make the widget's
// context current before it draws.
class ContextQt : public IContext
{
public:
    explicit ContextQt(QOpenGLWidget* widget) : glWidget(widget) {}

    // True when the widget's context is current afterwards; a context that is current already is
    // not made current again. Without a widget, or when the widget has no context yet, false.
    bool MakeCurrent() override;

    // Not owned; may be null.
    QOpenGLWidget* glWidget = nullptr;
};

} // namespace Velira
