#pragma once

#include "ui/widgets/VLDialog.h"

class QListWidget;
class QPushButton;

namespace Velira {
class TitleBar;
}

// "Selector": a frameless modal list for choosing one entry by name. The caller fills listWidget,
// runs exec() (1 when the user accepts with OK) and reads the list's current item or row, doing
// nothing when there is none.
class DialogSelector : public VLDialog
{
    Q_OBJECT
public:
    // parent may be none.
    explicit DialogSelector(QWidget* parent);
    ~DialogSelector() override;

    QListWidget* listWidget = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    Velira::TitleBar* titleBar = nullptr;
};
