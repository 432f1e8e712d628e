#include "ui/dialogs/SaveOption.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

SaveOption::SaveOption(QWidget* parent) : VLDialog(parent)
{
    setObjectName(QStringLiteral("SaveOption"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("Save Option"));
    auto* layout = new QVBoxLayout(this);
    entireRegionButton = new QRadioButton(tr("Entire Region"), this);
    playRegionButton = new QRadioButton(tr("Play Region only"), this);
    entireRegionButton->setChecked(true);
    layout->addWidget(entireRegionButton);
    layout->addWidget(playRegionButton);
    layout->addLayout(MakeOkCancelRow(tr("OK"), tr("Cancel")));
    okButton = findChild<QPushButton*>(QStringLiteral("OkButton"));
    cancelButton = findChild<QPushButton*>(QStringLiteral("CancelButton"));
}

bool SaveOption::IsEntireRegion() const
{
    return entireRegionButton->isChecked();
}

} // namespace Velira
