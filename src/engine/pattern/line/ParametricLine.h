#pragma once

#include "engine/core/Element.h"

namespace Velira {

class Line;
class Shape2D;

// A line along part of a shape's outline: from a local position on a start line to one on an end
// line, in the outline's direction or against it. Only the fields that outline segments read are
// here; the parametric line's own operations build on them.
class ParametricLine : public Element
{
public:
    Shape2D* shape = nullptr;
    Line* startLine = nullptr;
    Line* endLine = nullptr;
    float startPosition = 0.f; // local 0 to 1 on startLine
    float endPosition = 0.f;   // local 0 to 1 on endLine
    bool isForward = true;
};

} // namespace Velira
