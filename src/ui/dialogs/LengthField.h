#pragma once

#include "ui/widgets/VLCustomSpinBox.h"

class QWidget;

namespace Velira {

// A number field without arrows that shows a length in the display unit (with its suffix) while
// the code keeps millimetres; the range is given in millimetres too.
class LengthField : public VLCustomDoubleSpinBox
{
    Q_OBJECT
public:
    LengthField(QWidget* parent, double millimetres, double minimum, double maximum);

    double Millimetres() const;
    void SetMillimetres(double millimetres);
};

} // namespace Velira
