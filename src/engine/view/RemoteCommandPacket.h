#pragma once

#include <QtCore/QString>

namespace Velira {

// One queued remote command for the main window to carry out (open or import a file, save an
// image, ...). Nothing receives such commands yet, so no code fills the 3D view's queue.
struct RemoteCommandPacket
{
    QString command;
};

} // namespace Velira
