#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtGui/QPixmap>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class VLOutterFrame;

// The form of the one-line text input: the input frame (picture, prompt, line edit), the check-box
// frame and the OK and CANCEL row. Texts are translated in the context "DialogInsertString".
class Ui_DialogInsertString
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    VLOutterFrame* inputFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* customLabel = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit = nullptr;
    VLOutterFrame* checkBoxFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QCheckBox* checkBox = nullptr;
    QHBoxLayout* hLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogInsertString : public Ui_DialogInsertString
{};
} // namespace Ui

// A one-line text input: a frameless dialog with a title bar, an optional picture, the prompt, a
// line edit pre-filled with the text (all selected, so that typing replaces it), an optional check
// box, OK and CANCEL. The dialog interprets nothing: after an accepted exec() the caller reads the
// line edit and, where it is shown, the check box. Callers may change its minimum width, the line
// edit's width and the input frame's margins before exec().
class DialogInsertString : public VLDialog, public Ui::DialogInsertString
{
    Q_OBJECT
public:
    DialogInsertString(QWidget* parent, const QString& title, const QString& prompt, const QString& text,
                       bool showCheckBox, const QString& checkBoxCaption, bool showPicture, const QPixmap& picture);
    ~DialogInsertString() override;
};
