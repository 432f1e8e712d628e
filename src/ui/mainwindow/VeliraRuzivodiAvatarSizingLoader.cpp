// The main window's side of the avatar size loader: the one loader, shown and hidden through its
// checkable entry of the Avatar menu.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/dialogs/DialogAvatarSizingLoader.h"

#include <QtGui/QAction>

void VeliraRuzivodi::CreateAvatarSizingLoader()
{
    avatarSizingLoader = new DialogAvatarSizingLoader(this, this);
    connect(ui.actionAvatar_Sizing_Loader, &QAction::toggled, avatarSizingLoader, &QWidget::setVisible);
}
