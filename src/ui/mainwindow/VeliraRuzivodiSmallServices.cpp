// Small services the engine and the window's own parts ask of the main window: the demarcation
// value of the avatar's skin.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/core/Messages.h"
#include "ui/widgets/DialogInsertString.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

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
    const QString typed = dialog.lineEdit->text();
    const float value = typed.toFloat(&converted);
    // "nan" and "inf" read as floats too, and a skin compared with them would glue every vertex or
    // none: refused as the text that is no number is.
    if (!converted || !std::isfinite(value)) {
        Velira::ShowMessage(tr("The demarcation line needs a number, not \"%1\". It stays at %2.")
                                .arg(typed, QString::number(demarcation, 'f', 6)));
        return;
    }
    demarcation = value;
}

