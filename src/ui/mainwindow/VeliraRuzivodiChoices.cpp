// The modal choice among entries that the engine asks the main window for (an accessory's avatar,
// a pose's avatar): one radio button per entry.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/dialogs/DialogRadioButtonListWidget.h"

int VeliraRuzivodi::AskChoice(const QString& title, const QString& label, const QStringList& names, int defaultIndex)
{
    DialogRadioButtonListWidget dialog(this, title, label, names, defaultIndex);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Accepted without a choice (no valid preselection, nothing turned on) is no choice either.
    return dialog.currentIndex >= 0 && dialog.currentIndex < names.size() ? dialog.currentIndex : -1;
}
