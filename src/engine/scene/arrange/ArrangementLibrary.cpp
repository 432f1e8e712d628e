/*
 * Finds a volume by linear search: the first non-null entry whose name matches wins, and no match
 * gives nullptr.
 */
#include "engine/scene/arrange/ArrangementLibrary.h"

#include "engine/scene/arrange/Pan.h"

namespace Velira {

Pan* ArrangementLibrary::FindPanByName(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    for (Pan* pan : Volumes()) {
        if (pan != nullptr && pan->name.compare(name, sensitivity) == 0)
            return pan;
    }
    return nullptr;
}

} // namespace Velira
