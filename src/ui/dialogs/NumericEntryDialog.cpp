#include "ui/dialogs/NumericEntryDialog.h"

#include "ui/dialogs/LengthField.h"
#include "ui/widgets/TitleBar.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

NumericEntryDialog::NumericEntryDialog(QWidget* parent, const QString& title) : VLDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(new TitleBar(this, title, true, false));
    form = new QFormLayout();
    form->setContentsMargins(12, 8, 12, 0);
    outer->addLayout(form);
}

LengthField* NumericEntryDialog::AddLengthRow(const QString& label, const QString& objectName, double millimetres,
                                              double minimum, double maximum)
{
    auto* field = new LengthField(this, millimetres, minimum, maximum);
    field->setObjectName(objectName);
    form->addRow(label, field);
    return field;
}

void NumericEntryDialog::FinishLayout()
{
    auto* buttons = MakeOkCancelRow(tr("OK"), tr("CANCEL"));
    form->addRow(buttons);
    resize(minimumSizeHint());
}

} // namespace Velira
