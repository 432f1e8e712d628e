#pragma once

#include "ui/properties/VLPropertyWidgetT.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>

#include <type_traits>

class QComboBox;

// What every combo-box control shares whatever it binds to.
namespace ComboBoxSteps {
// The item a combo offers for "no value".
extern const char* const kNotAssigned;
// Fixed height, the theme's input background, the control's event filter (the right button's
// release on the box); signals connected by the control afterwards.
void Init(Ui::VLComboBox& form, QObject* control);
void Connect(VLPropertyWidget* control, Ui::VLComboBox& form, bool connect);
// The index of the item with the text, compared case-insensitively; -1 when none.
int FindText(const Ui::VLComboBox& form, const QString& text);
// -1 while "not assigned" is current, else the current index.
int GetValue(const Ui::VLComboBox& form);
// The items, with a separator before separatorIndex when that is above 0.
void SetItems(Ui::VLComboBox& form, const QStringList& items, int separatorIndex);
// The icons at 80 x 20, when there is one per item.
void SetItemIcons(Ui::VLComboBox& form, const QList<QIcon>& icons);
// -1 makes "not assigned" current (no current item without one); any other index becomes current.
void SelectIndex(Ui::VLComboBox& form, int index);
void SetEnabled(Ui::VLComboBox& form, bool enabled);
// The caption's style (or the fixed caption colour) and the combo's background with it.
void ShowCaptionStyle(Ui::VLComboBox& form, const QString& labelStyleSheet, const QString* fixedColour);
QString GetCurrentText(const Ui::VLComboBox& form);
int GetCurrentIndex(const Ui::VLComboBox& form);
// Whether the event is the right button's release on the form's combo box, and where on the screen.
bool IsRightRelease(const Ui::VLComboBox& form, const QObject* watched, const QEvent* event, QPoint& at);
} // namespace ComboBoxSteps

// The base of the combo-box property controls: a caption and a combo box whose value is the index
// of the current item (-1 for "not assigned").
template <typename T, typename V>
class VLComboBox : public VLPropertyWidgetT<T, V>, public Ui::VLComboBox
{
public:
    VLComboBox(const QString& caption, QWidget* parent) : VLPropertyWidgetT<T, V>(parent)
    {
        setupUi(this);
        ComboBoxSteps::Init(*this, this);
        this->ConnectSignals(true);
        label->setText(caption);
    }

    // The combo box takes the right button's release itself and passes nothing on: the row's menu
    // is offered from here, as a right click anywhere else on the row offers it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QPoint at;
        if (ComboBoxSteps::IsRightRelease(*this, watched, event, at)) {
            this->OfferSelectSame(at);
            return true;
        }
        return VLPropertyWidgetT<T, V>::eventFilter(watched, event);
    }

    void ConnectSignals(bool connect) override { ComboBoxSteps::Connect(this, *this, connect); }
    // The current item's index; the text-valued combos compare their item's text.
    V GetValue() const override
    {
        if constexpr (std::is_same_v<V, QString>)
            return ComboBoxSteps::GetCurrentText(*this);
        else
            return V(ComboBoxSteps::GetValue(*this));
    }
    virtual void SetEditable(bool on)
    {
        ComboBoxSteps::SetEnabled(*this, on);
        this->editable = on;
    }
    // A caption colour that the binding keeps whatever the bound values.
    virtual void SetFixedText(const QString& colour)
    {
        fixedText = colour;
        hasFixedText = true;
    }
    QString GetCurrentText() const { return ComboBoxSteps::GetCurrentText(*this); }
    void SelectIndex(int index)
    {
        this->ConnectSignals(false);
        ComboBoxSteps::SelectIndex(*this, index);
        this->ConnectSignals(true);
    }

    QString fixedText;
    bool hasFixedText = false;
};
