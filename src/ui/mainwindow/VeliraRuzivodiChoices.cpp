// The modal choice among entries that the engine asks the main window for: with a prompt (an
// accessory's avatar) one radio button per entry under it; without one (a pose's avatar) a combo box
// of the entries.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/dialogs/DialogRadioButtonListWidget.h"
#include "ui/widgets/DialogSelectionComboBox.h"

#include <QtWidgets/QComboBox>

int VeliraRuzivodi::AskChoice(const QString& title, const QString& label, const QStringList& names, int defaultIndex)
{
    if (label.isEmpty()) {
        DialogSelectionComboBox dialog(this, title, names);
        if (defaultIndex >= 0 && defaultIndex < names.size())
            dialog.comboBox->setCurrentIndex(defaultIndex);
        if (dialog.exec() != QDialog::Accepted)
            return -1;
        const int chosen = dialog.comboBox->currentIndex();
        return chosen >= 0 && chosen < names.size() ? chosen : -1;
    }
    DialogRadioButtonListWidget dialog(this, title, label, names, defaultIndex);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Accepted without a choice (no valid preselection, nothing turned on) is no choice either.
    return dialog.currentIndex >= 0 && dialog.currentIndex < names.size() ? dialog.currentIndex : -1;
}
