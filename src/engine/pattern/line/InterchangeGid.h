#pragma once

#include "engine/core/Element.h"
#include "engine/core/interchange/InterchangeId.h"

namespace Velira {

// The identity an element read from an interchange file keeps in the model: the reader's text,
// both numbers and both flags.
inline ElementGID ToElementGID(const InterchangeId& id)
{
    ElementGID gid(id.text, static_cast<qint32>(id.patternGid), static_cast<qint32>(id.shapeGid));
    gid.flag1 = id.flag1;
    gid.flag2 = id.flag2;
    return gid;
}

// The same element of the same file: the text and the second flag may differ.
inline bool IsSameElement(const ElementGID& gid, const InterchangeId& id)
{
    return gid.patternGID == static_cast<qint32>(id.patternGid) && gid.shapeGID == static_cast<qint32>(id.shapeGid) &&
           gid.flag1 == id.flag1;
}

} // namespace Velira
