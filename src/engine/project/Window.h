#pragma once

#include "engine/project/IWindow.h"

#include <cstdint>
#include <memory>

namespace Velira {

class SceneRenderer;

// A window with its size and an optional renderer of its own, which it owns.
class Window : public IWindow
{
public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    // The viewport size in pixels; the renderer's off-screen buffer follows it when it next draws.
    virtual void Resize(int newWidth, int newHeight)
    {
        width = newWidth;
        height = newHeight;
    }
    // Lets the renderer finish the frame; nothing without one. The 3D view calls it after every
    // frame it draws.
    virtual void FinishFrame();

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::unique_ptr<SceneRenderer> renderer;
};

} // namespace Velira
