/*
 * Selects a spin box's value on the first click and lets an unattended dialog accept itself, both
 * inside eventFilter. InstallSpinBoxFilters walks the dialog's frames and makes the dialog the
 * filter of the text fields found there, so the form has to be built first. lastSpinBoxLineEdit
 * remembers the field clicked last.
 */
#include "ui/widgets/VLDialog.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

VLDialog::VLDialog(QWidget* parent) : QDialog(nullptr, Qt::WindowFlags()), dialogParent(parent)
{
    // With a parent the dialog loses its window type here: it is embedded until the subclass sets
    // Qt::Dialog and Qt::FramelessWindowHint.
    setParent(parent);
}

VLDialog::~VLDialog()
{
    lastSpinBoxLineEdit = nullptr;
}

bool VLDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (autoAccept && event->type() == QEvent::WindowActivate) {
        // Tied to this, so the timer dies with the dialog if it is destroyed within the second.
        QTimer::singleShot(1000, this, &QDialog::accept);
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    auto* lineEdit = qobject_cast<QLineEdit*>(watched);
    if (watched->objectName() != QLatin1String("qt_spinbox_lineedit") || lineEdit == nullptr || !lineEdit->isEnabled())
        return QDialog::eventFilter(watched, event);
    // Further clicks into the same box place the caret.
    if (lineEdit == lastSpinBoxLineEdit)
        return QDialog::eventFilter(watched, event);
    // Stored before the selection test, so a click on already selected text also counts as the
    // first.
    lastSpinBoxLineEdit = lineEdit;
    if (lineEdit->hasSelectedText())
        return QDialog::eventFilter(watched, event);
    lineEdit->selectAll();
    // Swallowing the press keeps the field from placing the caret and dropping the new selection.
    return true;
}

void VLDialog::InstallSpinBoxFilters()
{
    for (QObject* child : children()) {
        if (auto* frame = qobject_cast<QFrame*>(child))
            InstallSpinBoxFiltersIn(frame);
    }
}

void VLDialog::InstallSpinBoxFiltersIn(QFrame* frame)
{
    for (QObject* child : frame->children()) {
        if (qobject_cast<QSpinBox*>(child) != nullptr || qobject_cast<QDoubleSpinBox*>(child) != nullptr) {
            if (auto* lineEdit = child->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
                lineEdit->installEventFilter(this);
        } else if (auto* inner = qobject_cast<QFrame*>(child)) {
            InstallSpinBoxFiltersIn(inner);
        }
    }
}
