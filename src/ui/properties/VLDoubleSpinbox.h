#pragma once

#include "ui/properties/VLPropertyWidgetT.h"

#include <QtCore/QString>

#include <functional>

class QDoubleSpinBox;
class QEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QObject;
class QSpacerItem;
class QVBoxLayout;

namespace Ui {

// The form of the decimal-number control: the caption and a buttonless spin box with its state
// icon (idle or editing) on one line, inside a frame.
class VLDoubleSpinbox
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
    QDoubleSpinBox* doubleSpinBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* lbNone = nullptr;
    QLabel* lbEdit = nullptr;
};

} // namespace Ui

// What every decimal-number control shares whatever it binds to.
namespace DoubleSpinboxSteps {

struct EditState
{
    // The value at the last focus-in: Escape restores it, Return compares with it.
    double savedValue = 0.0;
    // The text colour the box's style sheet named at that focus-in (empty when none).
    QString savedTextColour;
    // Set by a click into the box: only then does the wheel step the value.
    bool wheelArmed = false;
};

void Init(QWidget* control, Ui::VLDoubleSpinbox& form);
void Connect(VLPropertyWidget* control, Ui::VLDoubleSpinbox& form, bool connect);
void SetEnabled(Ui::VLDoubleSpinbox& form, bool enabled);
void ShowCaptionStyle(Ui::VLDoubleSpinbox& form, const QString& labelStyleSheet);
double GetValue(const Ui::VLDoubleSpinbox& form);
void SetValue(Ui::VLDoubleSpinbox& form, double value);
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
class VLDoubleSpinbox : public VLPropertyWidgetT<T, V>, public Ui::VLDoubleSpinbox
{
public:
    VLDoubleSpinbox(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        DoubleSpinboxSteps::Init(this, *this);
        this->ConnectSignals(true);
        DoubleSpinboxSteps::ShowCaptionStyle(*this, QString());
        SetCaption(caption);
    }

    void SetCaption(const QString& caption);
    void ConnectSignals(bool connect) override { DoubleSpinboxSteps::Connect(this, *this, connect); }
    V GetValue() const override { return V(DoubleSpinboxSteps::GetValue(*this)); }
    virtual void SetEditable(bool on)
    {
        DoubleSpinboxSteps::SetEnabled(*this, on);
        this->editable = on;
    }
    // Return on an unchanged value: the typed controls write it where the bound elements differ.
    virtual void ApplyIfDifferent() {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return DoubleSpinboxSteps::Filter(
            *this, editState, watched, event, [this] { this->focusNextChild(); }, [this] { ApplyIfDifferent(); },
            [this] { emit this->vlEditingFinishedWithChanges(); });
    }

protected:
    bool CheckNonZeroValue() { return DoubleSpinboxSteps::CheckNonZeroValue(*this, editState, this->allowZero != 0); }
    void ShowEditable(bool on) override { SetEditable(on); }
    void ShowCaptionStyle(const QString& labelStyleSheet, bool /*differing*/) override
    {
        DoubleSpinboxSteps::ShowCaptionStyle(*this, labelStyleSheet);
    }
    void ShowValue(const V& value) override { DoubleSpinboxSteps::SetValue(*this, double(value)); }

    DoubleSpinboxSteps::EditState editState;
};

#include <QtWidgets/QLabel>

template <typename T, typename V>
void VLDoubleSpinbox<T, V>::SetCaption(const QString& caption)
{
    label->setText(caption);
}
