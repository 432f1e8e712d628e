#include "ui/widgets/VLPropertyWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

VLPropertyWidget::VLPropertyWidget(QWidget* parent) : QWidget(parent) {}

VLPropertyWidget::~VLPropertyWidget() = default;

namespace Ui {

void VLComboBox::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLComboBox"));
    form->resize(148, 27);
    baseLayout = new QVBoxLayout(form);
    baseLayout->setSpacing(0);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(form);
    label->setObjectName(QStringLiteral("label"));
    QSizePolicy labelPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setSizePolicy(labelPolicy);
    label->setMinimumSize(QSize(15, 25));
    horizontalLayout->addWidget(label);
    horizontalSpacer = new QSpacerItem(17, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    comboBox = new QComboBox(form);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    comboBox->setMinimumSize(QSize(106, 25));
    comboBox->setMaximumSize(QSize(106, 25));
    comboBox->setFocusPolicy(Qt::ClickFocus);
    horizontalLayout->addWidget(comboBox);
    baseLayout->addLayout(horizontalLayout);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void VLComboBox::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("VLComboBox", "Form"));
    label->setText(QString());
}

} // namespace Ui
