#pragma once

#include "ui/widgets/VLDialog.h"

class QPushButton;
class QRadioButton;

namespace Velira {

class TitleBar;

// "Animation Save": asks how much of the time line a motion or animation file takes, "Entire
// Region" (checked at every opening) or "Play Region only". Frameless, with OK and CANCEL; the
// title bar's close button rejects.
class SaveOption : public VLDialog
{
    Q_OBJECT
public:
    explicit SaveOption(QWidget* parent = nullptr);

    bool IsEntireRegion() const;

    QRadioButton* EntireRegion = nullptr;
    QRadioButton* PlayRegion = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;
};

} // namespace Velira
