#include "ui/dialogs/DialogTranslate.h"

#include "ui/dialogs/LengthField.h"

#include <QtGui/QKeyEvent>

namespace Velira {

namespace {

bool IsSewingMode(int mode)
{
    return mode >= 5 && mode <= 8;
}

bool IsPointDragMode(int mode)
{
    return mode == 9 || mode == 16;
}

} // namespace

DialogTranslate::DialogTranslate(QWidget* parent, double total, double moving, int editMode, bool shift)
    : NumericEntryDialog(parent, QStringLiteral("DialogTranslate"),
                         IsSewingMode(editMode) ? tr("Create Sewing Line") : tr("Move")),
      totalLength(total), movingDistance(moving), shiftHeld(shift)
{
    if (!IsPointDragMode(editMode)) {
        totalField = AddLengthRow(IsSewingMode(editMode) ? tr("Length") : tr("Total Length"),
                                  QStringLiteral("totalField"), total, 0.0, 100000.0);
        totalField->installEventFilter(this);
    }
    if (!IsSewingMode(editMode)) {
        movingField = AddLengthRow(tr("Moving Distance"), QStringLiteral("movingField"), moving, -100000.0, 100000.0);
        movingField->installEventFilter(this);
    }
    FinishLayout();
    LengthField* first = totalField != nullptr ? totalField : movingField;
    first->setFocus();
    first->selectAll();
}

double DialogTranslate::GetTotalLength() const
{
    return totalField != nullptr ? totalField->Millimetres() : totalLength;
}

double DialogTranslate::GetMovingDistance() const
{
    return movingField != nullptr ? movingField->Millimetres() : movingDistance;
}

bool DialogTranslate::eventFilter(QObject* watched, QEvent* event)
{
    // The fields have the focus: Shift typed there counts as well.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
        shiftHeld = event->type() == QEvent::KeyPress;
    return NumericEntryDialog::eventFilter(watched, event);
}

void DialogTranslate::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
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
