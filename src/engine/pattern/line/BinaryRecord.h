#pragma once

// The binary field helpers moved to core, below the fabric records that use them as well; this
// header keeps the pattern records' include working.
#include "engine/core/util/BinaryRecord.h"
