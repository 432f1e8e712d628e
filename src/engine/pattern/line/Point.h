#pragma once

#include "engine/core/SuperVector.h"
#include "engine/scene/SymmetricElement.h"

namespace Velira {

// A point of a pattern shape (outline corner, curve control point). Symmetric shapes mirror their
// points one to one.
class Point : public SymmetricElement
{};

// An ordered list of points: a shape's point list, or a line's control points (not owning).
class PointList : public SuperVector<Point*>
{
public:
    explicit PointList(bool owningElements = false) : SuperVector<Point*>(owningElements) {}
};

} // namespace Velira
