/*
 * Both passes hand the library the same two positions, in opposite order.
 */
#include "engine/library/UnReChangeCoordination.h"

#include "engine/library/Library.h"

namespace Velira {

void UnReChangeCoordination::Undo()
{
    Library::ApplyColorway(m_To, m_From, true);
}

void UnReChangeCoordination::Redo()
{
    Library::ApplyColorway(m_From, m_To, true);
}

} // namespace Velira
