#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

// The four arms (millimetres) of a dart made by a click: up and down heights, left and right widths
// from the click point.
class Dialog_Create_Dart : public NumericEntryDialog
{
    Q_OBJECT
public:
    explicit Dialog_Create_Dart(QWidget* parent);

    double GetUpHeight() const;
    double GetDownHeight() const;
    double GetLeftWidth() const;
    double GetRightWidth() const;

private:
    LengthField* upField = nullptr;
    LengthField* downField = nullptr;
    LengthField* leftField = nullptr;
    LengthField* rightField = nullptr;
};

} // namespace Velira
