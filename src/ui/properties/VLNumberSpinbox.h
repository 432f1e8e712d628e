#pragma once

#include "ui/properties/VLPropertyWidgetT.h"
#include "ui/properties/VLSpinSlider.h"

#include <QtCore/QString>

class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;

// The box that edits a number of type N: a QSpinBox for whole numbers, a QDoubleSpinBox for
// decimal ones.
template <typename N>
struct NumberBoxOf;
template <>
struct NumberBoxOf<int>
{
    using Box = QSpinBox;
};
template <>
struct NumberBoxOf<double>
{
    using Box = QDoubleSpinBox;
};

namespace Ui {

// The form of a one-line number control over the value type N: the caption and a buttonless
// spin box with its state icon (idle or editing) on one line, inside a frame.
template <typename N>
class VLNumberSpinbox
{
public:
    using Box = typename NumberBoxOf<N>::Box;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    Box* spinBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lbNone = nullptr;
    QLabel* lbEdit = nullptr;
};

} // namespace Ui

// What every one-line number control shares whatever its value type and whatever it binds to;
// compiled once for each value type.
namespace NumberSpinboxSteps {

// Builds the form on the control, shows the idle icon and watches the box, its line edit and the
// idle icon with the control's event filter.
template <typename N>
void Init(QWidget* control, Ui::VLNumberSpinbox<N>& form, SpinSliderSteps::NumberEditState<N>& state);
// Connects (or disconnects) the box's valueChanged to the control's OnEditingFinished.
template <typename N>
void Connect(VLPropertyWidget* control, Ui::VLNumberSpinbox<N>& form, bool connect);
// The caption's style, and the box's with the same text colour.
template <typename N>
void ShowCaptionStyle(Ui::VLNumberSpinbox<N>& form, const QString& labelStyleSheet);

} // namespace NumberSpinboxSteps

// The base of the one-line number property controls over the value type N (int or double). It
// binds to nothing; the typed subclasses show the bound elements' value and write edits back, and
// the whole-number and decimal controls each bring their own keys, focus and wheel handling.
template <typename T, typename V, typename N>
class VLNumberSpinbox : public VLPropertyWidgetT<T, V>, public Ui::VLNumberSpinbox<N>
{
public:
    VLNumberSpinbox(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        NumberSpinboxSteps::Init(this, *this, editState);
        this->ConnectSignals(true);
        SetCaption(caption);
    }

    void SetCaption(const QString& caption) { this->label->setText(caption); }
    V GetValue() const override { return V(this->spinBox->value()); }
    void ConnectSignals(bool connect) override { NumberSpinboxSteps::Connect(this, *this, connect); }
    // Return on an unchanged value: the typed controls write it where the bound elements differ.
    virtual void ApplyIfDifferent() {}

    // The value at the last focus-in (the layer notice of the pattern page reads it).
    const SpinSliderSteps::NumberEditState<N>& GetEditState() const { return editState; }

protected:
    void ShowCaptionStyle(const QString& labelStyleSheet, bool /*differing*/) override
    {
        NumberSpinboxSteps::ShowCaptionStyle(*this, labelStyleSheet);
    }
    void ShowValue(const V& value) override { this->spinBox->setValue(static_cast<N>(value)); }
    // Writes the shown value to every bound element when they hold more than one value between
    // them, with the box's own signals off.
    void ApplyShownWhereDifferent()
    {
        this->ConnectSignals(false);
        const V shown = GetValue();
        if (this->targetElements.size() >= 2 && this->AnyTargetDiffers(shown))
            this->ApplyValue(shown);
        this->ConnectSignals(true);
    }

    SpinSliderSteps::NumberEditState<N> editState;
};

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
