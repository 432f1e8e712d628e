// Writing the project file: the whole scene staged part by part and packed into one container.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/Messages.h"

using namespace Velira;

bool VeliraRuzivodi::SaveProjectFile(const QString& /*path*/, const QString& /*folder*/)
{
    // The project writer is not built yet: say so rather than leave an empty or partial file.
    ShowMessage(tr("Saving a project file is not available yet."));
    return false;
}
