#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtGui/QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// A one-line text input: a frameless dialog with a title bar, an optional picture, the prompt, a
// line edit pre-filled with the text (all selected), an optional check box, OK and Cancel. Callers
// may change its minimum width, the line edit's width and the layout's margins before exec(), and
// read the line edit's text after it is accepted.
class DialogInsertString : public VLDialog
{
    Q_OBJECT
public:
    DialogInsertString(QWidget* parent, const QString& title, const QString& prompt, const QString& text,
                       bool showCheckBox, const QString& checkBoxCaption, bool showPicture, const QPixmap& picture);
    ~DialogInsertString() override;

    QLineEdit* lineEdit = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* pictureLabel = nullptr;
    QVBoxLayout* formLayout = nullptr;
};
