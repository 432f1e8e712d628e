/*
 * Takes a typed distance, a length or both for an edit in progress; the mode decides which rows
 * are visible. Fields hold numbers in the unit shown, while members hold them multiplied by
 * UnitFactor(). In SeamModify mode, typing in one field recalculates the other, and the members
 * keep their opening values until OK stores the result. The Shift state is followed all the while,
 * from the fields and from the dialog itself.
 */
#include "ui/dialogs/DialogTranslate.h"

#include "engine/editor/EditMode.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace Velira {

namespace detail_dialogtranslate {

bool IsSewingLengthMode(int mode)
{
    return mode >= 5 && mode <= 8;
}

// A subset of the modes 5 to 8 above, so these two also get the dialog with only the length row.
bool IsFreeSewingMode(int mode)
{
    return mode == 7 || mode == 8;
}

bool IsPointDragMode(int mode)
{
    return mode == 9 || mode == 16;
}

// Whether a field's text is a number within its range.
bool HoldsAcceptableInput(QDoubleSpinBox* field)
{
    // The spin box's inner line edit is asked, since value() gives a valid number even while the
    // text is unfinished. With no line edit found the field counts as acceptable.
    const QLineEdit* text = field->findChild<QLineEdit*>();
    return text == nullptr || text->hasAcceptableInput();
}

// Hides the widgets but leaves them in the grid, so a hidden field can still be read. Empty cells
// and nested layouts are skipped.
void HideRow(QGridLayout* rows, int row)
{
    for (int column = 0; column < rows->columnCount(); ++column) {
        if (QLayoutItem* item = rows->itemAtPosition(row, column); item != nullptr && item->widget() != nullptr)
            item->widget()->hide();
    }
}

} // namespace detail_dialogtranslate

using namespace detail_dialogtranslate;

DialogTranslate::DialogTranslate(QWidget* parent, double total, double moved, int mode, bool shift)
    : NumericEntryDialog(parent, QStringLiteral("Translate"),
                         IsFreeSewingMode(mode) ? tr("Create Sewing Line") : tr("Moving Distance")),
      totalLength(total), distance(moved), editMode(mode), shiftHeld(shift)
{
    // The order of these two calls fixes the row numbers that HideRow gets below: 0 is the
    // distance, 1 the length.
    distanceField = AddNumberRow("distanceLabel", tr("Distance Moved"), "distanceSpinBox", "distanceUnitLabel");
    lengthField = AddNumberRow("lengthLabel", IsFreeSewingMode(mode) ? tr("Length") : tr("Total Length"),
                               "lengthSpinBox", "lengthUnitLabel");
    FinishLayout();
    setTabOrder(distanceField, lengthField);
    setTabOrder(lengthField, okButton);
    setTabOrder(okButton, cancelButton);

    const double u = UnitFactor();
    // Dividing by the factor keeps the limit the same in every unit: with a factor of 10 the field
    // allows ±1000, which is stored as ±10000.
    distanceField->setRange(-10000.0 / u, 10000.0 / u);
    lengthField->setRange(-100000.0 / u, 100000.0 / u);
    VLCustomDoubleSpinBox* focus = distanceField;
    if (IsSewingLengthMode(mode)) {
        HideRow(rows, 0);
        lengthField->setValue(total / u);
        focus = lengthField;
    } else if (IsPointDragMode(mode)) {
        HideRow(rows, 1);
        distanceField->setValue(moved / u);
    } else {
        lengthField->setValue(std::abs(total) / u);
        distanceField->setValue(std::abs(moved) / u);
        // The fields show sizes without a sign here, so the direction is remembered for
        // OnChangeInputDistanceValue.
        distanceSign = moved >= 0.0;
    }
    focus->setFocus();
    focus->selectAll();
    adjustSize();

    // accept() first, then the values: they are stored before exec returns.
    connect(okButton, &QPushButton::clicked, this, &DialogTranslate::OnChangeDistance);
    // Connected after the fields are filled, so the opening values do not recalculate each other.
    connect(distanceField, &QDoubleSpinBox::valueChanged, this, &DialogTranslate::OnChangeInputDistanceValue);
    connect(lengthField, &QDoubleSpinBox::valueChanged, this, &DialogTranslate::OnChangeInputTotalLengthValue);
    for (QWidget* field : {static_cast<QWidget*>(distanceField), static_cast<QWidget*>(lengthField)})
        field->installEventFilter(this);
    InstallSpinBoxFilters();
}

// Takes the opening move out of the length and puts the typed one in. From length 100 and move 20,
// typing 30 gives 110; from length 100 and move -20, typing 30 gives 90.
void DialogTranslate::OnChangeInputDistanceValue(double value)
{
    if (editMode != EditMode::SeamModify)
        return;
    const double moved = value * UnitFactor();
    const double length = distanceSign ? totalLength - distance + moved : totalLength - distance - moved;
    // Without the blocker the length field would answer by rewriting the field being typed in.
    const QSignalBlocker quiet(lengthField);
    lengthField->setValue(length / UnitFactor());
}

// The reverse calculation: from length 100 and move 20, typing a length of 110 gives a move of 30.
void DialogTranslate::OnChangeInputTotalLengthValue(double value)
{
    if (editMode != EditMode::SeamModify)
        return;
    const double moved = value * UnitFactor() - totalLength + distance;
    const QSignalBlocker quiet(distanceField);
    distanceField->setValue(moved / UnitFactor());
}

// If the distance text is not acceptable, neither member changes. Hidden fields are read too,
// though never filled from the opening values, so only the member of a visible row carries what
// was typed.
void DialogTranslate::OnChangeDistance()
{
    const double u = UnitFactor();
    const bool distanceAcceptable = HoldsAcceptableInput(distanceField);
    if (distanceAcceptable)
        totalLength = lengthField->value() * u;
    if (distanceAcceptable && HoldsAcceptableInput(lengthField)) {
        distance = distanceField->value() * u;
        totalLength = lengthField->value() * u;
    }
}

bool DialogTranslate::eventFilter(QObject* watched, QEvent* event)
{
    // The fields have the focus: Shift typed there counts as well.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
        shiftHeld = event->type() == QEvent::KeyPress;
    // The key is passed on, so the field still handles it as usual.
    return NumericEntryDialog::eventFilter(watched, event);
}

void DialogTranslate::keyPressEvent(QKeyEvent* event)
{
    // An exact comparison: Shift held together with Ctrl does not set the flag. Nothing is cleared
    // here; that is left to the release of Shift.
    if (event->modifiers() == Qt::ShiftModifier)
        shiftHeld = true;
    NumericEntryDialog::keyPressEvent(event);
}

void DialogTranslate::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        shiftHeld = false;
    NumericEntryDialog::keyReleaseEvent(event);
}

} // namespace Velira
