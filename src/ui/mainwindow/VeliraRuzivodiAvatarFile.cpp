// Saving an avatar file from the user interface: the avatar's id and old-pose flag asked first when
// the command wants them, then the engine's writer.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/project/AvatarFileWriter.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

using namespace Velira;

bool VeliraRuzivodi::SaveAvatarFile(QWidget* parent, const QString& path, AvatarRoot* avatar, bool exportObj,
                                    bool askProperties)
{
    if (avatar == nullptr)
        return false;
    if (askProperties) {
        DialogInsertString dialog(parent, tr("Set AVT Properties."), tr("Avatar ID: "), QString(), true,
                                  tr("Using old pose."), false, QPixmap());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The answers stay with the avatar even when the file cannot be written afterwards.
        avatar->avatarId = dialog.lineEdit->text();
        avatar->useOldPose = dialog.checkBox->isChecked();
    }
    return Velira::SaveAvatarFile(path, avatar, exportObj);
}
