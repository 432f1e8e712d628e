#pragma once

#include <functional>

namespace Velira {

class MatShape;

// The element library's list of material shapes, as the material meshes walk it to keep the
// texture slots of every mesh in step with its material. The wiring gives it the library's list;
// without one the walk visits nothing.
class IMatShapeList
{
public:
    virtual ~IMatShapeList() = default;

    virtual void ForEachMatShape(const std::function<void(MatShape&)>& visit) = 0;
};

} // namespace Velira
