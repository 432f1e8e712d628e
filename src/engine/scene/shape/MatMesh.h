#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

namespace Velira {

// One material part of a drawable shape (returned by Element::GetMatMesh).
class MatMesh : public Element
{
public:
    MatMesh() { type = ElementType::MatMesh; }
};

} // namespace Velira
