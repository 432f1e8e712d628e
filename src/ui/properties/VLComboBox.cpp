#include "ui/properties/VLComboBox.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace Velira;

namespace ComboBoxSteps {

const char* const kNotAssigned = "not assigned";

void Init(Ui::VLComboBox& form, QObject* control)
{
    form.comboBox->installEventFilter(control);
    form.comboBox->setFixedHeight(20);
    form.comboBox->setStyleSheet(
        QStringLiteral("QComboBox {background: %1;}").arg(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR));
}

void Connect(VLPropertyWidget* control, Ui::VLComboBox& form, bool connect)
{
    using IndexSlot = void (VLPropertyWidget::*)(int);
    const auto slot = static_cast<IndexSlot>(&VLPropertyWidget::OnCurrentIndexChanged);
    if (connect)
        QObject::connect(form.comboBox, &QComboBox::currentIndexChanged, control, slot, Qt::UniqueConnection);
    else
        QObject::disconnect(form.comboBox, &QComboBox::currentIndexChanged, control, slot);
}

int FindText(const Ui::VLComboBox& form, const QString& text)
{
    for (int i = 0; i < form.comboBox->count(); ++i) {
        if (form.comboBox->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int GetValue(const Ui::VLComboBox& form)
{
    if (form.comboBox->currentText() == QLatin1String(kNotAssigned))
        return -1;
    return form.comboBox->currentIndex();
}

void SetItems(Ui::VLComboBox& form, const QStringList& items, int separatorIndex)
{
    form.comboBox->clear();
    form.comboBox->addItems(items);
    if (separatorIndex > 0 && separatorIndex <= form.comboBox->count())
        form.comboBox->insertSeparator(separatorIndex);
}

void SetItemIcons(Ui::VLComboBox& form, const QList<QIcon>& icons)
{
    if (icons.size() != form.comboBox->count())
        return;
    form.comboBox->setIconSize(QSize(80, 20));
    for (int i = 0; i < icons.size(); ++i)
        form.comboBox->setItemIcon(i, icons[i]);
}

void SelectIndex(Ui::VLComboBox& form, int index)
{
    form.comboBox->setCurrentIndex(index == -1 ? FindText(form, QLatin1String(kNotAssigned)) : index);
}

void SetEnabled(Ui::VLComboBox& form, bool enabled)
{
    form.comboBox->setEnabled(enabled);
}

void ShowCaptionStyle(Ui::VLComboBox& form, const QString& labelStyleSheet, const QString* fixedColour)
{
    form.comboBox->setStyleSheet(QStringLiteral("background-color: %1; %2")
                                     .arg(g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR, labelStyleSheet));
    form.label->setStyleSheet(fixedColour != nullptr ? QStringLiteral("color: %1;").arg(*fixedColour)
                                                     : labelStyleSheet);
}

QString GetCurrentText(const Ui::VLComboBox& form)
{
    return form.comboBox->currentText();
}

int GetCurrentIndex(const Ui::VLComboBox& form)
{
    return form.comboBox->currentIndex();
}

bool IsRightRelease(const Ui::VLComboBox& form, const QObject* watched, const QEvent* event, QPoint& at)
{
    if (watched != form.comboBox || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* release = static_cast<const QMouseEvent*>(event);
    if (release->button() != Qt::RightButton)
        return false;
    at = release->globalPosition().toPoint();
    return true;
}

} // namespace ComboBoxSteps
