#pragma once

#include "ui/properties/VLNumberSpinbox.h"

#include <functional>

class QEvent;
class QObject;

namespace Ui {

// The form of the decimal-number control.
using VLDoubleSpinbox = VLNumberSpinbox<double>;

} // namespace Ui

// What sets the decimal-number controls apart: the box enabled only while editable, the refused
// 0, and keys, focus and wheel of their own.
namespace DoubleSpinboxSteps {

// The wheel is armed by a click into the box and disarmed by a focus-out.
using EditState = SpinSliderSteps::NumberEditState<double>;

void SetEnabled(Ui::VLDoubleSpinbox& form, bool enabled);
// False (after restoring the focus-in value and telling the user) for a refused 0.
bool CheckNonZeroValue(Ui::VLDoubleSpinbox& form, const EditState& state, bool zeroAllowed);
// The focus looks, Escape, Return and Enter (focusNext, then applyIfDifferent for an unchanged
// value, else changed), and the wheel only after a click into the box.
bool Filter(Ui::VLDoubleSpinbox& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent,
            const std::function<void()>& changed);

} // namespace DoubleSpinboxSteps

// The base of the decimal-number property controls.
template <typename T, typename V>
class VLDoubleSpinbox : public VLNumberSpinbox<T, V, double>
{
public:
    VLDoubleSpinbox(const QString& caption, QWidget* parent) : VLNumberSpinbox<T, V, double>(caption, parent)
    {
        NumberSpinboxSteps::ShowCaptionStyle(*this, QString());
    }

    virtual void SetEditable(bool on)
    {
        DoubleSpinboxSteps::SetEnabled(*this, on);
        this->editable = on;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return DoubleSpinboxSteps::Filter(
            *this, this->editState, watched, event, [this] { this->focusNextChild(); },
            [this] { this->ApplyIfDifferent(); }, [this] { emit this->vlEditingFinishedWithChanges(); });
    }

protected:
    bool CheckNonZeroValue()
    {
        return DoubleSpinboxSteps::CheckNonZeroValue(*this, this->editState, this->allowZero != 0);
    }
    void ShowEditable(bool on) override { SetEditable(on); }
};
