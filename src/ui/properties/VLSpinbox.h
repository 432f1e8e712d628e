#pragma once

#include "ui/properties/VLNumberSpinbox.h"

#include <functional>

class QEvent;
class QObject;

namespace Ui {

// The form of the whole-number control without a slider.
using VLSpinbox = VLNumberSpinbox<int>;

} // namespace Ui

// The keys, focus and wheel of the whole-number spin-box controls.
namespace SpinboxSteps {

// Focus-in frames the box (keeping a differing-values text colour) and arms the wheel; focus-out
// restores the plain look; leaving the box disarms the wheel. Escape brings back the focus-in value
// (applied like any edit); Return or Enter moves the focus on and then runs applyIfUnchanged when
// the value is the focus-in one. An unarmed wheel goes on to the page, which scrolls. The first
// click into the number selects it all.
bool Filter(Ui::VLSpinbox& form, SpinSliderSteps::EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged);

} // namespace SpinboxSteps

// The base of the whole-number spin-box property controls. It binds to nothing; the typed
// subclasses show the bound elements' value and write edits back.
template <typename T, typename V>
class VLSpinbox : public VLNumberSpinbox<T, V, int>
{
public:
    VLSpinbox(const QString& caption, QWidget* parent) : VLNumberSpinbox<T, V, int>(caption, parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return SpinboxSteps::Filter(
            *this, this->editState, watched, event, [this] { this->focusNextChild(); },
            [this] { this->ApplyIfDifferent(); });
    }
};
