#pragma once

#include "ui/dialogs/NumericEntryDialog.h"

class QCheckBox;

namespace Velira {

class PatternEditor;

// "Offset as Internal Line": the distance at which new internal lines are made parallel to the
// selected lines of the 2D editor, with the side and whether open runs reach on to their
// neighbouring lines. While it is open the editor shows the lines as a preview, rebuilt at every
// change to an offset that OK accepts; the caller commits or drops the preview.
class DialogCopyAsInternalShapeWithOffset : public NumericEntryDialog
{
    Q_OBJECT
public:
    // offset in millimetres; wholeShapes: every selected shape is selected whole, so there are no
    // ends to extend.
    DialogCopyAsInternalShapeWithOffset(QWidget* parent, float offset, bool wholeShapes, PatternEditor* editor);

    // The distance last entered, millimetres.
    float GetOffset() const { return offset; }

    // The smallest offset the lines are made at, millimetres: OK with less asks again.
    static constexpr float kSmallestOffset = 0.5f;

public slots:
    void OnChange();

private:
    VLCustomDoubleSpinBox* offsetField = nullptr;
    QCheckBox* oppositeBox = nullptr;
    QCheckBox* extendBox = nullptr;
    PatternEditor* editor = nullptr;
    float offset = 5.f;
    bool reverse = false;
    bool extend = true;
};

} // namespace Velira
