// The main window's side of the avatar editor: it makes the one editor, opens and hides it through
// "Avatar Editor" and at start-up, and has it refresh when avatars come in.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/VersionInfo.h"
#include "engine/scene/Transformer3D.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

void VeliraRuzivodi::CreateAvatarEditor()
{
    avatarEditor = new DialogAvatarEditor(this);
    connect(ui.action_AvatarStyle, &QAction::triggered, this, &VeliraRuzivodi::OnAvatarStyle, Qt::UniqueConnection);
}

void VeliraRuzivodi::OnAvatarStyle()
{
    if (avatarEditor == nullptr || ui.action_AvatarStyle == nullptr)
        return;
    if (!ui.action_AvatarStyle->isChecked()) {
        avatarEditor->hide();
    } else {
        avatarEditor->avatarEditor->setCurrentIndex(0);
        const Velira::Transformer3D* avatarNode = Velira::Avatar::Instance().GetAvatarNode();
        if (avatarNode == nullptr || avatarNode->children.size() > 1)
            avatarEditor->ClearAvatarSelection();
        avatarEditor->SelectStoredAvatarStyle();
        avatarEditor->show();
        avatarEditor->raise();
        avatarEditor->activateWindow();
    }
    OnUpdateMenu();
}

void VeliraRuzivodi::OpenAvatarEditorOnStart()
{
    if (avatarEditor == nullptr)
        return;
    const QSettings store(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("AvatarEditor"));
    if (store.value(QStringLiteral("dialogOpenCheckBox"), avatarEditor->DialogOpenCheckBox->isChecked()).toBool()) {
        avatarEditor->hide();
        return;
    }
    avatarEditor->avatarEditor->setCurrentIndex(0);
    avatarEditor->show();
    avatarEditor->activateWindow();
    SetActionChecked(ui.action_AvatarStyle, avatarEditor->isVisible());
}

void VeliraRuzivodi::RefreshAvatarEditor()
{
    // One refresh: the show handling would refresh the visible page a second time, and an avatar
    // without size data would say so twice.
    if (avatarEditor != nullptr)
        avatarEditor->RefreshSizePage();
}

void VeliraRuzivodi::ForgetAvatarStyle()
{
    if (avatarEditor == nullptr)
        return;
    avatarEditor->ResetStoredAvatarStyle();
    avatarEditor->ClearAvatarSelection();
}

void VeliraRuzivodi::SyncAvatarEditor(const QString& modelPath, const QString& hairPath, const QString& shoePath)
{
    if (avatarEditor != nullptr)
        avatarEditor->SelectLoadedAvatar(modelPath, hairPath, shoePath);
}
