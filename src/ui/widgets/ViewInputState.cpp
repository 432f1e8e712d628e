/*
 * Keeps no copy of the mode: both functions go straight to the engine library's state.
 */
#include "ui/widgets/ViewInputState.h"

#include "engine/library/Library.h"

namespace Velira {

int PlayMode()
{
    return static_cast<int>(Library::GetState().applicationMode);
}

void SetPlayMode(int mode)
{
    Library::GetState().applicationMode = static_cast<std::uint32_t>(mode);
}

} // namespace Velira
