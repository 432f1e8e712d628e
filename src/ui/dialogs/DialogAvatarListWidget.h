#pragma once

#include "ui/dialogs/DialogRadioButtonListWidget.h"

#include <map>
#include <vector>

namespace Velira {

class AvatarRoot;

// Asks which of the scene's avatars a command is for: one radio button per avatar, in the order of
// the avatar node's children. The avatar whose button is on is drawn highlighted in the 3D window
// while the dialog is open; every avatar has its own looks back when the choice moves on and when
// the dialog goes. The caller reads currentIndex after an accepted run.
class DialogAvatarListWidget : public DialogRadioButtonListWidget
{
    Q_OBJECT
public:
    DialogAvatarListWidget(QWidget* parent, const QString& title, const QString& subTitle, const QStringList& names,
                           int initialIndex);
    ~DialogAvatarListWidget() override;

    // Gives the shapes of the avatar at the current index the highlight, or their own draw modes back.
    void HighlightCurrentAvatar(bool on);
    // Gives the chosen avatar its draw modes back and forgets them all; does not redraw.
    void RestoreDrawModes();

public slots:
    void OnChangeCurrentRadio(bool checked) override;

private:
    // The draw modes of every avatar's shapes when the dialog was built, in element-id order.
    std::map<AvatarRoot*, std::vector<int>> drawModes;
};

} // namespace Velira
