#pragma once

#include "engine/core/Element.h"

namespace Velira {

// A basting (tacks included): one of the cloth items of a garment.
class Basting : public Element
{};

} // namespace Velira
