#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

class QLabel;

namespace Velira {

// "Moving Distance": a length typed while an operation of the 2D window is under way with the
// mouse: the distance dragged points move (modes 9 and 16 show it alone), the length of a line
// being sewn (modes 5 to 8, titled "Create Sewing Line" in free sewing, show it alone), or both,
// linked in the seam-line edit (mode 11): the new total length is the given one plus the change of
// the distance. The caller does the operation with the lengths (millimetres) after OK. Shift
// pressed or released while the dialog is open updates its Shift flag.
class DialogTranslate : public NumericEntryDialog
{
    Q_OBJECT
public:
    // totalLength and distance in millimetres; distance is signed (a seam line that became shorter).
    DialogTranslate(QWidget* parent, double totalLength, double distance, int editMode, bool shift);

    double GetTotalLength() const { return totalLength; }
    double GetMovingDistance() const { return distance; }
    bool IsShiftHeld() const { return shiftHeld; }

public slots:
    // Takes the fields' values as the results (OK, after accept()).
    void OnChangeDistance();
    void OnChangeInputDistanceValue(double value);
    void OnChangeInputTotalLengthValue(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    VLCustomDoubleSpinBox* distanceField = nullptr;
    VLCustomDoubleSpinBox* lengthField = nullptr;
    double totalLength = 0.0;
    double distance = 0.0;
    int editMode = 0;
    bool distanceSign = false;
    bool shiftHeld = false;
};

} // namespace Velira
