#pragma once

namespace Velira {

// A GLSL program as the draw passes see it: whether it is the program in use, and the location of
// a uniform by name (-1 when the program has no such uniform). The shader kit implements it.
class glShader
{
public:
    virtual ~glShader() = default;

    virtual bool IsInUse() const = 0;
    virtual int GetUniformLocation(const char* uniformName) const = 0;
};

} // namespace Velira
