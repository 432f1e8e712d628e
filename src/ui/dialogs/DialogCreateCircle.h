#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

// The diameter (millimetres) of a circle pattern or internal circle made by a click.
class DialogCreateCircle : public NumericEntryDialog
{
    Q_OBJECT
public:
    DialogCreateCircle(QWidget* parent, double diameter, const QString& title);

    double GetDiameter() const;

private:
    LengthField* diameterField = nullptr;
};

} // namespace Velira
