#pragma once

#include "ui/properties/VLPropertyWidgetT.h"
#include "ui/properties/VLSpinSlider.h"

#include <QtCore/QString>

#include <functional>

class QEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QObject;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;

namespace Ui {

// The form of the whole-number control without a slider: the caption and a buttonless spin box
// with its state icon (idle or editing) on one line, inside a frame.
class VLSpinbox
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QSpinBox* spinBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lbNone = nullptr;
    QLabel* lbEdit = nullptr;
};

} // namespace Ui

// What every spin-box control shares whatever it binds to: its looks, keys, focus and wheel.
namespace SpinboxSteps {

// Builds the form on the control and watches the box, its line edit and the idle icon.
void Init(QWidget* control, Ui::VLSpinbox& form, SpinSliderSteps::EditState& state);
// Connects (or disconnects) the box's valueChanged(int) to the control's OnEditingFinished.
void Connect(VLPropertyWidget* control, Ui::VLSpinbox& form, bool connect);
// The caption's style, and the box's with the same text colour.
void ShowCaptionStyle(Ui::VLSpinbox& form, const QString& labelStyleSheet);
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
class VLSpinbox : public VLPropertyWidgetT<T, V>, public Ui::VLSpinbox
{
public:
    VLSpinbox(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        InitSpinbox();
        SetCaption(caption);
    }

    void InitSpinbox()
    {
        SpinboxSteps::Init(this, *this, editState);
        this->ConnectSignals(true);
    }
    void SetCaption(const QString& caption);

    V GetValue() const override;
    void ConnectSignals(bool connect) override { SpinboxSteps::Connect(this, *this, connect); }
    // Return on an unchanged value: the typed controls write it where the bound elements differ.
    virtual void ApplyIfDifferent() {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return SpinboxSteps::Filter(
            *this, editState, watched, event, [this] { this->focusNextChild(); }, [this] { ApplyIfDifferent(); });
    }

    // The value at the last focus-in (the layer notice of the pattern page reads it).
    const SpinSliderSteps::EditState& GetEditState() const { return editState; }

protected:
    SpinSliderSteps::EditState editState;
};

#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

template <typename T, typename V>
void VLSpinbox<T, V>::SetCaption(const QString& caption)
{
    label->setText(caption);
}

template <typename T, typename V>
V VLSpinbox<T, V>::GetValue() const
{
    return V(spinBox->value());
}
