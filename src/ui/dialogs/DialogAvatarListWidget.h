#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace Velira {

// Asks which of several avatars a command is for: a caption over the list of the avatars' names,
// one of them preselected, and OK and Cancel. A double click on a name accepts it.
class DialogAvatarListWidget : public VLDialog
{
    Q_OBJECT
public:
    DialogAvatarListWidget(QWidget* parent, const QString& title, const QString& caption, const QStringList& names,
                           int preselected);

    // The row of the chosen name; -1 while none is chosen.
    int GetChosenIndex() const;

    QLabel* captionLabel = nullptr;
    QListWidget* nameList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Velira
