#include "ui/dialogs/Dialog_Create_Dart.h"

#include "ui/dialogs/LengthField.h"

namespace Velira {

Dialog_Create_Dart::Dialog_Create_Dart(QWidget* parent)
    : NumericEntryDialog(parent, QStringLiteral("Dialog_Create_Dart"), tr("Create Dart"))
{
    upField = AddLengthRow(tr("Up Height"), QStringLiteral("upField"), 50.0, 0.55, 100000.0);
    downField = AddLengthRow(tr("Down Height"), QStringLiteral("downField"), 50.0, 0.55, 100000.0);
    leftField = AddLengthRow(tr("Left Width"), QStringLiteral("leftField"), 10.0, 0.55, 100000.0);
    rightField = AddLengthRow(tr("Right Width"), QStringLiteral("rightField"), 10.0, 0.55, 100000.0);
    FinishLayout();
    upField->setFocus();
    upField->selectAll();
}

double Dialog_Create_Dart::GetUpHeight() const
{
    return upField->Millimetres();
}

double Dialog_Create_Dart::GetDownHeight() const
{
    return downField->Millimetres();
}

double Dialog_Create_Dart::GetLeftWidth() const
{
    return leftField->Millimetres();
}

double Dialog_Create_Dart::GetRightWidth() const
{
    return rightField->Millimetres();
}

} // namespace Velira
