#include "ui/dialogs/DialogAvatarListWidget.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

DialogAvatarListWidget::DialogAvatarListWidget(QWidget* parent, const QString& title, const QString& caption,
                                               const QStringList& names, int preselected)
    : VLDialog(parent)
{
    setObjectName(QStringLiteral("DialogAvatarListWidget"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    captionLabel = new QLabel(caption, this);
    layout->addWidget(captionLabel);
    nameList = new QListWidget(this);
    nameList->addItems(names);
    if (preselected >= 0 && preselected < nameList->count())
        nameList->setCurrentRow(preselected);
    layout->addWidget(nameList);
    layout->addLayout(MakeOkCancelRow(tr("OK"), tr("Cancel")));
    okButton = findChild<QPushButton*>(QStringLiteral("OkButton"));
    cancelButton = findChild<QPushButton*>(QStringLiteral("CancelButton"));
    connect(nameList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int DialogAvatarListWidget::GetChosenIndex() const
{
    return nameList->currentRow();
}

} // namespace Velira
