#pragma once

#include "engine/pattern/shape/FabricShape2D.h"

namespace Velira {

// A graphic placed on a pattern piece; drawing reads its texture angle and offset as stored.
class PrintTexture : public FabricShape2D
{};

} // namespace Velira
