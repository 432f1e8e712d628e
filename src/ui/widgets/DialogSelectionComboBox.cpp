#include "ui/widgets/DialogSelectionComboBox.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

void Ui_DialogSelectionComboBox::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DialogSelectionComboBox"));
    dialog->resize(229, 81);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    frame_Outter = new VLOutterFrame(dialog);
    frame_Outter->setObjectName(QStringLiteral("frame_Outter"));
    frame_Outter->setFrameShape(QFrame::StyledPanel);
    frame_Outter->setFrameShadow(QFrame::Raised);
    horizontalLayout = new QHBoxLayout(frame_Outter);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(10, 5, 10, 5);
    comboBox = new QComboBox(frame_Outter);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumHeight(25);
    horizontalLayout->addWidget(comboBox);
    verticalLayout->addWidget(frame_Outter);

    hLayout = new QHBoxLayout();
    hLayout->setObjectName(QStringLiteral("hLayout"));
    hLayout->setSpacing(1);
    hLayout->setContentsMargins(0, 0, 0, 0);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hLayout->addItem(horizontalSpacer);
    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setMinimumSize(73, 29);
    okButton->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png")));
    hLayout->addWidget(okButton);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setMinimumSize(73, 29);
    cancelButton->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")));
    hLayout->addWidget(cancelButton);
    verticalLayout->addLayout(hLayout);

    retranslateUi(dialog);
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Ui_DialogSelectionComboBox::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DialogSelectionComboBox", "Dialog"));
    okButton->setText(QCoreApplication::translate("DialogSelectionComboBox", "OK"));
    cancelButton->setText(QCoreApplication::translate("DialogSelectionComboBox", "CANCEL"));
}

DialogSelectionComboBox::DialogSelectionComboBox(QWidget* /*parent*/, const QString& title, const QStringList& entries)
    : VLDialog(nullptr)
{
    setupUi(this);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    layout()->setMenuBar(new Velira::TitleBar(this, title, true, true));
    resize(minimumSize());
    InstallSpinBoxFilters();
    comboBox->addItems(entries);
}

DialogSelectionComboBox::~DialogSelectionComboBox() = default;
