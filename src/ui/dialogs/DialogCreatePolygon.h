#pragma once

#include "engine/core/math/Vector.h"
#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

class PatternEditor;

// The exact length of the next straight segment of a polygon drawn point by point. The caller has
// appended the new point to the editor's drawing points; while the dialog is open the point lies
// the typed length along the direction from the point before it, and the editor draws the segment
// highlighted without the one to the pointer. The caller restores the drawing when the dialog is
// not accepted.
class DialogCreatePolygon : public NumericEntryDialog
{
    Q_OBJECT
public:
    // direction: unit vector from the point before the new one towards it; length: millimetres.
    DialogCreatePolygon(QWidget* parent, PatternEditor* editor, const vec2& direction, float length);
    ~DialogCreatePolygon() override;

    float GetLength() const { return length; }

public slots:
    void OnChangedLengthValue();

private:
    PatternEditor* editor = nullptr;
    vec2 direction{1.f, 0.f};
    float length = 0.f;
    VLCustomDoubleSpinBox* lengthField = nullptr;
};

} // namespace Velira
