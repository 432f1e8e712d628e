#include "ui/properties/VLDoubleSpinbox.h"

#include "engine/core/Messages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>

#include <cstdlib>

using namespace Velira;

namespace DoubleSpinboxSteps {

void SetEnabled(Ui::VLDoubleSpinbox& form, bool enabled)
{
    form.spinBox->setEnabled(enabled);
    form.spinBox->setReadOnly(!enabled);
}

bool CheckNonZeroValue(Ui::VLDoubleSpinbox& form, const EditState& state, bool zeroAllowed)
{
    if (zeroAllowed || form.spinBox->value() != 0.0)
        return true;
    {
        // Going back is no edit: unseen by the control's slot, it records nothing.
        const QSignalBlocker quiet(form.spinBox);
        form.spinBox->setValue(state.savedValue);
    }
    ShowMessage(QCoreApplication::translate("VLDoubleSpinbox", "Input a value higher than 0."));
    return false;
}

namespace {

void ShowEditing(Ui::VLDoubleSpinbox& form, EditState& state)
{
    form.lbNone->hide();
    form.lbEdit->show();
    state.savedValue = form.spinBox->value();
    form.spinBox->setStyleSheet(SpinSliderSteps::EditingStyleSheet(form.spinBox->styleSheet(), state.savedTextColour));
}

void ShowIdle(Ui::VLDoubleSpinbox& form, const EditState& state)
{
    form.lbNone->show();
    form.lbEdit->hide();
    QString sheet = QStringLiteral("background-color: transparent; border-color: transparent;");
    if (!state.savedTextColour.isEmpty())
        sheet += QStringLiteral(" color: %1;").arg(state.savedTextColour);
    form.spinBox->setStyleSheet(sheet);
}

} // namespace

bool Filter(Ui::VLDoubleSpinbox& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent,
            const std::function<void()>& changed)
{
    if (watched == nullptr || event == nullptr)
        return false;
    const QString name = watched->objectName();
    if (name == QLatin1String("qt_spinbox_lineedit")) {
        if (event->type() == QEvent::MouseButtonPress)
            state.wheelArmed = true;
        return false;
    }
    if (name == QLatin1String("lbNone")) {
        if (event->type() == QEvent::MouseButtonPress) {
            form.spinBox->setFocus(Qt::MouseFocusReason);
            form.spinBox->selectAll();
        }
        return false;
    }
    if (name != QLatin1String("doubleSpinBox"))
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        ShowEditing(form, state);
        return false;
    case QEvent::FocusOut:
        ShowIdle(form, state);
        state.wheelArmed = false;
        return false;
    case QEvent::MouseButtonPress:
        state.wheelArmed = true;
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            form.spinBox->setValue(state.savedValue);
            return false;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        form.spinBox->interpretText();
        if (focusNext)
            focusNext();
        if (form.spinBox->value() == state.savedValue) {
            if (applyIfDifferent)
                applyIfDifferent();
        } else if (changed) {
            changed();
        }
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!state.wheelArmed) {
            // Not clicked into: the page scrolls instead.
            wheel->ignore();
            return true;
        }
        // A notch is a finished edit, as a typed value and Return are: pages that record the
        // value they were given hear it.
        form.spinBox->setFocus(Qt::MouseFocusReason);
        const QPoint delta = wheel->angleDelta();
        const int notches = delta.y() / 8 / 15;
        if (!form.spinBox->isReadOnly() && notches != 0 && std::abs(delta.y()) >= std::abs(delta.x())) {
            const double before = form.spinBox->value();
            form.spinBox->setValue(before + form.spinBox->singleStep() * notches);
            if (form.spinBox->value() != before && changed)
                changed();
        }
        wheel->accept();
        return true;
    }
    default:
        return false;
    }
}

} // namespace DoubleSpinboxSteps
