/*
 * Refills the flags with zeros, plus the owner's pins for the pinned kind, once their count
 * differs from the mesh's.
 */
#include "engine/pattern/piece/PatternVertexFlags.h"

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

void PatternVertexFlags::Reset() const
{
    flags.assign(owner.GetVertexCount(), 0);
    if (kind == Kind::Pinned)
        owner.FlagPinVertices(flags);
}

std::vector<quint8>& PatternVertexFlags::Fitted() const
{
    if (flags.size() != owner.GetVertexCount())
        Reset();
    return flags;
}

} // namespace Velira
