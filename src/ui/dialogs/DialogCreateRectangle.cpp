#include "ui/dialogs/DialogCreateRectangle.h"

#include "ui/dialogs/LengthField.h"

namespace Velira {

DialogCreateRectangle::DialogCreateRectangle(QWidget* parent, const QString& title, double width, double height)
    : NumericEntryDialog(parent, title)
{
    setObjectName(QStringLiteral("DialogCreateRectangle"));
    widthField = AddLengthRow(tr("Width"), QStringLiteral("widthField"), width, 0.55, 100000.0);
    heightField = AddLengthRow(tr("Height"), QStringLiteral("heightField"), height, 0.55, 100000.0);
    FinishLayout();
    widthField->setFocus();
    widthField->selectAll();
}

double DialogCreateRectangle::GetWidth() const
{
    return widthField->Millimetres();
}

double DialogCreateRectangle::GetHeight() const
{
    return heightField->Millimetres();
}

} // namespace Velira
