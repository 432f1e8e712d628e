#pragma once

namespace Velira {

// The engine's drawing context: what the engine asks of the OpenGL context of a window before it
// draws. The user interface implements it over its OpenGL widgets.
class IContext
{
public:
    virtual ~IContext() = default;
    // True when the context is current after the call.
    virtual bool MakeCurrent() = 0;
};

} // namespace Velira
