#pragma once

#include "ui/widgets/VLDialog.h"

class QListWidget;

namespace Velira {
class TitleBar;
}

// A frameless modal list for choosing one entry by name: the caller fills listWidget, runs exec()
// (1 when the user accepts with OK) and reads the list's current item
// or row.
class DialogSelector : public VLDialog
{
    Q_OBJECT
public:
    explicit DialogSelector(QWidget* parent);
    ~DialogSelector() override;

    QListWidget* listWidget = nullptr;
    Velira::TitleBar* titleBar = nullptr;
};
