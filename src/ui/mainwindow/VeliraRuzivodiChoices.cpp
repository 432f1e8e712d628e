// The modal choice among entries that the engine asks the main window for: with a prompt (an
// accessory's avatar) one radio button per entry under it; without one (a pose's avatar) a combo box
// of the entries; the size and rotation of a graded pattern import.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/dialogs/DialogRadioButtonListWidget.h"
#include "ui/dialogs/DialogSelectSize.h"
#include "ui/widgets/DialogSelectionComboBox.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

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

bool VeliraRuzivodi::ChoosePatternSize(const QString& /*title*/, const QStringList& sizeNames, int& sizeIndex,
                                       int& rotation)
{
    DialogSelectSize dialog(sizeNames, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Two sizes of one name are the same choice: the first of them is taken.
    const int chosen = sizeNames.indexOf(dialog.selectedSize);
    if (chosen < 0)
        return false;
    sizeIndex = chosen;
    if (dialog.NoRotation->isChecked())
        rotation = 0;
    else
        rotation = dialog.Clockwise->isChecked() ? 1 : 2;
    return true;
}
