#pragma once

#include "ui/widgets/VLDialog.h"

class QPushButton;
class QRadioButton;

namespace Velira {

// Asks how much of the time line a motion or animation file takes: "Entire Region" (preset) or
// "Play Region only"; OK and Cancel.
class SaveOption : public VLDialog
{
    Q_OBJECT
public:
    explicit SaveOption(QWidget* parent);

    bool IsEntireRegion() const;

    QRadioButton* entireRegionButton = nullptr;
    QRadioButton* playRegionButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace Velira
