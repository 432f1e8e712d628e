// Small services the engine and the window's own parts ask of the main window: the demarcation
// value of the avatar's skin.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

void VeliraRuzivodi::ShowDemarcationLineDialog()
{
    float& demarcation = Velira::Avatar::Instance().demarcationLine;
    DialogInsertString dialog(this, tr("Set demarcation Line."), tr("Insert only number"),
                              QString::number(demarcation, 'f', 6), false, QString(), false, QPixmap());
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.lineEdit->selectAll();
    dialog.resize(dialog.minimumSizeHint());
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool converted = false;
    const float value = dialog.lineEdit->text().toFloat(&converted);
    if (converted)
        demarcation = value;
}

