// Stand-in until Arrangement files: the project reader's calls read nothing yet.
#include "engine/library/Library.h"

namespace Velira {

bool Library::LoadArrangementBoundingVolume(const QString& /*path*/, bool /*undo*/)
{
    return false;
}

bool Library::LoadArrangementPoint(const QString& /*path*/, bool /*undo*/)
{
    return false;
}

} // namespace Velira
