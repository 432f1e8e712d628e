#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

class PatternEditor;

// The diameter of a circle pattern or internal circle made by a click, as a number in the display
// unit. While it is open the circle shows in the 2D window: the editor draws the circle being made
// around its press point through its current point, which the dialog puts at half the diameter.
class DialogCreateCircle : public NumericEntryDialog
{
    Q_OBJECT
public:
    // diameter: millimetres; title: replaces the form's "Create Circle" when not empty.
    DialogCreateCircle(QWidget* parent, float diameter, const QString& title, PatternEditor* editor);

    // The result, millimetres.
    float GetDiameter() const { return diameter; }

public slots:
    // Takes the field's value while it is acceptable input and shows the preview.
    void OnChangeDiameter();

private:
    void UpdatePreview(float d);

    float diameter = 0.f;
    PatternEditor* editor = nullptr;
    VLCustomDoubleSpinBox* diameterField = nullptr;
};

} // namespace Velira
