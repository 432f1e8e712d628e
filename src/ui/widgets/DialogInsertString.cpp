#include "ui/widgets/DialogInsertString.h"

#include "ui/widgets/TitleBar.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

DialogInsertString::DialogInsertString(QWidget* parent, const QString& title, const QString& prompt,
                                       const QString& text, bool showCheckBox, const QString& checkBoxCaption,
                                       bool showPicture, const QPixmap& picture)
    : VLDialog(parent)
{
    setObjectName(QStringLiteral("DialogInsertString"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(new Velira::TitleBar(this, title, true, false));
    formLayout = new QVBoxLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    outer->addLayout(formLayout);
    auto* row = new QHBoxLayout();
    if (showPicture) {
        pictureLabel = new QLabel(this);
        pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
        pictureLabel->setPixmap(picture);
        pictureLabel->setFixedSize(picture.size());
        row->addWidget(pictureLabel);
    }
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    row->addWidget(promptLabel);
    lineEdit = new QLineEdit(text, this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->selectAll();
    row->addWidget(lineEdit);
    formLayout->addLayout(row);
    if (showCheckBox) {
        checkBox = new QCheckBox(checkBoxCaption, this);
        checkBox->setObjectName(QStringLiteral("checkBox"));
        formLayout->addWidget(checkBox);
    }
    auto* buttons = MakeOkCancelRow(tr("OK"), tr("CANCEL"));
    formLayout->addLayout(buttons);
    resize(minimumSizeHint());
}

DialogInsertString::~DialogInsertString() = default;
