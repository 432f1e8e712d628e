#pragma once

#include "ui/properties/VLPropertyWidgetT.h"
#include "ui/properties/VLSpinSlider.h"

#include <QtCore/QString>

#include <functional>

class QEvent;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QSlider;
class QSpinBox;
class QVBoxLayout;

namespace Ui {

// The form of the level-scale control: an arrow that opens the detail line, the caption, and a
// buttonless level spin box with its state icon above a horizontal level slider; below, the detail
// line with the unit and the physical value itself.
class VLDoubleSpinSlider
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QGridLayout* baseLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* lbOpen = nullptr;
    QLabel* lbClose = nullptr;
    QLabel* lbPropertyName = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpinBox* spinBox = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QLabel* lbSliderNone = nullptr;
    QLabel* lbSliderModif = nullptr;
    QSlider* hSlider = nullptr;
    QFrame* frameReal = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* lbPropertyScale = nullptr;
    QLineEdit* lineReal = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QLabel* lbRealNone = nullptr;
    QLabel* lbRealModif = nullptr;
};

} // namespace Ui

// What every level-scale control shares whatever it binds to; the templates below only forward
// here, so that the looks, keys and wheel handling are compiled once.
namespace DoubleSpinSliderSteps {

// The level box and the slider keep the spin sliders' state: savedValue is the level when either
// last got the focus (Escape restores it, Return compares with it), savedTextColour the text
// colour the focused widget's style sheet named then, and the wheel is armed by a focus-in and
// disarmed when the pointer leaves.
struct EditState : SpinSliderSteps::EditState
{
    // Set when the value line loses focus: the display-only slot then skips the line's
    // editingFinished that follows.
    bool skipRealText = false;
    // Which level scale the control uses (PhysicalPropertyKind); fixed at construction.
    int kind = 0;
    // The value line's text when it last got the focus.
    QString savedRealText;
    // Digits after the point in the value line.
    int decimals = 2;
};

// Builds the form on the control, shows the idle icons with the detail folded and watches the
// control's widgets with its event filter.
void Init(QWidget* control, Ui::VLDoubleSpinSlider& form, EditState& state);
void SetTexts(Ui::VLDoubleSpinSlider& form, const QString& caption, const QString& unit);
void Connect(VLPropertyWidget* control, Ui::VLDoubleSpinSlider& form, bool connect);
// The detail line's widgets visible exactly when open; the arrows follow.
void ShowRealValueFrame(Ui::VLDoubleSpinSlider& form, bool open);
// The value in fixed notation with the control's decimals, the cursor at the start.
void ShowRealText(Ui::VLDoubleSpinSlider& form, const EditState& state, float value);
// The slider at the level (clamped by its range) and the spin box at what the slider took, so that
// both always agree.
void ShowLevel(Ui::VLDoubleSpinSlider& form, int level);
// The value in the line and its level on slider and spin box.
void ShowValue(Ui::VLDoubleSpinSlider& form, const EditState& state, float value);
// The caption, unit, spin box and value line in the error colour when the bound values differ,
// else in the normal one.
void ShowCaptionStyle(Ui::VLDoubleSpinSlider& form, bool differing);
// The value line's text as a number; text that is no number reads 0.
float GetValue(const Ui::VLDoubleSpinSlider& form);
// The event filter: focus looks, Escape, Return and Enter, the armed wheel, the first click into a
// number and the label clicks. Return moves the focus on with focusNext, then runs
// applySpinIfDifferent (spin box or slider) or applyIfDifferent (value line) when it confirmed an
// unchanged value.
bool Filter(Ui::VLDoubleSpinSlider& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applySpinIfDifferent,
            const std::function<void()>& applyIfDifferent);

} // namespace DoubleSpinSliderSteps

// The base of the level-scale property controls: a level (0 to 99, -100 to 100 for pressure) on a
// slider and a spin box, and the physical value it stands for in the detail line. It keeps the
// three on one value and binds to nothing; the typed subclass shows the bound elements' value and
// writes edits back.
template <typename T, typename V>
class VLDoubleSpinSlider : public VLPropertyWidgetT<T, V>, public Ui::VLDoubleSpinSlider
{
public:
    VLDoubleSpinSlider(const QString& caption, const QString& unit, QWidget* parent, int kind)
        : VLPropertyWidgetT<T, V>(parent)
    {
        DoubleSpinSliderSteps::Init(this, *this, editState);
        this->ConnectSignals(false);
        editState.kind = kind;
        DoubleSpinSliderSteps::SetTexts(*this, caption, unit);
        this->ConnectSignals(true);
    }

    void ConnectSignals(bool connect) override { DoubleSpinSliderSteps::Connect(this, *this, connect); }
    V GetValue() const override { return V(DoubleSpinSliderSteps::GetValue(*this)); }

    int GetKind() const { return editState.kind; }
    int GetDecimals() const { return editState.decimals; }
    // Digits after the point in the value line, from the next value shown on.
    void SetDecimals(int decimals) { editState.decimals = decimals; }
    // Slider and spin box ranges (the pressure scale runs from -100 to 100).
    void SetLevelRange(int minimum, int maximum);

    // Display-only slots: they move the other widgets to the new level or value.
    void OnEditingFinished() override;
    void OnSliderValueChange() override;
    void OnSliderPress() override { EmitSliderChanged(VLSubPropertyItemT::SliderPressed); }
    void OnSliderRelease() override { EmitSliderChanged(VLSubPropertyItemT::SliderReleased); }
    void OnSetRealTextValue() override;
    void OnShowRealValue() override { DoubleSpinSliderSteps::ShowRealValueFrame(*this, true); }
    void OnHideRealValue() override { DoubleSpinSliderSteps::ShowRealValueFrame(*this, false); }

    // The typed controls' re-apply of a confirmed, unchanged level or value.
    virtual void ApplySpinValueIfDifferent() {}
    virtual void ApplyIfDifferent() {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return DoubleSpinSliderSteps::Filter(
            *this, editState, watched, event, [this] { this->focusNextChild(); },
            [this] { ApplySpinValueIfDifferent(); }, [this] { ApplyIfDifferent(); });
    }

    const DoubleSpinSliderSteps::EditState& GetEditState() const { return editState; }

protected:
    void ShowCaptionStyle(const QString& /*labelStyleSheet*/, bool differing) override
    {
        DoubleSpinSliderSteps::ShowCaptionStyle(*this, differing);
    }
    void ShowValue(const V& value) override { DoubleSpinSliderSteps::ShowValue(*this, editState, float(value)); }
    void EmitSliderChanged(VLSubPropertyItemT::SliderEventType type)
    {
        this->ConnectSignals(false);
        emit this->SliderChanged(type);
        this->ConnectSignals(true);
    }

    DoubleSpinSliderSteps::EditState editState;
};

#include "engine/core/util/PhysicalSliderScale.h"

#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

template <typename T, typename V>
void VLDoubleSpinSlider<T, V>::SetLevelRange(int minimum, int maximum)
{
    this->ConnectSignals(false);
    hSlider->setRange(minimum, maximum);
    spinBox->setRange(minimum, maximum);
    this->ConnectSignals(true);
}

template <typename T, typename V>
void VLDoubleSpinSlider<T, V>::OnEditingFinished()
{
    this->ConnectSignals(false);
    hSlider->setValue(spinBox->value());
    DoubleSpinSliderSteps::ShowRealText(*this, editState,
                                        Velira::LevelToPhysicalValue(spinBox->value(), editState.kind));
    this->ConnectSignals(true);
}

template <typename T, typename V>
void VLDoubleSpinSlider<T, V>::OnSliderValueChange()
{
    this->ConnectSignals(false);
    spinBox->setValue(hSlider->value());
    DoubleSpinSliderSteps::ShowRealText(*this, editState,
                                        Velira::LevelToPhysicalValue(hSlider->value(), editState.kind));
    emit this->SliderChanged(VLSubPropertyItemT::SliderMoved);
    this->ConnectSignals(true);
}

template <typename T, typename V>
void VLDoubleSpinSlider<T, V>::OnSetRealTextValue()
{
    if (editState.skipRealText) {
        editState.skipRealText = false;
        return;
    }
    this->ConnectSignals(false);
    DoubleSpinSliderSteps::ShowLevel(
        *this, Velira::PhysicalValueToLevel(DoubleSpinSliderSteps::GetValue(*this), editState.kind));
    this->ConnectSignals(true);
}
