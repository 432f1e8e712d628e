#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

namespace Velira {

class PatternEditor;

// The four arms of a dart made by a click in the 2D window, given in the display unit: the widths
// to the left and right of the click point and the heights above and below it. While it is open
// the dart shows as the editor's four drawing points around the editor's current point and follows
// every change; the window that opened it builds the dart from the four lengths (millimetres) after
// an accepted exec. Destroying the dialog takes the preview away.
class Dialog_Create_Dart : public NumericEntryDialog
{
    Q_OBJECT
public:
    // title: replaces "Create Dart" when not empty. editor: the editor whose current point is the
    // dart's centre and whose drawing points show the preview (not owned; may be null).
    Dialog_Create_Dart(QWidget* parent, const QString& title, PatternEditor* editor);
    ~Dialog_Create_Dart() override;

    // The results, millimetres; set by every change and by OK.
    double GetLeftWidth() const { return leftWidth; }
    double GetRightWidth() const { return rightWidth; }
    double GetUpHeight() const { return upHeight; }
    double GetDownHeight() const { return downHeight; }

public slots:
    // Takes the four shown values as millimetres and moves the preview.
    void SetValue();
    void OnChangeWidth_Left();
    void OnChangeWidth_Right();
    void OnChangeHeight_Top();
    void OnChangeHeight_Bottom();

private:
    // Nothing unless the editor holds exactly the four preview points.
    void UpdateDartPreview();

    double leftWidth = 0.0;
    double rightWidth = 0.0;
    double upHeight = 0.0;
    double downHeight = 0.0;
    PatternEditor* patternEditor = nullptr;
    VLCustomDoubleSpinBox* leftField = nullptr;
    VLCustomDoubleSpinBox* rightField = nullptr;
    VLCustomDoubleSpinBox* upField = nullptr;
    VLCustomDoubleSpinBox* downField = nullptr;
};

} // namespace Velira
