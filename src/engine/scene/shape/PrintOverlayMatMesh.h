#pragma once

#include "engine/scene/shape/MatMesh.h"

namespace Velira {

// The material part that overlays a print on a piece. The picking pass leaves it out.
class PrintOverlayMatMesh : public MatMesh
{};

} // namespace Velira
