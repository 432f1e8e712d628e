#include "ui/widgets/DialogInsertString.h"

#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitInsertStringResources()
{
    Q_INIT_RESOURCE(popup);
}

namespace {

VLOutterFrame* InsertStringRowFrame(QDialog* dialog, QHBoxLayout*& row, const char* rowName)
{
    auto* frame = new VLOutterFrame(dialog);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    row = new QHBoxLayout(frame);
    row->setObjectName(QLatin1String(rowName));
    row->setSpacing(5);
    row->setContentsMargins(10, 5, 10, 5);
    return frame;
}

QPushButton* InsertStringButton(QDialog* dialog, const char* name, const char* picture)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

} // namespace

void Ui_DialogInsertString::setupUi(QDialog* dialog)
{
    InitInsertStringResources();
    dialog->setObjectName(QStringLiteral("DialogInsertString"));
    dialog->resize(277, 114);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(4, 4, 4, 4);

    inputFrame = InsertStringRowFrame(dialog, horizontalLayout, "horizontalLayout");
    customLabel = new QLabel(inputFrame);
    customLabel->setObjectName(QStringLiteral("customLabel"));
    customLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    customLabel->setMinimumSize(20, 20);
    customLabel->setMaximumSize(20, 20);
    label = new QLabel(inputFrame);
    label->setObjectName(QStringLiteral("label"));
    lineEdit = new QLineEdit(inputFrame);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMinimumSize(150, 25);
    lineEdit->setMaximumHeight(25);
    horizontalLayout->addWidget(customLabel);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(lineEdit);
    verticalLayout->addWidget(inputFrame);

    checkBoxFrame = InsertStringRowFrame(dialog, horizontalLayout_2, "horizontalLayout_2");
    checkBox = new QCheckBox(checkBoxFrame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    horizontalLayout_2->addWidget(checkBox);
    verticalLayout->addWidget(checkBoxFrame);

    hLayout = new QHBoxLayout();
    hLayout->setObjectName(QStringLiteral("hLayout"));
    hLayout->setSpacing(1);
    hLayout->setContentsMargins(0, 0, 0, 0);
    hLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = InsertStringButton(dialog, "okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton =
        InsertStringButton(dialog, "cancelButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    hLayout->addWidget(okButton);
    hLayout->addWidget(cancelButton);
    verticalLayout->addLayout(hLayout);

    retranslateUi(dialog);
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

void Ui_DialogInsertString::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogInsertString", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogInsertString", "Dialog")));
    label->setText(tr(QT_TRANSLATE_NOOP("DialogInsertString", "Insert String")));
    checkBox->setText(tr(QT_TRANSLATE_NOOP("DialogInsertString", "CheckBox")));
    okButton->setText(tr(QT_TRANSLATE_NOOP("DialogInsertString", "OK")));
    cancelButton->setText(tr(QT_TRANSLATE_NOOP("DialogInsertString", "CANCEL")));
}

DialogInsertString::DialogInsertString(QWidget* parent, const QString& title, const QString& prompt,
                                       const QString& text, bool showCheckBox, const QString& checkBoxCaption,
                                       bool showPicture, const QPixmap& picture)
    : VLDialog(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The title bar's close button closes the dialog as CANCEL does.
    layout()->setMenuBar(new Velira::TitleBar(this, title, true, false));

    customLabel->setVisible(showPicture);
    if (showPicture) {
        customLabel->setFixedSize(picture.width(), picture.height());
        customLabel->setPixmap(picture);
    }
    label->setText(prompt);
    lineEdit->setText(text);
    lineEdit->selectAll();
    checkBoxFrame->setVisible(showCheckBox);
    checkBox->setText(checkBoxCaption);
    resize(minimumSizeHint());
    InstallSpinBoxFilters();
}

DialogInsertString::~DialogInsertString() = default;
