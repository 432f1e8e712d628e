#pragma once

#include "ui/widgets/VLDialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class VLCustomDoubleSpinBox;
class VLOutterFrame;
class VLSubFrame;

namespace Velira {

class TitleBar;

// The shell that the number-entry dialogs of the 2D tools share: a frameless dialog whose layout's
// menu bar is a title bar closing it (which rejects it), an outer frame holding an inner frame with
// the rows (label, number field, unit label), and "okButton" (the default: Return presses it) and
// "cancelButton" under the frames. Lengths are kept in millimetres and shown in the display unit.
// Windows open the dialogs with exec() and stop the 3D view's timer meanwhile.
class NumericEntryDialog : public VLDialog
{
    Q_OBJECT
public:
    // formName: the object name of the dialog's form; title: its window title.
    NumericEntryDialog(QWidget* parent, const QString& formName, const QString& title);

    // The unit factor: millimetres per display unit, in single precision (1000 metres, 304.8 feet,
    // 25.4 inches, 10 centimetres, 1 millimetres and any other unit mode).
    static float UnitFactor();

protected:
    // A row of the inner frame: the label, a number field without up/down arrows (two decimals,
    // right-aligned) and the unit label showing the display unit's suffix. The objects take the
    // names given.
    VLCustomDoubleSpinBox* AddNumberRow(const char* labelName, const QString& caption, const char* fieldName,
                                        const char* unitName);
    // Puts the buttons under the frames and sizes the dialog; the subclass calls it after its rows
    // (and, where its fields select their text on the first press, InstallSpinBoxFilters last).
    void FinishLayout();
    // The window title becomes the title bar's caption too.
    void SetTitle(const QString& title);
    // Places a widget to the right of every row of the inner frame.
    void AddBesideRows(QWidget* widget);

    VLOutterFrame* outerFrame = nullptr;
    VLSubFrame* innerFrame = nullptr;
    QGridLayout* rows = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    TitleBar* titleBar = nullptr;
};

} // namespace Velira
