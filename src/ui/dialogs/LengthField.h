#pragma once

#include <QtWidgets/QDoubleSpinBox>

class QWidget;

namespace Velira {

// A spin box that shows a length in the display unit (with its suffix) while the code keeps
// millimetres; the range is given in millimetres too.
class LengthField : public QDoubleSpinBox
{
    Q_OBJECT
public:
    LengthField(QWidget* parent, double millimetres, double minimum, double maximum);

    double Millimetres() const;
    void SetMillimetres(double millimetres);
};

} // namespace Velira
