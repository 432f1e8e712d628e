#pragma once

#include "ui/widgets/VLDialog.h"

class QFormLayout;

namespace Velira {

class LengthField;

// The frame of the number-entry dialogs of the 2D tools: a frameless dialog with its title bar, a
// form of labelled fields and OK and CANCEL buttons ("OkButton", "CancelButton"); Return accepts.
class NumericEntryDialog : public VLDialog
{
    Q_OBJECT
public:
    NumericEntryDialog(QWidget* parent, const QString& title);

protected:
    // A length row (millimetres kept, the display unit shown) named objectName.
    LengthField* AddLengthRow(const QString& label, const QString& objectName, double millimetres, double minimum,
                              double maximum);
    // Puts the buttons under the rows and sizes the dialog; the subclass calls it last.
    void FinishLayout();

    QFormLayout* form = nullptr;
};

} // namespace Velira
