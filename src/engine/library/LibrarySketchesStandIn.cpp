// Stand-in until Sketch editors in the library: there are no sketch editors to remove yet.

#include "engine/library/Library.h"

namespace Velira {

void Library::ClearSketches() {}

} // namespace Velira
