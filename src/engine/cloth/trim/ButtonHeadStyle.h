#pragma once

#include "engine/core/Element.h"

namespace Velira {

class MatShape;

// Button style whose head is a 3D mesh.
class ButtonHeadStyle : public Element
{
public:
    MatShape* headMesh = nullptr; // owned by the style's own code
};

} // namespace Velira
