#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

#include <functional>

namespace Velira {

// The length (millimetres) of the next segment of a polygon being drawn, from 0.55 to 100000; every
// change of the number is handed to onLength at once, so that the new vertex follows it.
class DialogCreatePolygon : public NumericEntryDialog
{
    Q_OBJECT
public:
    DialogCreatePolygon(QWidget* parent, const QString& title, double length, std::function<void(double)> onLength);

    double GetLength() const;

private:
    LengthField* lengthField = nullptr;
};

} // namespace Velira
