// The command lines the running program is handed: a later start's files to open.
#include "engine/core/VLProgressManager.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

using namespace Velira;

void VeliraRuzivodi::AppMessage(const QString& message)
{
    // The program path and each argument, each followed by "^".
    const QStringList items = message.split(QLatin1Char('^'));
    if (items.size() < 2 || items[1].isEmpty())
        return;
    // A later start is refused everything but files before it gets here; a first argument that is
    // no file opens nothing, and the running program goes on with the user's work.
    const QString path = QFileInfo(items[1]).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return;
    VLProgressManager::EndProgress();
    OpenFileByPath(path);
}
