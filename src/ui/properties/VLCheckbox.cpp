#include "ui/properties/VLCheckbox.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace Ui {

void VLCheckbox::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLCheckbox"));
    form->resize(123, 27);
    form->setAutoFillBackground(true);
    baseLayout = new QVBoxLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(25);
    label->setMinimumWidth(15);
    horizontalLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    checkBox = new QCheckBox(form);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setFixedSize(106, 25);
    checkBox->setIconSize(QSize(13, 13));
    horizontalLayout->addWidget(checkBox);
    baseLayout->addLayout(horizontalLayout);
}

} // namespace Ui

namespace CheckboxSteps {

void Connect(VLPropertyWidget* control, Ui::VLCheckbox& form, bool connect)
{
    if (connect)
        QObject::connect(form.checkBox, &QCheckBox::stateChanged, control, &VLPropertyWidget::OnCheckValue,
                         Qt::UniqueConnection);
    else
        QObject::disconnect(form.checkBox, &QCheckBox::stateChanged, control, &VLPropertyWidget::OnCheckValue);
}

void ConnectClick(VLPropertyWidget* control, Ui::VLCheckbox& form)
{
    QObject::connect(form.checkBox, &QCheckBox::clicked, control, &VLPropertyWidget::OnClick);
}

void SetCaption(Ui::VLCheckbox& form, const QString& caption)
{
    form.label->setText(caption);
}

void ShowCaptionStyle(Ui::VLCheckbox& form, const QString& labelStyleSheet)
{
    form.label->setStyleSheet(labelStyleSheet);
    form.checkBox->setStyleSheet(labelStyleSheet);
}

bool IsChecked(const Ui::VLCheckbox& form)
{
    return form.checkBox->isChecked();
}

void SetChecked(Ui::VLCheckbox& form, bool checked)
{
    form.checkBox->setChecked(checked);
}

void UpdateOnOffText(Ui::VLCheckbox& form)
{
    form.checkBox->setText(form.checkBox->isChecked() ? QObject::tr("On") : QObject::tr("Off"));
}

void SetEnabled(Ui::VLCheckbox& form, bool enabled)
{
    form.checkBox->setEnabled(enabled);
}

} // namespace CheckboxSteps
