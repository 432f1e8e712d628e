/*
 * Forwards the end of a frame to the renderer, destroyed here where SceneRenderer is complete.
 */
#include "engine/project/Window.h"

#include "engine/render/SceneRenderer.h"

namespace Velira {

Window::Window() = default;

Window::~Window() = default;

void Window::FinishFrame()
{
    if (renderer)
        renderer->FinishFrame();
}

} // namespace Velira
