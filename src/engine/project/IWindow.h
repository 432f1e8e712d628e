#pragma once

namespace Velira {

class IContext;

// The engine's window: an OpenGL drawable with a size. The 3D window's scene supplies the context
// operations; the scene graph draws.
class IWindow
{
public:
    virtual ~IWindow() = default;

    // False when the window's OpenGL context cannot be made current.
    virtual bool MakeCurrent() = 0;
    // Shows the back buffer (only when the context is double-buffered).
    virtual void SwapBuffers() = 0;
    // Draws through the window's own renderer.
    virtual void Render() = 0;
    virtual void OnIdle() = 0;
    virtual IContext* GetContext() = 0;
    // In pixels.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

} // namespace Velira
