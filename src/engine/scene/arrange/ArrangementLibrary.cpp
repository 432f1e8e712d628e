#include "engine/scene/arrange/ArrangementLibrary.h"

#include "engine/scene/arrange/Pan.h"

namespace Velira {

Pan* ArrangementLibrary::FindPanByName(const QString& name) const
{
    for (Pan* pan : Volumes()) {
        if (pan != nullptr && pan->name == name)
            return pan;
    }
    return nullptr;
}

} // namespace Velira
