#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QStringList>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class VLOutterFrame;

// The form of the selection dialog: its widgets and layouts, each named after its object.
class Ui_DialogSelectionComboBox
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* verticalLayout = nullptr;
    VLOutterFrame* frame_Outter = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QComboBox* comboBox = nullptr;
    QHBoxLayout* hLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// A modal choice of one entry of a list: the title, one combo box with the entries in their order
// (the first current) and OK and CANCEL. The caller runs exec() and reads comboBox->currentIndex()
// after OK; an empty list leaves it at -1. The dialog is always a window of its own.
class DialogSelectionComboBox : public VLDialog, public Ui_DialogSelectionComboBox
{
    Q_OBJECT
public:
    DialogSelectionComboBox(QWidget* parent, const QString& title, const QStringList& entries);
    ~DialogSelectionComboBox() override;
};
