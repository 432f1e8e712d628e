#include "ui/dialogs/SaveOption.h"

#include <QtWidgets/QDialogButtonBox>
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool SaveOption::IsEntireRegion() const
{
    return entireRegionButton->isChecked();
}

} // namespace Velira
