// Stand-in until Arrangement files: the arrangement volume and point files are not read yet.
#include "engine/library/Library.h"

namespace Velira {

void Library::LoadArrangementBoundingVolume(const QString& /*path*/, bool /*recordUndo*/) {}

void Library::LoadArrangementPoint(const QString& /*path*/, bool /*recordUndo*/) {}

} // namespace Velira
