/*
 * Sorts events by the watched object's name: those of the box switch its focus look or go on to
 * the shared key and wheel handling, those of other objects to the shared click handling. Focus-in
 * fills the edit state that Escape, Return and focus-out later read.
 */
#include "ui/properties/VLSpinbox.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

namespace SpinboxSteps {

namespace {

bool FilterBox(Ui::VLSpinbox& form, SpinSliderSteps::EditState& state, QEvent* event,
               const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        form.lbNone->hide();
        form.lbEdit->show();
        state.wheelArmed = true;
        state.savedValue = form.spinBox->value();
        // The current sheet must be read before it is replaced, since focus-out takes its text
        // colour from here.
        form.spinBox->setStyleSheet(
            SpinSliderSteps::EditingStyleSheet(form.spinBox->styleSheet(), state.savedTextColour));
        // False lets the box still handle the focus change itself.
        return false;
    case QEvent::FocusOut:
        form.lbNone->show();
        form.lbEdit->hide();
        form.spinBox->setStyleSheet(SpinSliderSteps::IdleStyleSheet(state.savedTextColour));
        return false;
    default:
        // An empty answer counts as false, so unhandled events reach the box.
        return SpinSliderSteps::FilterBoxEvent(form.spinBox, state, event, focusNext, applyIfUnchanged).value_or(false);
    }
}

} // namespace

bool Filter(Ui::VLSpinbox& form, SpinSliderSteps::EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged)
{
    if (watched == nullptr || event == nullptr)
        return false;
    if (watched->objectName() == QLatin1String("spinBox"))
        return FilterBox(form, state, event, focusNext, applyIfUnchanged);
    return SpinSliderSteps::FilterClickIntoBox(form.spinBox, watched, event, QLatin1String("lbNone"), true);
}

} // namespace SpinboxSteps
