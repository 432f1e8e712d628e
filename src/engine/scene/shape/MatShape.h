#pragma once

#include "engine/scene/SceneObject.h"

namespace Velira {

class Shape;

// Scene object that draws a 3D shape with one material mesh per part. Only the link to the shape
// is declared here.
class MatShape : public SceneObject
{
public:
    virtual Shape* GetShape() const { return shape; }

    Shape* shape = nullptr;
};

} // namespace Velira
