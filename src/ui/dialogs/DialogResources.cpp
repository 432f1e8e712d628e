#include "ui/dialogs/DialogResources.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE declares the resource's function where it stands: at file scope, outside every
// namespace.
static void InitDialogResourcesOnce()
{
    Q_INIT_RESOURCE(dialogs);
}

namespace Velira {

void InitDialogResources()
{
    static const bool registered = (InitDialogResourcesOnce(), true);
    (void)registered;
}

} // namespace Velira
