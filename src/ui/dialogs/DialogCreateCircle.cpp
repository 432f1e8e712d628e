#include "ui/dialogs/DialogCreateCircle.h"

#include "ui/dialogs/LengthField.h"

namespace Velira {

DialogCreateCircle::DialogCreateCircle(QWidget* parent, double diameter, const QString& title)
    : NumericEntryDialog(parent, title.isEmpty() ? tr("Create Circle") : title)
{
    setObjectName(QStringLiteral("DialogCreateCircle"));
    diameterField = AddLengthRow(tr("Diameter"), QStringLiteral("diameterField"), diameter, 0.55, 100000.0);
    FinishLayout();
    diameterField->setFocus();
    diameterField->selectAll();
}

double DialogCreateCircle::GetDiameter() const
{
    return diameterField->Millimetres();
}

} // namespace Velira
