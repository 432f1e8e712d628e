#pragma once

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// A pattern piece whose surface is shown as a single part whatever its mesh parts.
class CurvedPattern : public Pattern
{};

} // namespace Velira
