#pragma once

// Bastings (tacks included) are pattern records now; this header keeps the includes of the modules
// that keep them working.
#include "engine/pattern/line/Basting.h"
