#pragma once

#include "ui/properties/VLPropertyWidgetT.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSizePolicy>

#include <functional>
#include <optional>

class QEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QObject;
class QSlider;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;
class QWheelEvent;

namespace Ui {

// The form of the whole-number spin-slider control: the caption on the left; on the right a
// buttonless spin box with its state icon (idle or editing) above a horizontal slider.
class VLSpinSlider
{
public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QHBoxLayout* propertyLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpinBox* spinBox = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QLabel* labelNone = nullptr;
    QLabel* labelModif = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QSlider* hSlider = nullptr;
};

} // namespace Ui

// What every spin slider shares whatever it binds to; the template below only forwards here, so
// that the looks and the key and wheel handling are compiled once.
namespace SpinSliderSteps {

// What a number control remembers between focus-in and focus-out, for a value of type N.
template <typename N>
struct NumberEditState
{
    // The box's value at the last focus-in: Escape restores it, Return compares with it.
    N savedValue{};
    // The text colour the box's style sheet named at that focus-in (empty when none).
    QString savedTextColour;
    // Only an armed control takes the wheel (armed by a focus-in or a click, by control).
    bool wheelArmed = false;
};
// The whole-number controls' state: the wheel is armed by a focus-in and disarmed when the pointer
// leaves.
using EditState = NumberEditState<int>;

// The slider bar of an idle control.
extern const char* const kPlainBarStyle;
// The slider bar while the control has the focus.
extern const char* const kHighlightedBarStyle;

// The 19 x 19 state icon beside a number box (idle or editing).
QLabel* StateIcon(QWidget* parent, const char* name, const char* image);

// The frame of the one-line number controls (decimal and whole-number boxes): "baseLayout" on the
// form holds "frame", whose "verticalLayout_2" holds the line "horizontalLayout" with the caption
// "label" (of the given horizontal policy) and a spacer; the box comes next on the line.
struct FramedLine
{
    QVBoxLayout* baseLayout = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
};
FramedLine BuildFramedLine(QWidget* form, QSizePolicy::Policy captionPolicy);
// Ends the line with "verticalLayout": the idle icon "lbNone" above the editing icon "lbEdit".
QVBoxLayout* AddStateIcons(const FramedLine& line, QLabel*& idle, QLabel*& editing);
// The framed look of a number box while it has the focus: the theme's input colours (after the
// background, the given border, none by default), and the text colour the box's current style
// sheet names (" color:" up to the next ";"), which goes to savedTextColour (empty when it names
// none) so that the idle look can keep it.
QString EditingStyleSheet(const QString& current, QString& savedTextColour, QLatin1String border = QLatin1String());

// Builds the form on the control and watches its widgets with the control's event filter.
void Init(QWidget* control, Ui::VLSpinSlider& form, EditState& state);
// Connects (or disconnects) the spin box and slider signals to the control's slots.
void Connect(VLPropertyWidget* control, Ui::VLSpinSlider& form, bool connect);
// A level box and its slider, the two widgets every spin slider keeps on one value, with the state
// icons beside the box.
struct LevelPair
{
    QSpinBox* box = nullptr;
    QSlider* slider = nullptr;
    QLabel* idleIcon = nullptr;
    QLabel* editingIcon = nullptr;
};
// Connects (or disconnects) the box's valueChanged to onBox, the slider's to onSlider, and the
// slider's press and release to the control's OnSliderPress and OnSliderRelease.
void ConnectLevelPair(VLPropertyWidget* control, const LevelPair& pair, void (VLPropertyWidget::*onBox)(),
                      void (VLPropertyWidget::*onSlider)(), bool connect);
// The pair's focus looks (the editing icon, the framed box with the given border, the highlighted
// bar; focus-in also saves the value and arms the wheel), then its keys, leave and wheel as
// FilterBoxEvent handles them.
bool FilterLevelPair(const LevelPair& pair, EditState& state, QEvent* event, QLatin1String editingBorder,
                     const std::function<void()>& focusNext, const std::function<void()>& applyIfUnchanged);
// Slider and spin box ranges; the slider's page step is a tenth of the span.
void SetRange(Ui::VLSpinSlider& form, int minimum, int maximum);
void SetEnabled(Ui::VLSpinSlider& form, bool enabled);
// The caption's style, and the spin box's with the same text colour; a control in its editing look
// keeps that look, and the colour becomes the one its focus-out brings back.
void ShowCaptionStyle(Ui::VLSpinSlider& form, EditState& state, const QString& labelStyleSheet);
// One single step per wheel notch (whole notches only), vertical wheels only; focuses the spin box.
void StepByWheel(QSpinBox* spinBox, QWheelEvent* event);
// The plain look of a number box (or other widget class) without the focus, in the text colour
// kept at its focus-in.
QString IdleStyleSheet(const QString& savedTextColour, QLatin1String widgetClass = QLatin1String("QSpinBox"));
// A whole-number box's keys, the pointer leaving it and the wheel: Escape brings back the focus-in
// value (applied like any edit); Return or Enter commits a typed number, moves the focus on and
// then runs applyIfUnchanged when the value is the focus-in one; leaving disarms the wheel; an armed
// wheel steps, an unarmed one goes on to the parents. The answer tells whether the event stops
// here; none for any other event.
std::optional<bool> FilterBoxEvent(QSpinBox* box, EditState& state, QEvent* event,
                                   const std::function<void()>& focusNext,
                                   const std::function<void()>& applyIfUnchanged);
// The first click into the box's number selects it (in a read-only box only with
// selectWhenReadOnly) and stops there; a press on the idle icon gives the box the focus with its
// number selected.
bool FilterClickIntoBox(QSpinBox* box, QObject* watched, QEvent* event, QLatin1String idleIcon,
                        bool selectWhenReadOnly);
// The control's event filter: focus looks, Escape, Return and Enter, the armed wheel, the first
// click into the number. Return moves the focus on with focusNext, then runs applyIfDifferent when
// it confirmed an unchanged value.
bool Filter(Ui::VLSpinSlider& form, EditState& state, QObject* watched, QEvent* event,
            const std::function<void()>& focusNext, const std::function<void()>& applyIfDifferent);

} // namespace SpinSliderSteps

// The base of every whole-number spin-slider property control: keeps spin box and slider on one
// value and gives the control its editing looks and keys. It binds to nothing; the typed
// subclasses show the bound elements' value and write edits back.
template <typename T, typename V>
class VLSpinSlider : public VLPropertyWidgetT<T, V>, public Ui::VLSpinSlider
{
public:
    VLSpinSlider(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        InitSpinSlider();
        label->setText(caption);
    }

    void InitSpinSlider()
    {
        SpinSliderSteps::Init(this, *this, editState);
        this->ConnectSignals(true);
    }

    void SetRange(int minimum, int maximum)
    {
        this->ConnectSignals(false);
        SpinSliderSteps::SetRange(*this, minimum, maximum);
        this->ConnectSignals(true);
    }

    V GetValue() const override;
    void ConnectSignals(bool connect) override { SpinSliderSteps::Connect(this, *this, connect); }

    void OnSetSpinValue() override
    {
        this->ConnectSignals(false);
        SyncSliderToSpin();
        this->ConnectSignals(true);
    }
    void OnSetSliderValue() override
    {
        this->ConnectSignals(false);
        SyncSpinToSlider();
        this->ConnectSignals(true);
    }
    void OnSliderPress() override { EmitSliderChanged(); }
    void OnSliderRelease() override { EmitSliderChanged(); }

    // Slider and spin box enabled, the spin box read-only when not editable.
    virtual void SetEditable(bool on)
    {
        SpinSliderSteps::SetEnabled(*this, on);
        this->editable = on;
    }
    // The typed controls' re-apply of a confirmed, unchanged value.
    virtual void ApplyIfDifferent() {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return SpinSliderSteps::Filter(
            *this, editState, watched, event, [this] { this->focusNextChild(); }, [this] { ApplyIfDifferent(); });
    }

    const SpinSliderSteps::EditState& GetEditState() const { return editState; }

protected:
    // The binding hooks every typed spin slider shares.
    void ShowEditable(bool on) override { SetEditable(on); }
    void ShowCaptionStyle(const QString& labelStyleSheet, bool /*differing*/) override
    {
        SpinSliderSteps::ShowCaptionStyle(*this, editState, labelStyleSheet);
    }
    void SyncSliderToSpin();
    void SyncSpinToSlider();
    void EmitSliderChanged()
    {
        this->ConnectSignals(false);
        emit this->SliderChanged();
        this->ConnectSignals(true);
    }

    SpinSliderSteps::EditState editState;
};

#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

template <typename T, typename V>
V VLSpinSlider<T, V>::GetValue() const
{
    return V(spinBox->value());
}

template <typename T, typename V>
void VLSpinSlider<T, V>::SyncSliderToSpin()
{
    hSlider->setValue(spinBox->value());
}

template <typename T, typename V>
void VLSpinSlider<T, V>::SyncSpinToSlider()
{
    spinBox->setValue(hSlider->value());
}
