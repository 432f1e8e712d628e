#pragma once

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The add-button dialog's form: the face row (a widget that the dialog hides when the face
// follows from the side the user sees), the sewing-layer row and the OK and CANCEL buttons.
class Ui_DialogCreateButtonHeadHole
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBoxFace = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* spinBoxNOL = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* pushButtonOK = nullptr;
    QPushButton* pushButtonCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogCreateButtonHeadHole : public Ui_DialogCreateButtonHeadHole
{};
} // namespace Ui
