#pragma once

#include "ui/properties/VLPropertyWidgetT.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

namespace Ui {

// The form of the check-box control: the caption, a spacer and the check box on one line.
class VLCheckbox
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* baseLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QCheckBox* checkBox = nullptr;
};

} // namespace Ui

namespace CheckboxSteps {
// Connects (or disconnects) the check box's state changes to the control's OnCheckValue.
void Connect(VLPropertyWidget* control, Ui::VLCheckbox& form, bool connect);
// Wires a click to OnClick, which tells the row to open or close its sub-rows.
void ConnectClick(VLPropertyWidget* control, Ui::VLCheckbox& form);
void SetCaption(Ui::VLCheckbox& form, const QString& caption);
// The caption's style, and the check box's text with the same colour.
void ShowCaptionStyle(Ui::VLCheckbox& form, const QString& labelStyleSheet);
bool IsChecked(const Ui::VLCheckbox& form);
void SetChecked(Ui::VLCheckbox& form, bool checked);
// "On" when checked, else "Off".
void UpdateOnOffText(Ui::VLCheckbox& form);
void SetEnabled(Ui::VLCheckbox& form, bool enabled);
} // namespace CheckboxSteps

// The base of the check-box property controls: the form, the click signal and the check state.
// Its object name "VLCheckbox" lets the owner row open and close its sub-rows with the check.
template <typename T, typename V>
class VLCheckbox : public VLPropertyWidgetT<T, V>, public Ui::VLCheckbox
{
public:
    VLCheckbox(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        setupUi(this);
        this->ConnectSignals(true);
        CheckboxSteps::ConnectClick(this, *this);
        CheckboxSteps::SetCaption(*this, caption);
    }

    void ConnectSignals(bool connect) override { CheckboxSteps::Connect(this, *this, connect); }
    void OnClick() override { emit this->CheckTriggered(CheckboxSteps::IsChecked(*this)); }
    V GetValue() const override { return V(CheckboxSteps::IsChecked(*this)); }
    bool IsChecked() const override { return CheckboxSteps::IsChecked(*this); }
    virtual void SetEditable(bool on)
    {
        CheckboxSteps::SetEnabled(*this, on);
        this->editable = on;
    }

protected:
    // The binding hooks every typed check box shares.
    void ShowEditable(bool on) override { SetEditable(on); }
    void ShowCaptionStyle(const QString& labelStyleSheet, bool differing) override
    {
        CheckboxSteps::ShowCaptionStyle(*this, labelStyleSheet);
        this->SetLabelPalette(checkBox, differing);
    }
    void ShowValue(const V& value) override
    {
        CheckboxSteps::SetChecked(*this, bool(value));
        CheckboxSteps::UpdateOnOffText(*this);
    }
};
