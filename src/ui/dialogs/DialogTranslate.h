#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

// An exact length during a drag in the 2D window: the total length of a seam being sewn or edited
// and the distance dragged points move (millimetres). The sewing modes (5 to 8) ask for the length
// only, the point-dragging modes 9 and 16 for the moving distance only, the others for both. Shift
// pressed or released while the dialog is open updates its Shift flag.
class DialogTranslate : public NumericEntryDialog
{
    Q_OBJECT
public:
    DialogTranslate(QWidget* parent, double totalLength, double movingDistance, int editMode, bool shift);

    double GetTotalLength() const;
    double GetMovingDistance() const;
    bool IsShiftHeld() const { return shiftHeld; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    LengthField* totalField = nullptr;
    LengthField* movingField = nullptr;
    double totalLength = 0.0;
    double movingDistance = 0.0;
    bool shiftHeld = false;
};

} // namespace Velira
