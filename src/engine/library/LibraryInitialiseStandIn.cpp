// Stand-in until Library initialisation and resets: readying the library for a new scene has
// nothing to do yet.

#include "engine/library/Library.h"

namespace Velira {

void Library::Initialize() {}

} // namespace Velira
