#pragma once

namespace Velira {

class Line;

// A notch mark on a line, held by value in the line's notch list.
class Notch
{
public:
    Notch() = default;
    Notch(Line* ownerLine, float notchPosition) : line(ownerLine), position(notchPosition) {}
    virtual ~Notch() = default;

    Line* line = nullptr; // the owner line
    float position = 0.f; // 0 to 1 along the line
};

} // namespace Velira
