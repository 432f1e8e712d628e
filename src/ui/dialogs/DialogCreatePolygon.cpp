#include "ui/dialogs/DialogCreatePolygon.h"

#include "ui/dialogs/LengthField.h"

namespace Velira {

DialogCreatePolygon::DialogCreatePolygon(QWidget* parent, const QString& title, double length,
                                         std::function<void(double)> onLength)
    : NumericEntryDialog(parent, title)
{
    setObjectName(QStringLiteral("DialogCreatePolygon"));
    lengthField = AddLengthRow(tr("Length"), QStringLiteral("lengthField"), length, 0.55, 100000.0);
    FinishLayout();
    if (onLength) {
        connect(lengthField, &QDoubleSpinBox::valueChanged, this,
                [this, onLength](double) { onLength(lengthField->Millimetres()); });
    }
    lengthField->setFocus();
    lengthField->selectAll();
}

double DialogCreatePolygon::GetLength() const
{
    return lengthField->Millimetres();
}

} // namespace Velira
